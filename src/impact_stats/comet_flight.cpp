// What every contact of a grid comet needs: its impact angle, the angle's 5-degree
// bin and the next slot of the impact details.
#include <cmath>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "planet/angle_classes.h"
#include "platform/platform.h"

namespace impact_stats {

// P is the point one step back (its y the rounded whole km), Q the current point:
// arccos(P.(Q - P) / (|Q - P| |Q|)) in degrees, less 90.
float ImpactAngleOf(float prevX, float prevY, float prevZ, float x, float y, float z) {
    const float dx = x - prevX;
    const float dy = y - prevY;
    const float dz = z - prevZ;
    const float dot = prevX * dx + dy * prevY + dz * prevZ;
    const long double stepSquares = static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy +
                                    static_cast<long double>(dz) * dz;
    const long double distSquares = static_cast<long double>(x) * x + static_cast<long double>(y) * y +
                                    static_cast<long double>(z) * z;
    const float stepLength = static_cast<float>(std::sqrt(stepSquares));
    const float distance = static_cast<float>(std::sqrt(distSquares));
    const float norm = stepLength * distance;
    float c = 1;
    if (std::fabs(norm) > 1E-7f) c = dot / norm;
    if (std::fabs(c) > 1) c = 1;  // rounding past +-1; ArcCosine(1) is pi, so 90 degrees
    const float degrees = ArcCosine(c) * 180.0f;
    return static_cast<float>(static_cast<double>(degrees) / Pi - 90.0);
}

float AngleBinOf(float angle) {
    const float fifth = angle / 5.0f;
    float bin = static_cast<float>(std::floor(static_cast<double>(fifth) - 0.0001) + 1);
    if (bin < 0) bin = 0;
    if (bin > 20) bin = 20;
    return bin;
}

void CountAngleBin(float angle, float computed, float& bin) {
    bin = AngleBinOf(angle);
    const int b = static_cast<int>(bin);
    AngleHistogramCount(b) += 1;
    AngleHistogramPercent(b) = 100 * AngleHistogramCount(b) / static_cast<double>(computed);
}

void AdvanceDetailSlot(ProbabilityDemo& d) {
    d.DetailColumn = d.DetailColumn + 1;
    if (d.DetailColumn > 300) {
        d.DetailColumn = 1;
        d.DetailRow = d.DetailRow + 1;
        FieldRowsUsed = static_cast<int16_t>(FieldRowsUsed + 1);
        if (FieldRowsUsed > 400) FieldRowsUsed = 400;
    }
    if (d.DetailRow > 400) d.DetailRow = 400;  // from the 120,001st detail on, row 400 again
}

}  // namespace impact_stats
