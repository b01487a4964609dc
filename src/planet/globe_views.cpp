// The names of the six views, the visibility of comets and the view cycle.
#include "planet/globe_views.h"

#include <cmath>

#include "core/shared_state.h"

int GlobeViewOf(const std::string& view) {
    if (view == "Top") return kViewTop;
    if (view == "Bottom") return kViewBottom;
    if (view == "Back") return kViewBack;
    if (view == "Front") return kViewFront;
    if (view == "LeftSide") return kViewLeftSide;
    if (view == "RightSide") return kViewRightSide;
    return -1;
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
