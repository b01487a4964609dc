// Entries of the presentations whose scenes are not built yet: each shows the
// scene's name and goes back to the menu on any key.
#include <string>

#include "program/program.h"
#include "platform/platform.h"

namespace {

void PendingScene() {
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    ClearViewport();
    SetTextCursor(5, 10);
    PrintText(SceneName);
    PresentFrame();
    std::string key;
    while (key.empty()) key = PollKey();
    SceneName = "Menu";
}

}  // namespace

void ImpactProbabilityDemo() { PendingScene(); }
