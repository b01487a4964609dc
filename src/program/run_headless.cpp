// Runs the whole program on a headless host, from the state it has before its
// first start-up step; that state's reset, which the tests' fixtures use too.
#include "platform/headless_host.h"
#include "physics/physics.h"
#include "program/program.h"
#include "views/views.h"

void ResetProgramState() {
    ZeroSharedState();
    ResetPlatformState();
    ForgetOrbitPreview();
    ResetImageSavingDialog();
    ForgetTableFrame();
    ForgetChesapeakePass();
    StudySettingsRefused = false;
}

bool RunHeadless(HeadlessHost& host) {
    const bool hadHost = HasHost();
    Host* previous = hadHost ? &CurrentHost() : nullptr;
    SetHost(&host);
    // Images of an earlier run go (start-up makes a new screen image); the one still
    // shown stays until that new one has replaced it, and goes with the next run.
    const int32_t probe = CreateImage(1, 1);
    for (int32_t image = 1; image <= probe; ++image)
        if (image != ScreenImage() && ImagePixels(image)) ReleaseImage(image);
    ResetProgramState();
    bool ended = true;  // returning from ProgramMain is an end of its own
    try {
        ProgramMain();
    } catch (const HeadlessStop& stop) {
        ended = stop.ended;
    }
    SetHost(previous);
    return ended;
}
