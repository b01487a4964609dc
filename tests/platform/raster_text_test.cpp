// Text cells, printing with wrapping and scrolling, print zones, text at pixel
// positions, and the font table.
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/raster_test_support.h"

namespace {

using raster_test::ScopedRecordingHost;
using raster_test::ScreenTest;

class RasterText : public ScreenTest {
protected:
    // Does the 8x16 block with top-left (x, y) show character c in fg on bg?
    bool GlyphAt(int x, int y, uint8_t c, uint32_t fg, uint32_t bg) const {
        const uint8_t* rows = GlyphRows(c);
        for (int r = 0; r < 16; ++r)
            for (int b = 0; b < 8; ++b) {
                const uint32_t want = (rows[r] & (0x80 >> b)) ? fg : bg;
                if (At(x + b, y + r) != want) return false;
            }
        return true;
    }
    bool CellShows(int row, int column, uint8_t c) const {
        return GlyphAt((column - 1) * 8, (row - 1) * 16, c, ForegroundColour(), BackgroundColour());
    }
    // The characters of a text row, '?' for a cell that shows no glyph in the colours.
    std::string RowText(int row) const {
        std::string text;
        for (int column = 1; column <= TextColumns(); ++column) {
            char shown = '?';
            for (int c = 32; c < 127; ++c)
                if (CellShows(row, column, static_cast<uint8_t>(c))) {
                    shown = static_cast<char>(c);
                    break;
                }
            text += shown;
        }
        return text;
    }
};

TEST_F(RasterText, FullSizeImageHas62RowsAnd222Columns) {
    MakeScreen(1777, 1000);
    EXPECT_EQ(TextRows(), 62);
    EXPECT_EQ(TextColumns(), 222);
    MakeScreen(800, 450);
    EXPECT_EQ(TextRows(), 28);
    EXPECT_EQ(TextColumns(), 100);
}

TEST_F(RasterText, PrintTextFillsCellsInTheTextColours) {
    SetColor(kRed, kBlue);
    SetTextCursor(2, 3);
    PrintText("Ab", false);
    EXPECT_TRUE(GlyphAt(16, 16, 'A', kRed, kBlue));
    EXPECT_TRUE(GlyphAt(24, 16, 'b', kRed, kBlue));
    EXPECT_EQ(TextCursorRow(), 2);
    EXPECT_EQ(TextCursorColumn(), 5);
    // Printed cells ignore the viewport: the text screen is the whole image.
    SetViewport(100, 100, 110, 110);
    SetTextCursor(1, 1);
    PrintText("Z", false);
    EXPECT_TRUE(GlyphAt(0, 0, 'Z', kRed, kBlue));
}

TEST_F(RasterText, LongTextsWrapAndTextsThatDoNotFitStartANewRow) {
    MakeScreen(80, 96);  // 10 columns, 6 rows
    SetTextCursor(1, 1);
    PrintText("ABCDEFGHIJKL", false);
    EXPECT_EQ(RowText(1), "ABCDEFGHIJ");
    EXPECT_EQ(RowText(2), "KL        ");
    EXPECT_EQ(TextCursorRow(), 2);
    EXPECT_EQ(TextCursorColumn(), 3);
    // From column 8 only 3 columns are left: "wxyz" starts on the next row.
    SetTextCursor(1, 8);
    PrintText("wxyz", false);
    EXPECT_EQ(RowText(1), "ABCDEFGHIJ");
    EXPECT_EQ(RowText(2), "wxyz      ");
    // One that fits exactly stays, and the line end after it advances one row only.
    SetTextCursor(3, 7);
    PrintText("1234");
    EXPECT_EQ(RowText(3), "      1234");
    EXPECT_EQ(TextCursorRow(), 4);
    EXPECT_EQ(TextCursorColumn(), 1);
}

TEST_F(RasterText, PrintingPastTheScrollAreaScrollsAllRowsButTheLast) {
    MakeScreen(80, 64);  // rows 1-3 scroll, row 4 stays
    SetTextCursor(4, 1);
    PrintText("last", false);
    SetTextCursor(1, 1);
    PrintText("one");
    PrintText("two");
    EXPECT_EQ(TextCursorRow(), 3);
    PrintText("three");  // ends the line on row 3: the area scrolls
    EXPECT_EQ(RowText(1), "two       ");
    EXPECT_EQ(RowText(2), "three     ");
    EXPECT_EQ(RowText(3), "          ");
    EXPECT_EQ(RowText(4), "last      ");
    EXPECT_EQ(TextCursorRow(), 3);
    EXPECT_EQ(TextCursorColumn(), 1);
    // A line ended on the last row scrolls the area too and goes on above it.
    SetTextCursor(4, 6);
    PrintText("!");
    EXPECT_EQ(RowText(1), "three     ");
    EXPECT_EQ(RowText(4), "last !    ");
    EXPECT_EQ(TextCursorRow(), 3);
    // Wrapping at the end of row 3 scrolls as well.
    SetTextCursor(3, 10);
    PrintText("xy", false);  // does not fit: a new row first, which scrolls
    EXPECT_EQ(RowText(3), "xy        ");
    EXPECT_EQ(RowText(4), "last !    ");
}

TEST_F(RasterText, ScrolledRowsTakeTheBackgroundColour) {
    MakeScreen(80, 64);
    SetColor(kWhite, kBlue);
    SetTextCursor(3, 1);
    PrintText("x");
    for (int y = 32; y < 48; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(At(x, y), kBlue);
    EXPECT_TRUE(GlyphAt(0, 16, 'x', kWhite, kBlue));
}

TEST_F(RasterText, PrintZonesAre14ColumnsWide) {
    MakeScreen(1777, 1000);
    SetTextCursor(10, 30);
    PrintText("Earth Distance ", false);
    TabToNextZone();
    EXPECT_EQ(TextCursorRow(), 10);
    EXPECT_EQ(TextCursorColumn(), 57);
    // At least one blank, even at the start of a zone.
    SetTextCursor(5, 15);
    TabToNextZone();
    EXPECT_EQ(TextCursorColumn(), 29);
    // The zone at column 197 still counts; 211 lies in the last 12 columns.
    SetTextCursor(5, 190);
    TabToNextZone();
    EXPECT_EQ(TextCursorColumn(), 197);
    SetTextCursor(5, 198);
    TabToNextZone();
    EXPECT_EQ(TextCursorRow(), 6);
    EXPECT_EQ(TextCursorColumn(), 1);
}

TEST_F(RasterText, CursorBeyondTheImageIsReportedAndIgnored) {
    ScopedRecordingHost recording;
    MakeScreen(800, 450);
    SetTextCursor(3, 4);
    SetTextCursor(50, 10);  // the full-size menu's rows on a small image
    SetTextCursor(3, 101);
    SetTextCursor(0, 1);
    ASSERT_EQ(recording.host.failures.size(), 3u);
    EXPECT_NE(recording.host.failures[0].find("Error 5"), std::string::npos);
    EXPECT_EQ(TextCursorRow(), 3);
    EXPECT_EQ(TextCursorColumn(), 4);
    SetTextCursor(28, 100);  // the last cell is fine
    EXPECT_EQ(recording.host.failures.size(), 3u);
}

TEST_F(RasterText, DrawTextAtUsesScreenPixelsAndTheViewportOnlyClips) {
    SetColor(kRed, kGreen);
    SetViewport(20, 10, 100, 60);
    SetWorldWindow(0, 0, 1, 1);  // does not apply to texts
    DrawTextAt(30, 12, "Hi");
    EXPECT_TRUE(GlyphAt(30, 12, 'H', kRed, kGreen));
    EXPECT_TRUE(GlyphAt(38, 12, 'i', kRed, kGreen));
    // Clipped by the viewport: nothing outside it changes.
    MakeScreen(200, 120);
    SetColor(kRed, kGreen);
    SetViewport(20, 10, 100, 60);
    DrawTextAt(15, 50, "MMM");
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            const bool inside = x >= 20 && x <= 100 && y >= 10 && y <= 60;
            const bool cell = x >= 15 && x < 39 && y >= 50 && y < 66;
            if (!inside || !cell) {
                ASSERT_EQ(At(x, y), kBlack) << x << "," << y;
            } else {
                ASSERT_NE(At(x, y), kBlack) << x << "," << y;
            }
        }
}

TEST_F(RasterText, DrawTextAtCutsFractionsTowardZero) {
    SetColor(kRed, kGreen);
    DrawTextAt(40.9, 603.5 - 590, "X");  // the dialog's "X" at 603.5 starts on row 603
    EXPECT_TRUE(GlyphAt(40, 13, 'X', kRed, kGreen));
    // Left of the image each glyph pixel is cut toward zero on its own: at -0.5 the
    // first two pixel columns of the cell both land on column 0, the later winning.
    MakeScreen(200, 120);
    SetColor(kRed, kGreen);
    DrawTextAt(-0.5, 0, std::string(1, static_cast<char>(219)));  // full block
    for (int x = 0; x < 7; ++x) EXPECT_EQ(At(x, 0), kRed) << x;
    EXPECT_EQ(At(7, 0), kBlack);
    MakeScreen(200, 120);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DrawTextAt(nan, 5, "A");
    DrawTextAt(5, std::numeric_limits<double>::infinity(), "A");
    DrawTextAt(-1e30, 1e30, "A");
    EXPECT_EQ(Lit(), 0);
}

TEST_F(RasterText, LaterTextsReplaceTheCellsOfEarlierOnes) {
    SetColor(kWhite, kBlack);
    DrawTextAt(10, 10, "WWWW");
    SetColor(kRed, kBlue);
    DrawTextAt(18, 10, "  ");
    EXPECT_TRUE(GlyphAt(10, 10, 'W', kWhite, kBlack));
    for (int y = 10; y < 26; ++y)
        for (int x = 18; x < 34; ++x) ASSERT_EQ(At(x, y), kBlue);
    EXPECT_TRUE(GlyphAt(34, 10, 'W', kWhite, kBlack));
}

TEST(RasterFont, EveryCodeHasItsOwnGlyph) {
    auto blank = [](int c) {
        const uint8_t* rows = GlyphRows(static_cast<uint8_t>(c));
        for (int r = 0; r < 16; ++r)
            if (rows[r]) return false;
        return true;
    };
    std::set<std::string> seen;
    for (int c = 0; c < 256; ++c) {
        const bool shouldBeBlank = c == 0 || c == 32 || c == 255;
        EXPECT_EQ(blank(c), shouldBeBlank) << c;
        if (!shouldBeBlank) {
            const std::string glyph(reinterpret_cast<const char*>(GlyphRows(static_cast<uint8_t>(c))), 16);
            EXPECT_TRUE(seen.insert(glyph).second) << "code " << c << " repeats another glyph";
        }
    }
    for (int r = 0; r < 16; ++r) EXPECT_EQ(GlyphRows(219)[r], 0xFF) << r;  // full block
    // 'A' has its apex above its bar; '_' lies at the bottom; '|' (179) spans the cell.
    EXPECT_NE(GlyphRows('A')[3], 0);
    EXPECT_EQ(GlyphRows('_')[2], 0);
    EXPECT_EQ(GlyphRows(179)[0], GlyphRows(179)[15]);
    EXPECT_NE(GlyphRows(179)[0], 0);
    // 16 points right and 17 left: their flat sides carry the weight.
    auto centre = [](int c) {
        double sum = 0, count = 0;
        for (int r = 0; r < 16; ++r)
            for (int b = 0; b < 8; ++b)
                if (GlyphRows(static_cast<uint8_t>(c))[r] & (0x80 >> b)) sum += b, count += 1;
        return sum / count;
    };
    EXPECT_LT(centre(16), 3.5);
    EXPECT_GT(centre(17), 3.5);
}

}  // namespace
