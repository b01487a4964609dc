// Text in the 8x16 code-page-437 font: the text colours, the character-cell cursor
// with printing, wrapping and scrolling, print zones, and text at a pixel position.
//
// The cursor works like a classic text screen laid over the screen image: rows
// 1..TextRows() of 16 pixels, columns 1..TextColumns() of 8. Printed cells cover the
// whole image whatever the viewport. After a character lands in the last column the
// cursor waits beyond it (column TextColumns() + 1) and the next character wraps, so
// a text that fills its row exactly followed by a line end advances one row, not two.
// The last row lies outside the scrolling area: going to a new line from the
// next-to-last or the last row scrolls rows 1 to TextRows() - 1 up by one (the top
// row is lost, the freed row takes the background colour) and the cursor goes to
// column 1 of the next-to-last row; the last row keeps what was printed there.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

namespace kelvara_font {
extern const uint8_t kGlyphs[256][16];
}

using raster::g_screen;

namespace {

constexpr int kCellW = 8, kCellH = 16;

uint32_t g_foreground = 0xFFFFFFFFu;
uint32_t g_background = 0xFF000000u;
int g_row = 1, g_column = 1;

int Rows() { return g_screen.image ? g_screen.image->height / kCellH : 0; }
int Columns() { return g_screen.image ? g_screen.image->width / kCellW : 0; }

// One glyph into the character cell (row, column), 1-based, both inside the image.
void PutCell(int row, int column, uint8_t code) {
    raster::MarkScreenDrawn();
    raster::Image& image = *g_screen.image;
    const uint8_t* glyph = kelvara_font::kGlyphs[code];
    uint32_t* base = image.pixels.data() + static_cast<size_t>((row - 1) * kCellH) * image.width + (column - 1) * kCellW;
    for (int y = 0; y < kCellH; ++y) {
        uint32_t* p = base + static_cast<size_t>(y) * image.width;
        const unsigned bits = glyph[y];
        for (int x = 0; x < kCellW; ++x) p[x] = (bits & (0x80u >> x)) ? g_foreground : g_background;
    }
}

void ScrollTextArea() {
    raster::MarkScreenDrawn();
    raster::Image& image = *g_screen.image;
    const int areaRows = Rows() - 1;
    if (areaRows < 1) return;
    const size_t rowPixels = static_cast<size_t>(kCellH) * image.width;
    uint32_t* top = image.pixels.data();
    std::memmove(top, top + rowPixels, rowPixels * static_cast<size_t>(areaRows - 1) * sizeof(uint32_t));
    std::fill_n(top + rowPixels * static_cast<size_t>(areaRows - 1), rowPixels, g_background);
}

void NewLine() {
    const int rows = Rows();
    g_column = 1;
    if (g_row < rows - 1) {
        ++g_row;
        return;
    }
    ScrollTextArea();
    g_row = std::max(rows - 1, 1);
}

void PutChar(uint8_t code) {
    if (g_column > Columns()) NewLine();
    PutCell(g_row, g_column, code);
    ++g_column;
}

}  // namespace

namespace raster {

void ResetTextForScreen() {
    g_row = 1;
    g_column = 1;
}

}  // namespace raster

const uint8_t* GlyphRows(uint8_t c) { return kelvara_font::kGlyphs[c]; }

void SetColor(uint32_t foreground) { g_foreground = foreground; }

void SetColor(uint32_t foreground, uint32_t background) {
    g_foreground = foreground;
    g_background = background;
}

uint32_t ForegroundColour() { return g_foreground; }
uint32_t BackgroundColour() { return g_background; }

void SetTextCursor(int row, int column) {
    if (row < 1 || row > Rows() || column < 1 || column > Columns()) {
        ReportFailure(kIllegalFunctionCall, "SetTextCursor", "Illegal function call");
        return;
    }
    g_row = row;
    g_column = column;
}

int TextCursorRow() { return g_row; }
int TextCursorColumn() { return g_column; }
int TextRows() { return Rows(); }
int TextColumns() { return Columns(); }

void PrintText(const std::string& text, bool newline) {
    if (!g_screen.image || Rows() < 1 || Columns() < 1) return;
    // A text that does not fit the rest of its row starts on the next one.
    const int room = Columns() - g_column + 1;
    if (g_column > 1 && static_cast<int>(text.size()) > room) NewLine();
    for (char c : text) PutChar(static_cast<uint8_t>(c));
    if (newline) NewLine();
}

void TabToNextZone() {
    if (!g_screen.image || Rows() < 1 || Columns() < 1) return;
    const int columns = Columns();
    // Zones start every 14 columns; one starting within the last 12 columns of the
    // row does not count.
    auto zoneStart = [&](int column) { return (column - 1) % 14 == 0 && column <= columns - 12; };
    PutChar(' ');
    while (true) {
        if (g_column > columns) {
            NewLine();
            return;
        }
        if (zoneStart(g_column)) return;
        PutChar(' ');
    }
}

void DrawTextAt(double x, double y, const std::string& text) {
    if (!g_screen.image || text.empty()) return;
    raster::MarkScreenDrawn();
    const raster::Screen& s = g_screen;
    // The position is taken as 32-bit floats; every glyph pixel lands on the position
    // plus its offset in the string, cut toward zero, and only inside the viewport.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    auto target = [](float base, int offset, int lo, int hi) {
        const float p = base + static_cast<float>(offset);
        if (!(p > lo - 1.0f && p < hi + 1.0f)) return -1;  // NaN too
        const int t = static_cast<int>(p);
        return t >= lo && t <= hi ? t : -1;
    };
    int rows[kCellH];
    bool anyRow = false;
    for (int r = 0; r < kCellH; ++r) anyRow |= (rows[r] = target(fy, r, s.vy1, s.vy2)) >= 0;
    if (!anyRow) return;
    static std::vector<int> columns;
    columns.resize(text.size() * kCellW);
    bool anyColumn = false;
    for (size_t i = 0; i < columns.size(); ++i)
        anyColumn |= (columns[i] = target(fx, static_cast<int>(i), s.vx1, s.vx2)) >= 0;
    if (!anyColumn) return;
    raster::Image& image = *s.image;
    for (int r = 0; r < kCellH; ++r) {
        if (rows[r] < 0) continue;
        uint32_t* line = image.pixels.data() + static_cast<size_t>(rows[r]) * image.width;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned bits = kelvara_font::kGlyphs[static_cast<uint8_t>(text[i])][r];
            const int* cols = columns.data() + i * kCellW;
            for (int b = 0; b < kCellW; ++b)
                if (cols[b] >= 0) line[cols[b]] = (bits & (0x80u >> b)) ? g_foreground : g_background;
        }
    }
}
