// The display-less host: keys and mouse events from a script, a fixed clock, a
// frame budget, recorded tones and failure reports with scripted answers, and a
// synthetic desktop holding the last presented frame at the window's place.
// The program runs on the calling thread; the host unwinds it with HeadlessStop.
//
// How the script reaches the program (items are delivered strictly in order):
// - A key enters the key queue when the program polls an empty key queue; that
//   poll returns it. So keys arrive one at a time, each at a poll.
// - wait:N holds every later item back until N more frames have been presented,
//   counted from the moment the item before it was delivered (or from the start).
//   A program that keeps polling without presenting (a key-wait loop) would never
//   see those frames: after 1,000,000 polls in a row without a frame the wait ends.
// - click:X,Y (a press and a release event at X,Y) and move:X,Y (one event, button
//   up) enter the mouse queue when the program polls an empty key queue; that poll
//   returns no key. Mouse events are only ever taken from the queue, never fed by
//   NextMouseEvent itself, so a mouse-reading loop sees the event in the same pass
//   as the poll that brought it.
// - While events of a mouse item wait, a key poll returns no key and holds later
//   items back as long as the program has read a mouse event since its previous
//   key poll. A key poll with no mouse read since the previous one means the
//   program does not look at the mouse (any more) there: the unread events are
//   dropped and the script goes on.
// - When the script is used up, the next poll of an empty key queue ends the run
//   (HeadlessStop{false}); so does the maxFrames-th presented frame.
// - EndProgram, a closed window or a No to a failure report end it with
//   HeadlessStop{true}.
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
    static constexpr size_t kKeyQueueLimit = 15;
    static constexpr long kSpinPolls = 1000000;

    HeadlessHost();
    // Appends script words; throws std::invalid_argument on an unknown word.
    void AddScript(const std::vector<std::string>& words);
    void AddItem(const ScriptItem& item);
    // A key typed at once, straight into the key queue (as a user typing while
    // the program is busy); false when the queue already holds 15 and it is dropped.
    bool PushKey(const std::string& key);
    size_t KeysWaiting() const { return keys_.size(); }
    size_t ScriptLeft() const { return script_.size(); }

    // Settings.
    long maxFrames = -1;             // stop after this many presented frames (-1: no limit)
    int year = 2026, month = 12, day = 15, hour = 7, minute = 30, second = 5;  // fixed clock
    int desktopWidth = 1920, desktopHeight = 1080;
    std::deque<bool> failureAnswers; // answers to failure reports; Yes when empty
    std::function<void()> onFrame;   // called after every presented frame

    // Records.
    long framesPresented = 0;
    int tones = 0;
    std::vector<std::string> failures;  // text of every failure report shown
    Frame lastFrame;                     // the last presented frame
    std::string title;
    bool iconSet = false;
    bool fullScreen = false;
    int windowX = 0, windowY = 0;
    int windowWidth = 0, windowHeight = 0;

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
    bool mouseRead_ = false;           // a mouse event was read since the last key poll
    bool waitRunning_ = false;         // the wait at the front of the script has started
    long waitUntilFrame_ = 0;
    long pollsSinceFrame_ = 0;
    const uint32_t* live_ = nullptr;
    int liveW_ = 0, liveH_ = 0;
    void Advance();
};

// FNV-1a (64-bit) over a frame's pixels, each pixel's four bytes least significant
// first, as 16 lower-case hex digits.
std::string FrameHash(const Frame& frame);
