// The keys of the scene: those handled right after the frame that read them
// (scene keys, pause, the view and colour cycles) and those handled once they have
// ended the frame loop (scene keys again, Ctrl+P, digits, function, pan and zoom
// keys). Each answer names where the frame loop goes on.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "core/core.h"
#include "core/frame_services.h"
#include "globe/globe.h"
#include "planet/display_keys.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

namespace {

// Any value other than "Yes", including an empty one, becomes "Yes".
void Toggle(std::string& flag) { flag = flag == "Yes" ? "No" : "Yes"; }

bool Leaves(const ChesapeakeWork& w) { return w.SceneCommand == "StartOver" || w.SceneCommand == "StartOverMenu"; }

ChesapeakeNext ExtendedKey(ChesapeakeWork& w) {
    // The second byte selects the action. A zero byte returns ReentryClear with nothing changed.
    const int scan = static_cast<unsigned char>(w.KeyText[1]);
    if (scan == 0) return ChesapeakeNext::ReentryClear;
    // The size is taken before any change, so pan and zoom steps scale with the window as it was
    // when the key came.
    const float width = WorldX2 - WorldX1;
    const float height = WorldY2 - WorldY1;
    switch (scan) {
        case 64: StepLabelMode(); return ChesapeakeNext::ReentryKeep;          // F6
        case 65: Toggle(w.AirDrag); return ChesapeakeNext::ReentryKeep;        // F7
        case 66: Toggle(EarthRotation); return ChesapeakeNext::ReentryKeep;    // F8
        case 67: Toggle(DisplayFires); return ChesapeakeNext::ReentryKeep;     // F9
        case 68: Toggle(SpeedColours); return ChesapeakeNext::ReentryKeep;     // F10
        case 133:                                                              // F11
            // When StepParticleRows returns false the scene stays. Otherwise close-up is switched
            // off before leaving.
            if (!StepParticleRows()) return ChesapeakeNext::ReentryKeep;
            CloseUpView = "No";
            return ChesapeakeNext::Leave;
        case 134: Toggle(KeepTrails); return ChesapeakeNext::ReentryClear;     // F12
        case 71: TakeWorldWindow(-133250, -71940, 133250, 71940); break;             // Home
        case 72:                                                               // Up
            PanWorldWindow(0, 0.1, width, height);
            break;
        case 73: ZoomWorldWindow(0.25, width, height); break;                             // PgUp
        case 75:                                                               // Left
            PanWorldWindow(-0.1, 0, width, height);
            break;
        case 77:                                                               // Right
            PanWorldWindow(0.1, 0, width, height);
            break;
        case 79:                                                               // End
            // CloseUpView records which of the two windows is shown, so repeated presses alternate
            // between them.
            if (CloseUpView != "Yes") {
                TakeWorldWindow(-1855, 2841, 1855, 4931);
                CloseUpView = "Yes";
            } else {
                TakeWorldWindow(-14850, -8355, 14850, 8355);
                CloseUpView = "No";
            }
            break;
        case 80:                                                               // Down
            PanWorldWindow(0, -0.1, width, height);
            break;
        case 81: ZoomWorldWindow(-0.25, width, height); break;                            // PgDn
        default: break;
    }
    return ChesapeakeNext::ReentryClear;
}

}  // namespace

ChesapeakeNext ChesapeakeEndOfFrameKeys(ChesapeakeWork& w) {
    // A key kept by the drawing pass takes the place of whatever KeyText holds. Code 16 is never
    // handed to SelectSceneByKey here.
    if (!w.PendingKey.empty()) w.KeyText = w.PendingKey;
    if (!w.KeyText.empty() && w.KeyText[0] != '\x10') SelectSceneByKey(w.KeyText, w.SceneCommand);
    if (Leaves(w)) {
        KeyBuffer = w.KeyText;
        return ChesapeakeNext::Leave;
    }
    // Only one-byte keys reach the switch. Empty and extended keys return LoopHead and are left
    // for ChesapeakeAfterLoopKeys.
    if (w.KeyText.size() != 1) return ChesapeakeNext::LoopHead;
    switch (static_cast<unsigned char>(w.KeyText[0])) {
        case 32:  // Space: nothing moves until the next key, which ends the loop.
            w.KeyText = "";
            while (w.KeyText.empty()) w.KeyText = PollKey();
            return ChesapeakeNext::LoopHead;
        case 24: StepGlobeView(w.GlobeView, 1); return ChesapeakeNext::ReentryClear;   // Ctrl+X
        case 26: StepGlobeView(w.GlobeView, -1); return ChesapeakeNext::ReentryClear;  // Ctrl+Z
        case '`':
            StepColourOverride();
            return ChesapeakeNext::LoopHead;
        default: return ChesapeakeNext::LoopHead;
    }
}

ChesapeakeNext ChesapeakeAfterLoopKeys(ChesapeakeWork& w) {
    // Every key, code 16 included, goes to SelectSceneByKey first. Leaving stores the key in
    // KeyBuffer before returning.
    SelectSceneByKey(w.KeyText, w.SceneCommand);
    if (Leaves(w)) {
        KeyBuffer = w.KeyText;
        return ChesapeakeNext::Leave;
    }
    if (w.KeyText.size() == 1) {
        const int code = static_cast<unsigned char>(w.KeyText[0]);
        if (code == 16) return ChesapeakeNext::ReentryKeep;
        // Digits go to TakeSpeedFilterKey together with the scene time. A true result leaves the
        // scene; otherwise the loop re-enters with the screen cleared.
        if (code >= 48 && code <= 57)
            return TakeSpeedFilterKey(code, w.SceneTime) ? ChesapeakeNext::Leave : ChesapeakeNext::ReentryClear;
        return ChesapeakeNext::ReentryClear;
    }
    return ExtendedKey(w);
}
