// The comets' footprints as rings turning with the planet, and the timed arcs of
// "Egypt". The stage runs after the particle pass in every frame while the impact
// has begun.
#include <cmath>

#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/footprints.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace {

// Each channel is rounded to the nearest integer before MakeColor, with ties going to even under
// the default rounding mode; for example, t = 41 gives 20.5, which becomes 20.
uint32_t Rgb(float r, float g, float b) { return MakeColor(std::nearbyint(r), std::nearbyint(g), std::nearbyint(b)); }

}  // namespace

// Each block has its own window of t, so several can draw in one frame; at t = 150, for example,
// the green rings, the expanding arcs and the second centre's rings all appear.
void EgyptArcs(float t) {
    constexpr double ax = 115, ay = 3405;
    if (t > 40) {
        const uint32_t green = MakeColor(0, 255, 0);
        for (double r : {136.0, 137.0, 138.0}) DrawCircle(ax, ay, r, green, 1.6, 3.4);
    }
    if (t < 165) {
        DrawCircle(215, 3405, 10, MakeColor(255, 255, 255));
        // This is twice t modulo 10, so it repeats 0 to 18 every ten units of time (t = 47 gives
        // 14); past 70 it becomes t - 70 instead.
        float first = 2 * (t - 10 * std::floor(t / 10));
        if (t > 70) first = t - 70;
        const float bound = t;
        // The arc narrows from both ends as t grows: at t = 100 it runs from 2.2 to 3.7.
        const double start = static_cast<double>(t / 100) + 1.2, end = 4.2 - static_cast<double>(t / 200);
        // At t = 100, outer is (50, 50, 175) and middle is (50, 155, 175).
        const uint32_t outer = Rgb(t / 2, t / 2, 275 - t), middle = Rgb(t / 2, 255 - t, 275 - t);
        // For t = 47 and first = 14, q takes 14 and then 34, giving radii 280 and 680; q = 54 is
        // already past the bound.
        for (float q = first; q <= bound; q = q + 20) {
            const float a = 20 * q;
            // Radii below 160 (q below 8) are skipped, so early values of first draw nothing.
            if (!(a >= 160)) continue;
            DrawCircle(ax, ay, a, outer, start, end);
            DrawCircle(ax, ay, a - 10, outer, start, end);
            DrawCircle(ax, ay, a - 20, middle, start, end);
            DrawCircle(ax, ay, a - 30, outer, start, end);
        }
    }
    if (t > 145 && t < 180) {
        constexpr double ex = -466, ey = 3917;
        DrawCircle(ex, ey, 10, MakeColor(255, 255, 255));
        const float first = 2 * (t - 10 * std::floor(t / 10));
        // The bound grows from 20 at t = 145, so at t = 146 only q = 12 (radius 240) is drawn.
        const float bound = t - 125;
        const uint32_t colour = Rgb(285 - t / 2, 185 - t / 4, t / 4);
        for (float q = first; q <= bound; q = q + 20) {
            const float a = 20 * q;
            DrawCircle(ex, ey, a, colour);
            DrawCircle(ex, ey, a - 10, colour);
            DrawCircle(ex, ey, a - 20, colour);
        }
    }
    const uint32_t blue = MakeColor(0, 0, 255);
    if (t > 175 && t < 312) {
        // The centre moves one unit per unit of t along a diagonal; at t = 200, a = 105, so the
        // outer radius is 1050 and end is about 5.87.
        const float u = t - 175, a = 1.75f * (t - 140);
        const double end = 6.02 / (static_cast<double>(0.04f * t / 312) + 1);
        const double cx = u, cy = 3950 - u;
        DrawCircle(cx, cy, 10 * static_cast<double>(a), blue, 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 5, MakeColor(120, 120, 255), 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 10, blue, 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 15, blue, 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 20, blue, 5.66, end);
    }
    // For t from 312 to 314 inclusive, neither phase draws.
    if (t > 314 && t < 463) {
        // Here a shrinks instead: at t = 400 it is 150.5, so the outer radius is 1505.
        const float u = t - 312, a = 1.75f * (486 - t);
        const double end = 6.02 / (static_cast<double>(0.04f * (624 - t) / 312) + 1);
        const double cx = u, cy = 3809 + static_cast<double>(u);
        DrawCircle(cx, cy, 10 * static_cast<double>(a), blue, 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 10, blue, 5.66, end);
        DrawCircle(cx, cy, 10 * static_cast<double>(a) - 20, blue, 5.66, end);
    }
}

void CraterTracks(GlobeWork& w) {
    if (w.ImpactStarted != "Yes") return;
    const int view = GlobeViewOf(w.GlobeView);
    // Slots 0 to 5 are always visited, even when the last comet slot is lower.
    const float lastSlot = w.LastCometSlot > 5 ? w.LastCometSlot : 5;
    const SceneId scene = RunningSceneId();
    const bool ownColours = scene == SceneId::EnckeSwiftTuttleOrigins || scene == SceneId::EarthEnckeNov ||
                            scene == SceneId::EarthEnckeJuly || scene == SceneId::EarthSwiftTuttle;
    const bool mars = scene == SceneId::Mars;
    const bool turn = EarthRotation == "Yes";
    const double theta = EarthRotationStep;
    const double ct = std::cos(theta), st = std::sin(theta);
    const int count = ImpactCount;
    for (int n = 1; n <= count; ++n) {
        for (float c = 0; c <= lastSlot; c = c + 1) {
            // The colour goes through ParticleColour(0, 0), so FootprintSlotColour receives the
            // value left there by the previous slot. Mars red overrides the scene's own comet
            // colours, which override the footprint slot colour.
            int32_t& scratch = ParticleColour.Unchecked(0, 0);
            scratch = static_cast<int32_t>(FootprintSlotColour(static_cast<int>(c), static_cast<uint32_t>(scratch)));
            if (ownColours) scratch = CometSlotColour(c);
            if (mars) scratch = static_cast<int32_t>(MakeColor(255, 0, 0));
            double& x = ImpactX(n, c);
            double& y = ImpactY(n, c);
            DrawFootprint(view, x, y, ImpactZ(n, c), ImpactFootRadius(n, c), static_cast<uint32_t>(scratch));
            if (turn) {
                // This runs after DrawFootprint, so the footprint is drawn with x and y as they
                // stood before the call; RotationTemp keeps only the last call's result.
                w.RotationTemp = TurnPoint32(x, y, ct, st);
            }
        }
    }
    // The arcs depend on the clock alone: drawn once, above every ring, they leave
    // the picture that drawing them after each footprint would.
    if (count >= 1 && scene == SceneId::Egypt && w.GlobeView == "Front") EgyptArcs(w.SceneTime);
}
