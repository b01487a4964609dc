// Helpers shared by the tests of every folder: the scene names, key and script
// words, folders and files for one test, probes of frames and the screen image,
// runs of the whole program on a headless host, and the start-up state on a
// headless host with a full-size screen image.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "program/program.h"
#include "platform/headless_host.h"
#include "platform/platform.h"

namespace test_support {

// ---------------------------------------------------------------- scene names

// Their own namespace, so that each folder's helpers can offer them all at once.
namespace scenes {

inline const char* const kF1 =
    "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s";
inline const char* const kF2 = "From Above at 45 degrees - Relative Speed 40 km/s";
inline const char* const kF3 = "Overtaking Earth from behind at 10 km/s";
inline const char* const kF4 = "Crossing from Sun 100km comet - Relative Speed 40 km/s";
inline const char* const kF5 = "Head On Impact as if Halley's comet hit - Relative Speed 70 km/s";
inline const char* const kStImpact = "SwiftTuttle Impact at Start";
inline const char* const kStOrbit = "SwiftTuttle Orbit, outgassing along the orbit";
inline const char* const kEncke = "Encke";
inline const char* const kJupiterYear = "Impact Jupiter then Earth a year later";
inline const char* const kJupiterTwice = "Impact Jupiter then Earth twice at 1.5 and 1.6 years later";
inline const char* const kJupiterNearMiss =
    "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later";
inline const char* const kJupiter10 = "Impact Jupiter then Earth 10.2 years later";
inline const char* const kEarthNotJupiter = "Impact Earth not Jupiter";

}  // namespace scenes
using namespace scenes;

// ---------------------------------------------------------------- keys and scripts

// Extended keys as PollKey returns them.
inline std::string Extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline std::string Ctrl(char letter) { return std::string(1, static_cast<char>(letter - 'a' + 1)); }

// Script words of several parts, one after another.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// ---------------------------------------------------------------- folders and files

// A fresh folder that is the current folder for the object's lifetime.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-core-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = buffer.data();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// An empty folder for the running test alone, named after the prefix, the process
// and the test; it does not become the current folder, and the caller removes it.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The names of the entries of a folder.
inline std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// ---------------------------------------------------------------- world window

// The shared world-window variables WorldX1..WorldY2; the drawing's mapping is
// left as it is.
inline void SetWorldVariables(float x1, float y1, float x2, float y2) {
    WorldX1 = x1;
    WorldY1 = y1;
    WorldX2 = x2;
    WorldY2 = y2;
}

// ---------------------------------------------------------------- frames and pixels

inline uint32_t Rgb(int r, int g, int b) { return MakeColor(r, g, b); }

inline uint32_t PixelAt(const Frame& frame, int x, int y) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return 0;
    return frame.pixels[static_cast<size_t>(y) * frame.width + x] | 0xFF000000u;
}

// Every colour in the pixel rectangle (x1, y1)-(x2, y2), both included.
inline std::set<uint32_t> ColoursIn(const Frame& frame, int x1, int y1, int x2, int y2) {
    std::set<uint32_t> colours;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) colours.insert(PixelAt(frame, x, y));
    return colours;
}

// The colours of text cells columns c1..c2 of one row (1-based, 8 x 16 cells).
inline std::set<uint32_t> CellColours(const Frame& frame, int row, int c1, int c2) {
    return ColoursIn(frame, (c1 - 1) * 8, (row - 1) * 16, c2 * 8 - 1, row * 16 - 1);
}

// True when the 8 x 16 glyphs of text, the first with its top-left pixel at (x, y),
// show exactly: glyph pixels in fg and the others in bg. Where the text runs past
// the frame's right edge, the columns beyond it are skipped when clipRight is
// true and count as differences when it is false. where reports the first
// difference.
inline bool TextAtPixel(const Frame& frame, int x, int y, const std::string& text, uint32_t fg, uint32_t bg,
                        bool clipRight, std::string* where = nullptr) {
    for (size_t n = 0; n < text.size(); ++n) {
        const uint8_t* glyph = GlyphRows(static_cast<uint8_t>(text[n]));
        const int x0 = x + 8 * static_cast<int>(n);
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                if (clipRight && x0 + gx >= frame.width) continue;
                const uint32_t want = (glyph[gy] >> (7 - gx)) & 1 ? fg : bg;
                if (PixelAt(frame, x0 + gx, y + gy) != (want | 0xFF000000u)) {
                    if (where)
                        *where = "character " + std::to_string(n) + " ('" + std::string(1, text[n]) + "') at pixel " +
                                 std::to_string(x0 + gx) + "," + std::to_string(y + gy);
                    return false;
                }
            }
    }
    return true;
}

// True when the cells from (row, column) on show text exactly, glyph pixels in fg
// and the others in bg; where reports the first difference.
inline bool CellsShowText(const Frame& frame, int row, int column, const std::string& text, uint32_t fg,
                          uint32_t bg, std::string* where = nullptr) {
    return TextAtPixel(frame, (column - 1) * 8, (row - 1) * 16, text, fg, bg, false, where);
}

// The current screen image as a frame.
inline Frame ScreenFrame() {
    Frame frame;
    int32_t screen = ScreenImage();
    frame.width = ImageWidth(screen);
    frame.height = ImageHeight(screen);
    const uint32_t* pixels = ImagePixels(screen);
    frame.pixels.assign(pixels, pixels + static_cast<size_t>(frame.width) * frame.height);
    return frame;
}

// ---------------------------------------------------------------- random numbers

// The 24-bit generator, kept apart from the program's, to count and predict draws.
struct Lcg {
    uint32_t state;
    explicit Lcg(uint32_t s) : state(s) {}
    float Next() {
        state = (state * 16598013u + 12820163u) & 0xFFFFFFu;
        return static_cast<float>(state) / 16777216.0f;
    }
};

// ---------------------------------------------------------------- program runs

// Runs the whole program from start-up on the host through the script, with a
// frame budget (-1: none); true when the program ended itself.
inline bool RunProgram(HeadlessHost& host, const std::vector<std::string>& script, long maxFrames = -1) {
    host.AddScript(script);
    host.maxFrames = maxFrames;
    return RunHeadless(host);
}

// A run of the whole program from start-up on a fresh host with the given script.
struct ProgramRun {
    HeadlessHost host;
    bool ended = false;
    explicit ProgramRun(const std::vector<std::string>& script, long maxFrames = -1) {
        ended = RunProgram(host, script, maxFrames);
    }
};

// ---------------------------------------------------------------- direct calls

// The start-up state on the host with a full-size screen image (1777 x 1000) and
// the whole image as viewport, so that the program's procedures can be called
// directly; every program-global value is fresh first.
inline void StartOnFullScreen(HeadlessHost& host) {
    SetHost(&host);
    ResetProgramState();
    ApplyStartupValues();
    SetScreenImage(CreateImage(1777, 1000));
    SetViewport(0, 0, 1776, 999);
}

// The same as a fixture, with white on black as the colours. The host dies with
// the test, so no later test finds it still set.
class HeadlessScreenTest : public ::testing::Test {
protected:
    HeadlessHost host;

    void SetUp() override {
        StartOnFullScreen(host);
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    }
    ~HeadlessScreenTest() override { SetHost(nullptr); }
};

}  // namespace test_support
