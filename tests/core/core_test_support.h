// Helpers of the core's tests: a temporary working folder, a headless host with a
// full-size screen image for direct calls, and colour probes of presented frames.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/core.h"
#include "platform/headless_host.h"
#include "platform/platform.h"

namespace core_test {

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

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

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

// True when the cells from (row, column) on show text exactly, glyph pixels in fg
// and the others in bg; where reports the first difference.
inline bool CellsShowText(const Frame& frame, int row, int column, const std::string& text, uint32_t fg,
                          uint32_t bg, std::string* where = nullptr) {
    for (size_t n = 0; n < text.size(); ++n) {
        const uint8_t* glyph = GlyphRows(static_cast<uint8_t>(text[n]));
        int x0 = (column - 1 + static_cast<int>(n)) * 8, y0 = (row - 1) * 16;
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                uint32_t want = (glyph[gy] >> (7 - gx)) & 1 ? fg : bg;
                if (PixelAt(frame, x0 + gx, y0 + gy) != (want | 0xFF000000u)) {
                    if (where)
                        *where = "character " + std::to_string(n) + " ('" + std::string(1, text[n]) + "') at pixel " +
                                 std::to_string(x0 + gx) + "," + std::to_string(y0 + gy);
                    return false;
                }
            }
    }
    return true;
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

// The start-up state on a headless host with a full-size screen image, so that
// the core's procedures can be called directly.
class CoreFixture : public ::testing::Test {
protected:
    HeadlessHost host;

    void SetUp() override {
        SetHost(&host);
        RestoreStartupState();
        SetScreenImage(CreateImage(1777, 1000));
        SetViewport(0, 0, 1776, 999);
        SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    }
    void TearDown() override { SetHost(nullptr); }  // the host dies with the test
};

}  // namespace core_test
