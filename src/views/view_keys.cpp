// The two-byte keys of the frame loop, its pause and the demonstrations: the
// function keys' switches, the scene keys, and the pan, zoom and preset keys of
// the world window.
#include <cmath>
#include <string>

#include "core/core.h"
#include "core/frame_services.h"
#include "core/projection.h"
#include "core/scene_table.h"
#include "views/views.h"

namespace {

// Any value other than "On", including an empty string, becomes "On"; only "On" becomes "Off".
void ToggleOnOff(std::string& value) { value = value == "On" ? "Off" : "On"; }

// Steps by 1 until the tilt passes 22, then by 0.1. The 0.001 added before flooring to tenths
// keeps float error from flooring a tenth low: 22.5 gives 22.601, then floor(226.01) / 10 = 22.6.
// It clamps at 23.4 and leaves TiltStep positive, which F8 reads.
void TiltUp() {
    TiltStep = 1;
    if (EarthTilt > 22) TiltStep = 0.1f;
    EarthTilt = static_cast<float>(static_cast<double>(EarthTilt + TiltStep) + 0.001);
    EarthTilt = static_cast<float>(std::floor(static_cast<double>(10.0f * EarthTilt)) / 10);
    if (EarthTilt > 23.4f) EarthTilt = 23.4f;
}

// Mirror of TiltUp. Below -22 the step is -0.1: -22.5 gives -22.599, then floor(-225.99) / 10 =
// -22.6. It clamps at -23.4 and leaves TiltStep negative.
void TiltDown() {
    TiltStep = -1;
    if (EarthTilt < -22) TiltStep = -0.1f;
    EarthTilt = static_cast<float>(static_cast<double>(EarthTilt + TiltStep) + 0.001);
    EarthTilt = static_cast<float>(std::floor(static_cast<double>(10.0f * EarthTilt)) / 10);
    if (EarthTilt < -23.4f) EarthTilt = -23.4f;
}

// F6 outside the solar-system scenes: the next comet radius, and a new flat disc
// of particles 1 km apart around the nucleus, moving with it.
void RebuildCometDisc() {
    // The radius cycles 25, 50, ..., 150, then back to 25, because 150 + 25 = 175 exceeds 150.
    UserCometRadius = static_cast<int16_t>(UserCometRadius + 25);
    if (UserCometRadius > 150) UserCometRadius = 25;
    CometRadius = UserCometRadius;
    // The nucleus velocity is kept in the shared CometV values and copied to every disc particle,
    // so the disc moves with the nucleus.
    CometVX = static_cast<float>(ParticleVX(kNucleusSlot, kNucleusSlot));
    CometVY = static_cast<float>(ParticleVY(kNucleusSlot, kNucleusSlot));
    CometVZ = static_cast<float>(ParticleVZ(kNucleusSlot, kNucleusSlot));
    const float nx = static_cast<float>(ParticleX(kNucleusSlot, kNucleusSlot));
    const float ny = static_cast<float>(ParticleY(kNucleusSlot, kNucleusSlot));
    const float nz = static_cast<float>(ParticleZ(kNucleusSlot, kNucleusSlot));
    const float radius = static_cast<float>(CometRadius);
    // The shared LoopI and LoopJ serve as counters and are left at 401 afterwards.
    for (LoopI = 1; LoopI <= 400; ++LoopI) {
        for (LoopJ = 1; LoopJ <= 400; ++LoopJ) {
            const int i = LoopI;
            const int j = LoopJ;
            // Each of the 400 by 400 cells is cleared first. Only cells within the radius of
            // offset (150, 150) are switched on, so cell (150, 150) lands on the nucleus itself.
            ParticleState(i, j) = 0;
            const int di = i - 150;
            const int dj = j - 150;
            const float d = static_cast<float>(std::sqrt(static_cast<double>(di * di + dj * dj)));
            ParticleX(i, j) = nx + static_cast<float>(di);
            ParticleY(i, j) = ny + static_cast<float>(dj);
            // In the nucleus's own plane (the disc used to lie about 150 km off it).
            ParticleZ(i, j) = nz;
            if (d <= radius) {
                // Green and blue come from the cell indices. For example, cell (150, 150) gets
                // (255, 25, 50).
                ParticleColour(i, j) = static_cast<int32_t>(
                    MakeColor(255, std::nearbyint(i / 6.0), std::nearbyint(j / 3.0)));
                ParticleVX(i, j) = CometVX;
                ParticleVY(i, j) = CometVY;
                ParticleVZ(i, j) = CometVZ;
                ParticleState(i, j) = 1;
            }
        }
    }
}

// Scan codes: 64 is F6, 66 F8, 67 F9, 68 F10 and 133 F11, for the Swift-Tuttle and Encke scenes.
void SolarSystemFunctionKey(float code, bool encke) {
    if (code == 64) {
        // Any value other than "No" becomes "No".
        OutgasOn = OutgasOn == "No" ? "Yes" : "No";
    } else if (code == 66) {
        // In Encke, F8 sets a count of 500. In Swift-Tuttle it toggles Earth gravity.
        if (encke)
            BoostCount = 500;
        else
            ToggleOnOff(GravityEarth);
    } else if (code == 67) {
        if (encke) {
            // Encke's F9 cycles On, Off, MVEM. An unrecognised value is left as it is, and then
            // the outer-planet switches are not touched either.
            if (PlanetGravityMode == "On")
                PlanetGravityMode = "Off";
            else if (PlanetGravityMode == "Off")
                PlanetGravityMode = "MVEM";
            else if (PlanetGravityMode == "MVEM")
                PlanetGravityMode = "On";
            // Only "On" turns Jupiter, Saturn, Uranus and Neptune on; Off and MVEM both turn them
            // off.
            if (PlanetGravityMode == "Off" || PlanetGravityMode == "MVEM") {
                GravityJupiter = "Off";
                GravitySaturn = "Off";
                GravityUranusNeptune = "Off";
            } else if (PlanetGravityMode == "On") {
                GravityJupiter = "On";
                GravitySaturn = "On";
                GravityUranusNeptune = "On";
            }
        } else {
            // In Swift-Tuttle, Mars and the outer planets share one switch, copied from Mars's new
            // value.
            ToggleOnOff(GravityMars);
            GravityJupiter = GravityMars;
            GravitySaturn = GravityMars;
            GravityUranusNeptune = GravityMars;
        }
    } else if (code == 68) {
        ToggleOnOff(ShowOrbits);
    } else if (code == 133) {
        // "Hold" goes to Off, and any unrecognised value goes to On.
        if (AutoRotate == "On")
            AutoRotate = "Off";
        else if (AutoRotate == "Off")
            AutoRotate = "On";
        else if (AutoRotate == "Hold")
            AutoRotate = "Off";
        else
            AutoRotate = "On";
    }
}

// The same codes in every scene other than Swift-Tuttle and Encke.
void OtherFunctionKey(float code) {
    if (code == 64) {
        // F6 rebuilds the disc only while outgassing is not "Yes".
        if (OutgasOn != "Yes") RebuildCometDisc();
    } else if (code == 66) {
        // F8 jumps to the extreme in the direction of the last step, then reverses TiltStep, so
        // repeated presses alternate between +23.4 and -23.4.
        if (TiltStep >= 0) {
            EarthTilt = 23.4f;
            TiltStep = -1;
        } else {
            EarthTilt = -23.4f;
            TiltStep = 1;
        }
    } else if (code == 67) {
        TiltUp();
    } else if (code == 68) {
        TiltDown();
    } else if (code == 133) {
        // F11 toggles the Earth detail. F12 toggles AutoZoom here, and KeepTrails too in
        // ExtendedKeyHandler.
        ShowEarthDetail = ShowEarthDetail == 0 ? 1 : 0;
    } else if (code == 134) {
        AutoZoom = AutoZoom == 0 ? 1 : 0;
    }
}

// The scene that a scene key starts, or null.
// F1 to F5 and the Ctrl codes of the Swift-Tuttle and Jupiter scenes, taken as
// scan codes; from a Swift-Tuttle scene the two-dimensional and the Jupiter
// scenes can be chosen only early on.
const char* SceneOfKey(float code) {
    // Early unless a Swift-Tuttle scene has reached 20000 steps: StepCount 19999 is early, 20000
    // is not.
    const bool early = !(RunningFamily() == SceneFamily::SwiftTuttle && !(StepCount < 20000));
    // The first matching row wins. Swift-Tuttle rows always match; extended or Jupiter rows match
    // only early; other matching rows are skipped. A key of 0 means the row has no key.
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        if (row.key == 0 || static_cast<float>(row.key) != code) continue;
        if (row.family == SceneFamily::SwiftTuttle) return row.name;
        if ((row.extended || row.family == SceneFamily::Jupiter) && early) return row.name;
    }
    return nullptr;
}

void SetWindow(double x1, double y1, double x2, double y2) { TakeWorldWindow(x1, y1, x2, y2); }

// The Encke "Trio" view has its own home window. Any family not named falls to the last window.
void HomePreset(SceneFamily family) {
    if (family == SceneFamily::SwiftTuttle)
        SetWindow(-9E8f, -1.94E9f, 9E9f, 3.64E9f);
    else if (family == SceneFamily::Encke && ViewName == "Trio")
        SetWindow(-7E8f, -3.374E8f, 8.54E8f, 5.374E8f);
    else if (family == SceneFamily::Encke)
        SetWindow(-4.05E8f, -3.645E8f, 8.91E8f, 3.645E8f);
    else if (family == SceneFamily::Jupiter)
        SetWindow(-4.8E9f, -2.7E9f, 4.8E9f, 2.7E9f);
    else
        SetWindow(1440, -4500, 28800, 10890);
}

// The base window is set first and stays for families that are neither solar nor Jupiter.
void EndView(SceneFamily family) {
    SetWindow(-43740, -132000, 445477, 143198);
    if (IsSolarFamily(family)) {
        if (CloseUpView == "No") {
            CloseUpView = "Yes";
            // Centred where the current view draws the nucleus; "Trio" is not centred.
            const ViewProjection view = ViewFromState(TurnRule::AnyButOff, UnknownView::Nothing);
            // When the view is Trio or the projection does not return 1, the base window remains,
            // yet CloseUpView still becomes "Yes".
            double h[3], v[3];
            if (view.kind != ViewKind::Trio &&
                ProjectPoint(view, ParticleX(kNucleusSlot, kNucleusSlot), ParticleY(kNucleusSlot, kNucleusSlot), ParticleZ(kNucleusSlot, kNucleusSlot), h, v) == 1)
                SetWindow(h[0] - 9.9E8, v[0] - 5.57E8, h[0] + 9.9E8, v[0] + 5.57E8);
        } else {
            // The second End press gives a window of the same size, centred on the origin.
            SetWindow(-9.9E8, -5.57E8, 9.9E8, 5.57E8);
            CloseUpView = "No";
        }
    } else if (family == SceneFamily::Jupiter) {
        SetWindow(-9.6E8, -5.4E8, 9.6E8, 5.4E8);
    }
}

// w and h are taken before any change, so pans and zooms scale with the window as it was. Codes
// 74, 76 and 78 only clear AutoZoom and KeyBuffer and the viewport.
void WindowKey(float code, SceneFamily family) {
    const float w = WorldX2 - WorldX1;
    const float h = WorldY2 - WorldY1;
    AutoZoom = 0;
    KeyBuffer = "";
    if (code == 71) {
        HomePreset(family);
    } else if (code == 72) {
        PanWorldWindow(0, 0.05, w, h);
    } else if (code == 73) {
        ZoomWorldWindow(0.25, w, h);
    } else if (code == 75) {
        PanWorldWindow(-0.05, 0, w, h);
    } else if (code == 77) {
        PanWorldWindow(0.05, 0, w, h);
    } else if (code == 79) {
        EndView(family);
    } else if (code == 80) {
        PanWorldWindow(0, -0.05, w, h);
    } else if (code == 81) {
        ZoomWorldWindow(-0.25, w, h);
    }
    ClearViewport();
}

}  // namespace

// Order: function-key switches, then scene keys, then F12's trails, F7's path (65) and window
// keys. Finally the world window is re-applied from the shared values and a frame is presented.
void ExtendedKeyHandler(float& ScanCode, std::string& Scene, std::string& Command) {
    const float code = ScanCode;
    const SceneFamily family = RunningFamily();
    const bool swiftTuttle = family == SceneFamily::SwiftTuttle;
    const bool encke = family == SceneFamily::Encke;

    if (swiftTuttle || encke)
        SolarSystemFunctionKey(code, encke);
    else
        OtherFunctionKey(code);

    // A scene key returns before the window is re-applied and a frame presented. The function-key
    // switches for that code have already run.
    if (const char* next = SceneOfKey(code)) {
        Scene = next;
        Command = "StartOver";
        return;
    }

    // F12 toggles trails in every scene, and also AutoZoom outside Swift-Tuttle and Encke.
    if (code == 134) KeepTrails = KeepTrails != "Yes" ? "Yes" : "No";
    if (code == 65) {
        ShowPath = ShowPath == 0 ? 1 : 0;
        PathMode = PathMode == 0 ? 1 : 0;
    }
    if (code >= 71 && code <= 81) WindowKey(code, family);

    // Every key reaching here re-sets the world window from WorldX1 to WorldY2, whether or not it
    // was a window key.
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    PresentFrame();
}
