// The names of the six views, the visibility of comets and the view cycle.
#include "planet/globe_views.h"

#include <cmath>
#include <cstring>

#include "core/shared_state.h"

// The six names differ in length: one comparison of known length each (the debris
// marks ask for every slot).
int GlobeViewOf(const std::string& view) {
    auto is = [&view](const char* name, size_t length) { return std::memcmp(view.data(), name, length) == 0; };
    switch (view.size()) {
        case 3: return is("Top", 3) ? kViewTop : -1;
        case 6: return is("Bottom", 6) ? kViewBottom : -1;
        case 4: return is("Back", 4) ? kViewBack : -1;
        case 5: return is("Front", 5) ? kViewFront : -1;
        case 8: return is("LeftSide", 8) ? kViewLeftSide : -1;
        case 9: return is("RightSide", 9) ? kViewRightSide : -1;
        default: return -1;
    }
}

bool GlobeVisibleComet(int view, double x, double y, double z, double& h, double& v) {
    if (view < 0) return false;
    GlobeProject(view, x, y, z, h, v);
    return GlobeNearSideInclusive(view, x, y, z) || std::sqrt(h * h + v * v) >= PlanetRadius;
}

void StepGlobeView(std::string& view, int direction) {
    static const char* const kViewCycle[6] = {"Top", "Bottom", "Back", "RightSide", "Front", "LeftSide"};
    for (int k = 0; k < 6; ++k) {
        if (view == kViewCycle[k]) {
            view = kViewCycle[(k + direction % 6 + 6) % 6];
            return;
        }
    }
}
