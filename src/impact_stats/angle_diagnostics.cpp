// Two procedures beside the demonstration that no scene calls: the sinking step's
// angle, texts and bin count as a procedure of its own, and a printer of the path,
// surface and impact angles of one contact step.
#include <cmath>
#include <string>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "platform/platform.h"

// The parameters come interleaved, previous before current on each axis, and are passed on as the
// previous point followed by the current one. Speed and angle are each shown cut to their first
// six characters.
void RecordImpactAngle(float& PrevX, float& X, float& PrevY, float& Y, float& PrevZ, float& Z, float& Computed,
                       float& Speed) {
    // The previous y is taken as passed, not rounded.
    const float angle = impact_stats::ImpactAngleOf(PrevX, PrevY, PrevZ, X, Y, Z);
    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(800, 3, " Impact Speed:  " + FloatToText(Speed).substr(0, 6) + "  km/s");
    DrawTextAt(1100, 3, " Impact Angle:  " + FloatToText(angle).substr(0, 6) + "   ");
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    float bin = 0;
    // The bin found is discarded; only the histogram count and its percent of Computed change.
    impact_stats::CountAngleBin(angle, Computed, bin);
}

void ShowAngleDiagnostics(float& Label, float& Index, float& X, float& PrevX, float& Y, float& PrevY, float& Z,
                          float& PrevZ, float& Radius, float& Computed, float& Speed) {
    // Angles are worked out and printed only when PathMode is 1, but the key check below runs in
    // every mode.
    if (PathMode == 1) {
        const float dx = X - PrevX, dy = Y - PrevY, dz = Z - PrevZ;
        float length = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy +
                                                    static_cast<double>(dz) * dz));
        // Length and radius are floored at 0.00001, so a zero step or zero radius cannot divide by
        // zero.
        if (length < 0.00001f) length = 0.00001f;
        const float rise = dy / length;
        const float pathAngle = static_cast<float>(ArcSine(rise) * 180.0f / Pi);
        float radius = Radius;
        if (radius < 0.00001f) radius = 0.00001f;
        const float height = PrevY / radius;
        // planetAngle is 90 at PrevY = 0 and shrinks as the point lies farther from y = 0 on
        // either side.
        const float planetAngle = static_cast<float>(90 - std::fabs(ArcSine(height) * 180.0f / Pi));
        float impactAngle;
        // The quadrant of the previous point decides how the two angles combine. With PrevX > 0,
        // PrevY >= 0, planetAngle 80 and pathAngle 5, the impact angle is 85.
        if (PrevX <= 0 && PrevY >= 0)
            impactAngle = pathAngle - planetAngle;
        else if (PrevX > 0 && PrevY >= 0)
            impactAngle = planetAngle + pathAngle;
        else if (PrevX > 0)
            impactAngle = planetAngle - pathAngle;
        else
            impactAngle = std::fabs(pathAngle) - planetAngle;

        const std::string index = FloatToText(Index);
        auto first6 = [](float v) { return FloatToText(v).substr(0, 6); };
        DrawTextAt(600, 15, index + "  Z             " + first6(Label) + "     ");
        DrawTextAt(600, 40, index + "  Planet Angle: " + first6(planetAngle) + "   ");
        DrawTextAt(600, 70, index + "  Comet Angle:  " + first6(pathAngle) + "   ");
        DrawTextAt(600, 90, index + "  Impact Angle: " + first6(impactAngle) + "   ");
        DrawTextAt(600, 120, index + "  Impact Speed: " + first6(Speed) + "   km/s");

        float bin = 0;
        impact_stats::CountAngleBin(impactAngle, Computed, bin);
    }
    const std::string key = PollKey();
    // Escape ends the program. Space pauses, polling until PollKey returns any key.
    if (key == "\x1b") EndProgram();
    if (key == " ") {
        std::string next;
        while (next.empty()) next = PollKey();
    }
}
