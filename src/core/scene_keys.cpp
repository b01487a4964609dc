// The scene-key handler: F1 to F5 and the Ctrl+letter keys choose a scene, Ctrl+H
// asks for the menu, Esc ends the program and Ctrl+P saves the desktop as a
// bitmap. The loop command tells the caller whether to leave its scene.
#include "core/core.h"
#include "core/frame_services.h"
#include "core/scene_table.h"

namespace {

// YYYY-MM-DD-HHMMSS from a single reading of the clock, so that the date and the
// time cannot straddle midnight.
std::string DateTimeStamp() {
    std::string date, time;  // MM-DD-YYYY and HH:MM:SS
    ClockTexts(date, time);
    return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + "-" +
           time.substr(0, 2) + time.substr(3, 2) + time.substr(6, 2);
}

void SaveDesktopCapture() {
    int32_t grab = CaptureRectangle(kDesktopCapture);

    // Only a running frame-loop scene counts its frames; anywhere else StepCount
    // is left over from an earlier scene and would give every picture one name.
    // (the presentations run their own loops and never move it).
    bool frameCountMoves = MenuShowing != "Yes" && !IsPresentationFamily(RunningFamily());
    std::string fileName = ImagePrefix;
    if (frameCountMoves && StepCount >= 1)
        fileName += std::to_string(StepCount);
    else
        fileName = FreeBmpName(fileName + DateTimeStamp());  // two in one second keep both

    bool announce = true;
    if (ImagesToSave == 0) announce = SaveImageAsBmp(grab, fileName);  // a failure was reported
    ReleaseImage(grab);

    if (announce) {
        SetColor(MakeColor(255, 55, 55), MakeColor(215, 215, 185));
        DrawTextAt(1600, 982, " SAVING SCREEN  ");
    }
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    if (announce) PresentFrame();  // the capture above does not hold the notice
    ImagesToSave = 0;               // a running counted series ends here
    if (announce) PlayShortTone();
}

}  // namespace

namespace {

// The scene a key names: its row, or among rows sharing the key the one after
// the scene SceneName names (the first when that is none of them); nullptr for
// no scene key.
const SceneRow* RowOfKey(int code, bool extended) {
    const SceneRow* first = nullptr;
    bool takeNext = false;
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        if (row.key == 0 || row.key != code || row.extended != extended) continue;
        if (takeNext) return &row;
        if (!first) first = &row;
        takeNext = SceneName == row.name;
    }
    return first;
}

void Start(const SceneRow& row, const char* imagePrefix, const char* reverseTime) {
    SceneName = row.name;
    if (imagePrefix) ImagePrefix = imagePrefix;
    if (reverseTime) ReverseTime = reverseTime;
}

// A further Ctrl+letter key of a scene, or nullptr.
const SceneKeyRow* FurtherKey(int code) {
    for (int n = 0; n < SceneKeyCount(); ++n)
        if (SceneKeyRows()[n].key == code) return &SceneKeyRows()[n];
    return nullptr;
}

constexpr int kCtrlH = 8, kEnter = 13, kCtrlP = 16, kEsc = 27;

}  // namespace

void SelectSceneByKey(std::string& key, std::string& loopCommand) {
    loopCommand = "StartOver";

    if (key.size() > 1) {
        // F1 to F5.
        if (const SceneRow* row = RowOfKey(static_cast<unsigned char>(key[1]), true))
            Start(*row, row->profile.keyImagePrefix, row->profile.keyReverseTime);
        else
            loopCommand = "";
        return;
    }

    const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    switch (code) {
        case kCtrlH:  // also Backspace
            SceneName = "Menu";
            loopCommand = "StartOverMenu";
            return;
        case kCtrlP:
            SaveDesktopCapture();
            loopCommand = "";
            return;
        case kEsc: EndProgram();
        default: break;
    }
    if (const SceneKeyRow* further = FurtherKey(code)) {
        Start(SceneOfId(further->id), further->imagePrefix, further->reverseTime);
        return;
    }
    const SceneRow* row = RowOfKey(code, false);
    // Ctrl+M is also Enter: late in a scene it is taken for Enter.
    if (!row || (code == kEnter && StepCount > 5000)) {
        loopCommand = "";
        return;
    }
    Start(*row, row->profile.keyImagePrefix, row->profile.keyReverseTime);
}
