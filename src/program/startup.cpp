// The program thread's first steps: the window and its screen image, the start-up
// values of the shared state, help screen 1, and then the menu and the scenes.
#include "core/frame_services.h"
#include "program/program.h"

namespace {

struct HelpRow {
    int row;
    int column;
    int red, green, blue;
    const char* text;
};

const HelpRow kHelpRows[] = {
    {5, 20, 0, 0, 255, "                                             Kelvara"},
    {7, 10, 0, 0, 0,
     "Kelvara pictures what a comet that strikes the Earth at a low angle might look like. Every point of it moves "
     "by gravity, set up after hydrocode examples and experiments at low impact speeds."},
    {8, 10, 0, 0, 0,
     "It is not a hydrocode itself: how the energy of an impact passes into the struck sections of the Earth is "
     "decided with random numbers."},
    {9, 10, 0, 0, 0,
     "Its results have not been checked against real impacts; they do, however, look much like objects striking "
     "clay at low speeds."},
    {13, 10, 0, 0, 0,
     "A comet here is made of up to 90,000 points and the Earth of up to 1,350,000 points, of various sizes."},
    {15, 10, 50, 50, 255,
     "                                                    "
     "Impacts on Earth are RARE.  Low Angle / Skip impacts are VERY RARE."},
    {17, 10, 0, 0, 0,
     "Rare does not mean impossible. One proposal is that comet 109P Swift-Tuttle struck the Earth much as scenes "
     "F1 and Ctrl S show it,"},
    {18, 10, 0, 0, 0, "and that the debris of that impact is the source of the Perseid meteors and of their fireballs."},
    {19, 10, 0, 0, 0,
     "The many different orbits of those fireballs all pass through one common point: the place where they cross "
     "the Earth's orbit."},
    {23, 10, 0, 0, 0,
     "The proposal goes on: this happened about 12,700 years ago, the impact formed Lake Michigan, and small blocks "
     "of ice thrown 1000 to 2000 km"},
    {24, 10, 0, 0, 0, "away formed the Carolina Bays. The date fits the Younger Dryas event."},
    {25, 10, 0, 0, 0, "Lake Michigan has a shape much like that of Orcus Patera on Mars."},
    {26, 10, 0, 0, 0,
     "A comet that skips off a planet, taken here as 50 to 100 km across, loses at least half of its mass in the "
     "encounter."},
    {29, 10, 0, 0, 0,
     "Colours in scenes F1 to F5: comet particles are blue while slower than the Earth's escape velocity, and red "
     "to yellow when faster."},
    {30, 10, 0, 0, 0,
     "Earth particles are pieces of 1 km, drawn larger so that they can be seen: white for the top 3 km layers "
     "(ice) and yellow for the layers below."},
    {33, 10, 0, 0, 0,
     "Five preset skip impacts: crossing in the plane of the ecliptic (F4), coming from above or below it (F1, F2),"},
    {34, 10, 0, 0, 0,
     "overtaking the Earth from behind at the lowest impact speed (F3), and head-on at the highest (F5)."},
    {35, 10, 0, 0, 0,
     "In F1 to F5 the space bar pauses the simulation and shows the computed orbits of the debris, drawn for a "
     "small random sample of the particles."},
    {36, 10, 0, 0, 0, "The fireball orbits of Swift-Tuttle are best explained by an impact of this kind."},
    {41, 10, 0, 0, 0, "There are additional simulations with different related purposes:"},
    {42, 10, 0, 0, 0,
     "Ctrl Q and Ctrl W compare the debris of an impact with the material a comet sheds by outgassing."},
    {43, 10, 0, 0, 0,
     "Ctrl E, R, T and Y: a comet skips off Jupiter or one of its moons and then goes on to hit the Earth."},
    {44, 10, 0, 0, 0,
     "Ctrl S, D and F: three-dimensional scenes of the secondary impacts that a skip impact throws out, and of the "
     "Carolina Bays."},
    {45, 10, 0, 0, 0,
     "Ctrl S: Swift-Tuttle forming Lake Michigan.   Ctrl D and F: an impact at Saginaw Bay, and a second one west "
     "of Lake Michigan."},
    {46, 10, 0, 0, 0, "Ctrl G: an impact in Egypt."},
    {47, 10, 0, 0, 0,
     "Recent skip impacts could explain lakes that have no end moraines, and the extinctions at the end of the last "
     "ice age."},
    {48, 10, 0, 0, 0,
     "Ctrl A: the range of impacts from a grid of comets that start 160,000 km from the Earth at 0 to 80 km/s,"},
    {49, 10, 0, 0, 0, "with the percentages of impact angles and of crater shapes."},
    {50, 10, 0, 0, 0, "Ctrl L: a single impact with parameters that you set yourself."},
    {51, 10, 0, 0, 0, "Ctrl M: a skip impact shaped like Orcus Patera on Mars."},
    {54, 10, 255, 110, 0, "Press the 'Esc' key to stop the program."},
    {55, 80, 0, 0, 255, "Press the Space Bar to continue"},
};

}  // namespace

void StartUp() {
    // The shared state was created zeroed before this first step.
    SetWindowIcon();
    int32_t screen = CreateImage(1777, 1000);
    SetScreenImage(screen);  // the window takes the image's size
    PlaceWindow(0, 0);
    SetWindowTitle("Kelvara.");
    ApplyStartupValues();  // ScreenSizeIndex, the first switch values and ZoomTable
    SetViewport(0, 0, 1776, 999);
    // WorldX1 to WorldY2 stay 0: only the mapping is set here.
    SetWorldWindow(-3000, -10000, 35000, 11375);
}

void HelpScreen1() {
    uint32_t cream = MakeColor(255, 255, 240);
    ScreenImageForTextPages();
    ClearViewport();
    DrawLine(-3000, -10000, 35000, 11375, cream, LineKind::FilledBox);
    SetColor(MakeColor(0, 0, 255), cream);
    for (const HelpRow& r : kHelpRows) {
        SetColor(MakeColor(r.red, r.green, r.blue));
        SetTextCursor(r.row, r.column);
        PrintText(r.text);
    }
    // Ending here prints its last line black on cream.
    SetColor(MakeColor(0, 0, 0));
    PresentFrame();  // the first explicit presentation

    LastKey = "";
    while (LastKey.empty()) LastKey = PollKey();
    if (LastKey == std::string(1, '\x1b')) EndProgram();
    // Any other key only leaves the help screen.
}

void ProgramMain() {
    StartUp();
    HelpScreen1();
    // The menu comes first; after that a scene ends with SceneName naming the next
    // one: "Menu" for the menu, any other name (its own included) to set up.
    bool first = true;
    for (;;) {
        if (first || SceneName == "Menu") SceneMenu();
        first = false;
        SceneSetUpAndDispatch();
    }
}
