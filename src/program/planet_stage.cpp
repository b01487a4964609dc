// The body stage of the two-dimensional impact scenes: the shaded Earth, its Moon
// and tilt figure, the nucleus's direction line and path history, and the
// nucleus's first contact with the planet and its exit.
#include <cmath>
#include <cstdint>
#include <vector>

#include "program/program.h"
#include "views/views.h"

namespace {

// The nucleus, read through the grid centre.
double NucleusX() { return ParticleX(GridCentreX, GridCentreY); }
double NucleusY() { return ParticleY(GridCentreX, GridCentreY); }

// A red line through the nucleus with the half-vector scale × (nucleus − place 1).
void DirectionLine(double scale) {
    const double x = NucleusX();
    const double y = NucleusY();
    PathDirX = static_cast<float>(scale * (x - PathHistX1));
    PathDirY = static_cast<float>(scale * (y - PathHistY1));
    DrawLine(x - PathDirX, y - PathDirY, x + PathDirX, y + PathDirY, MakeColor(255, 0, 0));
}

// Place 1 takes place 2, place 2 takes place 3, place 3 takes the nucleus.
}  // namespace

void PlanetBodyStage() {
    const double radius = PlanetRadius;
    // Concentric circles, light blue-grey at the centre to dark blue at the rim,
    // drawn together once all are known (the platform draws such rings in one pass).
    static std::vector<double> rings;
    static std::vector<uint32_t> shades;
    rings.clear();
    shades.clear();
    for (SurfaceI = 7; SurfaceI <= radius; SurfaceI += 5) {
        ShadeBlue = static_cast<float>(255.0 - static_cast<double>(100.0f * SurfaceI) / radius);
        ShadeGrey = static_cast<float>(165.0 - static_cast<double>(160.0f * SurfaceI) / radius);
        const double grey = std::nearbyint(static_cast<double>(ShadeGrey));
        const double blue = std::nearbyint(static_cast<double>(ShadeBlue));
        rings.push_back(SurfaceI);
        shades.push_back(MakeColor(grey, grey, blue));
    }
    DrawConcentricCircles(PlanetX, PlanetY, rings.data(), shades.data(), static_cast<int>(rings.size()));
    if (WorldX2 > 380000.0f) DrawMoon();
    if (ShowEarthDetail == 1) DrawEarthTiltAndOutline();
    if (ShowPath == 1 && StepCount > 10) DirectionLine(50);
    ShiftPathHistoryXY(NucleusX(), NucleusY());

    const double dx = NucleusX() - PlanetX;
    const double dy = NucleusY() - PlanetY;
    NucleusDistance = std::sqrt(dx * dx + dy * dy);
    if (ContactStep == 0 && NucleusDistance - CometRadius < radius) ContactStep = StepCount;
    if (ContactStep > 0 && ExitStep == 0 && NucleusDistance - CometRadius > radius) ExitStep = StepCount;
}
