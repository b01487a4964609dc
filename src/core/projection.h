// The orthographic view projection of the frame loops: a point (x, y, z) in km
// to one point of the world window, or three for "Trio". The view is decided once
// (ViewFromState) and then applied to many points (ProjectPoint).
#pragma once

#include "core/shared_state.h"

enum class ViewKind { Plain, TopTurned, Front, Bottom, Back, LeftSide, RightSide, Trio, None };

// When the "Top" view turns about the x axis: the particles, the planets and the
// nucleus markers turn with "On" or "Hold"; the orbit dots and the close-up turn
// with anything but "Off" (also the "" a solar-system scene starts with).
enum class TurnRule { OnOrHold, AnyButOff };
// What a name that is no view gives: the plain (x, y) picture, or nothing.
enum class UnknownView { Plain, Nothing };

struct ViewProjection {
    ViewKind kind = ViewKind::Plain;
    double sinA = 0;  // of the turned top view: RotationAngle narrowed to 32 bits,
    double cosA = 1;  // in radians, its sine and cosine taken in 64 bits
};

// The projection named by ViewName, AutoRotate and RotationAngle.
ViewProjection ViewFromState(TurnRule turn, UnknownView unknown);

// The points of (x, y, z): returns how many it wrote (0, 1 or 3). The coordinates
// come in the caller's width; the "Trio" offsets are added in that width, the
// turned top view is formed in 64 bits.
template <class Real>
inline int ProjectPoint(const ViewProjection& p, Real x, Real y, Real z, double (&h)[3], double (&v)[3]) {
    constexpr Real up = 200000000, left = 500000000;  // where the three "Trio" pictures stand
    switch (p.kind) {
        case ViewKind::Plain: h[0] = x; v[0] = y; return 1;
        case ViewKind::TopTurned: h[0] = x; v[0] = y * p.sinA + z * p.cosA; return 1;
        case ViewKind::Front: h[0] = x; v[0] = z; return 1;
        case ViewKind::Bottom: h[0] = x; v[0] = -y; return 1;
        case ViewKind::Back: h[0] = x; v[0] = -z; return 1;
        case ViewKind::LeftSide: h[0] = z; v[0] = y; return 1;
        case ViewKind::RightSide: h[0] = -z; v[0] = y; return 1;
        case ViewKind::Trio: {
            const Real y1 = y + up, z1 = z - up, h3 = -z - left;
            h[0] = x; v[0] = y1;
            h[1] = x; v[1] = z1;
            h[2] = h3; v[2] = y1;
            return 3;
        }
        case ViewKind::None: return 0;
    }
    return 0;
}

// The points of a particle, a marker centre or a line end in the frame loop's view.
struct ViewPoints {
    int count = 0;
    double h[3]{};
    double v[3]{};
};
inline ViewPoints ProjectToViewPoints(double x, double y, double z) {
    ViewPoints p;
    p.count = ProjectPoint(ViewFromState(TurnRule::OnOrHold, UnknownView::Plain), x, y, z, p.h, p.v);
    return p;
}

// The frame loop's projection of a particle (turned with "On" or "Hold", an
// unknown name drawn plain), in 64 bits.
int ProjectToView(double x, double y, double z, double (&h)[3], double (&v)[3]);
