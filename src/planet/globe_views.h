// The six orthographic views of a planet-centred scene: their names, the
// projection of a point into each, which side of the planet each shows, and the
// order the view keys step through them. The globe scenes, the Chesapeake scene
// and the impact statistics' result view all draw through these.
#pragma once

#include <string>

// The six views by their names; -1 for a name that is none of them.
enum GlobeViewIndex { kViewTop, kViewBottom, kViewBack, kViewFront, kViewLeftSide, kViewRightSide };
int GlobeViewOf(const std::string& view);

// World-window position (h, v) of the planet-centred point in view (0..5).
inline void GlobeProject(int view, double x, double y, double z, double& h, double& v) {
    switch (view) {
        case kViewTop: h = x; v = y; break;
        case kViewBottom: h = -x; v = y; break;
        case kViewBack: h = y; v = z; break;
        case kViewFront: h = -y; v = z; break;
        case kViewLeftSide: h = x; v = z; break;
        default: h = -x; v = z; break;
    }
}

// Near-side tests: with the bound (comets, flying debris, fire streaks, landed
// marks, impact marks) and the coastline's (bound excluded for the four axis views,
// included for the two side views). A view that is none of the six shows nothing.
inline bool GlobeNearSideInclusive(int view, double x, double y, double z) {
    switch (view) {
        case kViewTop: return z >= 0;
        case kViewBottom: return z <= 0;
        case kViewBack: return x >= 0;
        case kViewFront: return x <= 0;
        case kViewLeftSide: return y <= 0;
        case kViewRightSide: return y >= 0;
        default: return false;
    }
}
inline bool GlobeNearSideCoastline(int view, double x, double y, double z) {
    switch (view) {
        case kViewTop: return z > 0;
        case kViewBottom: return z < 0;
        case kViewBack: return x > 0;
        case kViewFront: return x < 0;
        case kViewLeftSide: return y <= 0;
        case kViewRightSide: return y >= 0;
        default: return false;
    }
}

// Comets and flying debris: near side (bound included) or outside the planet's
// disc. Writes the drawn position; false for a hidden point or a view that is none
// of the six.
bool GlobeVisibleComet(int view, double x, double y, double z, double& h, double& v);

// The view keys' cycle: the next (direction 1) or the previous (-1) of the six
// views; a name that is none of them stays as it is.
void StepGlobeView(std::string& view, int direction);
