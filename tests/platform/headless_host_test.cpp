// The headless host: how a key script reaches the program, the frame budget, the
// synthetic desktop and the failure report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using test_support::Extended;

// Presents one w x h frame of a single colour through the host directly.
void Present(HeadlessHost& host, uint32_t colour, int w = 4, int h = 3) {
    // The pixel count is computed in size_t, so w * h is never multiplied in int. Every pixel gets
    // the same colour, which lets a later check identify a presented frame by one pixel.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, colour);
    host.PresentFrame(pixels.data(), w, h);
}

// One poll; true (and how) when it ended the run.
bool PollExpectingStop(HeadlessHost& host, bool& ended) {
    // PollKey's return value is thrown away; only whether it throws HeadlessStop matters here.
    // ended is left untouched when nothing is thrown, so callers preset it to the opposite of the
    // value they expect.
    try {
        host.PollKey();
    } catch (const HeadlessStop& stop) {
        ended = stop.ended;
        return true;
    }
    return false;
}

// One row of the parse table. Fields that do not apply to a kind are expected to be empty or zero,
// so each case also pins what the parser leaves in them.
struct WordCase {
    const char* word;
    ScriptItem::Kind kind;
    std::string key;
    int frames, x, y;
};

// The cases cover every named key, both ends of the F-key and ctrl+letter ranges, single
// characters taken literally with their case kept ("P"), and the three numeric forms. wait:0 is
// accepted, and move accepts a negative coordinate.
TEST(ScriptWords, EveryNameParsesToItsKey) {
    const std::vector<WordCase> cases = {
        {"space", ScriptItem::Key, " ", 0, 0, 0},
        {"esc", ScriptItem::Key, "\x1b", 0, 0, 0},
        {"enter", ScriptItem::Key, "\r", 0, 0, 0},
        {"tab", ScriptItem::Key, "\t", 0, 0, 0},
        {"bksp", ScriptItem::Key, "\b", 0, 0, 0},
        {"F1", ScriptItem::Key, Extended(59), 0, 0, 0},
        {"F5", ScriptItem::Key, Extended(63), 0, 0, 0},
        {"F10", ScriptItem::Key, Extended(68), 0, 0, 0},
        {"F11", ScriptItem::Key, Extended(133), 0, 0, 0},
        {"F12", ScriptItem::Key, Extended(134), 0, 0, 0},
        {"ctrl+a", ScriptItem::Key, "\x01", 0, 0, 0},
        {"ctrl+h", ScriptItem::Key, "\x08", 0, 0, 0},
        {"ctrl+z", ScriptItem::Key, "\x1a", 0, 0, 0},
        {"home", ScriptItem::Key, Extended(71), 0, 0, 0},
        {"up", ScriptItem::Key, Extended(72), 0, 0, 0},
        {"pgup", ScriptItem::Key, Extended(73), 0, 0, 0},
        {"left", ScriptItem::Key, Extended(75), 0, 0, 0},
        {"right", ScriptItem::Key, Extended(77), 0, 0, 0},
        {"end", ScriptItem::Key, Extended(79), 0, 0, 0},
        {"down", ScriptItem::Key, Extended(80), 0, 0, 0},
        {"pgdn", ScriptItem::Key, Extended(81), 0, 0, 0},
        {"ins", ScriptItem::Key, Extended(82), 0, 0, 0},
        {"del", ScriptItem::Key, Extended(83), 0, 0, 0},
        {"x", ScriptItem::Key, "x", 0, 0, 0},
        {"P", ScriptItem::Key, "P", 0, 0, 0},
        {"`", ScriptItem::Key, "`", 0, 0, 0},
        {":", ScriptItem::Key, ":", 0, 0, 0},
        {"wait:0", ScriptItem::Wait, "", 0, 0, 0},
        {"wait:250", ScriptItem::Wait, "", 250, 0, 0},
        {"click:400,300", ScriptItem::Click, "", 0, 400, 300},
        {"move:-5,7", ScriptItem::Move, "", 0, -5, 7},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.word);
        // A fresh item for each word, so each check sees only what that one parse wrote.
        ScriptItem item;
        ASSERT_TRUE(ParseScriptWord(c.word, item));
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.key, c.key);
        EXPECT_EQ(item.frames, c.frames);
        EXPECT_EQ(item.x, c.x);
        EXPECT_EQ(item.y, c.y);
    }
}

TEST(ScriptWords, UnknownWordsAreRefused) {
    // The refused words include a lower-case F-key name, F-numbers outside 1 to 12, and ctrl+ with
    // anything but one letter. They also include waits that are empty, negative or followed by
    // junk, and coordinate pairs that lack a part, are not numbers or use another separator.
    // Multi-letter words that are not names are refused too, such as "escape" beside the accepted
    // "esc".
    for (const char* word : {"", "F0", "F13", "f1", "ctrl+", "ctrl+1", "ctrl+ab", "wait:", "wait:-1", "wait:3x",
                             "click:1", "click:1,", "click:a,b", "move:1;2", "escape", "xy"}) {
        SCOPED_TRACE(word);
        ScriptItem item;
        EXPECT_FALSE(ParseScriptWord(word, item));
    }
    HeadlessHost host;
    // AddScript throws std::invalid_argument when any word in the list is refused, even though the
    // word before it is valid.
    EXPECT_THROW(host.AddScript({"esc", "nonsense"}), std::invalid_argument);
}

TEST(HeadlessKeys, OneKeyEntersAtEachPollOfAnEmptyQueueAndTheEndStopsTheRun) {
    HeadlessHost host;
    host.AddScript({"a", "F1", "esc"});
    EXPECT_EQ(host.KeysWaiting(), 0u);  // nothing is queued ahead of the program's polls
    // With no typed keys waiting, each poll releases exactly the next script key, so script keys
    // arrive one per poll in script order.
    EXPECT_EQ(host.PollKey(), "a");
    EXPECT_EQ(host.PollKey(), Extended(59));
    EXPECT_EQ(host.PollKey(), "\x1b");
    bool ended = true;
    // Polling after the last script item throws HeadlessStop with ended false. This marks the
    // script running out, as opposed to Exit or a No answer, which set ended true.
    EXPECT_TRUE(PollExpectingStop(host, ended));
    EXPECT_FALSE(ended);
}

TEST(HeadlessKeys, TheQueueHoldsFifteenKeysAndDropsTheSixteenth) {
    HeadlessHost host;
    // PushKey accepts the first 15 keys and refuses the 16th. A full queue drops the new key
    // rather than pushing out an old one, so KeysWaiting stays at 15.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(host.PushKey(std::string(1, static_cast<char>('a' + i))));
    EXPECT_FALSE(host.PushKey("z"));
    EXPECT_EQ(host.KeysWaiting(), 15u);
    // The script is added while the typed queue is full, and its key is withheld until all 15
    // typed keys have been polled.
    host.AddScript({"q"});
    // Typed keys come first, in order; the script follows once the queue is empty.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(host.PollKey(), std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(host.PollKey(), "q");
}

TEST(HeadlessKeys, WaitHoldsTheNextKeyForThatManyFrames) {
    HeadlessHost host;
    host.AddScript({"a", "wait:3", "b", "wait:0", "c"});
    EXPECT_EQ(host.PollKey(), "a");  // the wait starts now
    // Each of the three polls before a frame returns empty. Presenting a frame is what counts
    // toward the wait, so only after the third frame does the poll yield "b".
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(host.PollKey(), "") << "before frame " << frame;
        Present(host, 0xFF000000u);
    }
    EXPECT_EQ(host.PollKey(), "b");
    EXPECT_EQ(host.PollKey(), "c");  // wait:0 holds nothing
}

TEST(HeadlessKeys, FramesBeforeThePollCountTowardTheWait) {
    HeadlessHost host;
    host.AddScript({"a", "wait:2", "b"});
    EXPECT_EQ(host.PollKey(), "a");
    Present(host, 1);
    // The wait counts frames as they are presented, not per poll. The two frames already satisfy
    // wait:2, and the very next poll yields "b".
    Present(host, 2);  // the program drew two frames before it next looked for a key
    EXPECT_EQ(host.PollKey(), "b");
}

TEST(HeadlessKeys, AWaitInAKeyWaitLoopWithoutFramesEndsAfterManyPolls) {
    HeadlessHost host;
    host.AddScript({"wait:5", "x"});
    std::string key;
    long polls = 0;
    // Without frames the wait would never end on frames alone, so the host also counts polls. The
    // bound keeps the loop finite, and the expected count shows "x" arrives on poll kSpinPolls +
    // 1, after kSpinPolls empty polls, even though wait:5 asked for five frames.
    while (key.empty() && polls <= HeadlessHost::kSpinPolls + 1) {
        key = host.PollKey();
        ++polls;
    }
    EXPECT_EQ(key, "x");
    EXPECT_EQ(polls, HeadlessHost::kSpinPolls + 1);
}

TEST(HeadlessKeys, ATrailingWaitRunsItsFramesBeforeTheRunEnds) {
    HeadlessHost host;
    host.AddScript({"a", "wait:2"});
    EXPECT_EQ(host.PollKey(), "a");
    // A wait at the end of the script is still served. The run keeps going while its frames
    // remain, and only the poll after the second frame throws the end-of-script stop.
    EXPECT_EQ(host.PollKey(), "");
    Present(host, 1);
    EXPECT_EQ(host.PollKey(), "");
    Present(host, 1);
    bool ended = true;
    EXPECT_TRUE(PollExpectingStop(host, ended));
    EXPECT_FALSE(ended);
}

TEST(HeadlessFrames, TheFrameBudgetStopsTheRunAtItsLastFrame) {
    HeadlessHost host;
    // maxFrames is the number of frames the run may present. The frame that reaches it is still
    // counted, recorded as lastFrame and passed to onFrame before HeadlessStop is thrown.
    host.maxFrames = 3;
    int seen = 0;
    host.onFrame = [&] { ++seen; };
    Present(host, 0xFF000001u);
    Present(host, 0xFF000002u);
    try {
        Present(host, 0xFF000003u);
        FAIL() << "the third frame should end the run";
    } catch (const HeadlessStop& stop) {
        EXPECT_FALSE(stop.ended);
    }
    EXPECT_EQ(host.framesPresented, 3);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(host.lastFrame.pixels.front(), 0xFF000003u);

    HeadlessHost none;
    // A budget of 0 throws at the first present without counting it. This differs from the budget
    // of 3 above, where the frame that used up the budget was counted.
    none.maxFrames = 0;
    EXPECT_THROW(Present(none, 1), HeadlessStop);
    EXPECT_EQ(none.framesPresented, 0);
}

TEST(HeadlessFrames, FrameHashIsFnv1aOverThePixelBytes) {
    Frame empty;
    // No bytes are hashed for an empty frame, so the result is the FNV-1a 64-bit offset basis
    // itself, printed as 16 lowercase hex digits.
    EXPECT_EQ(FrameHash(empty), "cbf29ce484222325");
    Frame one;
    one.width = one.height = 1;
    one.pixels = {0x00000061u};  // bytes 61 00 00 00
    // FNV-1a of "a\0\0\0", worked out by hand from the offset basis and prime.
    uint64_t h = 14695981039346656037ull;
    // Each byte is XORed in and then multiplied by the prime, wrapping modulo 2^64 through
    // unsigned overflow. The bytes are fed in the order the test gives for the pixel in memory.
    for (unsigned char b : {0x61, 0, 0, 0}) {
        h ^= b;
        h *= 1099511628211ull;
    }
    char buf[20];
    // %016llx zero-pads to 16 lowercase digits to match FrameHash's fixed-width text. The 20-byte
    // buffer holds those digits and the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    EXPECT_EQ(FrameHash(one), buf);
    Frame other = one;
    other.pixels = {0x61000000u};
    // The same byte value at the other end of the pixel must change the hash, so byte position
    // within a pixel is part of the input.
    EXPECT_NE(FrameHash(one), FrameHash(other));
}

TEST(HeadlessMouse, AClickIsAPressAndAReleaseReadBeforeTheNextKey) {
    HeadlessHost host;
    host.AddScript({"click:400,300", "enter", "move:10,20"});
    MouseEvent e;
    EXPECT_FALSE(host.NextMouseEvent(e));  // nothing enters without a key poll
    // A dialog's pass: one key poll, then at most one mouse event.
    EXPECT_EQ(host.PollKey(), "");
    // The press enters at the first key poll and is read by the next mouse read. Its release needs
    // another key poll of its own before it can be read.
    ASSERT_TRUE(host.NextMouseEvent(e));
    EXPECT_EQ(e.x, 400);
    EXPECT_EQ(e.y, 300);
    EXPECT_TRUE(e.button);
    EXPECT_EQ(host.PollKey(), "");  // the release still waits: no key yet
    ASSERT_TRUE(host.NextMouseEvent(e));
    EXPECT_FALSE(e.button);
    // "enter" is delivered only once the click's release has been read.
    EXPECT_EQ(host.PollKey(), "\r");
    EXPECT_FALSE(host.NextMouseEvent(e));  // the key's pass brings no mouse event
    // The move enters at the next empty poll, reporting its coordinates with no button held.
    EXPECT_EQ(host.PollKey(), "");
    ASSERT_TRUE(host.NextMouseEvent(e));
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    EXPECT_FALSE(e.button);
}

TEST(HeadlessMouse, EventsTheProgramDoesNotReadAreDroppedAtItsNextKeyPoll) {
    HeadlessHost host;
    host.AddScript({"click:5,5", "a", "click:6,6", "b"});
    EXPECT_EQ(host.PollKey(), "");   // the click enters; this loop never reads the mouse
    EXPECT_EQ(host.PollKey(), "a");  // so it is dropped and the script goes on
    EXPECT_EQ(host.PollKey(), "");
    MouseEvent e;
    ASSERT_TRUE(host.NextMouseEvent(e));  // the press ends a dialog...
    EXPECT_EQ(host.PollKey(), "");        // ...whose caller polls keys from then on
    // The unread release holds the script back by one empty poll at most. "b" then arrives, and no
    // mouse event remains after it.
    EXPECT_EQ(host.PollKey(), "b");
    EXPECT_FALSE(host.NextMouseEvent(e));
}

TEST(HeadlessHostRecords, ExitEndsTheRunAsTheProgramsOwnEnd) {
    HeadlessHost host;
    try {
        // Exit throws HeadlessStop with ended set, which marks the program ending itself rather
        // than the host cutting the run short.
        host.Exit();
    } catch (const HeadlessStop& stop) {
        EXPECT_TRUE(stop.ended);
    }
}

TEST(HeadlessHostRecords, FailureReportsAreRecordedAndAnsweredAsScripted) {
    HeadlessHost host;
    // SetHost routes the free functions (ReportFailure, window, tone and clock calls) to this
    // host. It is reset to nullptr at the end so nothing keeps pointing at the destroyed local
    // host.
    SetHost(&host);
    // failureAnswers are taken one per report, with true meaning carry on.
    host.failureAnswers = {true};
    ReportFailure(9, "ParticleX", "Subscript out of range");  // Yes: goes on
    ASSERT_EQ(host.failures.size(), 1u);
    // The recorded text is the error number, the place and the message on separate lines, followed
    // by the question.
    EXPECT_EQ(host.failures[0], "Error 9\nPlace: ParticleX\nSubscript out of range\nContinue?");
    ReportFailure(76, "SaveImageAsBmp", "Path not found");  // no answer left: Yes
    EXPECT_EQ(host.failures.size(), 2u);
    host.failureAnswers = {false};
    try {
        // A false answer throws HeadlessStop with ended true. The count of three afterwards shows
        // the report is recorded before the throw.
        ReportFailure(5, "CreateImage", "Illegal function call");
        FAIL() << "No must end the program";
    } catch (const HeadlessStop& stop) {
        EXPECT_TRUE(stop.ended);
    }
    EXPECT_EQ(host.failures.size(), 3u);
    SetHost(nullptr);
}

TEST(HeadlessHostRecords, WindowRequestsToneAndClock) {
    HeadlessHost host;
    SetHost(&host);
    SetWindowTitle("Kelvara.");
    SetWindowIcon();
    PlaceWindow(3, 4);
    SetFullScreenMode(true);
    PlayShortTone();
    PlayShortTone();
    EXPECT_EQ(host.title, "Kelvara.");
    EXPECT_TRUE(host.iconSet);
    EXPECT_EQ(host.windowX, 3);
    EXPECT_EQ(host.windowY, 4);
    EXPECT_TRUE(host.fullScreen);
    EXPECT_EQ(host.tones, 2);

    // Without the clock fields being set, the host reports a fixed time and date, laid out as
    // hours:minutes:seconds and month-day-year.
    EXPECT_EQ(TimeText(), "07:30:05");
    EXPECT_EQ(DateText(), "12-15-2026");
    host.year = 987;
    host.month = 1;
    host.day = 2;
    host.hour = 0;
    host.minute = 4;
    host.second = 9;
    std::string date, time;
    ClockTexts(date, time);
    // Every field is zero-padded: month and day to two digits, the year to four (987 becomes
    // "0987"), and the time fields to two.
    EXPECT_EQ(date, "01-02-0987");
    EXPECT_EQ(time, "00:04:09");
    SetHost(nullptr);
}

// The desktop: black, with the last presented frame (before it, the live screen
// image) at the window's place; both corners included and clamped to the desktop.
TEST(HeadlessDesktop, CaptureHoldsTheWindowPictureAndClampsToTheDesktop) {
    HeadlessHost host;
    SetHost(&host);
    host.desktopWidth = 40;
    host.desktopHeight = 30;
    std::vector<uint32_t> live(6 * 4, 0xFF0000FFu);
    // Until a frame is presented, the live screen image is what the desktop shows at the window's
    // place.
    host.SetLiveImage(live.data(), 6, 4);
    PlaceWindow(10, 5);

    // The rectangle is given by two inclusive corners, so (9, 4) to (10, 5) is 2 x 2. p[3] is row
    // 1, column 1, which is desktop (10, 5), the window's first pixel.
    int32_t before = CaptureDesktop(9, 4, 10, 5);
    ASSERT_EQ(ImageWidth(before), 2);
    ASSERT_EQ(ImageHeight(before), 2);
    const uint32_t* p = ImagePixels(before);
    EXPECT_EQ(p[0], 0xFF000000u);  // (9, 4): desktop
    EXPECT_EQ(p[3], 0xFF0000FFu);  // (10, 5): the window's first pixel
    ReleaseImage(before);

    std::vector<uint32_t> frame(6 * 4, 0xFF00FF00u);
    // 6 * 3 + 5 is row 3, column 5 of the 6-wide frame. With the window at (10, 5), that pixel
    // sits on the desktop at (15, 8).
    frame[6 * 3 + 5] = 0xFFFF0000u;  // bottom-right pixel of the frame
    host.PresentFrame(frame.data(), 6, 4);
    // The far corner clamps to (39, 29), the desktop's last pixel, giving 39 - 15 + 1 = 25 columns
    // and 29 - 8 + 1 = 22 rows.
    int32_t grab = CaptureDesktop(15, 8, 100, 100);  // beyond the desktop: clamped
    ASSERT_EQ(ImageWidth(grab), 40 - 15);
    ASSERT_EQ(ImageHeight(grab), 30 - 8);
    p = ImagePixels(grab);
    EXPECT_EQ(p[0], 0xFFFF0000u);  // (15, 8) is the frame's (5, 3)
    // The frame covers x 10 to 15 and y 5 to 8. The pixel right of the red one, at (16, 8), and
    // the one below it, at (15, 9), reached as p[ImageWidth(grab)], lie outside the frame and are
    // black.
    EXPECT_EQ(p[1], 0xFF000000u);
    EXPECT_EQ(p[ImageWidth(grab)], 0xFF000000u);
    ReleaseImage(grab);

    int32_t whole = CaptureDesktop(-50, -50, 5000, 5000);
    EXPECT_EQ(ImageWidth(whole), 40);
    EXPECT_EQ(ImageHeight(whole), 30);
    // Index 5 * 40 + 10 is desktop (10, 5), the frame's green top-left pixel. It shows the
    // presented frame, not the blue live image, is now drawn.
    EXPECT_EQ(ImagePixels(whole)[5 * 40 + 10], 0xFF00FF00u);
    ReleaseImage(whole);
    SetHost(nullptr);
}

}  // namespace
