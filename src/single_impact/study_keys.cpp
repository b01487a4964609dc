// The study's key step and its main loop: scene keys end the study, the study's
// own keys restart it with presets, aimed starts, the radius step or the settings
// editor, switch its options, pause it or save the screen; a run that reaches its
// length ends with a tone and the next run begins.
#include <cmath>

#include "core/core.h"
#include "core/frame_services.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"
#include "views/views.h"

namespace {

struct Preset {
    float vx, vy, x, y;
    double angle;
};
constexpr Preset kPresets[10] = {
    {0, -10, 0, 13000, 90},    {-1, 0, 3000, 13000, 65},  {-2, 0, 7000, 13000, 43}, {-3, 0, 7000, 11000, 33},
    {-5, 0, 9500, 9500, 18},   {-10, 0, 12000, 8000, 7.7}, {-20, 0, 15000, 7000, 2.5}, {-40, 0, 19000, 6550, 0.5},
    {-60, 0, 20000, 6442, 0},  {-80, 0, 20000, 6415, 0},
};

bool Leaving(const std::string& command) { return command == "StartOver" || command == "StartOverMenu"; }

void Toggle(std::string& option) { option = option != "Yes" ? "Yes" : "No"; }

// The comet 20000 km from (0, 6500) at elevation StartAngle, moving straight at
// that point with the aiming speed.
void AimedStart(StudyValues& Study) {
    Study.AimAngle = DegreesToRadians(static_cast<float>(StartAngle));
    const double a = Study.AimAngle;
    Study.StartY = static_cast<float>(6500 + 20000 * Sine(a));
    Study.StartX = static_cast<float>(20000 * Cosine(a));
    CometVY = static_cast<float>(Sine(a) * Study.AimSpeed);
    CometVX = static_cast<float>(Cosine(a) * Study.AimSpeed);
}

// YYYY-MM-DD-HHMMSS from one reading of the clock.
std::string Stamp() {
    std::string date, time;  // MM-DD-YYYY, HH:MM:SS
    ClockTexts(date, time);
    return Substring(date, 7, 4) + "-" + Substring(date, 1, 2) + "-" + Substring(date, 4, 2) + "-" +
           Substring(time, 1, 2) + Substring(time, 4, 2) + Substring(time, 7, 2);
}

}  // namespace

int16_t NextCometRadiusStep(int16_t value) {
    if (value >= 0 && value <= 15) return static_cast<int16_t>(value + 5);
    if (value >= 20 && value <= 59) return static_cast<int16_t>(value + 10);
    if (value >= 60 && value <= 100) return static_cast<int16_t>(value + 20);
    return 5;
}

void ApplyStudyPreset(StudyValues& Study, int digit) {
    const Preset& p = kPresets[digit];
    CometVX = p.vx;
    CometVY = p.vy;
    Study.StartX = p.x;
    Study.StartY = p.y;
    StartAngle = p.angle;
}

void SaveStudyCapture(StudyValues& Study) {
    Study.CaptureImage = CaptureRectangle(kDesktopCapture);
    // Two saves within one second would share the stamp: the later one gets "-2",
    // "-3" ... so that no picture is written over.
    Study.CaptureFileName = FreeBmpName(ImagePrefix + Stamp());
    const bool saved = SaveImageAsBmp(Study.CaptureImage, Study.CaptureFileName);
    ReleaseImage(Study.CaptureImage);
    if (saved) PlayShortTone();  // a failed save has been reported and gets no cue
}

StudyNext StudyKeyStep(StudyValues& Study) {
    Study.KeyText = PollKey();
    if (!Study.KeyText.empty()) {
        const bool ownKey = Study.KeyText == "\x10" || Study.KeyText == "\x0c";
        if (!ownKey) {
            SelectSceneByKey(Study.KeyText, Study.KeyCommand);
            if (Leaving(Study.KeyCommand)) return StudyNext::Leave;
        }
        Study.KeyCode = static_cast<float>(FirstCharCode(Study.KeyText));
        const float code = Study.KeyCode;
        if (code == 12) return StudyNext::Restart;
        if (code == 32) {
            // The pause: the key that ends it is only looked at as an extended key.
            Study.KeyText = "";
            while (Study.KeyText.empty()) Study.KeyText = PollKey();
        } else if (code >= 48 && code <= 57) {
            ApplyStudyPreset(Study, static_cast<int>(code) - 48);
            return StudyNext::Restart;
        } else if (code == 76 || code == 108) {
            EditImpactSettings(Study.StartX, Study.StartY);
            return StudyNext::Restart;
        } else if (code == 16) {
            SaveStudyCapture(Study);
        }
    }

    Study.ScanCode = 0;
    if (Study.KeyText.size() > 1) Study.ScanCode = static_cast<float>(CharCodeAt(Study.KeyText, 2));
    const float scan = Study.ScanCode;
    if (scan != 0) {
        if (scan == 64) {
            UserCometRadius = NextCometRadiusStep(UserCometRadius);
            CometRadius = UserCometRadius;
            return StudyNext::Restart;
        } else if (scan == 67) {
            Study.ShockEffect = Study.ShockEffect == "No" ? "Yes" : Study.ShockEffect == "Yes" ? "Yes4X" : "No";
        } else if (scan == 68) {
            Toggle(Study.ShowFlyingDebris);
        } else if (scan == 133) {
            Toggle(Study.ShowPlanetDebris);
        } else if (scan == 134) {
            Toggle(Study.ShowGiantComet);
        } else if (scan == 71) {
            Study.StartX = 0;
            Study.StartY = 20000;
            CometVX = 0;
            CometVY = -std::fabs(Study.AimSpeed);
            StartAngle = 90;
            return StudyNext::Restart;
        } else if (scan == 72 || scan == 73 || scan == 80 || scan == 81) {
            if (scan == 72) StartAngle += 1;
            if (scan == 73) StartAngle += StartAngle < 25 ? 5 : 10;
            if (scan == 80) StartAngle -= 1;
            if (scan == 81) StartAngle -= StartAngle < 25 ? 5 : 10;
            if (StartAngle > 90) StartAngle = 90;
            if (StartAngle < 0) StartAngle = 0;
            AimedStart(Study);
            return StudyNext::Restart;
        } else if (scan == 75 || scan == 77) {
            return StudyNext::Restart;
        } else if (scan == 79) {
            Study.StartX = 20000;
            Study.StartY = 6565;
            CometVX = -40;
            CometVY = -0.1f;
            StartAngle = 0.4;
            return StudyNext::Restart;
        } else {
            ExtendedKeyHandler(Study.ScanCode, SceneName, Study.KeyCommand);
            if (Leaving(Study.KeyCommand)) return StudyNext::Leave;
        }
    }
    return StudyNext::Continue;
}

void DemoShapesImpact() {
    StudyValues Study{};
    DemoShapesImpact(Study);
}

void DemoShapesImpact(StudyValues& Study) {
    StudyEntrySteps(Study);
    for (;;) {
        StudyStartSequence(Study);
        StudyNext next = StudyNext::Continue;
        while (Study.PassCount < Study.RunSteps) {
            StudySimulationPass(Study);
            DrawCloseView(Study);
            DrawWideView(Study);
            DrawStudyBars(Study);
            next = StudyKeyStep(Study);
            if (next != StudyNext::Continue) break;
        }
        if (next == StudyNext::Leave) return;
        if (next == StudyNext::Continue) PlayShortTone();
    }
}
