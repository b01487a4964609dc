#include "planet/speed_filter.h"

namespace {

struct Band {
    float low, high;
    const char* text;
};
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
