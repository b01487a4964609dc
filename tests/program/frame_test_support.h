// Helpers of the frame-loop tests: scene starts and frame runs on a headless host
// with a full-size screen image, and text probes of the screen image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/program.h"
#include "core/core_test_support.h"
#include "platform/headless_host.h"
#include "platform/platform.h"

namespace frame_test {

using test_support::Ctrl;
using test_support::Extended;
using namespace test_support::scenes;

// Runs the program code until the headless host stops it; true when the program
// itself ended (EndProgram).
inline bool RunUntilStop(const std::function<void()>& code) {
    try {
        code();
    } catch (const HeadlessStop& stop) {
        return stop.ended;
    }
    return false;
}

class FrameFixture : public core_test::CoreFixture {
public:
    void SetUp() override {
        core_test::CoreFixture::SetUp();
        SetRandomState(327680);  // the first scene after start-up starts here
    }
    void TearDown() override {
        SetHost(&host);
        EXPECT_TRUE(host.failures.empty()) << host.failures.front();
    }

    // The set-up of a scene chosen from the menu, up to the frame loop.
    void StartScene(const std::string& scene) {
        ParticleDensity = 66;
        EarthBreakupDone = "No";
        SceneName = scene;
        CommonSceneSetUp();
        ParticleFieldSetUp();
    }
    // Runs the frame loop until n more frames have been presented (the last one
    // stops inside its presentation) or the script runs out.
    bool RunFrames(long n) {
        host.AddScript({"wait:" + std::to_string(n + 1)});  // no key meanwhile
        host.maxFrames = host.framesPresented + n;
        return RunUntilStop([] { FrameLoop(); });
    }

    // The screen image's pixel at (x, y).
    static uint32_t Screen(int x, int y) {
        const int32_t image = ScreenImage();
        return ImagePixels(image)[static_cast<size_t>(y) * ImageWidth(image) + x] | 0xFF000000u;
    }
    // The pixel where the world point (x, y) is drawn in the current world window.
    static uint32_t ScreenAtWorld(double x, double y) {
        double px = 0, py = 0;
        if (!WorldToPixel(x, y, px, py)) return 0;
        const int32_t image = ScreenImage();
        if (px < 0 || py < 0 || px >= ImageWidth(image) || py >= ImageHeight(image)) return 0;
        return Screen(static_cast<int>(px), static_cast<int>(py));
    }
    // The screen pixel of a world point in the view in force.
    static bool ScreenPixelOf(double x, double y, int& px, int& py) {
        double fx, fy;
        if (!WorldToPixel(x, y, fx, fy)) return false;
        const ViewState view = CurrentView();
        px = view.vx1 + static_cast<int>(fx);
        py = view.vy1 + static_cast<int>(fy);
        return true;
    }
    // Whether the colour shows within `reach` pixels of a world point.
    static bool ColourNear(double x, double y, uint32_t colour, int reach = 1) {
        int px, py;
        if (!ScreenPixelOf(x, y, px, py)) return false;
        const int32_t image = ScreenImage();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int sx = px + dx, sy = py + dy;
                if (sx >= 0 && sy >= 0 && sx < ImageWidth(image) && sy < ImageHeight(image) &&
                    Screen(sx, sy) == colour)
                    return true;
            }
        return false;
    }

    // True when the cells at pixel (x, y) show exactly `text` in these colours:
    // drawing it again changes nothing.
    static bool TextShown(int x, int y, const std::string& text, uint32_t fg, uint32_t bg) {
        const int32_t image = ScreenImage();
        uint32_t* pixels = ImagePixels(image);
        const int width = ImageWidth(image);
        const int x2 = std::min(width - 1, x + 8 * static_cast<int>(text.size()) - 1);
        std::vector<uint32_t> before;
        for (int yy = y; yy < y + 16; ++yy)
            for (int xx = x; xx <= x2; ++xx) before.push_back(pixels[static_cast<size_t>(yy) * width + xx]);
        const uint32_t oldFg = ForegroundColour(), oldBg = BackgroundColour();
        const ViewState view = CurrentView();
        SetViewport(0, 0, width - 1, ImageHeight(image) - 1);
        SetColor(fg, bg);
        DrawTextAt(x, y, text);
        SetColor(oldFg, oldBg);
        bool same = true;
        size_t k = 0;
        for (int yy = y; yy < y + 16; ++yy)
            for (int xx = x; xx <= x2; ++xx, ++k) {
                uint32_t& p = pixels[static_cast<size_t>(yy) * width + xx];
                if (p != before[k]) same = false;
                p = before[k];
            }
        SetViewport(view.vx1, view.vy1, view.vx2, view.vy2);
        if (view.hasWorld) SetWorldWindow(view.wx1, view.wy1, view.wx2, view.wy2, view.yUp);
        return same;
    }
};

}  // namespace frame_test
