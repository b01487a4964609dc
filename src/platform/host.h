// The host behind the platform layer: a real window (glut_host) or a scripted,
// display-less one (headless_host). The program thread talks only to this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB, top row first
};

struct MouseEvent {
    int x = 0;
    int y = 0;
    bool button = false;
};

class Host {
public:
    virtual ~Host() = default;
    // Shows the finished screen image; must not wait for the display.
    virtual void PresentFrame(const uint32_t* pixels, int width, int height) = 0;
    // The screen image changed size (the window follows).
    virtual void ScreenResized(int width, int height) = 0;
    // Before the first PresentFrame the window shows the live screen image by itself.
    virtual void SetLiveImage(const uint32_t* pixels, int width, int height) = 0;
    // One key: "", one byte, or 0 and a scan code.
    virtual std::string PollKey() = 0;
    virtual bool NextMouseEvent(MouseEvent& event) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon() = 0;
    virtual void PlaceWindow(int x, int y) = 0;
    virtual void SetFullScreen(bool on) = 0;
    // Copies the desktop rectangle (inclusive, already clamped) into frame.
    virtual void DesktopSize(int& width, int& height) = 0;
    virtual void CaptureDesktop(int x1, int y1, int x2, int y2, Frame& frame) = 0;
    // Local time, broken down.
    virtual void LocalTime(int& year, int& month, int& day, int& hour, int& minute, int& second) = 0;
    virtual void PlayTone() = 0;
    // true: continue (Yes); false: end (No).
    virtual bool AskFailure(const std::string& text) = 0;
    // The program has ended (EndProgram after its key, or the window closed).
    [[noreturn]] virtual void Exit() = 0;
};

// The host in use; set once before the program starts.
Host& CurrentHost();
void SetHost(Host* host);
bool HasHost();
