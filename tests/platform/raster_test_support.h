// Helpers for the raster, text and number tests: a screen image of a chosen size
// and a stand-in host that records failure reports and screen changes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"

namespace raster_test {

// Answers every failure report with Yes and remembers its text.
class RecordingHost : public Host {
public:
    std::vector<std::string> failures;
    int resized = 0, resizedW = 0, resizedH = 0;
    const uint32_t* live = nullptr;

    void PresentFrame(const uint32_t*, int, int) override {}
    void ScreenResized(int w, int h) override {
        ++resized;
        resizedW = w;
        resizedH = h;
    }
    void SetLiveImage(const uint32_t* pixels, int, int) override { live = pixels; }
    std::string PollKey() override { return "x"; }
    bool NextMouseEvent(MouseEvent&) override { return false; }
    void SetTitle(const std::string&) override {}
    void SetIcon() override {}
    void PlaceWindow(int, int) override {}
    void SetFullScreen(bool) override {}
    void DesktopSize(int& w, int& h) override { w = h = 0; }
    void CaptureDesktop(int, int, int, int, Frame&) override {}
    void LocalTime(int& y, int& mo, int& d, int& h, int& mi, int& s) override { y = mo = d = h = mi = s = 0; }
    void PlayTone() override {}
    bool AskFailure(const std::string& text) override {
        failures.push_back(text);
        return true;
    }
    [[noreturn]] void Exit() override { throw std::runtime_error("program ended"); }
};

// Puts a RecordingHost in place for one scope, then the previous host back.
class ScopedRecordingHost {
public:
    ScopedRecordingHost() : previous_(HasHost() ? &CurrentHost() : nullptr) { SetHost(&host); }
    ~ScopedRecordingHost() { SetHost(previous_); }
    RecordingHost host;

private:
    Host* previous_;
};

// A fresh all-black screen image, white on black text, the whole image as viewport.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlack = 0xFF000000u;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    static constexpr uint32_t kBlue = 0xFF0000FFu;

    void MakeScreen(int w, int h) {
        const int32_t old = ScreenImage();
        image_ = CreateImage(w, h);
        SetScreenImage(image_);
        if (old != 0) ReleaseImage(old);
        SetColor(kWhite, kBlack);
        ClearViewport();
    }
    void SetUp() override { MakeScreen(200, 120); }

    int W() const { return ImageWidth(image_); }
    int H() const { return ImageHeight(image_); }
    uint32_t At(int x, int y) const { return ImagePixels(image_)[static_cast<size_t>(y) * W() + x]; }
    // Pixels that are not black.
    int Lit() const {
        int n = 0;
        for (int y = 0; y < H(); ++y)
            for (int x = 0; x < W(); ++x) n += At(x, y) != kBlack;
        return n;
    }
    std::vector<uint32_t> Pixels() const {
        const uint32_t* p = ImagePixels(image_);
        return std::vector<uint32_t>(p, p + static_cast<size_t>(W()) * H());
    }

    int32_t image_ = 0;
};

}  // namespace raster_test
