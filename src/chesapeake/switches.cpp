// The last stretch of the set-up: the display switches' start values, the speed
// filter, the footprint cap, the coastline, the planet's spin and the clock.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "core/core.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

namespace {

// Both ends of a band are kept.
void SpeedFilterPass(ChesapeakeWork& w) {
    LabelMode = "Both";
    w.AirDrag = "Yes";
    SpeedColours = "No";
    DisplayFires = "No";
    KeepTrails = "Yes";
    EarthRotation = "No";
    float low = 0, high = 0;
    SpeedFilterBand(SpeedFilter, low, high);
    for (int i = 1; i <= 300; ++i) {
        for (int j = 1; j <= 300; ++j) {
            const double vx = ParticleVX.Unchecked(i, j), vy = ParticleVY.Unchecked(i, j),
                         vz = ParticleVZ.Unchecked(i, j);
            w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
            if (w.ParticleSpeed < low || w.ParticleSpeed > high) ParticleState.Unchecked(i, j) = 0;
        }
    }
}

}  // namespace

void ChesapeakeSwitches(ChesapeakeWork& w) {
    ClearViewport();
    w.GlobeView = "LeftSide";
    LabelMode = "Both";
    w.AirDrag = "Yes";
    KeepTrails = "No";
    DisplayFires = "No";
    SpeedColours = "No";
    w.CometBuried = "No";
    if (SpeedFilter != 0) SpeedFilterPass(w);
    if (ImpactCount > 100) ImpactCount = 100;
    LoadOutlineData();
    EarthRotationStep = 7.272205217592593E-05;
    w.ImpactBegun = "No";
    w.SceneTime = 0;
}
