// The settings editor, driven key by key: the character filters, the cursor moves,
// Cancel and Run with a table of typed inputs (the bad ones included), the file-name
// item, and what its panel shows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/frame_services.h"
#include "single_impact/study_test_support.h"

using namespace study_test;
using test_support::Ctrl;
using test_support::Extended;

namespace {

const std::string kUp = Extended(72), kDown = Extended(80), kHome = Extended(71), kEnd = Extended(79);
const std::string kEsc = "\x1b", kEnter = "\r", kBack = "\b";

class SettingsEditor : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        CloseWindow();
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    }
    // Types the keys into the open editor; false when it was still open after them.
    bool Edit(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            ScriptItem item;
            item.kind = ScriptItem::Key;
            item.key = k;
            host.AddItem(item);
        }
        try {
            EditImpactSettings(Study.StartX, Study.StartY);
        } catch (const HeadlessStop&) {
            return false;
        }
        return true;
    }
    // Keys that move to item n from item 1 and clear its text (up to 12 characters).
    static std::vector<std::string> Retype(int item, const std::string& text) {
        std::vector<std::string> keys(static_cast<size_t>(item - 1), kDown);
        for (int k = 0; k < 12; ++k) keys.push_back(kBack);
        for (char c : text) keys.push_back(std::string(1, c));
        return keys;
    }
    static std::vector<std::string> Then(std::vector<std::string> keys, std::initializer_list<std::string> more) {
        keys.insert(keys.end(), more);
        return keys;
    }
    static bool Shows(int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
        std::string where;
        const bool ok = test_support::TextAtPixel(test_support::ScreenFrame(), x, y, text, fg, bg, true, &where);
        if (!ok) ADD_FAILURE() << where;
        return ok;
    }
};

}  // namespace

TEST_F(SettingsEditor, EscAndCancelLeaveEverythingAsItWas) {
    const std::vector<std::string> leaving[] = {{kEsc}, {kEnd, kUp, kEnter}};
    for (const std::vector<std::string>& leave : leaving) {
        SCOPED_TRACE(leave.size());
        CometRadius = 12.3;
        const std::string prefix = ImagePrefix;
        // A typed X speed and file name are live while the dialog is open.
        std::vector<std::string> keys = Retype(2, "-7");
        keys.insert(keys.end(), {kDown, kDown, kDown, kDown, "x"});
        keys.insert(keys.end(), leave.begin(), leave.end());
        EXPECT_TRUE(Edit(keys));
        EXPECT_EQ(Study.StartX, 20000);
        EXPECT_EQ(Study.StartY, 6565);
        EXPECT_EQ(CometVX, -40);
        EXPECT_EQ(CometVY, -0.1f);
        EXPECT_EQ(CometRadius, static_cast<double>(12.3f));  // reduced to 32 bits
        EXPECT_EQ(UserCometRadius, 30);
        EXPECT_EQ(ImagePrefix, prefix);
    }
    // While open, the typed speed was live.
    EXPECT_FALSE(Edit(Retype(2, "-7")));
    EXPECT_EQ(CometVX, -7);
}

TEST_F(SettingsEditor, RunTakesTheTypedValues) {
    struct Case {
        int item;
        const char* typed;
        double x, vx, y, vy, radius;
        int16_t user;
    };
    // From the entry texts 20000, -40, 6565, -.1 and 30.
    const Case cases[] = {
        {5, "12.5", 20000, -40, 6565, -0.1f, 12.5, 12},
        {5, "13.5", 20000, -40, 6565, -0.1f, 13.5, 14},
        {5, "99999", 20000, -40, 6565, -0.1f, 99999, 32767},     // held to the 16-bit store
        {5, "-99999", 20000, -40, 6565, -0.1f, -99999, -32768},
        {2, "1.2.3", 20000, 1.2f, 6565, -0.1f, 30, 30},          // read up to the second point
        {4, "", 20000, -40, 6565, 0, 30, 30},                    // an empty speed is 0
        {1, "--5", 0, -40, 6565, -0.1f, 30, 30},                 // a second sign ends the number
        {3, "-.5", 20000, -40, -0.5f, -0.1f, 30, 30},
        {1, "", 0, -40, 6565, -0.1f, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " '" << c.typed << "'");
        StudyEntrySteps(Study);
        EXPECT_TRUE(Edit(Then(Retype(c.item, c.typed), {kEnd, kEnter})));
        EXPECT_EQ(Study.StartX, static_cast<float>(c.x));
        EXPECT_EQ(CometVX, static_cast<float>(c.vx));
        EXPECT_EQ(Study.StartY, static_cast<float>(c.y));
        EXPECT_EQ(CometVY, static_cast<float>(c.vy));
        EXPECT_EQ(CometRadius, c.radius);
        EXPECT_EQ(UserCometRadius, c.user);
    }
    EXPECT_TRUE(host.failures.empty()) << host.failures.front();
}

TEST_F(SettingsEditor, ANumberTooLargeIsRefusedAndTheOldTextComesBack) {
    const std::string huge(45, '9');  // beyond the 32-bit range
    EXPECT_FALSE(Edit(Then(Retype(1, huge), {kEnd, kEnter})));
    // Still open, the old text back in item 1 and the note on the panel.
    EXPECT_EQ(Study.StartX, 20000);
    EXPECT_TRUE(Shows(420, 325, "20000", Rgb(0, 220, 0), Rgb(0, 0, 0)));
    EXPECT_TRUE(Shows(410, 617, kUnusableNumberNote, Rgb(200, 0, 0), Rgb(220, 220, 220)));
    // The next Run goes through with it.
    EXPECT_TRUE(Edit({kEnd, kEnter}));
    EXPECT_EQ(Study.StartX, 20000);

    // A radius of 400 digits is not even a 64-bit number; while it stands the
    // preview keeps the last usable radius.
    StudyEntrySteps(Study);
    EXPECT_FALSE(Edit(Retype(5, std::string(400, '7'))));
    EXPECT_TRUE(std::isfinite(CometRadius));
    EXPECT_TRUE(std::isfinite(static_cast<float>(CometRadius)));
    EXPECT_TRUE(Shows(410, 617, "Number too large to use", Rgb(200, 0, 0), Rgb(220, 220, 220)));
    EXPECT_TRUE(host.failures.empty());
}

// Two numbers that each fit a float but whose distance or speed does not: both
// texts come back, as for one number too large; a pair just inside the range runs.
TEST_F(SettingsEditor, AStartOrSpeedTooLargeAsAWholeIsRefused) {
    const std::string big = "3" + std::string(38, '0'), fits = "2" + std::string(38, '0');
    struct Case {
        const char* name;
        int first;  // item 1 (the start) or 2 (the speed); the other half is two below
        std::string a, b;
        bool runs;
    };
    const Case cases[] = {
        {"start 3E38, 3E38", 1, big, big, false},
        {"speed 3E38, -3E38", 2, big, "-" + big, false},
        {"start 2E38, 2E38", 1, fits, fits, true},
        {"speed -2E38, 2E38", 2, "-" + fits, fits, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyEntrySteps(Study);
        std::vector<std::string> keys = Retype(c.first, c.a);
        keys.insert(keys.end(), {kDown, kDown});
        for (int k = 0; k < 12; ++k) keys.push_back(kBack);
        for (char ch : c.b) keys.push_back(std::string(1, ch));
        EXPECT_EQ(Edit(Then(keys, {kEnd, kEnter})), c.runs);
        const float a = std::stof(c.a), b = std::stof(c.b);
        if (c.runs) {
            EXPECT_EQ(c.first == 1 ? Study.StartX : CometVX, a);
            EXPECT_EQ(c.first == 1 ? Study.StartY : CometVY, b);
            continue;
        }
        EXPECT_EQ(Study.StartX, 20000);
        EXPECT_EQ(Study.StartY, 6565);
        EXPECT_EQ(CometVX, -40);
        EXPECT_EQ(CometVY, -0.1f);
        const char* oldA = c.first == 1 ? "20000" : "-40";
        const char* oldB = c.first == 1 ? "6565" : "-.1";
        const int boxA = c.first == 1 ? 325 : 385;
        EXPECT_TRUE(Shows(420, boxA, oldA, Rgb(0, 220, 0), Rgb(0, 0, 0)));
        EXPECT_TRUE(Shows(420, boxA + 120, oldB, Rgb(0, 220, 0), Rgb(0, 0, 0)));
        EXPECT_TRUE(Shows(410, 617, kUnusableNumberNote, Rgb(200, 0, 0), Rgb(220, 220, 220)));
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(SettingsEditor, CharacterFiltersAndBackspace) {
    // Items 1 to 5 take signs, points and digits only; Ctrl+H is Backspace there.
    EXPECT_FALSE(Edit(Then(Retype(2, "a+-1.x5E"), {Ctrl('h'), "9"})));
    EXPECT_EQ(CometVX, -1.9f);  // "-1.5", Backspace, "9": read live by the drawing
}

TEST_F(SettingsEditor, TheFileNameItem) {
    ImagePrefix = "D:/CometImages/";
    EXPECT_TRUE(Edit({kDown, kDown, kDown, kDown, kDown, "+", "/", ":", "a", "Z", "_", " ", "~", kEsc}));
    EXPECT_EQ(ImagePrefix, "D:/CometImages/");  // Esc puts it back
    EXPECT_TRUE(Edit({kEnd, kUp, kUp, "+", "/", ":", "a", "Z", "_", " ", "~", kEnter, kEnter}));
    EXPECT_EQ(ImagePrefix, "D:/CometImages/+/aZ_ ");  // Enter on item 6 goes to item 8
    // Emptied and left: the entry name comes back in the same pass.
    std::vector<std::string> keys(5, kDown);
    for (int k = 0; k < 30; ++k) keys.push_back(kBack);
    keys.push_back(kDown);
    EXPECT_FALSE(Edit(keys));
    EXPECT_EQ(ImagePrefix, "D:/CometImages/+/aZ_ ");
    EXPECT_EQ(MenuCursor, 7);
}

TEST_F(SettingsEditor, CursorMovesAndKeysThatDoNothing) {
    struct Case {
        std::vector<std::string> keys;
        int16_t item;
    };
    const Case cases[] = {
        {{kUp}, 1},
        {{kEnd, kDown}, 8},
        {{kEnd}, 8},
        {{kEnd, kHome}, 1},
        {{kDown, kDown, kDown, kDown, kEnter}, 6},
        {{kDown, kDown, kDown, kDown, kDown, kEnter}, 8},
        {{kEnter, kEnter}, 3},
        {{Ctrl('m')}, 2},
        {{"G"}, 1},                           // the letter G is not Home's scan code
        {{kEnd, Extended(73), Extended(75)}, 6},
        {{Extended(81), Extended(77)}, 3},
        {{Extended(59), Ctrl('s'), Ctrl('l')}, 1},  // no scene key reaches the scene handler
        {{kEnd, kUp, kBack, "5"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        SceneName = "Demo Shapes";
        EXPECT_FALSE(Edit(c.keys));
        EXPECT_EQ(MenuCursor, c.item);
        EXPECT_EQ(SceneName, "Demo Shapes");
    }
}

TEST_F(SettingsEditor, ThePanelShowsTheCurrentItemAndTheImpact) {
    EXPECT_FALSE(Edit({kDown}));  // item 2, the X speed
    const uint32_t black = Rgb(0, 0, 0), white = Rgb(255, 255, 255), grey = Rgb(150, 150, 150);
    EXPECT_TRUE(Shows(485, 256, "Impact Initial Settings", black, Rgb(210, 210, 0)));
    EXPECT_TRUE(Shows(420, 385, "-40", black, white));
    EXPECT_TRUE(Shows(444, 385, " ", black, grey));  // the cursor block
    EXPECT_TRUE(Shows(420, 325, "20000", Rgb(0, 220, 0), black));
    EXPECT_TRUE(Shows(425, 656, "D:/CometImages/", black, white));
    // The default start grazes the planet in the preview: a contact and its angle.
    const Frame frame = test_support::ScreenFrame();
    EXPECT_TRUE(test_support::TextAtPixel(frame, 410, 600, "Impact at ", black, Rgb(220, 220, 220), true));
    EXPECT_EQ(PixelAt(frame, 1300, 800), Rgb(180, 180, 50));   // the preview's frame
    EXPECT_EQ(PixelAt(frame, 1025, 525), Rgb(0, 0, 200));     // the planet at its centre
    EXPECT_EQ(PixelAt(frame, 399, 400), Rgb(200, 100, 50));   // the panel's border
}

// What the preview panel plots: its yellow path dots and white contact circles.
struct PreviewMarks {
    bool path = false, contact = false;
};
PreviewMarks MarksInThePreview(const Frame& frame) {
    PreviewMarks marks;
    for (uint32_t c : test_support::ColoursIn(frame, 750, 250, 1300, 800)) {
        if (c == Rgb(255, 255, 0)) marks.path = true;
        if (c == Rgb(255, 255, 255)) marks.contact = true;
    }
    return marks;
}

// A start at the planet's centre has no finite first step: after the start circle
// nothing is plotted, no contact is found and no impact text is written, whatever
// the speeds. A start a little off the centre, well inside the planet, still
// touches at once.
TEST_F(SettingsEditor, AStartAtTheCentrePlotsNothing) {
    struct Case {
        const char* x;
        const char* y;
        const char* vx;
        const char* vy;
        bool plotted;
    };
    const Case cases[] = {
        {"0", "0", "-40", "0", false}, {"", "", "-40", "0", false}, {"0", "0", "0", "0", false},
        {"0", "0", "5", "-3", false},  {"100", "0", "-40", "0", true}, {"0", "-100", "0", "0", true},
    };
    const uint32_t black = Rgb(0, 0, 0), panel = Rgb(220, 220, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("start (") + c.x + ", " + c.y + "), speed (" + c.vx + ", " + c.vy + ")");
        std::vector<std::string> keys = Retype(1, c.x);
        for (const char* text : {c.vx, c.y, c.vy}) {
            keys.push_back(kDown);
            for (int k = 0; k < 12; ++k) keys.push_back(kBack);
            for (const char* p = text; *p; ++p) keys.push_back(std::string(1, *p));
        }
        EXPECT_FALSE(Edit(keys));
        const Frame frame = test_support::ScreenFrame();
        const PreviewMarks marks = MarksInThePreview(frame);
        EXPECT_EQ(marks.path, c.plotted);
        EXPECT_EQ(marks.contact, c.plotted);
        EXPECT_EQ(test_support::TextAtPixel(frame, 410, 600, "Impact at ", black, panel, true), c.plotted);
        if (!c.plotted) {
            EXPECT_EQ(test_support::ColoursIn(frame, 410, 600, 740, 615), std::set<uint32_t>{panel});
            // The start circle stands at the centre, over the planet.
            EXPECT_EQ(test_support::ColoursIn(frame, 1020, 520, 1030, 530).count(Rgb(255, 0, 0)), 1u);
        }
        EXPECT_TRUE(host.failures.empty());
        host.failures.clear();
    }
}

TEST_F(SettingsEditor, ARunFromTheCentreStaysFinite) {
    EXPECT_TRUE(Edit(Then(Retype(1, "0"), {kDown, kDown, kBack, kBack, kBack, kBack, "0", kEnd, kEnter})));
    EXPECT_EQ(Study.StartX, 0);
    EXPECT_EQ(Study.StartY, 0);
    StudyStartSequence(Study);
    CloseWindow();
    StudySimulationPass(Study);
    EXPECT_TRUE(std::isfinite(Study.CentreX) && std::isfinite(Study.CentreY));
    EXPECT_TRUE(std::isfinite(Study.CentreVX) && std::isfinite(Study.CentreVY));
    EXPECT_TRUE(host.failures.empty());
}

// The dialog and its preview stand at fixed pixels out to (1300, 801): on a screen
// image too small for them the editor opens on a full-size image, with the study's
// last picture kept in its top-left corner; on one large enough it stays as it is.
TEST_F(SettingsEditor, TheDialogIsWholeOnEveryScreenSize) {
    struct Case {
        int smaller;  // screen-size steps down from step 9
        int width, height;
        bool replaced;
    };
    const Case cases[] = {{0, 1777, 1000, false}, {1, 1600, 900, false}, {2, 1440, 810, false},
                          {3, 1200, 675, true},   {5, 1080, 607, true},  {6, 900, 506, true},
                          {7, 800, 450, true}};
    const uint32_t black = Rgb(0, 0, 0), band = Rgb(210, 210, 0), panel = Rgb(220, 220, 220);
    const uint32_t mark = Rgb(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SetScreenImage(CreateImage(1777, 1000));
        ScreenSizeIndex = 9;
        for (int n = 0; n < c.smaller; ++n) SmallerScreenImage();
        ASSERT_EQ(ImageWidth(ScreenImage()), c.width);
        ASSERT_EQ(ImageHeight(ScreenImage()), c.height);
        const int16_t step = ScreenSizeIndex;
        // A picture of the study, to be kept where the dialog leaves it.
        SetViewport(0, 0, c.width - 1, c.height - 1);
        SetWorldWindow(0, 0, c.width - 1, c.height - 1, false);
        DrawLine(0, 0, 99, 99, mark, LineKind::FilledBox);
        DrawLine(c.width - 20, c.height - 20, c.width - 1, c.height - 1, mark, LineKind::FilledBox);

        EXPECT_FALSE(Edit({kDown}));
        const Frame frame = test_support::ScreenFrame();
        EXPECT_EQ(frame.width, c.replaced ? 1777 : c.width);
        EXPECT_EQ(frame.height, c.replaced ? 1000 : c.height);
        EXPECT_EQ(ScreenSizeIndex, c.replaced ? 9 : step);
        EXPECT_EQ(host.windowWidth, frame.width);
        EXPECT_EQ(host.windowHeight, frame.height);
        // Whole: both bands, every field, the buttons and the corners of the preview's frame.
        EXPECT_TRUE(Shows(485, 256, "Impact Initial Settings", black, band));
        EXPECT_TRUE(Shows(410, 780, "Press 'Return' to move down to next item", black, band));
        EXPECT_TRUE(Shows(410, 540, "Comet Radius:     km", black, panel));
        EXPECT_TRUE(Shows(420, 565, "30", Rgb(0, 220, 0), black));
        EXPECT_TRUE(Shows(593, 703, "Run Selection", Rgb(25, 125, 25), panel));
        for (const int x : {760, 1300})
            for (const int y : {250, 800}) EXPECT_EQ(PixelAt(frame, x, y), Rgb(180, 180, 50)) << x << ", " << y;
        EXPECT_EQ(PixelAt(frame, 399, 801), Rgb(200, 100, 50));
        // The study's picture outside the dialog.
        EXPECT_EQ(PixelAt(frame, 50, 50), mark);
        if (c.replaced)
            EXPECT_EQ(PixelAt(frame, 1500, 900), black);  // beyond the old picture
        else
            EXPECT_EQ(PixelAt(frame, c.width - 10, c.height - 10), mark);
        EXPECT_TRUE(host.failures.empty());
    }
}

// The study after a 2-D scene left the smallest screen image: its settings dialog
// comes up whole, and after it the study runs on the full-size image.
TEST(SettingsEditorProgram, WholeAfterEightSmallerSteps) {
    HeadlessHost host;
    std::vector<std::string> script = {"space", "F1"};
    for (int n = 0; n < 8; ++n) script.push_back("l");
    script.insert(script.end(), {"ctrl+l", "wait:30", "l", "wait:3"});
    EXPECT_FALSE(RunScript(host, script));
    const Frame& f = host.lastFrame;
    EXPECT_EQ(f.width, 1777);
    EXPECT_EQ(f.height, 1000);
    EXPECT_TRUE(test_support::TextAtPixel(f, 485, 256, "Impact Initial Settings", Rgb(0, 0, 0), Rgb(210, 210, 0), false));
    EXPECT_TRUE(test_support::TextAtPixel(f, 420, 325, "20000", Rgb(0, 0, 0), Rgb(255, 255, 255), false));
    EXPECT_EQ(PixelAt(f, 1300, 800), Rgb(180, 180, 50));
    EXPECT_TRUE(host.failures.empty());
    SetHost(nullptr);
}

TEST_F(SettingsEditor, TheMouseVariantPointsPressesAndLeaves) {
    auto mouse = [&](const std::vector<std::string>& words) {
        host.AddScript(words);
        try {
            EditImpactSettingsMouse(Study.StartX, Study.StartY);
        } catch (const HeadlessStop&) {
            return false;
        }
        return true;
    };
    // Pointing at the Y speed box selects item 4; a key typed then goes there.
    EXPECT_FALSE(mouse({"move:500,500", "bksp", "bksp", "bksp", "bksp", "7"}));
    EXPECT_EQ(MenuCursor, 4);
    EXPECT_EQ(CometVY, 7);
    // Pointing beside the boxes (x 419 or 721) changes nothing.
    EXPECT_FALSE(mouse({"move:419,500", "move:721,330"}));
    EXPECT_EQ(MenuCursor, 1);
    // A press on "Cancel Settings" leaves everything as it was.
    StudyEntrySteps(Study);
    EXPECT_TRUE(mouse({"move:500,320", "bksp", "click:480,710"}));
    EXPECT_EQ(Study.StartX, 20000);
    EXPECT_EQ(CometVY, -0.1f);
    // A press on "Run Selection" runs the typed values.
    EXPECT_TRUE(mouse({"move:500,500", "bksp", "bksp", "bksp", "bksp", "3", "click:650,710"}));
    EXPECT_EQ(CometVY, 3);
    EXPECT_EQ(Study.StartY, 6565);
    // A press on the file name makes it current.
    EXPECT_FALSE(mouse({"click:600,660"}));
    EXPECT_EQ(MenuCursor, 6);
}
