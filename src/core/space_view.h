// The frame loop's view projection (ProjectToView) in the form the body stage and
// the nucleus markers of the solar-system scenes use it.
#pragma once

#include "core/core.h"

namespace space_view {

struct Points {
    int count = 0;
    double h[3]{};
    double v[3]{};
};

// One point for each picture of the view: three for "Trio", else one.
inline Points Project(double x, double y, double z) {
    Points p;
    p.count = ProjectToView(x, y, z, p.h, p.v);
    return p;
}

// The top view turned about the x axis.
inline bool Turned() { return ViewName == "Top" && (AutoRotate == "On" || AutoRotate == "Hold"); }

// Its angle: RotationAngle narrowed to 32 bits, in radians.
inline double TurnAngle() { return DegreesToRadians(static_cast<float>(RotationAngle)); }

}  // namespace space_view
