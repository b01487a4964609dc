// The keys of a globe scene: those handled right after the frame that read them
// (scene keys, pause, projection and colour cycles) and those handled once they
// have ended the frame loop (scene keys again, digits, function, pan and zoom keys).
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/frame_services.h"
#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/display_keys.h"
#include "planet/speed_filter.h"
#include "platform/platform.h"

namespace {

// Any value other than "Yes" becomes "Yes", so a flag holding "No" or one never set turns on at
// the first press.
void Toggle(std::string& flag) { flag = flag == "Yes" ? "No" : "Yes"; }

// The start window, the same one GlobeSceneSetUp builds: -14850 to 14850 across, -8355 to 8355 up.
void StartWindow() { TakeWorldWindow(-14850, -8355, 14850, 8355); }

// In the sky scenes End steps CloseUpView round five views, each with its own world window:
// WholePlanet, OneBackFrom Planet, EarthVenusMercuryOrbits, SaturnJupiter, AllPlanetOrbits, then
// WholePlanet with the start window.
void EndKey() {
    if (IsEnckeSkyScene()) {
        const std::string before = CloseUpView;
        if (before == "WholePlanet") {
            CloseUpView = "OneBackFrom Planet";
            TakeWorldWindow(-112767, -63445, 112767, 63445);
        } else if (before == "OneBackFrom Planet") {
            CloseUpView = "EarthVenusMercuryOrbits";
            TakeWorldWindow(-1.107E8, -1.335E8, 3.6384E8, 1.335E8);
        } else if (before == "EarthVenusMercuryOrbits") {
            CloseUpView = "SaturnJupiter";
            TakeWorldWindow(-2.5761E9, -1.52065E9, 2.82521E9, 1.52065E9);
        } else if (before == "SaturnJupiter") {
            CloseUpView = "AllPlanetOrbits";
            TakeWorldWindow(-1.0136E10, -5.775E9, 1.03891E10, 5.775E9);
        } else if (before == "AllPlanetOrbits") {
            CloseUpView = "WholePlanet";
            StartWindow();
        } else {
            // Any other value, such as an impact scene's "Yes" or "No", becomes WholePlanet with
            // the window that "OneBackFrom Planet" also takes.
            CloseUpView = "WholePlanet";
            TakeWorldWindow(-112767, -63445, 112767, 63445);
        }
        return;
    }
    // In the other scenes End flips between the profile's close-up window and the start window,
    // and CloseUpView records which one is showing.
    if (CloseUpView != "Yes") {
        const SceneWindow& close = RunningProfile().closeUpWindow;
        TakeWorldWindow(close.x1, close.y1, close.x2, close.y2);
        CloseUpView = "Yes";
    } else {
        StartWindow();
        CloseUpView = "No";
    }
}

// SelectSceneByKey may turn the key into a command. Only "StartOver" and "StartOverMenu" end the
// scene, and in that case the key is left in KeyBuffer; any other command lets the scene go on.
bool SceneKeyLeaves(GlobeWork& w) {
    SelectSceneByKey(w.GlobeKey, w.GlobeCommand);
    if (w.GlobeCommand == "StartOver" || w.GlobeCommand == "StartOverMenu") {
        KeyBuffer = w.GlobeKey;
        return true;
    }
    return false;
}

// Handles keys of two or more characters, told apart by their second byte. The window's size is
// read from the World corners first, so the pan and zoom keys get the size of the window now
// showing.
GlobeKeyOutcome ExtendedKey(GlobeWork& w) {
    const int scan = static_cast<unsigned char>(w.GlobeKey[1]);
    w.WindowWidth = WorldX2 - WorldX1;
    w.WindowHeight = WorldY2 - WorldY1;
    switch (scan) {
        case 64:  // F6
            StepLabelMode();
            return GlobeKeyOutcome::Resume;
        case 65:  // F7
            Toggle(w.AirDrag);
            return GlobeKeyOutcome::Resume;
        case 66:  // F8
            Toggle(EarthRotation);
            if (RunningSceneId() == SceneId::Egypt) EarthRotation = "No";
            return GlobeKeyOutcome::Resume;
        case 67:  // F9
            Toggle(DisplayFires);
            return GlobeKeyOutcome::Resume;
        case 68:  // F10
            Toggle(SpeedColours);
            return GlobeKeyOutcome::Resume;
        // In "Egypt" F11 does not step the rows: ParticleRows becomes "No" and a short tone
        // sounds. Elsewhere, when StepParticleRows returns true, the scene is left with the start
        // window and no close-up.
        case 133:  // F11
            if (RunningSceneId() == SceneId::Egypt) {
                ParticleRows = "No";
                PlayShortTone();
                return GlobeKeyOutcome::Resume;
            }
            if (!StepParticleRows()) return GlobeKeyOutcome::Resume;
            StartWindow();
            CloseUpView = "No";
            return GlobeKeyOutcome::Leave;
        // The viewport is cleared whether trails are turned on or off.
        case 134:  // F12
            Toggle(KeepTrails);
            return GlobeKeyOutcome::ResumeWithClear;
        case 71:  // Home
            TakeWorldWindow(-133250, -71940, 133250, 71940);
            return GlobeKeyOutcome::ResumeWithClear;
        case 72:  // Up
            PanWorldWindow(0, 0.1, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 80:  // Down
            PanWorldWindow(0, -0.1, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 75:  // Left
            PanWorldWindow(-0.1, 0, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 77:  // Right
            PanWorldWindow(0.1, 0, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 73:  // PgUp
            ZoomWorldWindow(0.25, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 81:  // PgDn
            ZoomWorldWindow(-0.25, w.WindowWidth, w.WindowHeight);
            return GlobeKeyOutcome::ResumeWithClear;
        case 79:  // End
            EndKey();
            return GlobeKeyOutcome::ResumeWithClear;
        // Unknown extended keys still clear the viewport.
        default:
            return GlobeKeyOutcome::ResumeWithClear;
    }
}

}  // namespace

// Handles a key right after the frame that read it. Code 16 skips the scene-key check here but not
// after the loop, where it resumes without a clear. Any key that is not exactly one character goes
// on to the after-loop keys. AfterLoop leaves the key in place, and that ends the frame loop.
GlobeKeyOutcome KeysOfFrame(GlobeWork& w) {
    if (FirstCharCode(w.GlobeKey) != 16 && SceneKeyLeaves(w)) return GlobeKeyOutcome::Leave;
    if (w.GlobeKey.size() != 1) return GlobeKeyOutcome::AfterLoop;
    switch (static_cast<unsigned char>(w.GlobeKey[0])) {
        case 32:  // Space: nothing moves until the next key, which the keys after the loop handle
            w.GlobeKey = "";
            while (w.GlobeKey.empty()) w.GlobeKey = PollKey();
            return GlobeKeyOutcome::AfterLoop;
        case 24:  // Ctrl+X
            StepGlobeView(w.GlobeView, 1);
            return GlobeKeyOutcome::ResumeWithClear;
        case 26:  // Ctrl+Z
            StepGlobeView(w.GlobeView, -1);
            return GlobeKeyOutcome::ResumeWithClear;
        // KeysAfterLoop also sees this key and answers it, as a single non-digit key, with
        // ResumeWithClear.
        case '`':
            StepColourOverride();
            return GlobeKeyOutcome::AfterLoop;
        default:
            return GlobeKeyOutcome::AfterLoop;
    }
}

// Every key is tried as a scene key again, code 16 included. For a single key, 16 resumes without
// a clear. A digit goes to the speed filter, and the scene is left with the start window when
// TakeSpeedFilterKey returns true. Any other single key only clears.
GlobeKeyOutcome KeysAfterLoop(GlobeWork& w) {
    if (SceneKeyLeaves(w)) return GlobeKeyOutcome::Leave;
    if (w.GlobeKey.size() == 1) {
        const int code = static_cast<unsigned char>(w.GlobeKey[0]);
        if (code == 16) return GlobeKeyOutcome::Resume;
        if (code >= 48 && code <= 57) {
            if (!TakeSpeedFilterKey(code, w.SceneTime)) return GlobeKeyOutcome::ResumeWithClear;
            StartWindow();
            return GlobeKeyOutcome::Leave;
        }
        return GlobeKeyOutcome::ResumeWithClear;
    }
    if (w.GlobeKey.size() >= 2) return ExtendedKey(w);
    return GlobeKeyOutcome::ResumeWithClear;
}
