// The sky of the Encke scenes: the comets' close forecasts and, zoomed out, the
// Sun, the planets' orbits and each comet's path around the Sun. The stage runs in
// every frame after the comet step and keeps nothing between frames.
#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace {

struct SkyScene {
    SceneId id;
    float sunX, sunY;
    float addVX, addVY;
};
constexpr SkyScene kSkyScenes[] = {
    {SceneId::MercuryEncke, 5.791E7f, 0, 0, -47.36f},
    {SceneId::VenusEncke, 1.0821E8f, 0, 0, -35.02f},
    {SceneId::EnckeSwiftTuttleOrigins, 1.4976E8f, 0, 0, -29.78f},
    {SceneId::EarthSwiftTuttle, 1.2267E8f, -85898800.0f, 17.0811f, -24.3943f},
    {SceneId::EarthEnckeNov, 1.058963E8f, 1.058963E8f, 21.0576f, -21.0576f},
    {SceneId::EarthEnckeJuly, 2.60055E7f, -1.47485E8f, -29.3275f, -5.17124f},
};

const SkyScene* SkySceneOf(SceneId id) {
    for (const SkyScene& s : kSkyScenes)
        if (id == s.id) return &s;
    return nullptr;
}

// True when a circle of radius r about (h, v) can leave a pixel in the world
// window: it does not lie wholly beside the window, nor hold the window wholly
// inside it. Worked out in floating point, so rings of billions of km cost only the
// test when none of their arc shows.
bool RingMeetsWindow(double h, double v, double r) {
    r = std::fabs(r);
    if (!std::isfinite(h) || !std::isfinite(v) || !std::isfinite(r)) return false;
    // A pixel's worth of slack on every side, so nothing the circle would set is lost.
    const double slackX = (static_cast<double>(WorldX2) - WorldX1) / 100 + 1e-9 * r;
    const double slackY = (static_cast<double>(WorldY2) - WorldY1) / 100 + 1e-9 * r;
    const double x1 = WorldX1 - slackX, x2 = WorldX2 + slackX, y1 = WorldY1 - slackY, y2 = WorldY2 + slackY;
    // Nearest point of the window to the centre, and its farthest corner.
    const double nx = std::fmax(x1, std::fmin(h, x2)) - h, ny = std::fmax(y1, std::fmin(v, y2)) - v;
    if (std::hypot(nx, ny) > r) return false;
    const double fx = std::fmax(std::fabs(x1 - h), std::fabs(x2 - h)), fy = std::fmax(std::fabs(y1 - v), std::fabs(y2 - v));
    return std::hypot(fx, fy) >= r;
}

// The length of a 32-bit vector: the squares are exact in 64 bits.
inline float Distance(float x, float y, float z) {
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void SkyRing(double h, double v, double r, uint32_t colour) {
    if (RingMeetsWindow(h, v, r)) DrawCircle(h, v, r, colour);
}

// Comets stepped together around the Sun, and the places of their forward path.
constexpr int kSkyBlock = 8;
constexpr int kBackSteps = 24000, kForwardSteps = 48000;
struct SkyBlock {
    int count = 0;
    float x[kSkyBlock], y[kSkyBlock], z[kSkyBlock];
    float vx[kSkyBlock], vy[kSkyBlock], vz[kSkyBlock];
    uint32_t colour[kSkyBlock];
    float* path;  // comet by comet, step by step: x, y, z (kForwardSteps each)
};

// The steps of each comet of the block, each the same float and double arithmetic
// as a comet stepped alone; the forward places go to the block's path.
void StepAroundSun(SkyBlock& b, double gm, float sunX, float sunY, float sunZ) {
    const int n = b.count;
    for (int step = 0; step < kBackSteps; ++step) {
        for (int k = 0; k < n; ++k) {
            // Backwards in time: the pull's step taken away from the Sun.
            const float dx = sunX - b.x[k], dy = sunY - b.y[k], dz = sunZ - b.z[k];
            const float d = Distance(dx, dy, dz);
            float pull = 0;
            PullTowardCentre(gm, d, 40000.0, pull, dx, dy, dz, b.vx[k], b.vy[k], b.vz[k]);
            b.x[k] = b.x[k] - 40000 * b.vx[k];
            b.y[k] = b.y[k] - 40000 * b.vy[k];
            b.z[k] = b.z[k] - 40000 * b.vz[k];
        }
    }
    for (int step = 0; step < kForwardSteps; ++step) {
        for (int k = 0; k < n; ++k) {
            // The comet's place seen from the Sun is (-dx, -dy, -dz).
            const float dx = sunX - b.x[k], dy = sunY - b.y[k], dz = sunZ - b.z[k];
            const float d = Distance(dx, dy, dz);
            float pull = 0;
            PullTowardCentre(gm, d, 40000.0, pull, -dx, -dy, -dz, b.vx[k], b.vy[k], b.vz[k]);
            b.x[k] = b.x[k] + 40000 * b.vx[k];
            b.y[k] = b.y[k] + 40000 * b.vy[k];
            b.z[k] = b.z[k] + 40000 * b.vz[k];
            float* p = b.path + (static_cast<size_t>(k) * kForwardSteps + step) * 3;
            p[0] = b.x[k];
            p[1] = b.y[k];
            p[2] = b.z[k];
        }
    }
}

}  // namespace

bool SkyRingVisible(double h, double v, double r) { return RingMeetsWindow(h, v, r); }

void EnckeSkyStage(GlobeWork& w) {
    const SkyScene* scene = SkySceneOf(RunningSceneId());
    if (!scene) return;

    SunMass = TenPowerTimes(1.9891L, 30);
    GravConst = TenPowerTimes(6.67408L, -11);
    const float sunGM = static_cast<float>(GravConst * SunMass);
    const PlanetFacts& planet = FactsOf(RunningProfile().planet);
    PlanetGM = GravConst * TenPowerTimes(planet.massMantissa, planet.massExponent);
    const float sunX = scene->sunX, sunY = scene->sunY, sunZ = 0;

    const int view = GlobeViewOf(w.GlobeView);
    const float left = std::fabs(WorldX1);
    if (left < 1500000) {
        // Where each comet will be every 100 s for the next 5000 s, under the
        // planet's pull alone.
        const double gm = PlanetGM;
        for (float c = 0; c <= w.LastCometSlot; c = c + 1) {
            float x = static_cast<float>(CometSlotX(c)), y = static_cast<float>(CometSlotY(c)),
                  z = static_cast<float>(CometSlotZ(c));
            float vx = static_cast<float>(CometSlotVX(c)), vy = static_cast<float>(CometSlotVY(c)),
                  vz = static_cast<float>(CometSlotVZ(c));
            const uint32_t colour = static_cast<uint32_t>(CometSlotColour(c));
            for (int step = 0; step < 50; ++step) {
                w.CentreDistance = Distance(x, y, z);
                const float d = w.CentreDistance;
                // A slot at the centre is not pulled.
                PullTowardCentre(gm, d, 100.0, w.GravityAccel, x, y, z, vx, vy, vz);
                x = x + 100 * vx;
                y = y + 100 * vy;
                z = z + 100 * vz;
                if (view >= 0) {
                    double h, v;
                    GlobeProject(view, x, y, z, h, v);
                    DrawCircle(h, v, 5, colour);
                }
            }
        }
        return;
    }
    if (!(left > 1500000)) return;

    SetTextCursor(10, 10);
    PrintText(w.GlobeView);
    const uint32_t yellow = MakeColor(255, 255, 0);
    double sunH = 0, sunV = 0;
    if (view >= 0) {
        GlobeProject(view, sunX, sunY, sunZ, sunH, sunV);
        SkyRing(sunH, sunV, 1000000, yellow);
        SkyRing(sunH, sunV, 2000000, yellow);
    }
    if (view == kViewTop || view == kViewBottom) {
        struct Orbit {
            double radius;
            uint8_t r, g, b;
        };
        static constexpr Orbit kOrbits[] = {
            {5.7909E7, 255, 0, 0},     {1.08208E8, 255, 255, 255}, {1.4976E8, 0, 255, 255},
            {2.289E8, 255, 0, 0},      {6.13E8, 110, 110, 210},    {7.78479E8, 255, 125, 0},
            {1.43353E9, 0, 255, 255},  {2.88E9, 100, 255, 100},    {4.5E9, 150, 255, 50},
        };
        for (const Orbit& o : kOrbits) SkyRing(sunH, sunV, o.radius, MakeColor(o.r, o.g, o.b));
    } else if (view == kViewBack || view == kViewFront) {
        const double tilt = view == kViewBack ? 5E6 : -5E6;
        DrawLine(-1E8, -tilt, 1.08208E8, tilt, MakeColor(255, 255, 255));
        DrawLine(-1.4976E8, 0, 1.4976E8, 0, MakeColor(0, 255, 255));
    }
    SkyRing(CometSlotX(4), CometSlotY(4), 2000000, MakeColor(0, 255, 0));

    // Each comet's path around the Sun: thirty years back without drawing, then
    // sixty years forward, one dot every 40,000 s. Each comet's steps form one long
    // chain of dependent divisions and roots, so a block of comets is stepped side by
    // side (every comet's arithmetic as it stands) and its dots are drawn afterwards,
    // comet by comet, in the order of the single-comet loop.
    if (view < 0) return;  // nothing of the paths shows
    // Scratch for the paths of one block, kept between frames only to spare the
    // allocation; nothing in it outlives the frame.
    static std::vector<float> path(static_cast<size_t>(kSkyBlock) * 3 * kForwardSteps);
    const float last = w.LastCometSlot;
    for (float first = 0; first <= last; first = first + kSkyBlock) {
        SkyBlock block;
        block.path = path.data();
        for (float c = first; c <= last && block.count < kSkyBlock; c = c + 1) {
            const int k = block.count++;
            block.x[k] = static_cast<float>(CometSlotX(c));
            block.y[k] = static_cast<float>(CometSlotY(c));
            block.z[k] = static_cast<float>(CometSlotZ(c));
            block.vx[k] = static_cast<float>(CometSlotVX(c) + scene->addVX);
            block.vy[k] = static_cast<float>(CometSlotVY(c) + scene->addVY);
            block.vz[k] = static_cast<float>(CometSlotVZ(c));
            block.colour[k] = static_cast<uint32_t>(CometSlotColour(c));
        }
        StepAroundSun(block, sunGM, sunX, sunY, sunZ);
        CircleStamp dot;
        for (int k = 0; k < block.count; ++k) {
            if (dot.view == 0) dot = MakeCircleStamp(200);
            const float* px = block.path + static_cast<size_t>(k) * 3 * kForwardSteps;
            for (int step = 0; step < kForwardSteps; ++step, px += 3) {
                double h, v;
                GlobeProject(view, px[0], px[1], px[2], h, v);
                DrawCircle(h, v, dot, block.colour[k]);
            }
        }
    }
}
