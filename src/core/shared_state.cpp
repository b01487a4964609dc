#include "core/shared_state.h"

#include <new>

SharedState State;

namespace state_detail {
void ReportBadSubscript(const char* name) {
    ReportFailure(kSubscriptOutOfRange, name, "Subscript out of range");
}
}  // namespace state_detail

void ZeroSharedState() {
    // Rebuilt in place: the record is far too large for a temporary on the stack.
    State.~SharedState();
    new (&State) SharedState();
}

void ApplyStartupValues() {
    ScreenSizeIndex = 9;
    ReverseTime = "No";
    RemoveNonCrossers = "No";
    EarthRotation = "Yes";
    SceneName = "Encke";
    ColourOverride = "No";
    OverrideColour = static_cast<int32_t>(MakeColor(255, 255, 0));
    EarthTilt = 23.4f;
    AutoZoom = 1;
    Pi = 3.141592653589793;
    // Automatic zoom kinds: 1 zooms in, 2 and 3 zoom out.
    static const int16_t kZoom[3][4] = {{19, 17, -21, -6}, {-10, -8, 10, 4}, {-15, -10, 15, 7}};
    for (int k = 1; k <= 3; ++k)
        for (int e = 1; e <= 4; ++e) ZoomTable(e, k) = kZoom[k - 1][e - 1];
}

void RestoreStartupState() {
    ZeroSharedState();
    ApplyStartupValues();
}
