// The end of every frame of the core's frame loop: the saving status in the key
// legend, the frame's one presentation, the Encke scene's 25-year marks and the
// counted series of saved screens.
#include <cmath>
#include <string>

#include "program/program.h"
#include "core/frame_services.h"

namespace {

const char* const kEnckeFolders[] = {"D:/CometEnckeImages3/", "D:/CometEnckeImages2/", "D:/CometEnckeImages1/"};

// SaveEvery from SaveInterval; true when this frame is one of the series' frames.
bool SaveFrame() {
    SaveEvery = SaveInterval;
    if (SaveEvery == 0) SaveEvery = 1;
    if (SaveInterval == 0) return true;
    const float quotient = static_cast<float>(StepCount) / SaveEvery;
    return static_cast<double>(std::floor(quotient) * SaveEvery) == static_cast<double>(StepCount);
}

void EnckeMarks() {
    if (SceneName != "Encke") return;
    bool enckeFolder = false;
    for (const char* folder : kEnckeFolders) enckeFolder = enckeFolder || ImagePrefix == folder;
    if (!enckeFolder) return;
    DisplayTime = Floor(TimeYears * 10) / 10;
    if (TimeScale > 1) DisplayTime = Floor(TimeYears / TimeScale * 10) / 10;
    if (Floor(DisplayTime / 25) * 25 == DisplayTime && DisplayTime != LastSavedTime) {
        LastSavedTime = DisplayTime;
        PlayShortTone();
        CaptureAndSave(StepImageName());
    }
}

}  // namespace

void FrameEndAndSaves() {
    // The legend's colours are still set; only the count is drawn in its own red.
    if (ImagesToSave > 0) {
        const bool saveFrame = SaveFrame();
        SetColor(saveFrame ? MakeColor(255, 0, 0) : MakeColor(100, 0, 0), MakeColor(215, 215, 185));
        DrawTextAt(1610, 982, " SAVING SCREEN " + Int16ToText(ImagesToSave));
    } else {
        DrawTextAt(1610, 982, " 'P' Save Screen");
    }
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    PresentFrame();
    EnckeMarks();
    if (ImagesToSave > 0 && SaveFrame()) {
        ImagesToSave = static_cast<int16_t>(ImagesToSave - 1);
        // A failed write has been reported once; the rest would fail alike.
        if (!CaptureAndSave(StepImageName())) ImagesToSave = 0;
    }
}
