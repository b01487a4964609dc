// The wide view of the encounter (the shaded planet, the comet ring and the track
// line) and the study's two bars, after which the frame is presented.
#include <cmath>
#include <vector>

#include "core/core.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"

namespace {

// A filled rectangle with corners (x1, y1) and (x2, y2) in world units.
void FilledBox(double x1, double y1, double x2, double y2, uint32_t colour) {
    DrawLine(x1, y1, x2, y2, colour, LineKind::FilledBox);
}

// The 637 rings of the shaded disc, smallest first; the same on every frame.
struct Disc {
    std::vector<double> radii;
    std::vector<uint32_t> colours;
    Disc() {
        // The rings run 7, 17, … 6367, which makes 637. Blue fades from 255 and grey from 165
        // toward the rim, both divided by 1.5 and rounded. Ring 7 gets (110, 110, 170); ring 6367
        // gets (3, 3, 103).
        for (int ring = 7; ring <= 6371; ring += 10) {
            const float r = static_cast<float>(ring);
            const float blue = 255.0f - 100.0f * r / 6371.0f;
            const float grey = 165.0f - 160.0f * r / 6371.0f;
            const double g = std::nearbyint(static_cast<double>(grey) / 1.5);
            const double b = std::nearbyint(static_cast<double>(blue) / 1.5);
            radii.push_back(ring);
            colours.push_back(MakeColor(g, g, b));
        }
    }
};

std::string Cut(const std::string& text, size_t length) { return text.substr(0, length); }

}  // namespace

void DrawWideView(StudyValues& Study) {
    // A fixed world window with the planet at the origin; the comet ring is drawn at twice
    // CometRadius about the comet centre, before the disc.
    SetWorldWindow(-126575, -69260, 25000, 16000);
    DrawCircle(Study.CentreX, Study.CentreY, 2 * CometRadius, MakeColor(255, 255, 0));
    // Being static, the disc tables are built on the first call only and reused by every later
    // frame.
    static const Disc disc;
    DrawConcentricCircles(0, 0, disc.radii.data(), disc.colours.data(), static_cast<int>(disc.radii.size()));

    const uint32_t red = MakeColor(255, 0, 0);
    // Track rows are walked up to FieldRowsUsed but never past 405, with columns 1 to 300.
    const int rows = FieldRowsUsed;
    for (int i = 1; i <= rows && i <= 405; ++i)
        for (int j = 1; j <= 300; ++j) {
            if (ParticleState.Unchecked(i, j) != 1) continue;
            const double x = ParticleX.Unchecked(i, j), y = ParticleY.Unchecked(i, j);
            const double size = ParticleSize.Unchecked(i, j);
            // Only points with z at or above 0 get a circle, but every live point with a
            // predecessor in its row is joined by a red line.
            if (ParticleZ.Unchecked(i, j) >= 0)
                DrawCircle(x, y, size, static_cast<uint32_t>(ParticleColour.Unchecked(i, j)));
            if (j > 1) {
                // Each line runs between the bottoms of the two circles (y less the size), from
                // column j back to j - 1.
                const float x1 = static_cast<float>(x), y1 = static_cast<float>(y - size);
                const float x2 = static_cast<float>(ParticleX.Unchecked(i, j - 1));
                const float y2 = static_cast<float>(ParticleY.Unchecked(i, j - 1) - ParticleSize.Unchecked(i, j - 1));
                DrawLine(x1, y1, x2, y2, red);
            }
        }
}

void DrawStudyBars(StudyValues& Study) {
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    const double height = static_cast<double>(WorldY2 - WorldY1);
    Study.BarEdge = static_cast<float>(WorldY2 - 0.02 * height);
    Study.BarLine = static_cast<float>(0.0008 * height);
    FilledBox(WorldX1, WorldY2, WorldX2, Study.BarEdge, MakeColor(215, 215, 215));
    FilledBox(WorldX1, Study.BarEdge, WorldX2, Study.BarEdge - Study.BarLine, MakeColor(100, 100, 100));
    FilledBox(WorldX1, Study.BarEdge - Study.BarLine, WorldX2, Study.BarEdge - 1.5f * Study.BarLine,
              MakeColor(220, 220, 220));

    {
        const double vx = CometVX, vy = CometVY, vz = CometVZ;
        // InitialSpeed comes from the comet's start velocity. PresentSpeed comes from particle (0,
        // 0) and keeps its last value while that particle's state is not positive.
        Study.InitialSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
    }
    if (DemoParticleState(0, 0) > 0) {
        const double vx = DemoParticleVX(0, 0), vy = DemoParticleVY(0, 0), vz = DemoParticleVZ(0, 0);
        Study.PresentSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
    }
    const std::string deg(1, static_cast<char>(248));
    // Cut keeps at most 6 characters of the diameter and 5 of each speed and angle; a shorter text
    // is left whole.
    const std::string d = Cut(DoubleToText(2 * CometRadius), 6);
    const std::string s =
        Cut(FloatToText(static_cast<float>(std::fabs(std::floor(static_cast<double>(Study.InitialSpeed))))), 5);
    const std::string p = Cut(FloatToText(Study.PresentSpeed), 5);

    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(5, 3, " Comet Diameter: " + d + " km ");
    // A start angle of 0 shows the speed alone.
    if (StartAngle != 0)
        DrawTextAt(270, 3, "Initial Speed & Angle: " + s + " km/s   " + DoubleToText(std::floor(StartAngle)) + deg);
    else
        DrawTextAt(270, 3, "Initial Speed: " + s + " km/s   ");
    // A nonzero impact angle shows speed and angle; contact without an angle shows "Impact Speed";
    // otherwise the centre's present speed is shown.
    if (Study.ImpactAngle != 0) {
        // The angle is shown floored to tenths: 33.27 becomes 332.7, then 332, then 33.2.
        const float tenths = 10.0f * Study.ImpactAngle;
        const std::string g =
            Cut(FloatToText(static_cast<float>(std::fabs(std::floor(static_cast<double>(tenths)) / 10))), 5);
        DrawTextAt(670, 3, "Impact Speed & Angle: " + p + " km/s   " + g + deg);
    } else if (Study.ContactFlag == 1) {
        DrawTextAt(670, 3, "Impact Speed:         " + p + " km/s");
    } else {
        DrawTextAt(670, 3, "Present Speed:        " + p + " km/s");
    }
    DrawTextAt(1150, 3, "Start X: " + FloatToText(static_cast<float>(std::floor(static_cast<double>(Study.StartX)))) + " km");
    DrawTextAt(1350, 3, "Start Y: " + FloatToText(static_cast<float>(std::floor(static_cast<double>(Study.StartY)))) + " km");
    DrawTextAt(1600, 3, "Time: " + FloatToText(Study.PassCount));

    SetColor(MakeColor(55, 55, 55), MakeColor(215, 215, 185));
    // BarEdge is reused for the lower bar, 2% of the height above WorldY1, which holds the key
    // help and the option marks.
    Study.BarEdge = static_cast<float>(WorldY1 + 0.02 * height);
    FilledBox(WorldX1, WorldY1, WorldX2, Study.BarEdge, MakeColor(215, 215, 185));
    DrawTextAt(10, 982,
               "Space Bar: Pause   Stop Program: 'Esc'    0-9 keys:Comet speed      F6:Comet Radius    F9: Shock "
               "Effect 2X or 4X     F10: Show Flying Debris    F11: Show Debris on Planet    F12: Show Giant Comet     "
               "Set X,Y: Press 'L'");

    SetColor(MakeColor(0, 0, 255));
    // The marks are drawn in blue over the help text at fixed x positions, one for each option
    // that is switched on.
    if (Study.ShockEffect == "Yes") DrawTextAt(738, 982, "Shock Effect 2X");
    if (Study.ShockEffect == "Yes4X") {
        DrawTextAt(738, 982, "Shock Effect");
        DrawTextAt(890, 982, "4X");
    }
    if (Study.ShowFlyingDebris == "Yes") DrawTextAt(986, 982, "Show Flying Debris");
    if (Study.ShowPlanetDebris == "Yes") DrawTextAt(1202, 982, "Show Debris on Planet");
    if (Study.ShowGiantComet == "Yes") DrawTextAt(1442, 982, "Show Giant Comet");

    // White on black is restored for whatever draws next before the frame is presented.
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    PresentFrame();
}
