/*
 * Drives SelectSceneByKey with every one-byte key code and every two-byte scan code, then checks
 * the scene name, loop command, image prefix and reverse-time flag it leaves. Sentinel values are
 * set before each call, so any write the row does not expect shows up. A key that selects nothing
 * must also leave the whole shared-state dump as it was. Esc is tested on its own because it waits
 * for one more scripted key and then stops the headless host. The CtrlP fixture covers the screen
 * capture: how the file is named, what the saved bitmap holds, the on-screen notice, ending a
 * running image series and a failed write.
 */
#include <map>

#include "core/scene_table.h"
#include "core/state_dump.h"
#include "core_test_support.h"

namespace {

using core_test::CellsShowText;
using core_test::ColoursIn;
using core_test::CoreFixture;
using core_test::Rgb;
using core_test::TempFolder;
using test_support::Extended;
using test_support::kF1;

// Key(0) is a one-byte string holding a NUL, which is not the same as the empty key in the table.
std::string Key(int code) { return std::string(1, static_cast<char>(code)); }

// One row of the key table; an empty loop marks a key that must select nothing and leave all
// shared state alone.
struct KeyCase {
    std::string key;
    std::string sceneBefore;  // "" keeps the start-up "Encke"
    // The StepCount set before the call; in the table only key 13 depends on it, selecting MARS at
    // 5000 and 0 but nothing at 5001.
    int32_t stepCount;
    // Expected; an empty scene means "unchanged".
    std::string scene;
    std::string loop;
    // "unchanged" means the sentinel written before the call must survive; only the Key(9),
    // Key(11) and Key(15) rows name a prefix and reverse flag.
    std::string prefix = "unchanged";
    std::string reverse = "unchanged";
};

class SceneKeys : public CoreFixture {};

// Every one-byte code and every scan code, against the key tables.
TEST_F(SceneKeys, EveryKeyCode) {
    std::vector<KeyCase> cases = {
        {Extended(59), "", 0, kF1, "StartOver"},
        {Extended(60), "", 0, "From Above at 45 degrees - Relative Speed 40 km/s", "StartOver"},
        {Extended(61), "", 0, "Overtaking Earth from behind at 10 km/s", "StartOver"},
        {Extended(62), "", 0, "Crossing from Sun 100km comet - Relative Speed 40 km/s", "StartOver"},
        {Extended(63), "", 0, "Head On Impact as if Halley's comet hit - Relative Speed 70 km/s", "StartOver"},
        {Key(1), "", 0, "Demonstration of impact probabilities", "StartOver"},
        {Key(2), "", 0, "Mercury and Encke", "StartOver"},
        {Key(4), "", 0, "Saginaw 1", "StartOver"},
        {Key(5), "", 0, "Impact Jupiter then Earth twice at 1.5 and 1.6 years later", "StartOver"},
        {Key(6), "", 0, "Saginaw 2", "StartOver"},
        {Key(7), "", 0, "Egypt", "StartOver"},
        {Key(8), "", 0, "Menu", "StartOverMenu"},  // Ctrl+H and Backspace
        {Key(9), "", 0, "Encke", "StartOver", "D:/CometEnckeImages1/", "Yes"},  // Ctrl+I and Tab
        {Key(10), "", 0, "ChesapeakeBay", "StartOver"},
        {Key(11), "", 0, "Encke", "StartOver", "D:/CometImages/", "No"},
        {Key(12), "", 0, "Demo Shapes", "StartOver"},
        {Key(13), "", 5000, "MARS", "StartOver"},  // Ctrl+M and Enter
        {Key(13), "", 5001, "", ""},
        {Key(13), "", 0, "MARS", "StartOver"},
        {Key(14), "", 0, "Earth and Encke Nov", "StartOver"},
        {Key(14), "Menu", 0, "Earth and Encke Nov", "StartOver"},
        {Key(14), "Carolina Bays", 0, "Earth and Encke Nov", "StartOver"},
        {Key(14), "Earth and Encke Nov", 0, "Earth and Encke July", "StartOver"},
        {Key(14), "Earth and Encke July", 0, "Earth and ST", "StartOver"},
        {Key(14), "Earth and ST", 0, "Earth and Encke Nov", "StartOver"},
        {Key(15), "", 0, "Encke", "StartOver", "D:/CometEnckeImages3/", "No"},
        {Key(17), "", 0, "SwiftTuttle Impact at Start", "StartOver"},
        {Key(18), "", 0, "Impact Jupiter then Earth a year later", "StartOver"},
        {Key(19), "", 0, "Carolina Bays", "StartOver"},
        {Key(20), "", 0, "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later", "StartOver"},
        {Key(21), "", 0, "Impact Earth not Jupiter", "StartOver"},
        {Key(22), "", 0, "Venus and Encke", "StartOver"},
        {Key(23), "", 0, "SwiftTuttle Orbit, outgassing along the orbit", "StartOver"},
        {Key(25), "", 0, "Impact Jupiter then Earth 10.2 years later", "StartOver"},
        {"", "", 0, "", ""},
        // Longer keys are judged by their second byte alone.
        {std::string("\0;", 2) + "x", "", 0, kF1, "StartOver"},
        {std::string("\x13;\x13", 3), "", 0, kF1, "StartOver"},
        {std::string("\x13\x13\x13", 3), "", 0, "", ""},
        {std::string("\0\x13", 2), "", 0, "", ""},  // a scan code 19 is no Ctrl+S
    };
    // Every other code changes nothing and answers "" (Esc and Ctrl+P have tests of their own).
    std::map<int, bool> oneByte, scan;
    // Records which codes the table already covers, so the loop below adds a do-nothing row only
    // for the rest. A two-byte key that starts with NUL counts as a scan code.
    for (const KeyCase& c : cases) {
        if (c.key.size() == 1) oneByte[static_cast<unsigned char>(c.key[0])] = true;
        if (c.key.size() == 2 && c.key[0] == '\0') scan[static_cast<unsigned char>(c.key[1])] = true;
    }
    for (int code = 0; code < 256; ++code) {
        // Codes 16 and 27 get no row here because Ctrl+P saves a screen and Esc ends the program;
        // both are tested below.
        if (!oneByte.count(code) && code != 16 && code != 27) cases.push_back({Key(code), "", 0, "", ""});
        if (!scan.count(code)) cases.push_back({Extended(code), "", 0, "", ""});
    }

    for (const KeyCase& c : cases) {
        // An empty sceneBefore starts "Encke", so a Key(14) row from the start-up scene lands on
        // the first Earth sky, "Earth and Encke Nov".
        std::string before = c.sceneBefore.empty() ? "Encke" : c.sceneBefore;
        StartScene(before);
        StepCount = c.stepCount;
        // These two sentinels are values no scene key writes, so the prefix and reverse checks can
        // tell whether the call touched them.
        ImagePrefix = "D:/CometImages/Comets";
        ReverseTime = "Maybe";
        // The key is passed by reference; keyCopy lets the test prove it comes back unchanged.
        std::string key = c.key, keyCopy = c.key;
        // "untouched" differs from "", which every do-nothing row expects, so the call must clear
        // the loop command rather than skip it.
        std::string loop = "untouched";
        std::string stateBefore = SharedStateJson();
        SelectSceneByKey(key, loop);
        // Only do-nothing rows compare the full dump, which catches writes to state this test
        // never names.
        if (c.loop.empty()) {
            EXPECT_EQ(SharedStateJson(), stateBefore) << "a key that chooses nothing changes nothing";
        }

        // The label gives the key's bytes as decimal codes, e.g. Key(13) gives "key of 1 bytes:
        // 13", so a failing row among the hundreds generated can be found.
        std::string label = "key of " + std::to_string(c.key.size()) + " bytes:";
        for (char ch : c.key) label += " " + std::to_string(static_cast<unsigned char>(ch));
        EXPECT_EQ(loop, c.loop) << label;
        EXPECT_EQ(SceneName, c.scene.empty() ? before : c.scene) << label;
        EXPECT_EQ(ImagePrefix, c.prefix == "unchanged" ? "D:/CometImages/Comets" : c.prefix) << label;
        EXPECT_EQ(ReverseTime, c.reverse == "unchanged" ? "Maybe" : c.reverse) << label;
        EXPECT_EQ(key, keyCopy) << label << ": the key is only read";
        EXPECT_EQ(StepCount, c.stepCount) << label;
    }
    // Choosing a scene only names it: across the whole sweep nothing may be presented, sounded or
    // reported.
    EXPECT_EQ(host.framesPresented, 0);
    EXPECT_EQ(host.tones, 0);
    EXPECT_TRUE(host.failures.empty());
}

// One scripted key "x" must be consumed before the host stops with ended set; a return from the
// call is a failure.
TEST_F(SceneKeys, EscEndsTheProgramAfterOneMoreKey) {
    host.AddScript({"x"});
    std::string key = Key(27), loop;
    try {
        SelectSceneByKey(key, loop);
        ADD_FAILURE() << "Esc returned";
    } catch (const HeadlessStop& stop) {
        EXPECT_TRUE(stop.ended);
    }
    EXPECT_EQ(host.ScriptLeft(), 0u);
}

// Ctrl+P outside the menu: a running frame-loop scene names the file by its frame,
// a presentation (whose StepCount is stale) by the date and time.
class CtrlP : public CoreFixture {
protected:
    TempFolder folder;
    std::string stamp = "2026-12-15-073005";  // the headless host's fixed clock

    // Images must exist so the writes succeed; a test that wants a failed write points ImagePrefix
    // elsewhere.
    void SetUp() override {
        CoreFixture::SetUp();
        std::filesystem::create_directories("Images");
        ImagePrefix = "Images/Shot";
        MenuShowing = "No";
    }
    // LoopCommand starts as "StartOver" so the check after the call can see Ctrl+P clear it.
    void Press() {
        std::string key = Key(16);
        LoopCommand = "StartOver";
        SelectSceneByKey(key, LoopCommand);
        EXPECT_EQ(LoopCommand, "");
    }
};

TEST_F(CtrlP, FileNamesByScene) {
    struct Case {
        std::string scene;
        std::string menuShowing;
        int32_t stepCount;
        std::string file;
    };
    // Only kF1 and Encke outside the menu with a nonzero StepCount name the file by the step. Step
    // 0, the presentation scenes and the menu all fall back to the stamp.
    const Case cases[] = {
        {kF1, "No", 42, "Images/Shot42.bmp"},
        {"Encke", "No", 1, "Images/Shot1.bmp"},
        {kF1, "No", 0, "Images/Shot" + stamp + ".bmp"},
        {"Egypt", "No", 42, "Images/Shot" + stamp + ".bmp"},
        {"Carolina Bays", "No", 42, "Images/Shot" + stamp + ".bmp"},
        {"Demonstration of impact probabilities", "No", 42, "Images/Shot" + stamp + ".bmp"},
        {"ChesapeakeBay", "No", 42, "Images/Shot" + stamp + ".bmp"},
        {"Encke", "Yes", 42, "Images/Shot" + stamp + ".bmp"},  // the menu after a frame-loop scene
    };
    int tones = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " at step " + std::to_string(c.stepCount));
        // Images is emptied for each case, so the one-entry count proves exactly one file was
        // written.
        std::filesystem::remove_all("Images");
        std::filesystem::create_directories("Images");
        StartScene(c.scene);
        MenuShowing = c.menuShowing;
        StepCount = c.stepCount;
        Press();
        EXPECT_TRUE(std::filesystem::exists(c.file));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Images"), {}), 1);
        // host.tones keeps counting across cases, so each press must add exactly one.
        EXPECT_EQ(host.tones, ++tones);
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(CtrlP, NoticeColoursAndCapture) {
    StartScene(kF1);
    StepCount = 7;
    // Something on the screen to be captured.
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    // Fills the screen with (10,20,30), which matches neither notice colour, so the captured pixel
    // under the notice can be told apart from it.
    DrawLine(0, 0, 1776, 999, MakeColor(10, 20, 30), LineKind::FilledBox);
    PresentFrame();
    Press();
    // The capture is the window as last presented, without the notice.
    std::string b = core_test::ReadFileBytes("Images/Shot7.bmp");
    ASSERT_GE(b.size(), 54u);
    // The BMP header holds width at offset 18 and height at offset 22, little-endian; these are
    // their low 16 bits, 1786 by 1036.
    EXPECT_EQ(static_cast<uint8_t>(b[18]) | static_cast<uint8_t>(b[19]) << 8, 1786);
    EXPECT_EQ(static_cast<uint8_t>(b[22]) | static_cast<uint8_t>(b[23]) << 8, 1036);
    // Offset of screen pixel (1600, 982): a 54-byte header, rows stored bottom-up so screen row
    // 982 is stored row 1035 - 982 = 53, each row 1786 * 3 = 5358 bytes padded to 5360, then 3
    // bytes per pixel.
    size_t at = 54 + static_cast<size_t>(1035 - 982) * 5360 + 1600 * 3;
    ASSERT_GT(b.size(), at + 2);
    // Pixel bytes are blue, green, red, so the box colour (10,20,30) reads 30, 20, 10; finding it
    // shows the notice drawn there was not saved.
    EXPECT_EQ(static_cast<uint8_t>(b[at]), 30);
    EXPECT_EQ(static_cast<uint8_t>(b[at + 1]), 20);
    EXPECT_EQ(static_cast<uint8_t>(b[at + 2]), 10);
    // " SAVING SCREEN  " from pixel (1600, 982), off the text grid: cut it out.
    std::string where;
    Frame cells;
    // 16 characters of 8 pixels in one 16-pixel row, matching the 16 characters of " SAVING SCREEN
    // ".
    cells.width = 16 * 8;
    cells.height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 * 8; ++x) cells.pixels.push_back(core_test::PixelAt(host.lastFrame, 1600 + x, 982 + y));
    EXPECT_TRUE(CellsShowText(cells, 1, 1, " SAVING SCREEN  ", Rgb(255, 55, 55), Rgb(215, 215, 185), &where)) << where;
    // The notice's colours are used only to draw it; the colours set before the press are back
    // afterwards.
    EXPECT_EQ(ForegroundColour(), Rgb(255, 255, 255));
    EXPECT_EQ(BackgroundColour(), Rgb(0, 0, 0));
    EXPECT_EQ(host.tones, 1);
}

TEST_F(CtrlP, RunningSeriesEndsWithoutAFile) {
    StartScene(kF1);
    StepCount = 9;
    // With a series running, Ctrl+P ends it instead of saving a file.
    ImagesToSave = 50;
    long frames = host.framesPresented;
    Press();
    EXPECT_EQ(ImagesToSave, 0);
    EXPECT_FALSE(std::filesystem::exists("Images/Shot9.bmp"));
    EXPECT_EQ(host.tones, 1) << "the end of the series is still announced";
    // Exactly one frame is presented, carrying the notice that announces the end.
    EXPECT_EQ(host.framesPresented, frames + 1);
}

TEST_F(CtrlP, FailedWriteGivesOneReportAndNoNotice) {
    StartScene(kF1);
    StepCount = 3;
    // A prefix in a directory that does not exist makes the write fail.
    ImagePrefix = "Missing/Shot";
    PresentFrame();
    Frame before = host.lastFrame;
    long frames = host.framesPresented;
    Press();
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("Missing/Shot3.bmp"), std::string::npos) << host.failures[0];
    EXPECT_EQ(host.tones, 0);
    EXPECT_EQ(host.framesPresented, frames) << "no notice presented";
    // 1600..1727 by 982..997 is the 128 by 16 notice box; no notice red may appear in it.
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 1600, 982, 1727, 997).count(Rgb(255, 55, 55)), 0u);
    EXPECT_EQ(ForegroundColour(), Rgb(255, 255, 255));
    EXPECT_EQ(BackgroundColour(), Rgb(0, 0, 0));
}

}  // namespace
