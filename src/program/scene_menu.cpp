// The scene menu: the list of scenes and their keys on a dark blue page, and the
// key loop that waits for a scene key. Ctrl+H draws the page again; any other key
// that chooses no scene prints a red request; Esc ends the program in the handler.
#include "core/frame_services.h"
#include "program/program.h"

namespace {

// One printed line of the menu. Row and column go to SetTextCursor, colour picks the line's
// colour, and labelColour is read only when label is non-empty.
struct MenuRow {
    int row;
    int column;
    int colour;         // Yellow, White, Grey or Green
    const char* label;  // "" when the row has no label
    int labelColour;
    const char* text;
};

// These are the indexes for MenuColour. White, like any value outside these four, takes the
// default branch.
enum { Yellow, White, Grey, Green };

uint32_t MenuColour(int which) {
    switch (which) {
        case Yellow: return MakeColor(255, 255, 0);
        case Grey: return MakeColor(180, 180, 180);
        case Green: return MakeColor(100, 255, 100);
        default: return MakeColor(255, 255, 255);
    }
}

// DrawMenuPage prints these in this order. A labelled row is printed twice, so its label ends up
// in labelColour over the row's own colour.
const MenuRow kRows[] = {
    {5, 20, Yellow, "", 0, "                                             Kelvara"},
    {7, 10, White, "", 0, "Different Simulations may be selected at any time while running other simulations."},
    {10, 10, Yellow, "", 0, "2 dimensional Skip Impact Simulations focused on debris tossed into space:"},
    {12, 10, White, "", 0,
     "F1: Swift Tuttle        F2: From Above at 45 degrees       F3: From behind, at 10 km/s relative speed     "
     "F4: From the Sun, crossing at 40 km/s       F5: Head-On impact at 70 km/s"},
    {13, 10, Grey, "", 0,
     "The comet's path is displayed at the start of the simulation. Pressing F7 removes it and speeds up the "
     "program. Larger comets require more processing time. Pressing F6 changes the comet size."},
    {17, 10, Yellow, "", 0,
     "2.5 dimensional Skip Impact Simulations on comparison of Skip Impact and Comet outgassing to create the "
     "fireball distribution seen in the Perseid Meteor showers."},
    {18, 10, White, "", 0,
     "2.5 dimensions since the simulation is largely 2 dimensional, but the planets are in the Ecliptic and Swift "
     "Tuttle is not."},
    {20, 10, White, "Ctrl Q:", Yellow,
     "Swift Tuttle impacting Earth and spreading debris into the Solar System in an array of all orbits possible."},
    {21, 10, White, "Ctrl W:", Yellow,
     "Swift Tuttle only outgassing and not impacting, spreading debris in a wide array, but concentrated along the "
     "comet's orbit."},
    {22, 10, Grey, "", 0,
     "Ideally these simulations should run for 10,000+ years simulation time, which requires many hours computer "
     "time. Faster computes are possible with less points. Press the number keys to change the # of points."},
    {26, 10, Green, "", 0,
     "2 Dimensional simulations of a comet impacting one of Jupiter's moons and then continuing on to hit Earth"},
    {28, 10, White, "Ctrl E:", Green, "Impact Jupiter then Earth twice at 1.5 and 1.6 years later"},
    {29, 10, White, "Ctrl R:", Green, "Impact Jupiter then Earth a year later"},
    {30, 10, White, "Ctrl T:", Green, "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later"},
    {31, 10, White, "Ctrl U:", Green, "Impact Earth not Jupiter"},
    {32, 10, White, "Ctrl Y:", Green, "Impact Jupiter then Earth 10.2 years later"},
    {36, 10, Green, "", 0,
     "3 Dimensional presentation of possible comet impact angles, speeds and crater shapes of large comets "
     "impacting Earth"},
    {38, 10, White, "Ctrl A:", Green,
     "Shows the range of comet impacts possible on a planet, with listings of speeds, angles, and calculations of "
     "crater shapes."},
    {39, 10, White, "Ctrl L:", Green,
     "Shows high resolution impacts of various angles and speeds. The focus is of course skips, but you can set the "
     "parameters for any angle and speed. (Press 'L' to get menu for settings)."},
    {43, 10, Green, "", 0, "3 Dimensional presentations of proposed recent Skip Impacts"},
    {45, 10, White, "Ctrl S:", Green,
     "Comet Swift Tuttle hitting Earth and forming Lake Michigan as the main crater, and forming the multitude of "
     "secondary craters that would become the Carolina Bays."},
    {46, 10, White, "Ctrl D:", Green,
     "Saginaw Bay impact providing a potential source of the secondary craters forming the Carolina Bays."},
    {47, 10, White, "Ctrl F:", Green,
     "Saginaw Bay impact and a second crater west of Lake Michigan also providing a potential source of the "
     "secondary craters forming the Carolina Bays."},
    {48, 10, White, "Ctrl G:", Green,
     "Egyptian Impact of ~ 1625 BC forming the Qattera Depression and fitting the Exodus event"},
    {49, 10, White, "Ctrl J:", Green, "Chesapeake Bay impact"},
    {50, 10, White, "Ctrl K:", Green, "Comet Encke - 3D Simulation of Comet Encke's orbit"},
    {51, 10, White, "Ctrl O:", Green,
     "Comet Encke - 3D  Simulation of Comet Encke's orbit - with screen save every 25 years"},
    {52, 10, White, "Ctrl I:", Green,
     "Comet Encke - 3D  Simulation of Comet Encke's orbit with Time and Direction of planets reversed - with "
     "screen save every 25 years"},
    {53, 10, White, "Ctrl M:", Green, "Mars' Orcus Patera"},
    {54, 10, White, "Ctrl N:", Green,
     "Comets Encke and Swift-Tuttle origins  - would a close approach to Earth move a comet into an Encke or "
     "Swift-Tuttel like orbit? (Yes, it can)"},
    {55, 10, White, "", 0,
     "        Note: Ctrl N has 3 simulations, with a different one run after each press of Ctrl N. Also to see the "
     "resultant orbits, press the END key to change from near Earth to viewing far away."},
    {56, 10, White, "Ctrl V:", Green,
     "Venus & Comet Encke origins - would a close approach to Venus move a comet into an Encke like orbit? (Yes, it "
     "can)"},
    {57, 10, White, "Ctrl B:", Green,
     "Mercury & Comet Encke origins - would a close approach to Mercury move a comet into an Encke like orbit? (No "
     "it can not)"},
    {59, 10, Green, "", 0, "Ctrl H: Returns back to this Menu"},
};

void PrintAt(int row, int column, const std::string& text) {
    SetTextCursor(row, column);
    PrintText(text);
}

void DrawMenuPage() {
    ImagePrefix = "D:/CometImages/Comets";  // for scenes that name no folder of their own
    // The window and the filled box span the same corners, so the dark blue box covers the whole
    // page before any text is printed.
    SetWorldWindow(-3000, -10000, 35000, 11375);
    ClearViewport();
    SetColor(MakeColor(255, 255, 0), MakeColor(50, 50, 90));
    DrawLine(-3000, -10000, 35000, 11375, MakeColor(50, 50, 90), LineKind::FilledBox);

    for (const MenuRow& r : kRows) {
        SetColor(MenuColour(r.colour));
        std::string label = r.label;
        // Row 12 is picked out by its row number alone. Its text is printed whole in white, then
        // F1: to F5: are printed over it in yellow at the columns where each label falls in the
        // text: F2: is 24 characters in, so 10 + 24 = 34.
        if (r.row == 12) {
            // The five F-key labels of this row stand out in the heading's yellow.
            PrintAt(r.row, r.column, r.text);
            SetColor(MenuColour(Yellow));
            static const int kFKeyColumns[] = {10, 34, 69, 116, 160};
            for (int n = 0; n < 5; ++n) PrintAt(12, kFKeyColumns[n], "F" + std::to_string(n + 1) + ":");
            continue;
        }
        // Unlabelled rows are printed once, in their own colour.
        if (label.empty()) {
            PrintAt(r.row, r.column, r.text);
            continue;
        }
        // The whole row in white, then its label again in its group's colour.
        PrintAt(r.row, r.column, label + " " + r.text);
        SetColor(MenuColour(r.labelColour));
        PrintAt(r.row, r.column, label);
    }
    // This sets the colours back to white on black, so text drawn after the page does not keep the
    // last menu colour.
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
}

}  // namespace

// The outer loop draws the page and the inner one waits for each key, passing it to
// SelectSceneByKey, which leaves its answer in LoopCommand. An empty answer prints a red request
// and waits again without redrawing; "StartOverMenu" redraws the page; any other answer leaves the
// menu.
void SceneMenu() {
    // MenuShowing stays "Yes" for as long as the menu's loops run and is set back to "No" on
    // leaving.
    MenuShowing = "Yes";
    ScreenImageForTextPages();
    for (;;) {
        DrawMenuPage();
        // Key loop: back to the page on "StartOverMenu", leave on "StartOver".
        std::string answer;
        for (;;) {
            PresentFrame();
            // LastKey is cleared so the spin below runs until PollKey returns a key; the loop
            // spins rather than waits.
            LastKey = "";
            while (LastKey.empty()) LastKey = PollKey();
            SelectSceneByKey(LastKey, LoopCommand);
            answer = LoopCommand;
            // Any non-empty answer, "StartOverMenu" included, ends the key loop; only an empty one
            // stays in it.
            if (answer != "") break;
            SetColor(MakeColor(255, 0, 0));
            // The request stays on the page, at row 50 and column 10, until the page is drawn
            // again.
            PrintAt(50, 10, "Please seelct one of the above options to continue.");
        }
        if (answer != "StartOverMenu") break;
    }
    MenuShowing = "No";

    // Leaving for the scene now named in SceneName.
    DrawLine(-3000, -10000, 35000, 11375, MakeColor(0, 0, 0), LineKind::FilledBox);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    ClearViewport();
    // Every scene chosen here starts with ParticleDensity 66 and EarthBreakupDone at "No",
    // whatever an earlier scene left.
    ParticleDensity = 66;
    EarthBreakupDone = "No";
}
