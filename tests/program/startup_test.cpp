/*
 * Runs the whole program headlessly and checks its start-up state and the first help screen. Each
 * test builds a fresh ProgramRun from a list of key names, lets the program take those keys, and
 * then reads the host's record (title, window position, frames presented, last frame) along with
 * the program's shared values. The cell helpers compare the colours of the text grid on the last
 * frame, and the pixel helpers compare the image itself. TwoQuickKeys skips ProgramRun and uses a
 * HeadlessHost whose frame callback queues two keys at once.
 */
#include <map>

#include "core/state_dump.h"
#include "core/core_test_support.h"

namespace {

using core_test::CellColours;
using core_test::CellsShowText;
using core_test::ColoursIn;
using core_test::Rgb;

// The background of the help page; every text and blank-row check below expects it behind the
// text.
const uint32_t kCream = MakeColor(255, 255, 240);

using test_support::ProgramRun;

TEST(StartUp, ValuesWindowAndZoomTable) {
    ProgramRun run({});  // stops in the key wait of help screen 1
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(run.host.title, "Kelvara.");
    EXPECT_TRUE(run.host.iconSet);
    EXPECT_EQ(run.host.windowX, 0);
    EXPECT_EQ(run.host.windowY, 0);
    EXPECT_EQ(ImageWidth(ScreenImage()), 1777);
    EXPECT_EQ(ImageHeight(ScreenImage()), 1000);

    // The viewport covers every pixel of the 1777 x 1000 image, so its inclusive ends are 1776 and
    // 999.
    ViewState view = CurrentView();
    EXPECT_EQ(view.vx1, 0);
    EXPECT_EQ(view.vy1, 0);
    EXPECT_EQ(view.vx2, 1776);
    EXPECT_EQ(view.vy2, 999);
    EXPECT_TRUE(view.hasWorld);
    EXPECT_EQ(view.wx1, -3000);
    EXPECT_EQ(view.wy1, -10000);
    EXPECT_EQ(view.wx2, 35000);
    EXPECT_EQ(view.wy2, 11375);
    EXPECT_TRUE(view.yUp);

    // The start values; every other scalar is 0 or empty (WorldX1..WorldY2 too).
    const std::map<std::string, std::string> startValues = {
        {"ScreenSizeIndex", "9"},       {"ReverseTime", "\"No\""},   {"RemoveNonCrossers", "\"No\""},
        {"EarthRotation", "\"Yes\""},   {"SceneName", "\"Encke\""},  {"ColourOverride", "\"No\""},
        {"OverrideColour", std::to_string(static_cast<int32_t>(0xFFFFFF00u))},
        {"EarthTilt", "23.3999996"},    {"AutoZoom", "1"},           {"Pi", "3.1415926535897931"},
    };
    // Each shared scalar is read back as JSON text, and ASSERT stops the test if any name cannot
    // be written. A name missing from startValues must hold its empty value: "\"\"" for a string
    // scalar and "0" for any other.
    for (const ScalarRef& r : SharedScalars()) {
        std::string json;
        ASSERT_TRUE(ScalarJson(r.name, json));
        auto it = startValues.find(r.name);
        std::string expected = it != startValues.end() ? it->second : (r.kind == ScalarKind::String ? "\"\"" : "0");
        EXPECT_EQ(json, expected) << r.name;
    }
    // The exact float compare shows EarthTilt is a 32-bit float; 23.4f printed to nine digits is
    // the 23.3999996 expected in its JSON above.
    EXPECT_EQ(EarthTilt, 23.4f);

    // Rows are indexed by ZoomTable's second argument and columns by its first minus one; row 0 is
    // all zero.
    const int table[4][4] = {{0, 0, 0, 0}, {19, 17, -21, -6}, {-10, -8, 10, 4}, {-15, -10, 15, 7}};
    // The loops run to 4 inclusive so that index 0 and index 4 are also checked, and both must
    // read 0.
    for (int k = 0; k <= 4; ++k)
        for (int e = 0; e <= 4; ++e) {
            // Worked example: ZoomTable(3, 1) gives k = 1 and e = 3, so table[1][2] = -21;
            // ZoomTable(1, 4) has k outside 1..3 and must give 0.
            int expected = (k >= 1 && k <= 3 && e >= 1) ? table[k][e - 1] : 0;
            EXPECT_EQ(ZoomTable(e, k), expected) << "ZoomTable(" << e << ", " << k << ")";
        }
    EXPECT_EQ(ZoomTable(3, 1), -21);
    EXPECT_EQ(ZoomTable(4, 3), 7);
    EXPECT_EQ(ZoomTable(1, 4), 0);
    EXPECT_TRUE(run.host.failures.empty());
}

TEST(HelpScreen1, PageLayout) {
    ProgramRun run({});
    // Only the help page has been presented when the program stops in its key wait.
    ASSERT_EQ(run.host.framesPresented, 1);
    const Frame& f = run.host.lastFrame;
    ASSERT_EQ(f.width, 1777);
    ASSERT_EQ(f.height, 1000);
    std::string where;
    // The leading blanks are part of the text, so cells before the word must also be cream.
    EXPECT_TRUE(CellsShowText(f, 5, 20, std::string(45, ' ') + "Kelvara", Rgb(0, 0, 255), kCream, &where)) << where;
    EXPECT_TRUE(CellsShowText(f, 15, 10,
                              std::string(52, ' ') + "Impacts on Earth are RARE.  Low Angle / Skip impacts are VERY RARE.",
                              Rgb(50, 50, 255), kCream, &where))
        << where;
    EXPECT_TRUE(CellsShowText(f, 41, 10, "There are additional simulations with different related purposes:",
                              Rgb(0, 0, 0), kCream, &where))
        << where;
    EXPECT_TRUE(CellsShowText(f, 54, 10, "Press the 'Esc' key to stop the program.", Rgb(255, 110, 0), kCream, &where))
        << where;
    EXPECT_TRUE(CellsShowText(f, 55, 80, "Press the Space Bar to continue", Rgb(0, 0, 255), kCream, &where)) << where;

    // The prose rows are black on cream, every one inside its row.
    const std::set<int> proseRows = {7, 8, 9, 13, 17, 18, 19, 23, 24, 25, 26, 29, 30, 33, 34, 35, 36,
                                     42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
    const std::set<uint32_t> blackOnCream = {Rgb(0, 0, 0), kCream};
    for (int row : proseRows) {
        // Comparing whole sets means each prose row has to contain some black text; columns 1 to 9
        // hold only cream, so no text starts before column 10.
        EXPECT_EQ(CellColours(f, row, 10, 215), blackOnCream) << "row " << row;
        EXPECT_EQ(CellColours(f, row, 1, 9), std::set<uint32_t>{kCream}) << "row " << row;
    }
    // Rows outside the table, and the columns past 215, stay cream.
    const std::set<int> textRows = [&] {
        // The five coloured lines checked above are added, so the loop below treats only the
        // remaining rows as blank.
        std::set<int> rows = proseRows;
        rows.insert({5, 15, 41, 54, 55});
        return rows;
    }();
    for (int row = 1; row <= 62; ++row) {
        if (!textRows.count(row)) {
            EXPECT_EQ(CellColours(f, row, 1, 222), std::set<uint32_t>{kCream}) << "row " << row;
        }
        EXPECT_EQ(CellColours(f, row, 216, 222), std::set<uint32_t>{kCream}) << "row " << row;
    }
    // Pixel rows 992 to 999 lie below the last text row and hold only the background.
    EXPECT_EQ(ColoursIn(f, 0, 992, 1776, 999), std::set<uint32_t>{kCream}) << "the strip below the last row";
}

TEST(HelpScreen1, EscShowsTheEndLineAndEndsAfterOneMoreKey) {
    const std::string line = "Press any key to continue";
    {
        // Each block has its own run, so the two runs are built one after the other.
        ProgramRun run({"esc"});
        EXPECT_FALSE(run.ended) << "still waiting for the key after Esc";
        std::string where;
        EXPECT_TRUE(CellsShowText(run.host.lastFrame, 62, 1, line, Rgb(0, 0, 0), kCream, &where)) << where;
    }
    {
        ProgramRun run({"esc", "x"});
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(CellsShowText(run.host.lastFrame, 62, 1, line, Rgb(0, 0, 0), kCream));
        // Both scripted keys have been taken, with none left in the script.
        EXPECT_EQ(run.host.ScriptLeft(), 0u);
    }
}

TEST(HelpScreen1, AnyOtherKeyLeadsToTheMenu) {
    for (std::string key : {"space", "enter", "a", "F1", "up", "pgdn", "ctrl+s"}) {
        SCOPED_TRACE(key);
        ProgramRun run({key});
        EXPECT_FALSE(run.ended);
        EXPECT_EQ(run.host.framesPresented, 2) << "help screen, then the menu page";
        // Two frames and a dark-blue corner pixel show that the menu page replaced the help page.
        EXPECT_EQ(core_test::PixelAt(run.host.lastFrame, 0, 0), Rgb(50, 50, 90)) << "the menu's dark blue";
        EXPECT_EQ(SceneName, "Encke") << "the key only leaves the help screen";
        EXPECT_EQ(MenuShowing, "Yes");
        // Row 50 has no red, in contrast with TwoQuickKeys, where a second key makes the menu draw
        // its red request there.
        EXPECT_EQ(CellColours(run.host.lastFrame, 50, 10, 10).count(Rgb(255, 0, 0)), 0u) << "no request yet";
    }
}

TEST(HelpScreen1, TwoQuickKeys) {
    // Both keys are already queued when the help screen has been presented: the
    // first leaves it, the second is the menu's first key.
    HeadlessHost host;
    bool typed = false;
    // The typed flag limits the queueing to the first presented frame, so later frames push no
    // keys.
    host.onFrame = [&host, &typed] {
        if (typed) return;
        typed = true;
        host.PushKey(" ");
        host.PushKey("q");
    };
    EXPECT_FALSE(RunHeadless(host));
    EXPECT_EQ(host.framesPresented, 3) << "help, menu, menu with the request";
    std::string where;
    // Red on black on row 50, from column 10: the menu's answer to "q", which it does not accept
    // as an option.
    EXPECT_TRUE(CellsShowText(host.lastFrame, 50, 10, "Please seelct one of the above options to continue.",
                              Rgb(255, 0, 0), Rgb(0, 0, 0), &where))
        << where;
}

}  // namespace
