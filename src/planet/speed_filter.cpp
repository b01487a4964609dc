/*
 * Holds the speed band and title text of each filter setting and applies the filter.
 * TakeSpeedFilterKey sets SpeedFilter from a digit key, and SpeedFilterPass, run at a scene's
 * start, sets the display switches and clears the state of every slot outside the band.
 */
#include "planet/speed_filter.h"

#include <cmath>

#include "core/shared_state.h"

namespace {

struct Band {
    float low, high;
    const char* text;
};
// Index 0 is the filter off and has no band; setting 9 covers 0 to 10 km/s.
constexpr Band kBands[10] = {
    {0, 0, nullptr},
    {0, 2, "Display: 0 - 2 km/s "},
    {2, 3, "Display: 2 - 3 km/s "},
    {3, 4, "Display: 3 - 4 km/s "},
    {4, 5, "Display: 4 - 5 km/s "},
    {5, 6, "Display: 5 - 6 km/s "},
    {6, 7, "Display: 6 - 7 km/s "},
    {7, 8, "Display: 7 - 8 km/s "},
    {8, 10, "Display: 8 - 10 km/s "},
    {0, 10, "Display: 0 - 10 km/s "},
};

}  // namespace

bool SpeedFilterBand(int setting, float& low, float& high) {
    if (setting < 1 || setting > 9) return false;
    low = kBands[setting].low;
    high = kBands[setting].high;
    return true;
}

const char* SpeedFilterText(int setting) { return setting >= 1 && setting <= 9 ? kBands[setting].text : nullptr; }

void SpeedFilterPass(int setting, std::string& airDrag, float& row, float& column, float& speed) {
    LabelMode = "Both";
    airDrag = "Yes";
    SpeedColours = "No";
    DisplayFires = "No";
    KeepTrails = "Yes";
    EarthRotation = "No";
    float low = 0, high = 0;
    // A setting outside 1 to 9 leaves the band at 0 to 0, so every slot with a speed above 0 goes
    // out.
    SpeedFilterBand(setting, low, high);
    for (row = 1; row <= 300; row = row + 1) {
        for (column = 1; column <= 300; column = column + 1) {
            const int i = static_cast<int>(row), j = static_cast<int>(column);
            const double vx = ParticleVX.Unchecked(i, j), vy = ParticleVY.Unchecked(i, j),
                         vz = ParticleVZ.Unchecked(i, j);
            speed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
            if (speed < low || speed > high) ParticleState.Unchecked(i, j) = 0;
        }
    }
}

bool TakeSpeedFilterKey(int code, float sceneTime) {
    // Code 52 gives 52 - 48 = 4.
    SpeedFilter = static_cast<int16_t>(code - 48);
    // The filter is set before the time check, so a late key sets it and then sets it back to 0.
    if (sceneTime > 3000) {
        SpeedFilter = 0;
        return false;
    }
    CloseUpView = "No";
    return true;
}
