// The last stretch of the set-up: the display switches' start values, the speed
// filter, the footprint cap, the coastline, the planet's spin and the clock.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "core/core.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

void ChesapeakeSwitches(ChesapeakeWork& w) {
    ClearViewport();
    w.GlobeView = "LeftSide";
    LabelMode = "Both";
    w.AirDrag = "Yes";
    KeepTrails = "No";
    DisplayFires = "No";
    SpeedColours = "No";
    w.CometBuried = "No";
    if (SpeedFilter != 0) {
        float row = 0, column = 0;  // the pass's counters; the scene keeps none
        SpeedFilterPass(SpeedFilter, w.AirDrag, row, column, w.ParticleSpeed);
    }
    if (ImpactCount > 100) ImpactCount = 100;
    LoadOutlineData();
    EarthRotationStep = 7.272205217592593E-05;
    w.ImpactBegun = "No";
    w.SceneTime = 0;
}
