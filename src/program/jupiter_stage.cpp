// The body stage of the five Jupiter scenes: the planets step around the Sun in
// the plane (they draw themselves, the Sun and a first direction line), then a
// second, shorter direction line through the nucleus and the path history.
#include "program/program.h"
#include "physics/physics.h"

void JupiterBodyStage() {
    StepPlanetsAroundSun();
    const double px = ParticleX(GridCentreX, GridCentreY);
    const double py = ParticleY(GridCentreX, GridCentreY);
    if (ShowPath == 1 && StepCount > 10) {
        PathDirX = static_cast<float>(100 * (px - PathHistX1));
        PathDirY = static_cast<float>(100 * (py - PathHistY1));
        DrawLine(px - PathDirX, py - PathDirY, px + PathDirX, py + PathDirY, MakeColor(255, 0, 0));
    }
    ShiftPathHistoryXY(px, py);
}
