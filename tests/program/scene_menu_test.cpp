/*
 * Tests the scene menu page end to end. MenuRun drives the whole program through a headless host
 * past the first help screen, then types the given keys, and Shows reads text and colours back
 * from the text cells of the last presented frame. The tests cover the page's layout and colours,
 * the red request that keys without a scene print on row 50, the redraw on Ctrl H or Backspace,
 * the page's return after a scene that changed the screen size, how Esc ends, the Ctrl P bitmap
 * capture, and what SceneMenu leaves when called directly with a scene key.
 */
#include "core/core_test_support.h"

namespace {

using core_test::CellColours;
using core_test::CellsShowText;
using core_test::ColoursIn;
using core_test::CoreFixture;
using core_test::Rgb;
using core_test::TempFolder;

// The page draws its background in kBlue, headings in yellow, green or grey, and body text in
// white; kRed on kBlack is used for the request and the closing prompt.
const uint32_t kBlue = MakeColor(50, 50, 90);
const uint32_t kYellow = MakeColor(255, 255, 0);
const uint32_t kWhite = MakeColor(255, 255, 255);
const uint32_t kGrey = MakeColor(180, 180, 180);
const uint32_t kGreen = MakeColor(100, 255, 100);
const uint32_t kRed = MakeColor(255, 0, 0);
const uint32_t kBlack = MakeColor(0, 0, 0);
// Compared cell by cell with what the menu prints, so this text has to match the program's output
// exactly; it is 51 characters long.
const std::string kRequest = "Please seelct one of the above options to continue.";
// The tests take substrings of this row: substr(7) drops the 7-character "Ctrl K:" label, so the
// white part starts at column 17; substr(51) is what stays visible after the 51-character request
// printed from column 10, starting at column 10 + 51 = 61.
const std::string kCtrlK = "Ctrl K: Comet Encke - 3D Simulation of Comet Encke's orbit";

// A program run that passes help screen 1 with Space, then types the keys.
struct MenuRun : test_support::ProgramRun {
    // Join puts "space" before the given keys, so every run presents help screen 1, then the menu
    // page, then handles the keys.
    explicit MenuRun(const std::vector<std::string>& keys) : ProgramRun(test_support::Join({{"space"}, keys})) {}
};

::testing::AssertionResult Shows(const Frame& f, int row, int column, const std::string& text, uint32_t fg,
                                 uint32_t bg = kBlue) {
    std::string where;
    // CellsShowText writes a description of the first mismatch into where, which the failure
    // message then carries with the row and column.
    if (CellsShowText(f, row, column, text, fg, bg, &where)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " column " << column << ": " << where;
}

// Rows and columns are text cells counted from 1; the page uses rows 1 to 62 and columns 1 to 222.
TEST(SceneMenu, PageLayoutAndColours) {
    MenuRun run({});
    ASSERT_FALSE(run.ended);
    const Frame& f = run.host.lastFrame;
    // The 45 leading blanks belong to the title, so they too must be yellow on blue.
    EXPECT_TRUE(Shows(f, 5, 20, std::string(45, ' ') + "Kelvara", kYellow));
    EXPECT_TRUE(Shows(f, 7, 10, "Different Simulations may be selected at any time while running other simulations.",
                      kWhite));
    EXPECT_TRUE(Shows(f, 10, 10, "2 dimensional Skip Impact Simulations focused on debris tossed into space:", kYellow));
    // Row 12: five yellow labels in a white row.
    EXPECT_TRUE(Shows(f, 12, 10, "F1:", kYellow));
    // The row 12 labels sit at columns 10, 34, 69, 116 and 160; each is 3 characters long, so its
    // white description begins 3 columns later, as at 13 and 163.
    EXPECT_TRUE(Shows(f, 12, 13, " Swift Tuttle        ", kWhite));
    EXPECT_TRUE(Shows(f, 12, 34, "F2:", kYellow));
    EXPECT_TRUE(Shows(f, 12, 69, "F3:", kYellow));
    EXPECT_TRUE(Shows(f, 12, 116, "F4:", kYellow));
    EXPECT_TRUE(Shows(f, 12, 160, "F5:", kYellow));
    EXPECT_TRUE(Shows(f, 12, 163, " Head-On impact at 70 km/s", kWhite));
    EXPECT_TRUE(Shows(f, 13, 10, "The comet's path is displayed at the start of the simulation.", kGrey));
    // Labels in their group's heading colour, the rest of the row white.
    EXPECT_TRUE(Shows(f, 20, 10, "Ctrl Q:", kYellow));
    EXPECT_TRUE(Shows(f, 20, 17, " Swift Tuttle impacting Earth", kWhite));
    EXPECT_TRUE(Shows(f, 22, 10, "Ideally these simulations should run for 10,000+ years", kGrey));
    EXPECT_TRUE(Shows(f, 26, 10, "2 Dimensional simulations of a comet impacting one of Jupiter's moons", kGreen));
    EXPECT_TRUE(Shows(f, 28, 10, "Ctrl E:", kGreen));
    EXPECT_TRUE(Shows(f, 28, 17, " Impact Jupiter then Earth twice at 1.5 and 1.6 years later", kWhite));
    EXPECT_TRUE(Shows(f, 39, 10, "Ctrl L:", kGreen));
    EXPECT_TRUE(Shows(f, 48, 17, " Egyptian Impact of ~ 1625 BC forming the Qattera Depression", kWhite));
    EXPECT_TRUE(Shows(f, 50, 10, "Ctrl K:", kGreen));
    EXPECT_TRUE(Shows(f, 50, 17, kCtrlK.substr(7), kWhite));
    EXPECT_TRUE(Shows(f, 54, 10, "Ctrl N:", kGreen));
    EXPECT_TRUE(Shows(f, 54, 17,
                      " Comets Encke and Swift-Tuttle origins  - would a close approach to Earth move a comet into an "
                      "Encke or Swift-Tuttel like orbit? (Yes, it can)",
                      kWhite));
    EXPECT_TRUE(Shows(f, 55, 10, std::string(8, ' ') + "Note: Ctrl N has 3 simulations,", kWhite));
    EXPECT_TRUE(Shows(f, 57, 10, "Ctrl B:", kGreen));
    EXPECT_TRUE(Shows(f, 59, 10, "Ctrl H: Returns back to this Menu", kGreen));

    // Rows without text, the margin and the columns past the longest row are dark blue.
    const std::set<int> rows = {5,  7,  10, 12, 13, 17, 18, 20, 21, 22, 26, 28, 29, 30, 31, 32, 36, 38, 39,
                                43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59};
    // Rows missing from the set must be blue across all 222 columns; every row, text or not, keeps
    // columns 1 to 9 and 218 to 222 blue, so no text may reach column 218.
    for (int row = 1; row <= 62; ++row) {
        if (!rows.count(row)) {
            EXPECT_EQ(CellColours(f, row, 1, 222), std::set<uint32_t>{kBlue}) << "row " << row;
        }
        EXPECT_EQ(CellColours(f, row, 1, 9), std::set<uint32_t>{kBlue}) << "row " << row;
        EXPECT_EQ(CellColours(f, row, 218, 222), std::set<uint32_t>{kBlue}) << "row " << row;
    }
    // Drawing the page sets ImagePrefix and leaves white on black as the current colours for
    // whatever draws next.
    EXPECT_EQ(ImagePrefix, "D:/CometImages/Comets");
    EXPECT_EQ(ForegroundColour(), kWhite);
    EXPECT_EQ(BackgroundColour(), kBlack);
}

TEST(SceneMenu, NonSceneKeysPrintTheRedRequest) {
    // Space, digits, letters, function keys past F5, cursor keys and Ctrl combinations without a
    // scene all count as non-scene keys.
    for (std::string key : {"space", "7", "q", "F6", "F12", "left", "home", "ctrl+c", "ctrl+x", "ctrl+z"}) {
        SCOPED_TRACE(key);
        MenuRun run({key});
        const Frame& f = run.host.lastFrame;
        // The request replaces only the first 51 cells of row 50, in red on black.
        EXPECT_TRUE(Shows(f, 50, 10, kRequest, kRed, kBlack));
        // The rest of the Ctrl K row and every other row are untouched.
        EXPECT_TRUE(Shows(f, 50, 61, kCtrlK.substr(51), kWhite));
        EXPECT_TRUE(Shows(f, 49, 10, "Ctrl J:", kGreen));
        EXPECT_TRUE(Shows(f, 51, 10, "Ctrl O:", kGreen));
        EXPECT_EQ(SceneName, "Encke");
        EXPECT_EQ(LoopCommand, "");
        // Three frames are presented: help screen 1, the menu page and the request; the page is
        // not drawn again.
        EXPECT_EQ(run.host.framesPresented, 3);
    }
}

TEST(SceneMenu, CtrlHAndBackspaceDrawThePageAgain) {
    for (std::string key : {"ctrl+h", "bksp"}) {
        SCOPED_TRACE(key);
        HeadlessHost host;
        std::vector<std::string> prefixAtFrame;
        // onFrame runs at each presented frame: it records ImagePrefix and then overwrites it, so
        // a later frame shows the real prefix only if something set it again in between.
        host.onFrame = [&prefixAtFrame] {
            prefixAtFrame.push_back(ImagePrefix);
            ImagePrefix = "scribbled";
        };
        host.AddScript({"space", "q", key});
        EXPECT_FALSE(RunHeadless(host));
        ASSERT_EQ(prefixAtFrame.size(), 4u) << "help, menu, request, menu again";
        // The request frame still holds the overwritten value, so printing the request does not
        // set the prefix.
        EXPECT_EQ(prefixAtFrame[2], "scribbled");
        EXPECT_EQ(prefixAtFrame[3], "D:/CometImages/Comets") << "the page sets the prefix again";
        EXPECT_TRUE(Shows(host.lastFrame, 50, 17, kCtrlK.substr(7), kWhite)) << "the request is gone";
        EXPECT_TRUE(Shows(host.lastFrame, 50, 10, "Ctrl K:", kGreen));
        EXPECT_EQ(SceneName, "Menu");
        // After the redraw SceneName is "Menu" and LoopCommand "StartOverMenu".
        EXPECT_EQ(LoopCommand, "StartOverMenu");
    }
}

// After a scene on a smaller screen image the menu comes back whole, on the
// start-up size, with the window and the screen-size step following it.
TEST(SceneMenu, WholeAfterASceneOnASmallerScreen) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        // The host's full-screen state expected at the end; ScreenSizeIndex is 10 with it and 9
        // without.
        bool fullScreen = false;
    };
    const std::vector<Case> cases = {
        {"one step, Ctrl H", {"F1", "wait:5", "l", "ctrl+h"}},
        {"seven steps, Ctrl H", {"F1", "wait:5", "l", "l", "l", "l", "l", "l", "l", "ctrl+h"}},
        {"three steps, then a globe scene left for the menu",
         {"ctrl+k", "wait:5", "l", "l", "l", "ctrl+s", "wait:5", "ctrl+h"}},
        {"full screen and back", {"F2", "wait:5", "L", "wait:1", "S", "ctrl+h"}},
        {"full screen stays: the menu fits", {"F2", "wait:5", "L", "ctrl+h"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuRun run(c.keys);
        ASSERT_FALSE(run.ended);
        EXPECT_TRUE(run.host.failures.empty()) << run.host.failures.size() << " failures, first: "
                                               << (run.host.failures.empty() ? "" : run.host.failures[0]);
        const Frame& f = run.host.lastFrame;
        EXPECT_EQ(run.host.fullScreen, c.fullScreen);
        EXPECT_EQ(ScreenSizeIndex, c.fullScreen ? 10 : 9);
        if (!c.fullScreen) {
            // The start-up size is 1777 by 1000, and the frame and the host window must both be
            // back at it.
            EXPECT_EQ(f.width, 1777);
            EXPECT_EQ(f.height, 1000);
            EXPECT_EQ(run.host.windowWidth, 1777);
            EXPECT_EQ(run.host.windowHeight, 1000);
        }
        EXPECT_TRUE(Shows(f, 5, 20, std::string(45, ' ') + "Kelvara", kYellow));
        EXPECT_TRUE(Shows(f, 57, 10, "Ctrl B:", kGreen));
        EXPECT_TRUE(Shows(f, 59, 10, "Ctrl H: Returns back to this Menu", kGreen));
    }
}

TEST(SceneMenu, EscEndsInTheCurrentColours) {
    {
        MenuRun run({"esc", "x"});
        EXPECT_TRUE(run.ended);
        // The closing prompt on row 62 takes the foreground in effect: white after the page alone.
        EXPECT_TRUE(Shows(run.host.lastFrame, 62, 1, "Press any key to continue", kWhite, kBlack));
    }
    {
        MenuRun run({"q", "esc", "x"});
        EXPECT_TRUE(run.ended);
        // After "q" the request left red as the foreground, so the prompt comes out red.
        EXPECT_TRUE(Shows(run.host.lastFrame, 62, 1, "Press any key to continue", kRed, kBlack));
    }
}

class MenuCapture : public ::testing::Test {
protected:
    TempFolder folder;
    // The headless host's clock does not advance, so the stamped file name is known in advance.
    std::string file = "D:/CometImages/Comets2026-12-15-073005.bmp";  // the headless host's fixed clock
};

TEST_F(MenuCapture, CtrlPWritesTheStampedBitmap) {
    // The folder has to exist beforehand; MissingFolderOneReportNoNoticeNoTone shows what happens
    // without it.
    std::filesystem::create_directories("D:/CometImages");
    HeadlessHost host;
    // A frame counter left over from an earlier scene does not name pictures here.
    host.onFrame = [] { StepCount = 42; };
    host.AddScript({"space", "ctrl+p"});
    EXPECT_FALSE(RunHeadless(host));
    EXPECT_TRUE(std::filesystem::exists(file));
    // Exactly one file is written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("D:/CometImages"), {}), 1);
    // A successful capture sounds one tone.
    EXPECT_EQ(host.tones, 1);
    EXPECT_TRUE(host.failures.empty());
    const Frame& f = host.lastFrame;
    EXPECT_EQ(core_test::PixelAt(f, 1600, 982), Rgb(215, 215, 185)) << "the notice's first cell is a blank";
    // The notice covers pixels 1600 to 1727 across and 982 to 997 down, red text on a pale
    // background, and holds only these two colours.
    EXPECT_EQ(ColoursIn(f, 1600, 982, 1727, 997), (std::set<uint32_t>{Rgb(255, 55, 55), Rgb(215, 215, 185)}));
    EXPECT_TRUE(Shows(f, 50, 10, kRequest, kRed, kBlack)) << "then the menu prints its request";
    // The capture holds the menu as last presented, without the notice.
    std::string b = core_test::ReadFileBytes(file);
    // A 54-byte header followed by 1036 rows of 5360 bytes.
    ASSERT_EQ(b.size(), 54u + 1036u * 5360u);
    // Offset worked out: 54 + (1035 - 985) × 5360 + 1605 × 3 = 54 + 268000 + 4815 = 272869, inside
    // the area the notice covers on screen.
    size_t at = 54 + static_cast<size_t>(1035 - 985) * 5360 + 1605 * 3;
    // Bitmap pixels are stored blue, green, red, so 90, 50, 50 is kBlue: the page's background,
    // not the notice.
    EXPECT_EQ(static_cast<uint8_t>(b[at]), 90);
    EXPECT_EQ(static_cast<uint8_t>(b[at + 1]), 50);
    EXPECT_EQ(static_cast<uint8_t>(b[at + 2]), 50);
}

TEST_F(MenuCapture, MissingFolderOneReportNoNoticeNoTone) {
    HeadlessHost host;
    host.AddScript({"space", "ctrl+p", "q"});
    EXPECT_FALSE(RunHeadless(host));
    ASSERT_EQ(host.failures.size(), 1u);
    // The single report names the file that could not be written; no tone follows and no folder is
    // created.
    EXPECT_NE(host.failures[0].find(file), std::string::npos) << host.failures[0];
    EXPECT_EQ(host.tones, 0);
    EXPECT_FALSE(std::filesystem::exists("D:"));
    const Frame& f = host.lastFrame;
    EXPECT_EQ(ColoursIn(f, 1600, 982, 1727, 997), std::set<uint32_t>{kBlue}) << "no notice";
    EXPECT_TRUE(Shows(f, 50, 10, kRequest, kRed, kBlack)) << "the menu goes on";
    // Four frames: help, menu, then one for ctrl+p and one for "q"; the failed capture adds no
    // notice frame.
    EXPECT_EQ(host.framesPresented, 4) << "help, menu, and one frame per key";
}

// Leaving the menu for a scene, called directly so that no scene runs.
class MenuLeaving : public CoreFixture {};

TEST_F(MenuLeaving, SceneKeySetsDensityAndBreakUpFlag) {
    ParticleDensity = 200;
    EarthBreakupDone = "Yes";
    host.AddScript({"q", "F1"});
    // Called directly, SceneMenu takes the scripted keys itself: "q" prints the request, F1 leaves
    // for the scene.
    SceneMenu();
    EXPECT_EQ(SceneName, "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s");
    EXPECT_EQ(LoopCommand, "StartOver");
    // Choosing a scene sets ParticleDensity to 66 and EarthBreakupDone to "No", overwriting 200
    // and "Yes".
    EXPECT_EQ(ParticleDensity, 66);
    EXPECT_EQ(EarthBreakupDone, "No");
    EXPECT_EQ(MenuShowing, "No");
    // Leaving clears the screen to black and presents nothing more.
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 0, 0, 1776, 999), std::set<uint32_t>{kBlack});
    EXPECT_EQ(ForegroundColour(), kWhite);
    EXPECT_EQ(BackgroundColour(), kBlack);
    EXPECT_EQ(host.framesPresented, 2) << "the page, then the request; leaving presents nothing";
}

TEST_F(MenuLeaving, TabAndEnterActAsCtrlIAndCtrlM) {
    host.AddScript({"tab"});
    SceneMenu();
    // Tab is taken as Ctrl I, which starts Encke with ReverseTime "Yes" and its own image prefix.
    EXPECT_EQ(SceneName, "Encke");
    EXPECT_EQ(ReverseTime, "Yes");
    EXPECT_EQ(ImagePrefix, "D:/CometEnckeImages1/");

    StepCount = 5001;
    host.AddScript({"enter", "ctrl+e"});
    SceneMenu();
    EXPECT_EQ(SceneName, "Impact Jupiter then Earth twice at 1.5 and 1.6 years later");
    // At StepCount 5001, Enter is answered with the request, and ctrl+e then selects its scene.
    EXPECT_TRUE(Shows(host.lastFrame, 50, 10, kRequest, kRed, kBlack)) << "Enter at step 5001 chose nothing";

    StepCount = 5000;
    host.AddScript({"enter"});
    SceneMenu();
    // At StepCount 5000, Enter acts as Ctrl M and selects "MARS".
    EXPECT_EQ(SceneName, "MARS");
}

}  // namespace
