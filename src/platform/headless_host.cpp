/*
 * Runs the program without a window by feeding it a script and recording what it does. Script
 * words become items (keys, waits counted in presented frames, clicks, moves). PollKey turns the
 * front item into input only when the program asks and its queues are empty, and Advance drops
 * waits once enough frames have been presented. PresentFrame copies and counts each frame and
 * throws HeadlessStop once maxFrames is reached, as PollKey does when the script runs out. Desktop
 * size, time and failure answers come from fields set beforehand, and desktop capture is cut from
 * the last frame at the window's position.
 */
#include "platform/headless_host.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The zero byte followed by the scan code is the two-character form that extended keys take in the
// key queue; Extended(72) is "\0" then char 72.
std::string Extended(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// A whole non-negative or negative decimal number; false for anything else.
bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i >= text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Capping at 1000000000 keeps the value inside int even after negation; "-" alone already
        // failed above.
        if (v > 1000000000) return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// Splits at the first comma, so "10,-3" gives 10 and -3, while "1,2,3" fails because "2,3" is not
// a number.
bool ParsePoint(const std::string& text, int& x, int& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseInt(text.substr(0, comma), x) && ParseInt(text.substr(comma + 1), y);
}

struct NamedKey {
    const char* name;
    std::string key;
};

const std::vector<NamedKey>& NamedKeys() {
    // Built once, on the first call.
    static const std::vector<NamedKey> keys = [] {
        std::vector<NamedKey> k = {
            {"space", " "},          {"esc", "\x1b"},          {"enter", "\r"},
            {"tab", "\t"},           {"bksp", "\b"},           {"up", Extended(72)},
            {"down", Extended(80)},  {"left", Extended(75)},   {"right", Extended(77)},
            {"home", Extended(71)},  {"end", Extended(79)},    {"pgup", Extended(73)},
            {"pgdn", Extended(81)},  {"ins", Extended(82)},    {"del", Extended(83)},
            {"F11", Extended(133)},  {"F12", Extended(134)},
        };
        static const char* fNames[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
        // F1 to F10 become scan codes 59 to 68.
        for (int i = 0; i < 10; ++i) k.push_back({fNames[i], Extended(59 + i)});
        return k;
    }();
    return keys;
}

}  // namespace

bool ParseScriptWord(const std::string& word, ScriptItem& item) {
    // Resetting the item keeps fields from an earlier parse out of this one.
    item = ScriptItem{};
    // A single character is always taken literally, so "1" is the key 1 and never a number.
    if (word.size() == 1) {
        item.kind = ScriptItem::Key;
        item.key = word;
        return true;
    }
    for (const NamedKey& k : NamedKeys()) {
        if (word == k.name) {
            item.kind = ScriptItem::Key;
            item.key = k.key;
            return true;
        }
    }
    if (word.size() == 6 && word.compare(0, 5, "ctrl+") == 0 && word[5] >= 'a' && word[5] <= 'z') {
        item.kind = ScriptItem::Key;
        // Maps the letter to its control code: ctrl+a gives 1, ctrl+z gives 26.
        item.key = std::string(1, static_cast<char>(word[5] - 'a' + 1));
        return true;
    }
    // A word shorter than five characters fails the compare. "wait:0" is allowed and is dropped by
    // the next Advance.
    if (word.compare(0, 5, "wait:") == 0) {
        int n = 0;
        if (!ParseInt(word.substr(5), n) || n < 0) return false;
        item.kind = ScriptItem::Wait;
        item.frames = n;
        return true;
    }
    if (word.compare(0, 6, "click:") == 0 || word.compare(0, 5, "move:") == 0) {
        // Only click and move words reach this line, so the first letter tells them apart.
        const bool click = word[0] == 'c';
        if (!ParsePoint(word.substr(click ? 6 : 5), item.x, item.y)) return false;
        item.kind = click ? ScriptItem::Click : ScriptItem::Move;
        return true;
    }
    return false;
}

HeadlessHost::HeadlessHost() = default;

void HeadlessHost::AddScript(const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        ScriptItem item;
        // Words before the bad one stay in the script.
        if (!ParseScriptWord(w, item)) throw std::invalid_argument("unknown script word: " + w);
        AddItem(item);
    }
}

void HeadlessHost::AddItem(const ScriptItem& item) {
    script_.push_back(item);
    // Advancing at once makes a leading wait count from the frames presented so far.
    Advance();
}

bool HeadlessHost::PushKey(const std::string& key) {
    if (keys_.size() >= kKeyQueueLimit) return false;
    keys_.push_back(key);
    return true;
}

// Starts the wait at the front of the script and drops the waits that are over.
void HeadlessHost::Advance() {
    // The end frame is fixed when the wait reaches the front: with 10 frames presented, wait:3
    // ends once 13 have been. Several finished waits in a row all drop in one call.
    while (!script_.empty() && script_.front().kind == ScriptItem::Wait) {
        if (!waitRunning_) {
            waitRunning_ = true;
            waitUntilFrame_ = framesPresented + script_.front().frames;
        }
        if (framesPresented < waitUntilFrame_) return;
        script_.pop_front();
        waitRunning_ = false;
    }
}

void HeadlessHost::PresentFrame(const uint32_t* pixels, int width, int height) {
    // The check before copying keeps any frame beyond the limit out of lastFrame. The check after
    // onFrame stops the run as soon as the last allowed frame is in.
    if (maxFrames >= 0 && framesPresented >= maxFrames) throw HeadlessStop{false};
    lastFrame.width = width;
    lastFrame.height = height;
    lastFrame.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    ++framesPresented;
    pollsSinceFrame_ = 0;
    Advance();
    if (onFrame) onFrame();
    if (maxFrames >= 0 && framesPresented >= maxFrames) throw HeadlessStop{false};
}

void HeadlessHost::ScreenResized(int width, int height) {
    windowWidth = width;
    windowHeight = height;
}

void HeadlessHost::SetLiveImage(const uint32_t* pixels, int width, int height) {
    live_ = pixels;
    liveW_ = width;
    liveH_ = height;
}

std::string HeadlessHost::PollKey() {
    if (keys_.empty()) {
        if (!mouse_.empty()) {
            // An item's mouse events are kept while the program keeps reading them between key
            // polls, and cleared once a poll finds none read.
            if (mouseRead_) {
                // The program read an event since its last key poll: it is still
                // reading the events of that item.
                mouseRead_ = false;
                return "";
            }
            mouse_.clear();  // it does not read the mouse (any more) here
        }
        Advance();
        if (script_.empty()) throw HeadlessStop{false};
        ScriptItem& item = script_.front();
        switch (item.kind) {
            case ScriptItem::Wait:
                // After kSpinPolls polls with no frame presented, the wait is given up so the
                // script can go on.
                if (++pollsSinceFrame_ >= kSpinPolls) {
                    // Waiting for a key without drawing: frames would never come.
                    script_.pop_front();
                    waitRunning_ = false;
                    pollsSinceFrame_ = 0;
                    Advance();
                }
                return "";
            case ScriptItem::Key:
                keys_.push_back(item.key);
                break;
            case ScriptItem::Click:
                // A click is a press and then a release at the same point.
                mouse_.push_back(MouseEvent{item.x, item.y, true});
                mouse_.push_back(MouseEvent{item.x, item.y, false});
                mouseRead_ = false;
                break;
            case ScriptItem::Move:
                mouse_.push_back(MouseEvent{item.x, item.y, false});
                mouseRead_ = false;
                break;
        }
        script_.pop_front();
        Advance();
        // A mouse item or a wait yields no key on this poll.
        if (keys_.empty()) return "";
    }
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

bool HeadlessHost::NextMouseEvent(MouseEvent& event) {
    if (mouse_.empty()) return false;
    event = mouse_.front();
    mouse_.pop_front();
    mouseRead_ = true;
    return true;
}

void HeadlessHost::SetTitle(const std::string& text) { title = text; }
void HeadlessHost::SetIcon() { iconSet = true; }

void HeadlessHost::PlaceWindow(int x, int y) {
    windowX = x;
    windowY = y;
}

void HeadlessHost::SetFullScreen(bool on) { fullScreen = on; }

void HeadlessHost::DesktopSize(int& width, int& height) {
    width = desktopWidth;
    height = desktopHeight;
}

void HeadlessHost::CaptureDesktop(int x1, int y1, int x2, int y2, Frame& frame) {
    frame.width = x2 - x1 + 1;
    frame.height = y2 - y1 + 1;
    frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height), 0xFF000000u);
    // The window shows the last presented frame, or the live screen image before the first.
    const uint32_t* src = framesPresented > 0 ? lastFrame.pixels.data() : live_;
    const int srcW = framesPresented > 0 ? lastFrame.width : liveW_;
    const int srcH = framesPresented > 0 ? lastFrame.height : liveH_;
    if (!src) return;
    for (int y = y1; y <= y2; ++y) {
        // Desktop coordinates move into the picture by the window's place: with windowX 100,
        // desktop x 100 is picture column 0. Pixels outside the picture stay opaque black.
        const int sy = y - windowY;
        if (sy < 0 || sy >= srcH) continue;
        for (int x = x1; x <= x2; ++x) {
            const int sx = x - windowX;
            if (sx < 0 || sx >= srcW) continue;
            frame.pixels[static_cast<size_t>(y - y1) * frame.width + (x - x1)] =
                src[static_cast<size_t>(sy) * srcW + sx];
        }
    }
}

void HeadlessHost::LocalTime(int& y, int& mo, int& d, int& h, int& mi, int& s) {
    y = year;
    mo = month;
    d = day;
    h = hour;
    mi = minute;
    s = second;
}

void HeadlessHost::PlayTone() { ++tones; }

bool HeadlessHost::AskFailure(const std::string& text) {
    failures.push_back(text);
    // With no answers queued, every failure is answered yes.
    if (failureAnswers.empty()) return true;
    const bool answer = failureAnswers.front();
    failureAnswers.pop_front();
    return answer;
}

// Unlike the stops for the frame limit and the empty script, this one carries true.
void HeadlessHost::Exit() { throw HeadlessStop{true}; }

std::string FrameHash(const Frame& frame) {
    // A 64-bit FNV-1a hash over each pixel's four bytes, low byte first, printed as 16 hex digits.
    uint64_t h = 14695981039346656037ull;
    for (uint32_t p : frame.pixels) {
        for (int b = 0; b < 4; ++b) {
            h ^= (p >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}
