// The scene-key handler: F1 to F5 and the Ctrl+letter keys choose a scene, Ctrl+H
// asks for the menu, Esc ends the program and Ctrl+P saves the desktop as a
// bitmap. The loop command tells the caller whether to leave its scene.
#include "core/core.h"

namespace {

// The presentations run their own loops and never move StepCount.
bool IsPresentationScene(const std::string& name) {
    static const char* const kNames[] = {
        "Demo Shapes", "Demonstration of impact probabilities", "ChesapeakeBay",
        "Carolina Bays", "Egypt", "MARS", "Saginaw 1", "Saginaw 2",
        "Earth and Encke Nov", "Earth and Encke July", "Earth and ST",
        "Venus and Encke", "Mercury and Encke"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

// YYYY-MM-DD-HHMMSS from a single reading of the clock, so that the date and the
// time cannot straddle midnight.
std::string DateTimeStamp() {
    std::string date, time;  // MM-DD-YYYY and HH:MM:SS
    ClockTexts(date, time);
    return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + "-" +
           time.substr(0, 2) + time.substr(3, 2) + time.substr(6, 2);
}

void SaveDesktopCapture() {
    int32_t grab = CaptureDesktop(0, 0, 1785, 1035);

    // Only a running frame-loop scene counts its frames; anywhere else StepCount
    // is left over from an earlier scene and would give every picture one name.
    bool frameCountMoves = MenuShowing != "Yes" && !IsPresentationScene(SceneName);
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

void SelectSceneByKey(std::string& key, std::string& loopCommand) {
    loopCommand = "StartOver";

    if (key.size() > 1) {
        float code = static_cast<unsigned char>(key[1]);
        if (code == 59) SceneName = "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s";
        else if (code == 60) SceneName = "From Above at 45 degrees - Relative Speed 40 km/s";
        else if (code == 61) SceneName = "Overtaking Earth from behind at 10 km/s";
        else if (code == 62) SceneName = "Crossing from Sun 100km comet - Relative Speed 40 km/s";
        else if (code == 63) SceneName = "Head On Impact as if Halley's comet hit - Relative Speed 70 km/s";
        else loopCommand = "";
        return;
    }

    float code = key.empty() ? 0.0f : static_cast<float>(static_cast<unsigned char>(key[0]));
    if (code == 1) {
        SceneName = "Demonstration of impact probabilities";
    } else if (code == 2) {
        SceneName = "Mercury and Encke";
    } else if (code == 4) {
        SceneName = "Saginaw 1";
    } else if (code == 5) {
        SceneName = "Impact Jupiter then Earth twice at 1.5 and 1.6 years later";
    } else if (code == 6) {
        SceneName = "Saginaw 2";
    } else if (code == 7) {
        SceneName = "Egypt";
    } else if (code == 8) {  // Ctrl+H, Backspace
        SceneName = "Menu";
        loopCommand = "StartOverMenu";
    } else if (code == 9) {  // Ctrl+I, Tab
        SceneName = "Encke";
        ImagePrefix = "D:/CometEnckeImages1/";
        ReverseTime = "Yes";
    } else if (code == 10) {
        SceneName = "ChesapeakeBay";
    } else if (code == 11) {
        SceneName = "Encke";
        ImagePrefix = "D:/CometImages/";
        ReverseTime = "No";
    } else if (code == 12) {
        SceneName = "Demo Shapes";
    } else if (code == 13) {  // Ctrl+M, Enter
        if (StepCount > 5000)
            loopCommand = "";
        else
            SceneName = "MARS";
    } else if (code == 14) {
        if (SceneName == "Earth and Encke Nov") SceneName = "Earth and Encke July";
        else if (SceneName == "Earth and Encke July") SceneName = "Earth and ST";
        else SceneName = "Earth and Encke Nov";
    } else if (code == 15) {
        SceneName = "Encke";
        ImagePrefix = "D:/CometEnckeImages3/";
        ReverseTime = "No";
    } else if (code == 16) {
        SaveDesktopCapture();
        loopCommand = "";
    } else if (code == 17) {
        SceneName = "SwiftTuttle Impact at Start";
    } else if (code == 18) {
        SceneName = "Impact Jupiter then Earth a year later";
    } else if (code == 19) {
        SceneName = "Carolina Bays";
    } else if (code == 20) {
        SceneName = "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later";
    } else if (code == 21) {
        SceneName = "Impact Earth not Jupiter";
    } else if (code == 22) {
        SceneName = "Venus and Encke";
    } else if (code == 23) {
        SceneName = "SwiftTuttle Orbit, outgassing along the orbit";
    } else if (code == 25) {
        SceneName = "Impact Jupiter then Earth 10.2 years later";
    } else if (code == 27) {
        EndProgram();
    } else {
        loopCommand = "";
    }
}
