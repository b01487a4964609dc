#include "planet/speed_colours.h"

#include "planet/globe_views.h"
#include "platform/platform.h"

namespace {

// The rows of the speed table from the top: the first whose bound holds gives the
// colour. Row 0 is the resting point in the particle's own colour.
struct SpeedRow {
    float standard, marsTop;
    uint8_t r, g, b;
};
constexpr SpeedRow kSpeedRows[] = {
    {0.01f, 0.01f, 0, 0, 0},  {2, 2, 100, 255, 100},    {3, 3, 0, 255, 255},     {5, 4.25f, 0, 255, 0},
    {7, 5, 255, 0, 0},        {9, 7, 255, 255, 0},      {11.2f, 10, 100, 100, 255},
};

}  // namespace

bool SpeedColourOf(float speed, int view, bool marsTop, uint32_t& colour) {
    const bool pointRow = view == kViewTop || view == kViewBottom || view == kViewFront;
    for (int row = 0; row < 7; ++row) {
        const SpeedRow& r = kSpeedRows[row];
        if (!(speed <= (marsTop ? r.marsTop : r.standard))) continue;
        if (row == 0) {
            if (!pointRow) continue;
            return false;
        }
        colour = MakeColor(r.r, r.g, r.b);
        return true;
    }
    colour = MakeColor(255, 255, 255);
    return true;
}
