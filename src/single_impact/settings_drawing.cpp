// One frame of the settings dialog: the trajectory preview of a test comet flown
// from the typed start, then the panel with its five fields, the current item, the
// file-name field and the two buttons. Every call also makes the typed speeds and
// radius live.
#include <cmath>

#include "core/core.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"
#include "views/views.h"

// Read here only: when set, the red note shows kUnusableNumberNote instead of the size warning.
bool StudySettingsRefused = false;

namespace {

void FilledBox(double x1, double y1, double x2, double y2, uint32_t colour) {
    DrawLine(x1, y1, x2, y2, colour, LineKind::FilledBox);
}

float Length(float x, float y) {
    // Computed in double, then narrowed to float.
    return static_cast<float>(std::pow(static_cast<double>(x) * x + static_cast<double>(y) * y, 0.5));
}

// This is the flat form of ImpactAngleBetween: the step times the previous position, over the
// step's length times the current distance.
float PreviewImpactAngle(float px, float py, float qx, float qy) {
    const float dot = (qy - py) * py + px * (qx - px);
    const float norm = Length(qx - px, qy - py) * Length(qx, qy);
    float cosine = 1;
    if (std::fabs(norm) > 1E-7f) cosine = dot / norm;
    if (std::fabs(cosine) > 1) cosine = 1;
    const float degrees = ArcCosine(cosine) * 180.0f;
    return static_cast<float>(static_cast<double>(degrees) / Pi) - 90.0f;
}

// hit and the angle of the last preview point inside the contact distance.
struct Preview {
    bool hit = false;
    float angle = 0;
};

// Flies the test comet in 2-second steps, at most 6000, and draws its path.
Preview FlyPreview(float startX, float startY, bool startUsable) {
    Preview result;
    // The preview covers ±40000 km, with a 300 km frame around its dark inside.
    SetViewport(750, 250, 1300, 800);
    SetWorldWindow(-40000, -40000, 40000, 40000);
    FilledBox(-40000, -40000, 40000, 40000, MakeColor(180, 180, 50));
    FilledBox(-39700, -39700, 39700, 39700, MakeColor(25, 25, 25));
    const uint32_t planet = MakeColor(0, 0, 200);
    DrawCircle(0, 0, PlanetRadius, planet);
    FloodFill(0, 10, planet, planet);
    FilledBox(-1335, 6100, 1335, 6370, MakeColor(255, 0, 0));
    // With no usable start, only the frame and the planet are drawn.
    if (!startUsable) return result;

    float x = startX, y = startY, vx = CometVX, vy = CometVY;
    DrawCircle(x, y, 500, MakeColor(255, 0, 0));
    const float dt = 2;
    const float contact = static_cast<float>(PlanetRadius + CometRadius);
    const float sunk = static_cast<float>(PlanetRadius - CometRadius);
    const uint32_t yellow = MakeColor(255, 255, 0), white = MakeColor(255, 255, 255);
    const CircleStamp mark = MakeCircleStamp(400);
    for (int step = 1; step <= 6000; ++step) {
        float dist = Length(x, y);
        // At the planet's centre the pull has neither a direction nor a finite size:
        // the path has no next point, so nothing more is plotted and nothing touched.
        if (dist == 0) break;
        const float lastX = x, lastY = y;
        float dv = 0;
        PullTowardCentre(static_cast<long double>(PlanetGM), dist, static_cast<long double>(dt), dv, x, y, vx, vy);
        x = x + dt * vx;
        y = y + dt * vy;
        // Nor has a path whose pull overflowed, a hair's breadth from the centre.
        if (!std::isfinite(x) || !std::isfinite(y)) break;
        dist = Length(x, y);
        SetPixel(x, y, yellow);
        // Every point inside the contact distance marks hit again and overwrites angle, so the
        // angle shown is from the last such step.
        if (dist < contact) {
            DrawCircle(x, y, mark, white);
            result.hit = true;
            result.angle = PreviewImpactAngle(lastX, lastY, x, y);
        }
        // The flight ends once the comet is below PlanetRadius - CometRadius, or when it leaves
        // the ±40000 box.
        if (dist < sunk) break;
        if (x < -40000 || x > 40000) break;
        if (y < -40000 || y > 40000) break;
    }
    return result;
}

struct Field {
    const char* label;
    double labelY;
    double boxY;
};
// Labels sit 20 units above their 20-unit-tall input boxes.
constexpr Field kFields[5] = {{"X Initial Position:  km", 300, 320},
                              {"X Initial Speed:  km/s", 360, 380},
                              {"Y Initial Position:  km", 420, 440},
                              {"Y Initial Speed:  km/s", 480, 500},
                              {"Comet Radius:     km", 540, 560}};

}  // namespace

void DrawImpactSettings(const std::string& XPositionText, const std::string& YPositionText,
                        const std::string& XSpeedText, const std::string& YSpeedText,
                        const std::string& RadiusText) {
    // A text whose number does not fit its store leaves the value as it was.
    float startX = 0, startY = 0;
    // Each read sits left of &&, so every field is read even after one fails; usable gathers all
    // the failures.
    bool usable = ReadFieldFloat(XPositionText, startX);
    usable = ReadFieldFloat(XSpeedText, CometVX) && usable;
    usable = ReadFieldFloat(YPositionText, startY) && usable;
    usable = ReadFieldFloat(YSpeedText, CometVY) && usable;
    double radius = CometRadius;
    if (ReadFieldDouble(RadiusText, radius) && std::isfinite(static_cast<float>(radius)))
        CometRadius = radius;
    else
        usable = false;
    // startUsable only asks whether both positions parse to finite floats; it decides whether the
    // preview flies.
    const bool startUsable =
        std::isfinite(static_cast<float>(ParseNumber(XPositionText))) && std::isfinite(static_cast<float>(ParseNumber(YPositionText)));
    usable = usable && FitsAsLength(startX, startY) && FitsAsLength(CometVX, CometVY);

    const Preview preview = FlyPreview(startX, startY, startUsable);

    const uint32_t black = MakeColor(0, 0, 0), panel = MakeColor(220, 220, 220), band = MakeColor(210, 210, 0);
    const uint32_t grey = MakeColor(150, 150, 150), white = MakeColor(255, 255, 255);
    SetViewport(400, 250, 750, 800, panel, MakeColor(200, 100, 50));
    SetWorldWindow(400, 250, 750, 800, false);
    FilledBox(400, 250, 750, 800, panel);
    SetColor(black, band);
    FilledBox(400, 250, 750, 280, band);
    DrawTextAt(485, 256, "Impact Initial Settings");
    FilledBox(400, 755, 750, 800, band);
    DrawTextAt(410, 760, " Use cursors to move");
    DrawTextAt(410, 780, "Press 'Return' to move down to next item");

    SetColor(black, panel);
    for (const Field& f : kFields) {
        DrawTextAt(410, f.labelY, f.label);
        FilledBox(410, f.boxY, 730, f.boxY + 20, black);
    }
    if (preview.hit) {
        const float tenths = 10 * preview.angle;
        // The angle is floored to tenths before the sign is dropped. -37.46 gives -374.6, which
        // floors to -375 and shows as 37.5.
        const float shown = static_cast<float>(std::fabs(std::floor(static_cast<double>(tenths)) / 10));
        DrawTextAt(410, 600, "Impact at " + FloatToText(shown) + std::string(1, static_cast<char>(248)));
    }
    if (StudySettingsRefused || !usable) {
        SetColor(MakeColor(200, 0, 0), panel);
        DrawTextAt(410, 617, StudySettingsRefused ? kUnusableNumberNote : "Number too large to use");
    }

    // These are listed in screen order (X position, X speed, Y position, Y speed, radius), which
    // differs from the parameter order.
    const std::string* texts[5] = {&XPositionText, &XSpeedText, &YPositionText, &YSpeedText, &RadiusText};
    SetColor(MakeColor(0, 220, 0), black);
    for (int k = 0; k < 5; ++k) DrawTextAt(420, kFields[k].boxY + 5, *texts[k]);

    SetColor(black, grey);
    const int item = MenuCursor;
    // MenuCursor values 1..5 pick a field. It is redrawn on white, first with a trailing space on
    // grey and then without it on white.
    if (item >= 1 && item <= 5) {
        const Field& f = kFields[item - 1];
        FilledBox(410, f.boxY, 730, f.boxY + 20, white);
        DrawTextAt(420, f.boxY + 5, *texts[item - 1] + " ");
        SetColor(black, white);
        DrawTextAt(420, f.boxY + 5, *texts[item - 1]);
    }

    // Item 6 is the file-name field; items 7 and 8 highlight Cancel and Run.
    if (item == 6)
        SetColor(MakeColor(145, 100, 0), MakeColor(210, 210, 210));
    else
        SetColor(black, panel);
    DrawTextAt(420, 635, "Change File Name for Screen Saves");
    FilledBox(420, 655, 730, 675, MakeColor(250, 250, 250));
    if (item == 6) {
        SetColor(MakeColor(145, 100, 0), grey);
        DrawTextAt(425, 656, ImagePrefix + " ");
    }
    SetColor(black, white);
    DrawTextAt(425, 656, ImagePrefix);

    DrawButtonFrame(420, 703, 140);
    SetColor(MakeColor(125, 25, 25), item == 7 ? MakeColor(190, 190, 190) : panel);
    DrawTextAt(429, 703, "Cancel Settings");
    DrawButtonFrame(580, 703, 140);
    SetColor(MakeColor(25, 125, 25), item == 8 ? MakeColor(190, 190, 190) : panel);
    DrawTextAt(593, 703, "Run Selection");

    SetColor(MakeColor(25, 125, 25), panel);
    // The frame is shown only after every part has been drawn.
    PresentFrame();
}
