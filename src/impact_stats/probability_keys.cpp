// The demonstration's keys: one key after every grid comet while it calculates,
// and the two stages of the result view's keys.
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/frame_services.h"
#include "impact_stats/probability_demo.h"
#include "planet/globe_views.h"
#include "platform/platform.h"
#include "views/views.h"

namespace impact_stats {

namespace {

bool IsStart(const std::string& command) { return command == "StartOver" || command == "StartOverMenu"; }

float CodeOf(const std::string& key, size_t at) {
    return key.size() > at ? static_cast<float>(static_cast<unsigned char>(key[at])) : 0.0f;
}

// Any key ends the pause; it is not used otherwise.
std::string WaitForKey() {
    std::string key;
    while (key.empty()) key = PollKey();
    return key;
}

void CalculationWindow() {
    WorldX1 = -14850;
    WorldY1 = -9355;
    WorldX2 = 14850;
    WorldY2 = 7355;
}

void NextPathMode() {
    PathMode = PathMode == 0 ? 1 : static_cast<int16_t>(PathMode + 1);
    if (PathMode == 3) PathMode = 0;
}

}  // namespace

bool SpeedForDigit(int code, float& speed) {
    static const float kSpeeds[10] = {0, -1, -2, -3, -5, -10, -20, -40, -60, -80};
    if (code < 48 || code > 57) return false;
    speed = kSpeeds[code - 48];
    return true;
}

void NextCometRadius() {
    int16_t radius = UserCometRadius;
    if (radius >= 0 && radius <= 15)
        radius = static_cast<int16_t>(radius + 5);
    else if (radius >= 20 && radius <= 50)
        radius = static_cast<int16_t>(radius + 10);
    else if (radius >= 51 && radius <= 150)
        radius = static_cast<int16_t>(radius + 25);
    else
        radius = 5;
    UserCometRadius = radius;
    CometRadius = UserCometRadius;
    DrawTextAt(220, 25, " Comet Diameter  " + DoubleToText(2 * CometRadius).substr(0, 6) + "     ");
    PresentFrame();
}

void NextColourOverride() { StepColourOverride(); }

bool MoveWindowByKey(float scan) {
    const float w = WorldX2 - WorldX1;
    const float h = WorldY2 - WorldY1;
    if (scan == 80)
        PanWorldWindow(0, -0.02, w, h);  // Down
    else if (scan == 73)
        ZoomWorldWindow(0.25, w, h);  // PgUp: half the width and height
    else if (scan == 72)
        PanWorldWindow(0, 0.02, w, h);  // Up
    else if (scan == 81)
        ZoomWorldWindow(-0.25, w, h);  // PgDn: 1.5 times
    else if (scan == 75)
        PanWorldWindow(-0.02, 0, w, h);  // Left
    else if (scan == 77)
        PanWorldWindow(0.02, 0, w, h);  // Right
    else
        return false;
    return true;
}

void SaveResultImage() {
    std::string date, time;  // MM-DD-YYYY and HH:MM:SS, from one reading of the clock
    ClockTexts(date, time);
    const std::string name = "Kelvara" + date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + "-" +
                             time.substr(0, 2) + time.substr(3, 2) + time.substr(6, 2);
    // A second picture in the same second gets its own name rather than replacing the first.
    if (CaptureAndSave(FreeBmpName(ImagePrefix + name))) PlayShortTone();
}

Next CalculationKeys(ProbabilityDemo& d) {
    if (KeyBuffer.empty()) KeyBuffer = PollKey();
    if (KeyBuffer.size() == 1) {
        SelectSceneByKey(KeyBuffer, d.DemoCommand);
        if (IsStart(d.DemoCommand)) return Next::Leave;
        const float code = CodeOf(KeyBuffer, 0);
        if (code == 16) {
            KeyBuffer = "";  // saved by the scene-key handler
        } else if (code == 32) {
            WaitForKey();
            KeyBuffer = "";
        } else if (SpeedForDigit(static_cast<int>(code), CometVX)) {
            return Next::Restart;
        }
    }
    if (KeyBuffer.empty()) return Next::Go;

    float scan = CodeOf(KeyBuffer, 1);
    if (scan == 0) return Next::Leave;  // a one-byte key nobody uses: the scene starts afresh
    if (scan == 64) {
        NextCometRadius();
        return Next::Restart;
    }
    if (scan == 65) {
        NextPathMode();
        return Next::Restart;
    }
    if (scan == 71) {
        d.StatsViewName = "Top";
        CalculationWindow();
        return Next::Restart;
    }
    if (MoveWindowByKey(scan)) return Next::Restart;
    if (scan == 79) {
        CalculationWindow();
        return Next::Restart;
    }
    ExtendedKeyHandler(scan, SceneName, d.DemoCommand);
    return Next::Leave;
}

Next ResultKeys(ProbabilityDemo& d) {
    for (;;) {
        // First stage: the result view's own keys.
        d.ResultKey = WaitForKey();
        const float code = CodeOf(d.ResultKey, 0);
        if (code == 32) {
            d.ResultKey = WaitForKey();
        } else if (code == 16) {
            SaveResultImage();
            return Next::Redraw;
        } else if (code == 24 || code == 26) {
            StepGlobeView(d.StatsViewName, code == 24 ? 1 : -1);
            return Next::Redraw;
        } else if (code == 27) {
            EndProgram();
        } else if (code == 96) {
            NextColourOverride();
            return Next::Redraw;
        }

        // Second stage: a key already waiting first, then the one passed on.
        bool handedOver = false;
        for (;;) {
            if (KeyBuffer.empty()) KeyBuffer = PollKey();
            if (!KeyBuffer.empty()) {
                SelectSceneByKey(KeyBuffer, d.DemoCommand);
                if (IsStart(d.DemoCommand)) return Next::Leave;
            }
            if (KeyBuffer.size() == 1) {
                const float key = CodeOf(KeyBuffer, 0);
                if (key == 32) {
                    WaitForKey();
                    KeyBuffer = "";
                } else if (SpeedForDigit(static_cast<int>(key), CometVX)) {
                    return Next::Restart;
                } else if (key == 96) {
                    CometVX = -1.8f;
                    NextColourOverride();
                    KeyBuffer = "";  // used: it must not come round again at the next key
                    return Next::Redraw;
                }
            }
            if (!KeyBuffer.empty()) {
                d.DemoCommand = KeyBuffer;
                KeyBuffer = "";
                const float scan = CodeOf(d.DemoCommand, 1);
                if (scan == 0) return Next::Leave;
                if (scan == 64) {
                    NextCometRadius();
                    return Next::Restart;
                }
                if (scan == 71) {
                    d.StatsViewName = "Top";
                    CalculationWindow();
                    return Next::Redraw;
                }
                if (MoveWindowByKey(scan)) return Next::Redraw;
                if (scan == 79) {
                    CalculationWindow();
                    return Next::Redraw;
                }
                float extended = scan;
                ExtendedKeyHandler(extended, SceneName, d.DemoCommand);
                return Next::Leave;
            }
            if (handedOver) break;  // a pause ended: wait in the first stage again
            KeyBuffer = d.ResultKey;
            handedOver = true;
        }
    }
}

}  // namespace impact_stats
