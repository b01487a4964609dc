// The platform layer as the program sees it: one screen image drawn in software,
// its viewport and world window, text in an 8x16 font, keys, mouse, files, clock,
// tone, random numbers and the failure report. Everything here runs on the program
// thread; the host (host.h) decides where frames, keys and the clock come from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------- images
// Images are numbered handles; handle 0 is never used.
int32_t CreateImage(int width, int height);
void SetScreenImage(int32_t image);      // also resizes the window
int32_t ScreenImage();                   // handle of the current screen image
void ReleaseImage(int32_t image);
int ImageWidth(int32_t image);
int ImageHeight(int32_t image);
// Direct pixel access (0xFFRRGGBB, row-major, top row first); null for a bad handle.
uint32_t* ImagePixels(int32_t image);

uint32_t MakeColor(double red, double green, double blue);

// ---------------------------------------------------------------- viewport / world
// Inclusive pixel clip rectangle of the screen image; its top-left corner becomes
// the origin of pixel coordinates and of the world mapping. A rectangle reaching
// outside the image is clipped to it; one wholly outside it (or with a corner that
// is not a number) is refused with failure 5 and the viewport stays. Corners may
// come in either order; fractions round halves to even.
void SetViewport(double x1, double y1, double x2, double y2);
// The same, then the new viewport filled with fill and framed one pixel outside it
// with border (as far as the image reaches).
void SetViewport(double x1, double y1, double x2, double y2, uint32_t fill, uint32_t border);
// Maps a world rectangle onto the viewport. yUp: y grows upward (the scenes);
// false: y grows downward (the dialogs). World x1 maps to the viewport's first
// column and x2 to its last (y likewise); corners may come in either order. A window
// without width or height is refused with failure 5 and the old one stays.
void SetWorldWindow(double x1, double y1, double x2, double y2, bool yUp = true);
// Back to plain viewport pixel coordinates.
void ResetWorldWindow();

struct ViewState {
    int vx1, vy1, vx2, vy2;
    bool hasWorld;
    double wx1, wy1, wx2, wy2;
    bool yUp;
};
ViewState CurrentView();

// World point to viewport-relative pixel, halves to even; false when it cannot be
// represented (NaN, infinite, far beyond the image).
bool WorldToPixel(double x, double y, double& px, double& py);

// ---------------------------------------------------------------- drawing
enum class LineKind { Line, Box, FilledBox };
void SetPixel(double x, double y, uint32_t colour);
void DrawLine(double x1, double y1, double x2, double y2, uint32_t colour,
              LineKind kind = LineKind::Line, uint16_t pattern = 0xFFFF);
// Solid lines from (x, y) to each of the `count` ends (x, y pairs in `ends`), in
// order: the pixels of as many DrawLine calls, the start mapped once.
void DrawLinesFrom(double x, double y, const double* ends, int count, uint32_t colour);
// Angles in radians (an arc from start to end, counter-clockwise with y up on the
// screen); aspect is the y radius in pixels as a fraction of the x radius in pixels.
// The radius is in world x units; a negative radius draws its size; below half a
// pixel only the centre pixel is set. NaN start/end: full circle (one NaN: 0 or
// 2π in its place); NaN aspect: a round circle.
inline constexpr double kNoValue = __builtin_nan("");
void DrawCircle(double x, double y, double radius, uint32_t colour,
                double start = kNoValue, double end = kNoValue, double aspect = kNoValue);
// A full, round circle of one radius made ready for many centres: DrawCircle with a
// stamp sets exactly the pixels of DrawCircle(x, y, radius, colour), at the cost of a
// few stores per circle. A stamp belongs to the screen image, viewport and world
// window in place when it was made; once any of them is set again, drawing with it
// is plain DrawCircle with its radius (the same pixels, only slower).
struct CircleStamp {
    struct Offset {
        int dx, dy;
    };
    double radius = 0;             // as given, in world x units
    uint64_t view = 0;             // the view it was made for; 0: none (too large)
    int width = 0;                 // the screen image's width then
    int reach = 0;                 // the largest offset along either axis
    std::vector<Offset> offsets;   // the outline's pixels from the centre, each once
    std::vector<ptrdiff_t> steps;  // the same as steps through the screen image's pixels
};
CircleStamp MakeCircleStamp(double radius);
void DrawCircle(double x, double y, const CircleStamp& stamp, uint32_t colour);
// Full, round circles about one centre: exactly the pixels of DrawCircle(x, y,
// radii[k], colours[k]) for k = 0 .. count - 1 in that order, far faster when the
// radii grow (a shaded disc of many rings).
void DrawConcentricCircles(double x, double y, const double* radii, const uint32_t* colours, int count);
void FloodFill(double x, double y, uint32_t fill, uint32_t border);
void ClearViewport();  // fills the viewport with the background colour of SetColor
// 0 outside the viewport: no drawn colour is 0, all are opaque.
uint32_t ReadPixel(double x, double y);

// ---------------------------------------------------------------- text
void SetColor(uint32_t foreground);
void SetColor(uint32_t foreground, uint32_t background);
uint32_t ForegroundColour();
uint32_t BackgroundColour();
// 1-based character cells; a cell beyond the image is failure 5 and the cursor stays.
void SetTextCursor(int row, int column);
int TextCursorRow();
int TextCursorColumn();  // TextColumns() + 1 after the last column was printed:
                         // the next character wraps
int TextRows();     // rows of the current screen image (62 on the full-size image)
int TextColumns();  // columns (222 on the full-size image)
// Prints at the cursor, wrapping at the right edge; newline ends the line.
// Past the last row, every row but the last scrolls up.
void PrintText(const std::string& text, bool newline = true);
void TabToNextZone();
// Pixel position of the first cell's top-left corner on the screen image; the
// viewport only clips. Fractions go toward zero.
void DrawTextAt(double x, double y, const std::string& text);
// The 16 rows of glyph c; bit 7 is the leftmost pixel.
const uint8_t* GlyphRows(uint8_t c);

// ---------------------------------------------------------------- numbers to text
std::string FloatToText(float value);
std::string DoubleToText(double value);
std::string Int32ToText(int32_t value);
std::string Int16ToText(int16_t value);
// Round to the nearest integer, halves to even; out of range (or NaN): failure 6
// "Overflow" and 0.
int32_t RoundToInt32(double value);
int16_t RoundToInt16(double value);

// ---------------------------------------------------------------- strings and maths
int FirstCharCode(const std::string& text);
int CharCodeAt(const std::string& text, int position);
std::string TrimLeadingSpaces(const std::string& text);
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimSpaces(const std::string& text);  // both ends
// Up to length bytes from the 1-based position start (to the end without length).
std::string Substring(const std::string& text, int start, int length);
std::string Substring(const std::string& text, int start);
double ParseNumber(const std::string& text);
double SquareRoot(double value);
double Power(double base, double exponent);
double Sine(double value);
double Cosine(double value);
double Floor(double value);

// ---------------------------------------------------------------- presentation
void PresentFrame();
void SetWindowTitle(const std::string& title);
void SetWindowIcon();
void PlaceWindow(int x, int y);
void SetFullScreenMode(bool on);

// ---------------------------------------------------------------- keyboard and mouse
// "" when no key waits; one byte; or two bytes: 0 and a PC scan code.
std::string PollKey();
bool NextMouseEvent();  // true (the Parts' -1) when an event was taken
int MouseEventX();
int MouseEventY();
bool MouseEventButton();

// ---------------------------------------------------------------- desktop capture
// Both corners included, clamped to the desktop; a new image handle.
int32_t CaptureDesktop(int x1, int y1, int x2, int y2);

// ---------------------------------------------------------------- files
bool FileExists(const std::string& path);
// Whole text lines, ended by CR, LF, CR LF or LF CR. false if it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// Writes the whole file; folders are never created. false on failure. The bytes
// are written to an unnamed file in the target's folder and put in place only when
// whole: a kill or a failure leaves the old file whole and nothing beside it.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// ---------------------------------------------------------------- clock and tone
std::string TimeText();  // HH:MM:SS
std::string DateText();  // MM-DD-YYYY
// Both read from one clock reading, so they never straddle midnight.
void ClockTexts(std::string& date, std::string& time);
void PlayShortTone();

// ---------------------------------------------------------------- random numbers
// Any argument but 0 draws the next value; 0 gives the last value drawn again
// without a step, also right after SeedRandom (which draws nothing).
float RandomNumber(double argument = 1);
// The next `count` values in order: the same as `count` calls of RandomNumber().
void RandomNumbers(float* values, int count);
void SeedRandom(double seed);
uint32_t RandomState();
// Also makes the state's own value the last value drawn, as at start-up.
void SetRandomState(uint32_t state);

// ---------------------------------------------------------------- the layer's own values
// Back to what a new process starts with: the generator's first state, white on
// black text at the top left, no mouse event, no disc kept for reuse. The host,
// the images and the tests' cache switches stay.
void ResetPlatformState();

// ---------------------------------------------------------------- failure and end
// The failure numbers the box shows.
enum FailureNumber : int {
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};
// Shows the Yes/No box; returns when the user answers Yes (No ends the program).
void ReportFailure(int number, const std::string& place, const std::string& description);
[[noreturn]] void EndProgram();
