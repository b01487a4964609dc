// The image-saving dialog called directly on a headless host: scripted mouse and
// key sequences against the exits, choices and prefixes they lead to, and probes of
// the panel's pixels in several states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_table.h"
#include "core/core_test_support.h"
#include "program/frame_test_support.h"
#include "views/views.h"

using namespace frame_test;
using core_test::ColoursIn;
using core_test::Rgb;

namespace {

// The prefix every case starts from; several expectations append to it or compare with it.
const std::string kEntryPrefix = "D:/CometImages/Comets";
// Screen points for the Begin and Cancel buttons and for the file-name row, shared by the scripts
// and single clicks below.
const char* const kBegin = "click:650,710";
const char* const kCancel = "click:480,710";
const char* const kNameRow = "click:500,660";

uint32_t Grey(int level) { return Rgb(level, level, level); }
const uint32_t kBlack = Rgb(0, 0, 0);
const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kGreen = Rgb(0, 255, 0);
// Colour of the panel's outer frame, probed at its corners and at the clipped edges.
const uint32_t kBorder = Rgb(100, 100, 50);

class DialogTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ::StartScene(kF1);
        test_support::SetWorldVariables(-3000, -10000, 35000, 11375);
        ImagePrefix = kEntryPrefix;
        ImagesToSave = 7;
        SaveInterval = 5;
        // Entry values the dialog should overwrite or keep. It sets ImagesToSave and MenuCursor to
        // 1 on opening; an unchanged 9 means the dialog never ran.
        MenuCursor = 9;
        // A red screen, so that what the panel leaves alone shows.
        SetColor(kWhite, Rgb(200, 0, 0));
        ClearViewport();
    }
    // True when the dialog returned by itself; false when the script ran out first.
    bool Dialog(HeadlessHost& on, const std::vector<std::string>& script) {
        SetHost(&on);
        on.AddScript(script);
        bool returned = true;
        try {
            ImageSavingDialog();
        } catch (const HeadlessStop&) {
            returned = false;
        }
        return returned;
    }
    bool Dialog(const std::vector<std::string>& script) { return Dialog(host, script); }
};

// Builds a script of n copies of one step, as for a run of Down or Backspace presses.
std::vector<std::string> Repeat(const std::string& word, int n) { return std::vector<std::string>(n, word); }

using test_support::Join;

// One scripted run and the globals it should leave: images, interval, prefix and the final cursor
// item. Items 1 to 6 are the count rows, 7 to 13 the interval boxes, 14 the name row, 15 Cancel
// and 16 Begin.
struct DialogCase {
    const char* what;
    std::vector<std::string> script;
    int16_t images, interval;
    std::string prefix;
    int16_t cursor;
};

}  // namespace

// Every sequence ends the dialog; before each, SaveInterval is 5, the prefix
// kEntryPrefix, ImagesToSave 7 and the cursor 9 (the dialog sets 1 and 1).
TEST_F(DialogTest, ScriptedSequencesLeadToTheirExitsChoicesAndPrefixes) {
    const std::string p0 = kEntryPrefix;
    // For example, six Downs reach item 7, interval box "1". Space picks it, End moves to Begin
    // (16) and Space begins, giving 1 image at interval 1. Esc gives 0 images. The Cancel button
    // also zeroes the interval and restores the prefix.
    const std::vector<DialogCase> cases = {
        {"Enter begins with the default count", {"enter"}, 1, 5, p0, 1},
        {"Esc leaves with no images", {"esc"}, 0, 5, p0, 1},
        {"Begin button", {kBegin}, 1, 5, p0, 16},
        {"Cancel button clears count and interval", {kCancel}, 0, 0, p0, 15},
        {"Down, Space chooses 50", {"down", "space", "enter"}, 50, 5, p0, 2},
        {"click on a count row inside its hover range", {"click:500,430", kBegin}, 100, 5, p0, 16},
        {"click on a count row off the hover range, cursor elsewhere", {"click:300,466", "enter"}, 1, 5, p0, 1},
        {"click on a count row off the hover range, cursor on it",
         {"down", "down", "down", "click:300,466", "enter"}, 500, 5, p0, 4},
        {"click on an interval box", {"click:530,600", kBegin}, 1, 10, p0, 16},
        {"interval by keys, Space on Begin", Join({Repeat("down", 6), {"space", "end", "space"}}), 1, 1, p0, 16},
        {"Space on Cancel", {"end", "up", "space"}, 0, 0, p0, 15},
        {"Enter on Cancel keeps the interval and the edit", {kNameRow, "x", "end", "up", "enter"}, 0, 5, p0 + "x", 15},
        {"edited prefix; Enter does nothing on the name row",
         Join({{kNameRow}, Repeat("bksp", 6), {"r", "u", "n", "-", "1", "enter", "down", "down", "enter"}}), 1, 5,
         "D:/CometImages/run-1", 16},
        {"Esc on the name row restores and stays open", {kNameRow, "a", "b", "esc", "end", "enter"}, 1, 5, p0, 16},
        {"Esc on another row keeps the edit", {kNameRow, "x", "up", "esc"}, 0, 5, p0 + "x", 13},
        {"Cancel restores the edited prefix", {kNameRow, "x", kCancel}, 0, 0, p0, 15},
        {"capitals act as cursor keys off the name row", {"P", "space", "G", "O", "space"}, 50, 5, p0, 16},
        {"capitals are typed on the name row", {kNameRow, "G", "P", "end", "enter"}, 1, 5, p0 + "GP", 16},
        {"colon and tilde are never typed", {kNameRow, ":", "~", "end", "enter"}, 1, 5, p0, 16},
        {"Backspace on an empty prefix", Join({{kNameRow}, Repeat("bksp", 25), {"a", "end", "enter"}}), 1, 5, "a",
         16},
        {"hover alone moves the cursor", {"move:500,430", "space", "enter"}, 100, 5, p0, 3},
        {"click between the buttons only highlights Begin", {"click:550,710", "enter"}, 1, 5, p0, 16},
        {"click right of the hover bound begins at once", {"click:730,710"}, 1, 5, p0, 1},
        {"Up on item 1 stays", {"up", "space", "enter"}, 1, 5, p0, 1},
        {"Down on item 16 stays", {"end", "down", "space"}, 1, 5, p0, 16},
        {"other letters do nothing", {"a", "z", "space", "enter"}, 1, 5, p0, 1},
        {"clicks between boxes and buttons do nothing", {"click:455,600", "click:535,710", "enter"}, 1, 5, p0, 1},
        {"box 2000 answers clicks beyond the hover bound", {"click:725,600", "enter"}, 1, 2000, p0, 1},
        {"a click left of the name field does not reach it", {"click:300,660", "a", "enter"}, 1, 5, p0, 1},
        {"Esc keeps a chosen interval", {"click:530,600", "esc"}, 0, 10, p0, 9},
        {"Home and PgDn", {"end", "home", "pgdn", "space", "enter"}, 50, 5, p0, 2},
    };
    // Each case gets a new host so that leftover script steps or failure reports cannot carry over
    // between cases.
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessHost run;
        // Restored before every case because the dialog writes all four globals.
        ImagePrefix = kEntryPrefix;
        ImagesToSave = 7;
        SaveInterval = 5;
        MenuCursor = 9;
        ASSERT_TRUE(Dialog(run, c.script)) << "the dialog did not leave";
        // The dialog must leave exactly as the last step is read, with none of the script left
        // unread.
        EXPECT_EQ(run.ScriptLeft(), 0u);
        EXPECT_EQ(ImagesToSave, c.images);
        EXPECT_EQ(SaveInterval, c.interval);
        EXPECT_EQ(ImagePrefix, c.prefix);
        EXPECT_EQ(MenuCursor, c.cursor);
        EXPECT_TRUE(run.failures.empty());
    }
}

// In the Swift-Tuttle scenes the dialog changes nothing, presents nothing and leaves the red
// screen untouched.
TEST_F(DialogTest, SwiftTuttleScenesReturnAtOnce) {
    for (const char* scene : {kStImpact, kStOrbit}) {
        ::StartScene(scene);
        EXPECT_TRUE(Dialog({}));  // no key is ever polled
        EXPECT_EQ(ImagesToSave, 7);
        EXPECT_EQ(SaveInterval, 5);
        EXPECT_EQ(ImagePrefix, kEntryPrefix);
        EXPECT_EQ(MenuCursor, 9);
        EXPECT_EQ(host.framesPresented, 0);
        EXPECT_EQ(Screen(500, 500), Rgb(200, 0, 0));
    }
}

// A key polled in the pass that also takes a mouse event is handled in the next
// pass, not lost: Down arrives while the click's release waits.
TEST_F(DialogTest, KeyPolledWithAMouseEventIsKept) {
    // -1 never matches a frame count, so nothing is pushed until the value is set below.
    long pushAt = -1;
    host.onFrame = [&] {
        // Hook run on each presented frame: the Down key is pushed only on the chosen frame.
        if (host.framesPresented == pushAt) host.PushKey(Extended(80));
    };
    pushAt = 2;  // the redraw after the press of the click
    ASSERT_TRUE(Dialog({"click:500,394", "enter"}));
    host.onFrame = nullptr;
    // The click at y 394 chose the 50-images row (item 2). The kept Down moved the cursor to 3
    // before Enter began saving with that count.
    EXPECT_EQ(ImagesToSave, 50);
    EXPECT_EQ(MenuCursor, 3);
}

// From 198 characters only two more are typed, so "d" and "e" are dropped at the 200-character
// limit.
TEST_F(DialogTest, TypedPrefixStopsAt200Characters) {
    ImagePrefix = std::string(198, 'a');
    ASSERT_TRUE(Dialog({kNameRow, "b", "c", "d", "e", "end", "enter"}));
    EXPECT_EQ(ImagePrefix, std::string(198, 'a') + "bc");
    // The long name is cut at the panel's right edge; the border stays.
    EXPECT_EQ(Screen(766, 660), kBorder);
}

// With an empty script the dialog stops at its first poll, after one presented frame that shows
// the opening panel.
TEST_F(DialogTest, OpeningDrawsThePanelAsLaidOut) {
    SaveInterval = 0;  // as after start-up: no interval box marked
    EXPECT_FALSE(Dialog({}));
    EXPECT_EQ(host.framesPresented, 1);
    // Both values are set on entry even though the dialog did not return.
    EXPECT_EQ(ImagesToSave, 1);
    EXPECT_EQ(MenuCursor, 1);
    const uint32_t red = Rgb(200, 0, 0);

    // Frame, bands and the fixed texts.
    for (auto [x, y] : {std::pair{399, 249}, {766, 249}, {399, 781}, {766, 781}, {399, 500}, {600, 781}})
        EXPECT_EQ(Screen(x, y), kBorder) << x << "," << y;
    // The panel spans columns 399 to 766; the columns just outside still show the red background.
    EXPECT_EQ(Screen(398, 500), red);
    EXPECT_EQ(Screen(767, 500), red);
    EXPECT_EQ(Screen(405, 260), Grey(240));
    EXPECT_EQ(Screen(760, 330), Grey(220));
    EXPECT_TRUE(TextShown(480, 253, "Kelvara Image Saving", kBlack, Grey(240)));
    EXPECT_TRUE(TextShown(410, 280, "Hitting  Ctrl P  with graphics running will", Rgb(100, 50, 0), Grey(220)));
    EXPECT_TRUE(TextShown(410, 300, "do an immeadiate Save & end multiple saving.", Rgb(100, 50, 0), Grey(220)));
    EXPECT_TRUE(TextShown(410, 740, "Use cursors to move    Space Bar to select", kBlack, Grey(230)));
    EXPECT_TRUE(TextShown(410, 760, "   Esc cancels    Return starts saving", kBlack, Grey(230)));

    // Count rows: the first marked and under the cursor.
    const char* rows[6] = {" Save Next Image Only ", " Save 50 images ",    " Save 100 images ",
                           " Save 500 images ",      " Save 1,000 images ", " Save 10,000 images "};
    // Count rows lie 36 pixels apart from y = 350. Each has a mark box outlined at x 441 to 457,
    // and only row 0, the default choice, holds a green X.
    for (int k = 0; k < 6; ++k) {
        const int y = 350 + 36 * k;
        const bool current = k == 0;
        EXPECT_TRUE(TextShown(480, y, rows[k], current ? Rgb(145, 100, 0) : kBlack, current ? Grey(210) : Grey(220)))
            << rows[k];
        EXPECT_EQ(Screen(441, y - 1), kBlack);
        EXPECT_EQ(Screen(457, y + 17), kBlack);
        if (k == 0)
            EXPECT_TRUE(TextShown(446, y + 1, "X", kGreen, Grey(240)));
        else
            EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 442, y, 456, y + 16), std::set<uint32_t>{Grey(240)});
    }

    // Interval row: heading, numbers, empty boxes.
    EXPECT_TRUE(TextShown(465, 564, " How Many Seconds Between Saves ", kBlack, Grey(220)));
    const std::pair<int, const char*> numbers[7] = {{428, "1"},   {473, "5"},   {520, "10"},   {563, "100"},
                                                    {611, "500"}, {657, "1000"}, {706, "2000 "}};
    for (int i = 0; i < 7; ++i) {
        // Interval boxes lie 48 pixels apart. For box 0, boxX = 448 gives an outline at x 424 and
        // an empty interior from 425 to 439.
        const int boxX = 448 + 48 * i;
        EXPECT_TRUE(TextShown(numbers[i].first, 582, numbers[i].second, kBlack, Grey(220))) << numbers[i].second;
        EXPECT_EQ(Screen(boxX - 24, 601), kBlack);
        EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), boxX - 23, 602, boxX - 9, 618), std::set<uint32_t>{Grey(240)});
    }

    // File-name row and field.
    EXPECT_TRUE(TextShown(430, 638, " Change File name ", kBlack, Grey(220)));
    // Two corners of the name field's light area around the prefix text.
    EXPECT_EQ(Screen(729, 674), Grey(250));
    EXPECT_EQ(Screen(420, 655), Grey(250));
    EXPECT_TRUE(TextShown(425, 656, kEntryPrefix, kBlack, kWhite));

    // Buttons: four nested boxes each, labels from pixel row 702.
    EXPECT_EQ(Screen(417, 696), kBlack);
    EXPECT_EQ(Screen(418, 697), Rgb(110, 110, 0));
    EXPECT_EQ(Screen(419, 698), Rgb(200, 180, 180));
    EXPECT_EQ(Screen(420, 699), Grey(220));
    EXPECT_EQ(Screen(548, 724), kBlack);
    EXPECT_EQ(Screen(548, 725), Grey(220));
    EXPECT_EQ(Screen(743, 724), kBlack);
    EXPECT_TRUE(TextShown(429, 702, "Cancel Saving", Rgb(125, 25, 25), Grey(220)));
    EXPECT_TRUE(TextShown(581, 702, "Begin Saving Images", Rgb(25, 125, 25), Grey(220)));
}

TEST_F(DialogTest, RedrawsShowChoicesAndTheCursor) {
    // 100 images, interval 10, the cursor on box "10".
    EXPECT_FALSE(Dialog({"down", "down", "space", "click:530,600"}));
    // Clicking box "10" (item 9) both picks interval 10 and moves the cursor there.
    EXPECT_EQ(MenuCursor, 9);
    // Choosing 100 moves the green mark from row 0 to row 2, at y 422 + 1.
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 442, 350, 456, 366), std::set<uint32_t>{Grey(240)});
    EXPECT_TRUE(TextShown(446, 423, "X", kGreen, Grey(240)));
    EXPECT_TRUE(TextShown(480, 422, " Save 100 images ", kBlack, Grey(220)));
    // The heading is highlighted because the cursor is in the interval row, and the chosen number
    // is drawn in red.
    EXPECT_TRUE(TextShown(465, 564, " How Many Seconds Between Saves ", Rgb(175, 120, 0), Grey(210)));
    EXPECT_TRUE(TextShown(520, 582, "10", Rgb(255, 0, 0), Grey(220)));
    EXPECT_TRUE(TextShown(473, 582, "5", kBlack, Grey(220)));
    EXPECT_TRUE(TextShown(524, 603, "X", kGreen, Grey(220)));  // the mark's cell starts at row 603
    // The interior of box "5", whose box has boxX = 496, is now empty, so the mark moved off the
    // previous interval.
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 473, 602, 487, 618), std::set<uint32_t>{Grey(240)});
}

// On the name row, the second help line is replaced by the Esc hint, the line above it is blanked,
// and a text cursor follows the prefix.
TEST_F(DialogTest, NameRowReplacesTheHelpLinesAndShowsATextCursor) {
    EXPECT_FALSE(Dialog({kNameRow}));
    EXPECT_EQ(MenuCursor, 14);
    EXPECT_TRUE(TextShown(430, 638, " Change File name ", Rgb(145, 100, 0), Grey(210)));
    EXPECT_TRUE(TextShown(410, 760, "  Esc restores file name to original", Rgb(145, 100, 0), Grey(230)));
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), 400, 739, 765, 759), std::set<uint32_t>{Grey(230)});
    EXPECT_TRUE(TextShown(425, 656, kEntryPrefix, kBlack, kWhite));
    // Eight pixels per character: the 21-character prefix ends at x 425 + 168 = 593, where an 8 by
    // 16 block in grey 150 is drawn.
    const int after = 425 + 8 * static_cast<int>(kEntryPrefix.size());
    EXPECT_EQ(ColoursIn(core_test::ScreenFrame(), after, 656, after + 7, 671), std::set<uint32_t>{Grey(150)});

    // Off the row again: the help lines come back.
    HeadlessHost next;
    // The dialog reopens on a fresh host with the cursor reset to 1, and Up stays on item 1, off
    // the name row, so both help lines are drawn again.
    EXPECT_FALSE(Dialog(next, {"up"}));
    EXPECT_TRUE(TextShown(410, 740, "Use cursors to move    Space Bar to select", kBlack, Grey(230)));
    EXPECT_TRUE(TextShown(410, 760, "   Esc cancels    Return starts saving", kBlack, Grey(230)));
    // Back to the fixture's host for teardown and later checks.
    SetHost(&host);
}

// End puts the cursor on Begin, drawn on grey 190; End then Up moves it to Cancel, and Begin
// returns to grey 220.
TEST_F(DialogTest, ButtonsDarkenUnderTheCursor) {
    EXPECT_FALSE(Dialog({"end"}));
    EXPECT_TRUE(TextShown(581, 702, "Begin Saving Images", Rgb(25, 125, 25), Grey(190)));
    EXPECT_TRUE(TextShown(429, 702, "Cancel Saving", Rgb(125, 25, 25), Grey(220)));
    HeadlessHost next;
    EXPECT_FALSE(Dialog(next, {"end", "up"}));
    EXPECT_TRUE(TextShown(429, 702, "Cancel Saving", Rgb(125, 25, 25), Grey(190)));
    EXPECT_TRUE(TextShown(581, 702, "Begin Saving Images", Rgb(25, 125, 25), Grey(220)));
    SetHost(&host);
}

TEST_F(DialogTest, LeavingClearsThePanelAndRestoresViewAndColours) {
    ASSERT_TRUE(Dialog({"down", "esc"}));
    EXPECT_EQ(host.framesPresented, 2);  // the clearing is not presented
    // After Esc the panel area holds grey 220, while its frame pixel keeps the border colour and
    // the outside stays red.
    EXPECT_EQ(Screen(500, 500), Grey(220));
    EXPECT_EQ(Screen(765, 780), Grey(220));
    EXPECT_EQ(Screen(399, 249), kBorder);  // the frame loop draws over it later
    EXPECT_EQ(Screen(398, 500), Rgb(200, 0, 0));
    // Leaving restores the full 1777 by 1000 viewport and the world window from SetUp with y
    // pointing up. The colours are left white on black, not the red background SetUp set.
    const ViewState view = CurrentView();
    EXPECT_EQ(view.vx1, 0);
    EXPECT_EQ(view.vy1, 0);
    EXPECT_EQ(view.vx2, 1776);
    EXPECT_EQ(view.vy2, 999);
    EXPECT_TRUE(view.hasWorld);
    EXPECT_TRUE(view.yUp);
    EXPECT_EQ(view.wx1, -3000);
    EXPECT_EQ(view.wy2, 11375);
    EXPECT_EQ(ForegroundColour(), kWhite);
    EXPECT_EQ(BackgroundColour(), kBlack);
}

// After a screen-size key the panel shows as far as it lies on the smaller image,
// at the same pixels, and every exit sets the whole smaller image as the viewport
// without a failure report.
TEST_F(DialogTest, SmallerScreenImagesClipThePanelWithoutFailures) {
    // Two smaller images; the panel keeps the same pixel positions and is clipped to each image.
    for (auto [w, h] : {std::pair{1200, 675}, {800, 450}}) {
        SCOPED_TRACE(w);
        SetHost(&host);
        // A new, smaller screen image, cleared red so that the clipped panel can be probed against
        // it.
        SetScreenImage(CreateImage(w, h));
        SetColor(kWhite, Rgb(200, 0, 0));
        ClearViewport();
        HeadlessHost run;
        // A click on the 50-images row at y 394 must still work and redraw on the smaller image.
        EXPECT_FALSE(Dialog(run, {"click:500,394"}));
        EXPECT_TRUE(TextShown(480, 386, " Save 50 images ", Rgb(145, 100, 0), Grey(210)));
        EXPECT_TRUE(TextShown(446, 387, "X", kGreen, Grey(240)));
        EXPECT_EQ(Screen(399, 300), kBorder);
        // At 450 rows the panel is cut at the image's last row, h - 1.
        EXPECT_EQ(Screen(760, h - 1), Grey(220));  // the panel runs to the image's last row
        EXPECT_EQ(ImagesToSave, 50);

        HeadlessHost leave;
        ASSERT_TRUE(Dialog(leave, {kBegin}));  // buttons answer even where they do not show
        EXPECT_EQ(ImagesToSave, 1);
        const ViewState view = CurrentView();
        // Every exit sets the viewport to the whole smaller image, from 0 to w - 1 and h - 1.
        EXPECT_EQ(view.vx2, w - 1);
        EXPECT_EQ(view.vy2, h - 1);
        EXPECT_TRUE(run.failures.empty());
        EXPECT_TRUE(leave.failures.empty()) << leave.failures.front();
    }
    // Restores the fixture's host, since the loop's last call left the local `leave` host
    // installed.
    SetHost(&host);
}
