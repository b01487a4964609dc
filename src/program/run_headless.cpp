// Runs the whole program on a headless host, from the state it has before its
// first start-up step.
#include "program/program.h"
#include "platform/headless_host.h"

bool RunHeadless(HeadlessHost& host) {
    const bool hadHost = HasHost();
    Host* previous = hadHost ? &CurrentHost() : nullptr;
    SetHost(&host);
    // Images of an earlier run go (start-up makes a new screen image); the one still
    // shown stays until that new one has replaced it, and goes with the next run.
    const int32_t probe = CreateImage(1, 1);
    for (int32_t image = 1; image <= probe; ++image)
        if (image != ScreenImage() && ImagePixels(image)) ReleaseImage(image);
    ZeroSharedState();
    SetRandomState(327680);  // the generator's first state
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));  // the text colours a new process starts with
    bool ended = true;       // returning from ProgramMain is an end of its own
    try {
        ProgramMain();
    } catch (const HeadlessStop& stop) {
        ended = stop.ended;
    }
    SetHost(previous);
    return ended;
}
