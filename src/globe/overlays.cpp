// The last drawing of every globe frame: the title band with the scene's title,
// the impact timer and the row and filter labels, the "Egypt" story, and the key
// legend with the state of the F6 to F10 switches.
#include <cmath>
#include <string>

#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

namespace {

// Returns the title of each listed scene and nullptr for any other scene, in which case
// GlobeOverlays draws no title.
const char* TitleOf(SceneId s) {
    if (s == SceneId::Saginaw1) return "Simulation of Saginaw Bay Impact at ~ 20 degrees, forming the Carolina Bays";
    if (s == SceneId::Saginaw2)
        return "Simulation of Saginaw Bay Impact and second impact at ~ 20 degrees, forming the Carolina Bays";
    if (s == SceneId::EnckeSwiftTuttleOrigins) return "Simulation of one comet leading to Encke and Swift Tuttle";
    if (s == SceneId::MercuryEncke) return "Simulation of a comet passing Mercury, but NOT leading to Encke orbit";
    if (s == SceneId::VenusEncke) return "Simulation of a comet passing Venus, leading to Encke orbit";
    if (s == SceneId::EarthSwiftTuttle) return "Simulation of a comet passing Earth, leading to Swift-Tuttle";
    if (s == SceneId::EarthEnckeJuly)
        return "Simulation of a comet passing Earth, leading to Encke - July Interaction";
    if (s == SceneId::EarthEnckeNov)
        return "Simulation of a comet passing Earth, leading to Encke - November Interaction";
    if (s == SceneId::CarolinaBays)
        return "Simulation of Swift Tuttle skip impacting at ~ 10 degrees, forming Lake Michigan and the Carolina "
               "Bays";
    if (s == SceneId::Egypt)
        return "Simulation of impact 1628 BC, forming Qattera Depression, Egypt, and causing devastation to "
               "civilizations";
    if (s == SceneId::Mars)
        return "Simulation of 27.5 km radius comet hitting MARS at ~ 5 degrees, forming Orcus Patera crater";
    return nullptr;
}

// One caption of the Egypt story, shown while the scene time is still below `below`.
struct StoryLine {
    float below;
    const char* text;
};

// Entries run in rising order of `below`, and the first one whose limit exceeds the scene time is
// drawn. At time 50, for example, the 20 and 45 entries are passed and the 65 one is shown. The
// story only runs below time 500 and the last limit is 500, so some entry always matches.
const StoryLine kStory[] = {
    {20, "This is a reconstruction of a possiible event of approximately 1628 BC that led to the Exodus event."},
    {45, "A large comet hit Earth at a very low angle and high speed, showering the land under it with debris as "
         "it passed."},
    {65, "As the comet Passed Over Thebes, the shock waves and debris destroyed the city, killing many people."},
    {90, "The comet hit northern Egypt, forming the Qattara Depression in northern Egypt."},
    {115, "The impact caused a shock wave to travel north and west, causing tsumanis across the Mediterranean Sea "
          "and triggering the Volcano Thera."},
    {150, "Thera began the long process of erupting explosively - but it smoked and spewed out lava for two or so "
          "weeks first."},
    {190, "Thera's eruption was one of the largest volcano explosions in Earth's history. Civilization around the "
          "Mediterranean Sea was again devasted."},
    {320, "Thera's eruption sent a shock wave out, causing a massive tsumani in the Red Sea, moving the water "
          "southward for many hours."},
    {400, "The Red Sea tsumani passed and the water returned to its normal levels hours later, but while lowered "
          "Egypt's army had wandered onto the sea bed,"},
    {450, "And the returning waters drowned the Egypt army, allowing the Hebrew people camped on the sea's shore to "
          "leave Egypt and travel to the desert."},
    {500, "The extensive devastation led to the destruction of many cities, and allowed the Hyksos, fleeing from "
          "their own devasted cities, to invade and conquer Egypt."},
};

// The gaps after F6 to F10 stay blank here. GlobeOverlays writes the switch states on the same
// row, y 982, afterwards.
const char* const kLegend =
    "Space Bar: Pause   End Program: 'Esc'   Cursor Keys: Zoom/View   F1-F5: 2D Skip Impacts   F6:                   "
    "F7:                           F8:                        F9:                       F10:                  ";

void FilledBox(double x1, double y1, double x2, double y2, uint32_t colour) {
    DrawLine(x1, y1, x2, y2, colour, LineKind::FilledBox);
}

// floor(value) / 10 worked out in 64-bit, shown as a 32-bit number.
std::string Tenths(float value) { return FloatToText(static_cast<float>(std::floor(value) / 10)); }

}  // namespace

void GlobeOverlays(GlobeWork& w) {
    // h is the world window's height, and every band is sized as a share of it.
    const double h = static_cast<double>(WorldY2) - WorldY1;
    const uint32_t black = MakeColor(0, 0, 0);
    const uint32_t grey = MakeColor(215, 215, 215);
    const uint32_t sand = MakeColor(215, 215, 185);
    const uint32_t blue = MakeColor(0, 0, 255);
    const uint32_t red = MakeColor(255, 0, 0);
    // The story band and its caption appear only in the Egypt scene, after impact, and while the
    // scene time is under 500.
    const bool story = RunningSceneId() == SceneId::Egypt && w.ImpactStarted == "Yes" && w.SceneTime < 500;

    if (story) FilledBox(WorldX1, WorldY1, WorldX2, WorldY1 + 0.04 * h, sand);

    // The grey band is 2% of the height deep, edged by a dark strip d thick and a light one d/2
    // thick. With h = 1000, that is 20, 0.8 and 0.4 units.
    const double e = WorldY2 - 0.02 * h;
    const double d = 0.0008 * h;
    FilledBox(WorldX1, WorldY2, WorldX2, e, grey);
    FilledBox(WorldX1, e, WorldX2, e - d, MakeColor(100, 100, 100));
    FilledBox(WorldX1, e - d, WorldX2, e - 1.5 * d, MakeColor(220, 220, 220));

    SetColor(black, grey);
    if (const char* title = TitleOf(RunningSceneId())) DrawTextAt(10, 3, title);

    if (story) {
        SetColor(black, sand);
        for (const StoryLine& line : kStory) {
            // The first limit above the scene time wins and the loop stops there, so at most one
            // caption is drawn per frame.
            if (line.below > w.SceneTime) {
                DrawTextAt(10, 962, line.text);
                break;
            }
        }
    }

    SetColor(black, grey);
    const float t = w.SceneTime;
    if (w.ImpactStarted == "No") {
        // Before impact the timer counts down from 300, so at t = 120 it reads 180.
        DrawTextAt(1060, 3, "Time before Impact: " + FloatToText(300 - t) + " Seconds  ");
    } else {
        DrawTextAt(1060, 3, "Time since Impact: " + FloatToText(t) + "  Seconds  ");
        // Minutes come from Tenths(t / 6), which is floor(t / 6) / 10. So t = 125 gives
        // floor(20.83) / 10 = 2.0 minutes. From 30000 on, the whole number floor(t / 60) is shown
        // instead.
        const std::string minutes = t < 30000 ? Tenths(t / 6.0f) : FloatToText(static_cast<float>(std::floor(t / 60.0f)));
        DrawTextAt(1420, 3, minutes);
        DrawTextAt(1490, 3, "Minutes  ");
        // Hours are worked the same way: t = 7200 gives floor(20) / 10 = 2.0.
        DrawTextAt(1580, 3, Tenths(t / 360.0f));
        DrawTextAt(1645, 3, " Hours   ");
    }

    SetColor(blue);
    // The row text is drawn unless it is exactly "No".
    if (ParticleRows != "No") DrawTextAt(1740, 3, ParticleRows);

    SetColor(black, grey);
    // When SpeedFilterText gives null for the current filter, no filter label is drawn.
    if (const char* filter = SpeedFilterText(SpeedFilter)) DrawTextAt(870, 3, filter);

    SetColor(MakeColor(55, 55, 55), sand);
    // This sand strip covers the half of the story band nearest WorldY1 and carries the key
    // legend.
    FilledBox(WorldX1, WorldY1, WorldX2, WorldY1 + 0.02 * h, sand);
    DrawTextAt(10, 982, kLegend);

    // Each switch text goes on the legend row over the sand background; only its text colour
    // differs.
    auto text = [&](double x, const char* s, uint32_t fg) {
        SetColor(fg, sand);
        DrawTextAt(x, 982, s);
    };
    // Any LabelMode other than these four draws nothing in the F6 gap.
    if (LabelMode == "Both") text(758, "Craters are ON  ", blue);
    else if (LabelMode == "Words") text(758, "Labels  are ON  ", blue);
    else if (LabelMode == "Craters") text(758, "Labels  are OFF ", blue);
    else if (LabelMode == "No") text(758, "Craters are OFF ", red);
    // Each pair of texts is padded to the same length, so either state fills the same width of the
    // legend.
    if (w.AirDrag == "Yes") text(935, "Atmospheric Drag is ON  ", blue);
    else text(935, "Atmospheric Drag is OFF ", red);
    if (EarthRotation == "Yes") text(1174, "Earth rotation is ON  ", blue);
    else text(1174, "Earth rotation is OFF ", red);
    if (DisplayFires == "Yes") text(1389, "Display Fires is ON ", blue);
    else text(1389, "Display Fires is OFF", red);
    if (SpeedColours == "Yes") text(1605, "Display:Speeds       ", blue);
    else text(1605, "Display:Comet Source ", MakeColor(0, 0, 100));

    // Leaves the colours at white on black for whatever is drawn after the overlays.
    SetColor(MakeColor(255, 255, 255), black);
}
