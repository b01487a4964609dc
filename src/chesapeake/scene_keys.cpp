// The keys of the scene: those handled right after the frame that read them
// (scene keys, pause, the view and colour cycles) and those handled once they have
// ended the frame loop (scene keys again, Ctrl+P, digits, function, pan and zoom
// keys). Each answer names where the frame loop goes on.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "core/core.h"
#include "platform/platform.h"

namespace {

const char* const kViewCycle[6] = {"Top", "Bottom", "Back", "RightSide", "Front", "LeftSide"};

void StepView(ChesapeakeWork& w, int direction) {
    for (int k = 0; k < 6; ++k) {
        if (w.GlobeView == kViewCycle[k]) {
            w.GlobeView = kViewCycle[(k + direction + 6) % 6];
            return;
        }
    }
}

void Toggle(std::string& flag) { flag = flag == "Yes" ? "No" : "Yes"; }

void SetWindow(double x1, double y1, double x2, double y2) {
    WorldX1 = static_cast<float>(x1);
    WorldY1 = static_cast<float>(y1);
    WorldX2 = static_cast<float>(x2);
    WorldY2 = static_cast<float>(y2);
}

// PgUp and PgDn: each edge moved by a quarter of the size, unless the window that
// results would not be a usable 32-bit window.
void Zoom(double quarter, float width, float height) {
    const float x1 = static_cast<float>(WorldX1 + quarter * width);
    const float y1 = static_cast<float>(WorldY1 + quarter * height);
    const float x2 = static_cast<float>(WorldX2 - quarter * width);
    const float y2 = static_cast<float>(WorldY2 - quarter * height);
    const float w = x2 - x1, h = y2 - y1;
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) return;
    WorldX1 = x1;
    WorldY1 = y1;
    WorldX2 = x2;
    WorldY2 = y2;
}

bool Leaves(const ChesapeakeWork& w) { return w.SceneCommand == "StartOver" || w.SceneCommand == "StartOverMenu"; }

ChesapeakeNext ExtendedKey(ChesapeakeWork& w) {
    const int scan = static_cast<unsigned char>(w.KeyText[1]);
    if (scan == 0) return ChesapeakeNext::ReentryClear;
    const float width = WorldX2 - WorldX1;
    const float height = WorldY2 - WorldY1;
    switch (scan) {
        case 64:  // F6
            if (LabelMode == "Both") LabelMode = "Words";
            else if (LabelMode == "Words") LabelMode = "Craters";
            else if (LabelMode == "Craters") LabelMode = "No";
            else if (LabelMode == "No") LabelMode = "Both";
            return ChesapeakeNext::ReentryKeep;
        case 65: Toggle(w.AirDrag); return ChesapeakeNext::ReentryKeep;        // F7
        case 66: Toggle(EarthRotation); return ChesapeakeNext::ReentryKeep;    // F8
        case 67: Toggle(DisplayFires); return ChesapeakeNext::ReentryKeep;     // F9
        case 68: Toggle(SpeedColours); return ChesapeakeNext::ReentryKeep;     // F10
        case 133:                                                              // F11
            if (ParticleRows == "" || ParticleRows == "No") ParticleRows = "200";
            else if (ParticleRows == "200") ParticleRows = "250";
            else if (ParticleRows == "250") ParticleRows = "300";
            else {
                ParticleRows = "No";
                return ChesapeakeNext::ReentryKeep;
            }
            CloseUpView = "No";
            return ChesapeakeNext::Leave;
        case 134: Toggle(KeepTrails); return ChesapeakeNext::ReentryClear;     // F12
        case 71: SetWindow(-133250, -71940, 133250, 71940); break;             // Home
        case 72:                                                               // Up
            WorldY2 = static_cast<float>(WorldY2 - 0.1 * height);
            WorldY1 = static_cast<float>(WorldY1 - 0.1 * height);
            break;
        case 73: Zoom(0.25, width, height); break;                             // PgUp
        case 75:                                                               // Left
            WorldX1 = static_cast<float>(WorldX1 + 0.1 * width);
            WorldX2 = static_cast<float>(WorldX2 + 0.1 * width);
            break;
        case 77:                                                               // Right
            WorldX1 = static_cast<float>(WorldX1 - 0.1 * width);
            WorldX2 = static_cast<float>(WorldX2 - 0.1 * width);
            break;
        case 79:                                                               // End
            if (CloseUpView != "Yes") {
                SetWindow(-1855, 2841, 1855, 4931);
                CloseUpView = "Yes";
            } else {
                SetWindow(-14850, -8355, 14850, 8355);
                CloseUpView = "No";
            }
            break;
        case 80:                                                               // Down
            WorldY2 = static_cast<float>(WorldY2 + 0.1 * height);
            WorldY1 = static_cast<float>(WorldY1 + 0.1 * height);
            break;
        case 81: Zoom(-0.25, width, height); break;                            // PgDn
        default: break;
    }
    return ChesapeakeNext::ReentryClear;
}

}  // namespace

ChesapeakeNext ChesapeakeEndOfFrameKeys(ChesapeakeWork& w) {
    if (!w.PendingKey.empty()) w.KeyText = w.PendingKey;
    if (!w.KeyText.empty() && w.KeyText[0] != '\x10') SelectSceneByKey(w.KeyText, w.SceneCommand);
    if (Leaves(w)) {
        KeyBuffer = w.KeyText;
        return ChesapeakeNext::Leave;
    }
    if (w.KeyText.size() != 1) return ChesapeakeNext::LoopHead;
    switch (static_cast<unsigned char>(w.KeyText[0])) {
        case 32:  // Space: nothing moves until the next key, which ends the loop.
            w.KeyText = "";
            while (w.KeyText.empty()) w.KeyText = PollKey();
            return ChesapeakeNext::LoopHead;
        case 24: StepView(w, 1); return ChesapeakeNext::ReentryClear;   // Ctrl+X
        case 26: StepView(w, -1); return ChesapeakeNext::ReentryClear;  // Ctrl+Z
        case 96:                                                         // backquote
            if (ColourOverride == "No") {
                ColourOverride = "White";
                OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 255));
            } else if (ColourOverride == "White") {
                ColourOverride = "Yellow";
                OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 0));
            } else if (ColourOverride == "Yellow") {
                ColourOverride = "Green";
                OverrideColour = static_cast<int32_t>(MakeColor(0, 255, 0));
            } else if (ColourOverride == "Green") {
                ColourOverride = "No";
            }
            return ChesapeakeNext::LoopHead;
        default: return ChesapeakeNext::LoopHead;
    }
}

ChesapeakeNext ChesapeakeAfterLoopKeys(ChesapeakeWork& w) {
    SelectSceneByKey(w.KeyText, w.SceneCommand);
    if (Leaves(w)) {
        KeyBuffer = w.KeyText;
        return ChesapeakeNext::Leave;
    }
    if (w.KeyText.size() == 1) {
        const int code = static_cast<unsigned char>(w.KeyText[0]);
        if (code == 16) return ChesapeakeNext::ReentryKeep;
        if (code >= 48 && code <= 57) {
            SpeedFilter = static_cast<int16_t>(code - 48);
            if (w.SceneTime > 3000) {
                SpeedFilter = 0;
                return ChesapeakeNext::ReentryClear;
            }
            CloseUpView = "No";
            return ChesapeakeNext::Leave;
        }
        return ChesapeakeNext::ReentryClear;
    }
    return ExtendedKey(w);
}
