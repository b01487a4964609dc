// The drawing pass over rows 226-300: each flying particle above the ground as a
// pixel in its own colour or a circle coloured by speed, each landed particle as
// the detail marker on the near side of the globe, and a key poll after each row.
//
// Keys during the pass: the key read at the frame head and a key read after a row
// are treated alike. A one-byte key is kept for the end of the frame, which is
// finished and presented first; from then on no more keys are taken in this pass,
// so later keys stay queued for the frames that follow. An extended key ends the
// pass at once and the frame is not presented.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "globe/detail_marker.h"
#include "globe/globe.h"
#include "planet/speed_colours.h"
#include "platform/platform.h"

namespace {

// A circle of radius 0.04 x size km, made ready once per frame and size.
struct StampCache {
    double size = -1;
    CircleStamp stamp;
    const CircleStamp& For(double particleSize) {
        if (particleSize != size) {
            size = particleSize;
            stamp = MakeCircleStamp(0.04 * particleSize);
        }
        return stamp;
    }
};

struct PassContext {
    int view = -1;
    bool override = false;
    bool speedColours = false;
    uint32_t overrideColour = 0;
    float surface = 0;
    double R = 0;
    StampCache stamps[2];
};

PassContext g_pass;

void Circle(double h, double v, double size, uint32_t colour) {
    StampCache& cache = size == 100 ? g_pass.stamps[0] : g_pass.stamps[1];
    DrawCircle(h, v, cache.For(size), colour);
}

// True when the key read ends the pass (an extended key); a one-byte key becomes
// the pending key.
bool TakeKey(ChesapeakeWork& w) {
    if (w.KeyText.size() > 1) return true;
    if (!w.KeyText.empty()) w.PendingKey = w.KeyText;
    return false;
}

}  // namespace

void ChesapeakeFlyingParticle(ChesapeakeWork& w, int i, int j) {
    if (static_cast<float>(ParticleState.Unchecked(i, j)) != 1.2f) return;
    const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j), z = ParticleZ.Unchecked(i, j);
    const float d = static_cast<float>(std::sqrt(x * x + y * y + z * z));
    if (!(d > g_pass.surface)) return;
    double h, v;
    if (!GlobeVisibleComet(g_pass.view, x, y, z, h, v)) return;
    const double size = ParticleSize.Unchecked(i, j);
    if (g_pass.override) {
        if (g_pass.speedColours) Circle(h, v, size, g_pass.overrideColour);
        else SetPixel(static_cast<float>(h), static_cast<float>(v), g_pass.overrideColour);
        return;
    }
    const uint32_t own = static_cast<uint32_t>(ParticleColour.Unchecked(i, j));
    if (!g_pass.speedColours) {
        SetPixel(static_cast<float>(h), static_cast<float>(v), own);
        return;
    }
    const double vx = ParticleVX.Unchecked(i, j), vy = ParticleVY.Unchecked(i, j), vz = ParticleVZ.Unchecked(i, j);
    w.ParticleSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
    uint32_t colour;
    if (SpeedColourOf(w.ParticleSpeed, g_pass.view, false, colour))
        Circle(h, v, size, colour);
    else
        SetPixel(static_cast<float>(h), static_cast<float>(v), own);
}

void ChesapeakeLandedParticle(ChesapeakeWork& w, int i, int j) {
    (void)w;
    if (ParticleState.Unchecked(i, j) != 1) return;
    if (g_pass.view < 0) return;
    const double qx = ParticleX.Unchecked(i, j), qy = ParticleY.Unchecked(i, j), qz = ParticleZ.Unchecked(i, j);
    if (!GlobeNearSideInclusive(g_pass.view, qx, qy, qz)) return;
    const double px = ParticlePrev2X.Unchecked(i, j), py = ParticlePrev2Y.Unchecked(i, j),
                 pz = ParticlePrev2Z.Unchecked(i, j);
    float dQ = static_cast<float>(std::sqrt(qx * qx + qy * qy + qz * qz));
    float dP = static_cast<float>(std::sqrt(px * px + py * py + pz * pz));
    if (dQ < 6371) dQ = 6371;
    if (dP < 6371) dP = 6371;
    const float fQ = 6371 / dQ, fP = 6371 / dP;
    double h1, v1, h2, v2;
    GlobeProject(g_pass.view, fQ * qx, fQ * qy, fQ * qz, h1, v1);
    GlobeProject(g_pass.view, fP * px, fP * py, fP * pz, h2, v2);
    const float x1 = static_cast<float>(h1), y1 = static_cast<float>(v1);
    const float x2 = static_cast<float>(h2), y2 = static_cast<float>(v2);
    const float fi = static_cast<float>(i), fj = static_cast<float>(j);
    DrawDetailMarker(x1, x2, y1, y2, fi, fj);
}

void ChesapeakeParticleDrawing(ChesapeakeWork& w) {
    w.FrameCutShort = false;
    w.FirstRow = 226;
    w.LastRow = 300;
    g_pass.view = GlobeViewOf(w.GlobeView);
    g_pass.override = ColourOverride != "No";
    g_pass.speedColours = SpeedColours == "Yes";
    g_pass.overrideColour = static_cast<uint32_t>(OverrideColour);
    g_pass.surface = static_cast<float>(PlanetRadius);
    g_pass.stamps[0] = StampCache{};
    g_pass.stamps[1] = StampCache{};

    // The key of the frame head counts as the first poll's.
    if (TakeKey(w)) {
        w.FrameCutShort = true;
        return;
    }
    const int first = static_cast<int>(w.FirstRow), last = static_cast<int>(w.LastRow);
    for (int i = first; i <= last; ++i) {
        for (int j = 1; j <= 300; ++j) {
            ChesapeakeFlyingParticle(w, i, j);
            ChesapeakeLandedParticle(w, i, j);
        }
        if (!w.PendingKey.empty()) continue;
        w.KeyText = PollKey();
        if (TakeKey(w)) {
            w.FrameCutShort = true;
            return;
        }
    }
}

void ForgetChesapeakePass() { g_pass = PassContext{}; }
