// The debris-orbit schematic of the pause: around the Sun, one ellipse per sampled
// Earth-surface particle and comet-debris particle, sized from the particle's speed,
// then the planets' orbits, sketches of Jupiter and Saturn, and the nucleus's orbit.
// World units are 1000 km; the Earth's orbit crosses the positive x axis at 149,600.
#include <string>

#include "core/scene_table.h"
#include "views/views.h"

namespace {

enum class Group { AlongTrack, Crossing, FromAbove, Solar, Other };

Group GroupOf(const SceneRow& scene) {
    switch (scene.profile.debrisOrbits) {
        case DebrisOrbitGroup::AlongTrack: return Group::AlongTrack;
        case DebrisOrbitGroup::Crossing: return Group::Crossing;
        case DebrisOrbitGroup::FromAbove: return Group::FromAbove;
        case DebrisOrbitGroup::Other: break;
    }
    if (IsSolarFamily(scene.family)) return Group::Solar;
    return Group::Other;
}

constexpr double kEarthOrbitSpeed = 29.79;  // km/s

// Semi-major axis of the orbit of a body that leaves the Earth's orbit at speed v.
float OrbitSize(double v) {
    const long double base = static_cast<double>(SunTwoGM / 149.6);
    const long double speed = 1000.0L * v;
    return static_cast<float>(SunGM / (base - speed * speed) * 1000.0L);
}

void Ellipse(double x, double y, double radius, uint32_t colour, double aspect = 0.5) {
    DrawCircle(x, y, radius, colour, kNoValue, kNoValue, aspect);
}

// The centre of the ellipse of size a in the crossing group.
void CrossingCentre(float a, float& w, float& y) {
    float e = 0.4f;
    if (a > 1000000) e = 1000000 * e / a;
    w = 10000 - a * e;
    y = static_cast<float>(static_cast<double>(100000 * e) - 0.29 * a);
}

// One sampled particle's ellipse of size a.
void PlaceEllipse(Group group, float a, uint32_t colour) {
    if (group == Group::Crossing) {
        float w, y;
        CrossingCentre(a, w, y);
        if (a > 0 && a < 5000000) Ellipse(w, y, a, colour);
    } else {
        const float w = 149600 - a;
        if (a > 0) Ellipse(w, 0, a, colour);
    }
}

// The Sun, the planets' orbits and the sketches of Jupiter and Saturn; seen from
// above the circles flatten to aspect 0.1 and the sketches move.
void PlanetPicture(bool fromAbove) {
    const double flat = fromAbove ? 0.1 : kNoValue;
    Ellipse(0, 0, 5000, MakeColor(255, 255, 0), flat);
    Ellipse(0, 0, 57910, MakeColor(150, 50, 55), flat);
    Ellipse(0, 0, 108200, MakeColor(150, 150, 155), flat);
    Ellipse(0, 0, 149600, MakeColor(0, 0, 255), flat);
    Ellipse(0, 0, 228000, MakeColor(255, 100, 100), flat);
    Ellipse(0, 0, 778000, MakeColor(100, 255, 100), flat);

    const double jx = fromAbove ? -630000 : -730000;
    const double jy = fromAbove ? 30000 : 160000;
    const double jr = fromAbove ? 25000 : 28000;
    Ellipse(jx, jy, jr, MakeColor(100, 100, 100), 0.1);
    Ellipse(jx, jy, jr, MakeColor(255, 100, 100), 0.3);
    Ellipse(jx, jy, jr, MakeColor(200, 200, 100), 0.5);
    Ellipse(jx, jy, jr, MakeColor(255, 100, 100), 0.8);
    Ellipse(jx, jy, jr, MakeColor(255, 255, 100), kNoValue);

    Ellipse(0, 0, 1434000, MakeColor(100, 185, 100), flat);
    const double sx = fromAbove ? -1060000 : -1360000;
    const double sy = fromAbove ? 65000 : 270000;
    for (double r = 5000; r <= 20000; r += 5000) Ellipse(sx, sy, r, MakeColor(255, 255, 100), kNoValue);
    Ellipse(sx, sy, 40000, MakeColor(100, 255, 100), 0.2);
}

// Three red ellipses around (w, y), of size a and 1500 on either side of it.
void NucleusEllipses(float w, float y, float a) {
    const uint32_t red = MakeColor(255, 0, 0);
    const float wider = a + 1500;
    const float narrower = a - 1500;
    Ellipse(w, y, a, red);
    Ellipse(w, y, wider, red);
    Ellipse(w, y, narrower, red);
}

}  // namespace

void DebrisOrbitDisplay() {
    const uint32_t black = MakeColor(0, 0, 0);
    const uint32_t frame = MakeColor(100, 100, 50);
    if (DebrisImageFlag != "Yes") {
        // The inset stands at fixed pixels of the full-size image; on a smaller
        // image only its part on the image is drawn, and none when it is all off.
        if (!SetPanelViewport(1150, 200, 1750, 537, black, frame, -1400000, -300000, 400000, 300000, true)) return;
    } else {
        const int32_t image = ScreenImage();
        if (!SetPanelViewport(0, 0, ImageWidth(image) - 1, ImageHeight(image) - 1, black, frame, -1400000, -300000,
                              400000, 300000, true))
            return;
        ClearViewport();
        PresentFrame();
    }

    const Group group = GroupOf(RunningScene());
    const float k = static_cast<float>(RunningProfile().debrisOrbitSample);

    // Every k-th Earth-surface particle that moves outward in x, in scan order.
    const uint32_t earthDebris = MakeColor(155, 155, 0);
    float c = 0;
    for (int i = 1; i <= 7000; ++i) {
        for (int j = 1; j <= 7; ++j) {
            const double vx = SurfaceVX.Unchecked(i, j);
            if (!(vx > 0)) continue;
            c = c + 1;
            if (c != k) continue;
            c = 0;
            double v;
            if (group == Group::AlongTrack) {
                v = vx + kEarthOrbitSpeed;
            } else if (group == Group::Crossing || group == Group::FromAbove) {
                const double vy = SurfaceVY.Unchecked(i, j);
                v = SquareRoot(vx * vx + vy * vy + kEarthOrbitSpeed * kEarthOrbitSpeed);
            } else {
                continue;  // the solar-system scenes have no Earth surface
            }
            PlaceEllipse(group, OrbitSize(v), earthDebris);
        }
    }

    // Every second comet-debris particle.
    const uint32_t cometDebris = MakeColor(0, 155, 155);
    c = 0;
    for (int i = 1; i <= 400; ++i) {
        for (int j = 1; j <= 400; ++j) {
            if (!(ParticleState.Unchecked(i, j) > 1)) continue;
            c = c + 1;
            if (c != 2) continue;
            c = 0;
            const double vx = ParticleVX.Unchecked(i, j);
            double v;
            if (group == Group::AlongTrack || group == Group::Solar) {
                v = vx + kEarthOrbitSpeed;
            } else if (group == Group::Crossing || group == Group::FromAbove) {
                const double vy = ParticleVY.Unchecked(i, j);
                v = SquareRoot(vx * vx + vy * vy + kEarthOrbitSpeed * kEarthOrbitSpeed);
            } else {
                continue;
            }
            PlaceEllipse(group, OrbitSize(v), cometDebris);
        }
    }

    // The background and the nucleus's orbit.
    const double nvx = ParticleVX(kNucleusSlot, kNucleusSlot);
    const double nvy = ParticleVY(kNucleusSlot, kNucleusSlot);
    switch (group) {
        case Group::Solar: {
            Ellipse(0, 0, 10000, MakeColor(0, 255, 255), kNoValue);
            const float a = OrbitSize(nvx + kEarthOrbitSpeed);
            const float w = 149600 - a;
            Ellipse(w, 0, a, MakeColor(255, 0, 0));
            break;
        }
        case Group::AlongTrack: {
            PlanetPicture(false);
            const float a = OrbitSize(nvx + kEarthOrbitSpeed);
            NucleusEllipses(149600 - a, 0, a);
            break;
        }
        case Group::Crossing: {
            PlanetPicture(false);
            const float a = OrbitSize(SquareRoot(nvx * nvx + nvy * nvy));
            float w, y;
            CrossingCentre(a, w, y);
            if (a > 0 && a < 5000000) NucleusEllipses(w, y, a);
            break;
        }
        case Group::FromAbove: {
            PlanetPicture(true);
            double v = SquareRoot(nvx * nvx + nvy * nvy);
            if (v > 42) v = 42.1;
            const float a = OrbitSize(v);
            NucleusEllipses(149600 - a, 0, a);
            break;
        }
        case Group::Other: break;
    }
}
