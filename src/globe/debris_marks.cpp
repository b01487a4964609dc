// The marks of the debris in the particle pass: flying debris above the surface as
// circles coloured by speed (or points in their own colour), and landed debris as
// ground marks with crater circles and labels. The pass hands every slot over.
#include <cmath>

#include "globe/detail_marker.h"
#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/speed_colours.h"
#include "platform/platform.h"

DebrisMarkSettings DebrisMarkSettingsOf(const GlobeWork& w) {
    DebrisMarkSettings s{};
    s.view = GlobeViewOf(w.GlobeView);
    s.override = ColourOverride != "No";
    s.overrideColour = static_cast<uint32_t>(OverrideColour);
    s.speedColours = SpeedColours == "Yes";
    s.marsTop = RunningSceneId() == SceneId::Mars && s.view == kViewTop;
    s.marker = DetailMarkerSettingsNow();
    return s;
}

void FlyingDebrisMark(const DebrisMarkSettings& s, int i, int j) {
    const int view = s.view;
    double h, v;
    if (!GlobeVisibleComet(view, ParticleX.Unchecked(i, j), ParticleY.Unchecked(i, j), ParticleZ.Unchecked(i, j), h,
                           v))
        return;
    const double radius = 0.04 * ParticleSize.Unchecked(i, j);
    if (s.override) {
        const uint32_t colour = s.overrideColour;
        if (s.speedColours) DrawCircle(h, v, radius, colour);
        else SetPixel(h, v, colour);
        return;
    }
    const uint32_t own = static_cast<uint32_t>(ParticleColour.Unchecked(i, j));
    if (!s.speedColours) {
        SetPixel(h, v, own);
        return;
    }
    const double vx = ParticleVX.Unchecked(i, j), vy = ParticleVY.Unchecked(i, j), vz = ParticleVZ.Unchecked(i, j);
    const float speed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
    uint32_t colour;
    if (SpeedColourOf(speed, view, s.marsTop, colour))
        DrawCircle(h, v, radius, colour);
    else
        SetPixel(h, v, own);
}

void LandedDebrisMark(const DebrisMarkSettings& settings, int i, int j) {
    if (ParticleState.Unchecked(i, j) != 1) return;
    const float s = static_cast<float>(ParticleSize.Unchecked(i, j) / 250);
    const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
    const double x2 = ParticlePrev2X.Unchecked(i, j), y2 = ParticlePrev2Y.Unchecked(i, j),
                 z2 = ParticlePrev2Z.Unchecked(i, j);
    const int view = settings.view;
    if (view < 0 || !GlobeNearSideInclusive(view, x, y, z)) return;
    // The distances as the extended-precision square root (the power 0.5, exactly
    // rounded) stored in 32 bits.
    float d1 = static_cast<float>(std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y +
                                            static_cast<long double>(z) * z));
    // The fixed 6371 km sphere, not PlanetRadius: on Mars every mark lies inside it.
    if (d1 < 6371) d1 = 6371;
    float d2 = static_cast<float>(std::sqrt(static_cast<long double>(x2) * x2 +
                                            static_cast<long double>(y2) * y2 + static_cast<long double>(z2) * z2));
    if (d2 < 6371) d2 = 6371;
    const float k1 = 6371 / d1, k2 = 6371 / d2;

    // The view's horizontal and vertical components before its sign.
    double p, q, p2, q2, sign = 1;
    switch (view) {
        case kViewTop: p = x, q = y, p2 = x2, q2 = y2; break;
        case kViewBottom: p = x, q = y, p2 = x2, q2 = y2, sign = -1; break;
        case kViewBack: p = y, q = z, p2 = y2, q2 = z2; break;
        case kViewFront: p = y, q = z, p2 = y2, q2 = z2, sign = -1; break;
        case kViewLeftSide: p = x, q = z, p2 = x2, q2 = z2; break;
        default: p = x, q = z, p2 = x2, q2 = z2, sign = -1; break;
    }
    // The streak's far end: from the unscaled landing point back along the scaled
    // path; vertically the landing point's own component, as the mark always had.
    const float h1 = static_cast<float>(sign * (k1 * p));
    const float v1 = static_cast<float>(k1 * q);
    const float h2 = static_cast<float>(sign * (p + s * (k2 * p2 - k1 * p)));
    const float v2 = static_cast<float>(q + s * (k2 * q2 - q));
    const float row = static_cast<float>(i), column = static_cast<float>(j);
    DrawDetailMarker(settings.marker, h1, h2, v1, v2, row, column);
}
