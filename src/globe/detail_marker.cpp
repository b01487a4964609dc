// The ground mark of one landed debris particle, shared by every globe scene and the
// Chesapeake Bay scene: the streak, its crater chain and, close up, the labels.
#include "globe/detail_marker.h"

#include <cmath>
#include <string>

#include "core/core.h"
#include "core/scene_table.h"
#include "core/shared_state.h"
#include "platform/platform.h"

namespace {

// The speed over the last two frames, as the label reads it: tenths from 1 km/s
// up, thousandths below with their leading zero; nothing left reads "0 km/s".
std::string MarkerSpeedText(float v) {
    if (v >= 1) {
        const float shown = std::floor(10 * v) / 10;
        return TrimLeadingSpaces(FloatToText(shown)) + " km/s";
    }
    const float shown = std::floor(1000 * v) / 1000;
    if (shown == 0) return "0 km/s";
    return "0" + TrimLeadingSpaces(FloatToText(shown)) + " km/s";
}

std::string MarkerSizeText(double size) {
    const double shown = std::floor(10 * size) / 10;
    return TrimLeadingSpaces(DoubleToText(shown)) + " m";
}

std::string MarkerAngleText(float angle) {
    const float tenfold = 10 * angle;
    const float shown = std::floor(tenfold) / 10;
    return FloatToText(shown) + std::string(1, static_cast<char>(167));
}

// The impact angle in degrees from the position two frames back (p) and the
// landing point (q); a path without length, or one whose cosine leaves [-1, 1],
// reads 90.
float ImpactAngle(double px, double py, double pz, double qx, double qy, double qz) {
    const double dx = qx - px, dy = qy - py, dz = qz - pz;
    const double dot = px * dx + py * dy + pz * dz;
    const double n = std::sqrt(dx * dx + dy * dy + dz * dz) * std::sqrt(qx * qx + qy * qy + qz * qz);
    float u = 1;
    if (std::fabs(n) > 1E-7) u = static_cast<float>(dot / n);
    if (std::fabs(u) > 1) u = 1;
    return static_cast<float>(static_cast<double>(ArcCosine(u)) * 180 / Pi - 90);
}

}  // namespace

DetailMarkerSettings DetailMarkerSettingsNow() {
    DetailMarkerSettings s{};
    s.fixedColour = true;
    if (ColourOverride != "No") s.colour = OverrideColour;
    else if (RunningProfile().markerColour != 0) s.colour = static_cast<int32_t>(RunningProfile().markerColour);
    else s.fixedColour = false;
    s.both = LabelMode == "Both";
    s.craters = s.both || LabelMode == "Craters";
    s.words = s.both || LabelMode == "Words";
    s.rowLimit = static_cast<float>(RunningProfile().markerLabelRows);
    return s;
}

void DrawDetailMarker(const float& x1, const float& x2, const float& y1, const float& y2, const float& i,
                      const float& j) {
    DrawDetailMarker(DetailMarkerSettingsNow(), x1, x2, y1, y2, i, j);
}

void DrawDetailMarker(const DetailMarkerSettings& settings, const float& x1, const float& x2, const float& y1,
                      const float& y2, const float& i, const float& j) {
    const uint32_t own = static_cast<uint32_t>(ParticleColour(i, j));
    MarkerDrawColour = settings.fixedColour ? settings.colour : static_cast<int32_t>(own);
    const uint32_t colour = static_cast<uint32_t>(MarkerDrawColour);

    const float width = std::fabs(WorldX1 - WorldX2);
    if (width > 8000) {
        DrawCircle(x2, y2, 6, colour);
        return;
    }

    const float s = static_cast<float>(ParticleSize(i, j) / 250);
    const float dx = x2 - x1, dy = y2 - y1;
    DrawLine(x1, y1, x2, y2, colour);
    if (settings.craters) {
        const double hx = x1, hy = y1, ddx = dx, ddy = dy, ds = s;
        DrawCircle(hx, hy, 2 * ds, colour);
        DrawCircle(hx + 0.25 * ddx, hy + 0.25 * ddy, 3 * ds, colour);
        DrawCircle(hx + 0.5 * ddx, hy + 0.5 * ddy, 3.3 * ds, colour);
        DrawCircle(hx + 0.75 * ddx, hy + 0.75 * ddy, 2.5 * ds, colour);
        DrawCircle(x2, y2, 1.8 * ds, colour);
    }

    if (i > settings.rowLimit) return;
    if (!settings.words) return;
    if (width >= 500) return;
    if (!(WorldX1 < x1 && x1 < WorldX2 && WorldY1 <= y1 && y1 <= WorldY2)) return;

    const bool both = settings.both;
    if (both) DrawCircle(x1, y1, s, MakeColor(255, 255, 255));
    const double qx = ParticleX(i, j), qy = ParticleY(i, j), qz = ParticleZ(i, j);
    const double px = ParticlePrev2X(i, j), py = ParticlePrev2Y(i, j), pz = ParticlePrev2Z(i, j);
    const float v = static_cast<float>(
        std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py) + (qz - pz) * (qz - pz)) / 2);
    if (both) DrawCircle(x2, y2, 0.5 * static_cast<double>(s), MakeColor(255, 255, 0));

    // The labels stand where the streak's ends are on the screen image as it is now
    // (the S and L keys change its size). On the full-size image that is the fixed
    // 1777 x 1000 place; on a smaller one a fixed place would put the labels of most
    // marks off the image and the others away from their marks, over other marks.
    const int32_t screen = ScreenImage();
    const double imageW = ImageWidth(screen), imageH = ImageHeight(screen);
    const float labelX = static_cast<float>(std::fabs((x1 - WorldX1) / (WorldX1 - WorldX2)) * imageW);
    const float labelY = static_cast<float>(std::fabs((y1 - WorldY2) / (WorldY1 - WorldY2)) * imageH);

    const uint32_t text = own == MakeColor(0, 0, 255) ? MakeColor(150, 150, 255) : own;
    SetColor(text, MakeColor(0, 0, 0));
    DrawTextAt(labelX, labelY, MarkerSpeedText(v));
    if (i < 6 && j < 6) DrawTextAt(labelX, static_cast<double>(labelY) + 30, MarkerSizeText(ParticleSize(i, j)));

    const float angle = ImpactAngle(px, py, pz, qx, qy, qz);
    const float angleX = static_cast<float>(std::fabs((x2 - WorldX1) / (WorldX1 - WorldX2)) * imageW);
    float angleY = static_cast<float>(std::fabs((y2 - WorldY2) / (WorldY1 - WorldY2)) * imageH);
    if (angleY < labelY + 15) angleY = labelY + 15;
    DrawTextAt(angleX, angleY, MarkerAngleText(angle));
    PresentFrame();
}
