// The display-less host: keys and mouse events from a script, a fixed clock, a
// frame budget, recorded tones and failure reports with scripted answers, and a
// synthetic desktop holding the last presented frame at the window's place.
// The program runs on the calling thread; the host unwinds it with HeadlessStop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

// Thrown through the program to end a headless run.
struct HeadlessStop {
    bool ended;  // true: the program itself ended (EndProgram); false: script or budget ran out
};

struct ScriptItem {
    enum Kind { Key, Wait, Click, Move } kind = Key;
    std::string key;  // Key: the bytes PollKey returns
    int frames = 0;   // Wait
    int x = 0, y = 0; // Click, Move
};

// Parses one script word ("esc", "F1", "ctrl+s", "wait:3", "click:400,300", "x" ...);
// false for an unknown word.
bool ParseScriptWord(const std::string& word, ScriptItem& item);

class HeadlessHost : public Host {
public:
    HeadlessHost();
    // Appends script words; throws std::invalid_argument on an unknown word.
    void AddScript(const std::vector<std::string>& words);
    void AddItem(const ScriptItem& item);

    // Settings.
    long maxFrames = -1;             // stop after this many presented frames (-1: no limit)
    int year = 2026, month = 12, day = 15, hour = 7, minute = 30, second = 5;  // fixed clock
    std::deque<bool> failureAnswers; // answers to failure reports; Yes when empty
    std::function<void()> onFrame;   // called after every presented frame

    // Records.
    long framesPresented = 0;
    int tones = 0;
    std::vector<std::string> failures;  // text of every failure report shown
    Frame lastFrame;                     // the last presented frame
    std::string title;
    bool fullScreen = false;
    int windowX = 0, windowY = 0;

    // Host.
    void PresentFrame(const uint32_t* pixels, int width, int height) override;
    void ScreenResized(int width, int height) override;
    void SetLiveImage(const uint32_t* pixels, int width, int height) override;
    std::string PollKey() override;
    bool NextMouseEvent(MouseEvent& event) override;
    void SetTitle(const std::string& text) override;
    void SetIcon() override;
    void PlaceWindow(int x, int y) override;
    void SetFullScreen(bool on) override;
    void DesktopSize(int& width, int& height) override;
    void CaptureDesktop(int x1, int y1, int x2, int y2, Frame& frame) override;
    void LocalTime(int& y, int& mo, int& d, int& h, int& mi, int& s) override;
    void PlayTone() override;
    bool AskFailure(const std::string& text) override;
    [[noreturn]] void Exit() override;

private:
    std::deque<ScriptItem> script_;
    std::deque<std::string> keys_;     // keys already in the queue (at most 15)
    std::deque<MouseEvent> mouse_;
    long holdUntilFrame_ = 0;
    const uint32_t* live_ = nullptr;
    int liveW_ = 0, liveH_ = 0;
    void Feed();
};

// Runs the whole program (ProgramMain) on this host from a fresh start-up state;
// returns true when the program itself ended, false when the script or the frame
// budget ran out.
bool RunHeadless(HeadlessHost& host);

// FNV-1a hash of a frame's pixels, as hex text.
std::string FrameHash(const Frame& frame);
