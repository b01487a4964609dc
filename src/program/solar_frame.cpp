// The body stage of the Swift-Tuttle scenes and "Encke": the planets, the Sun,
// the view's rotation, the orbits and axes, the nucleus's direction line and its
// path history.
#include <cmath>

#include "program/program.h"
#include "core/projection.h"
#include "physics/physics.h"

namespace {

// Draws the Sun as a stack of concentric yellow circles, from radius 1 up to a limit, in steps
// that are both fractions of PlanetRadius. For Encke, PlanetRadius is 35,000,000, so the step is
// 1,400,000 and the limit 8,750,000, which gives 7 rings. For the Swift-Tuttle scenes it is
// 42,000,000, so the step is 1,050,000 and the limit 28,000,000, which gives 27 rings.
void DrawSun() {
    const uint32_t yellow = MakeColor(255, 255, 0);
    const double r = PlanetRadius;
    if (SceneName == "Encke") {
        const double step = r / 25, limit = r / 4;
        // The Trio view draws the same rings at three places offset from the Sun, and none at the
        // Sun itself.
        const bool trio = ViewName == "Trio";
        for (SurfaceI = 1; SurfaceI <= limit; SurfaceI = static_cast<float>(SurfaceI + step)) {
            if (trio) {
                DrawCircle(PlanetX, PlanetY + 200000000, SurfaceI, yellow);
                DrawCircle(PlanetX, PlanetY - 200000000, SurfaceI, yellow);
                DrawCircle(PlanetX - 500000000, PlanetY + 200000000, SurfaceI, yellow);
            } else {
                DrawCircle(PlanetX, PlanetY, SurfaceI, yellow);
            }
        }
    } else {
        const double step = r / 40, limit = r / 1.5;
        for (SurfaceI = 1; SurfaceI <= limit; SurfaceI = static_cast<float>(SurfaceI + step))
            DrawCircle(PlanetX, PlanetY, SurfaceI, yellow);
    }
}

// Only "On" turns the view. "Hold", "Off" and an empty value leave RotationAngle where it is.
void AdvanceRotation() {
    if (AutoRotate != "On") return;
    RotationStep = 0.1f;
    // More particles make slower frames, so the view turns faster per frame.
    if (PointsCount > 5000) RotationStep = static_cast<float>(Floor(PointsCount / 5000) * 0.1);
    RotationAngle = RotationAngle + RotationStep;
    // The angle falls to exactly 0 rather than to the amount it passed 360 by.
    if (RotationAngle >= 360) RotationAngle = 0;
}

struct Orbit {
    double radius;
    uint32_t colour;
};

// The orbit circles of the Top and Bottom views, in drawing order.
int OrbitTable(double earthRadius, Orbit* out) {
    int n = 0;
    out[n++] = {57909000, MakeColor(255, 0, 0)};
    out[n++] = {108208000, MakeColor(255, 255, 255)};
    out[n++] = {earthRadius, MakeColor(0, 255, 255)};
    out[n++] = {228900000, MakeColor(255, 0, 0)};
    out[n++] = {778479000, MakeColor(255, 125, 0)};
    out[n++] = {1433530000, MakeColor(0, 255, 255)};
    if (SceneName == "Encke") {
        out[n++] = {613000000, MakeColor(110, 110, 210)};
    } else {
        out[n++] = {2880000000.0, MakeColor(100, 255, 100)};
        out[n++] = {4500000000.0, MakeColor(150, 255, 50)};
    }
    return n;
}

void Line(double x1, double y1, double x2, double y2, uint32_t colour) { DrawLine(x1, y1, x2, y2, colour); }

// The side views see the orbits edge-on, so each orbit is drawn as a vertical line through the
// Sun.
void SideOrbitLines() {
    Line(0, -100000000, 0, 108208000, MakeColor(255, 255, 255));
    Line(0, -149000000, 0, 149000000, MakeColor(0, 255, 255));
    Line(0, -778479000, 0, 778479000, MakeColor(255, 125, 0));
}

// Draws orbits, when ShowOrbits is "On", and axes of length 30,000,000 for the six named views.
// Any other ViewName draws neither.
void OrbitsAndAxes() {
    const bool orbits = ShowOrbits == "On";
    const ViewProjection view = ViewFromState(TurnRule::OnOrHold, UnknownView::Plain);
    const bool turned = view.kind == ViewKind::TopTurned;
    Orbit table[9];
    if (ViewName == "Top") {
        // In the turned Top view the circles are squashed by |sin a|. At the 90 degrees the solar
        // scenes start with, the aspect is 1 and the circles stay round. Near 0 or 180 degrees
        // they flatten towards lines.
        const double a = turned ? DegreesToRadians(static_cast<float>(RotationAngle)) : 0.0;
        if (orbits) {
            OrbitAspect = 1;
            if (turned) OrbitAspect = static_cast<float>(std::fabs(Sine(a)));
            const int n = OrbitTable(149600000, table);
            for (int k = 0; k < n; ++k) DrawCircle(0, 0, table[k].radius, table[k].colour, kNoValue, kNoValue, OrbitAspect);
        }
        Line(0, 0, 30000000, 0, MakeColor(255, 255, 0));
        if (turned) {
            Line(0, 0, 0, 30000000 * Sine(a), MakeColor(0, 255, 0));
            Line(0, 0, 0, 30000000 * Cosine(a), MakeColor(0, 0, 255));
        } else {
            Line(0, 0, 0, 30000000, MakeColor(0, 255, 0));
        }
    } else if (ViewName == "Front") {
        if (orbits) {
            Line(-100000000, 5000000, 108208000, -5000000, MakeColor(255, 255, 255));
            Line(-149000000, 0, 149000000, 0, MakeColor(0, 0, 255));
        }
        Line(0, 0, 0, 30000000, MakeColor(0, 0, 255));
        Line(0, 0, 30000000, 0, MakeColor(255, 255, 0));
    } else if (ViewName == "Bottom") {
        if (orbits) {
            const int n = OrbitTable(149000000, table);
            for (int k = 0; k < n; ++k) DrawCircle(0, 0, table[k].radius, table[k].colour);
        }
        Line(0, 0, 0, -30000000, MakeColor(125, 255, 0));
        Line(0, 0, 30000000, 0, MakeColor(255, 255, 0));
        // A single blue pixel marks the origin in the Bottom view.
        SetPixel(0, 0, MakeColor(0, 0, 255));
    } else if (ViewName == "Back") {
        if (orbits) {
            Line(-100000000, -5000000, 108208000, 5000000, MakeColor(255, 255, 255));
            Line(-149000000, 0, 149000000, 0, MakeColor(0, 255, 255));
        }
        Line(0, 0, 0, -30000000, MakeColor(0, 0, 255));
        Line(0, 0, 30000000, 0, MakeColor(255, 255, 0));
    } else if (ViewName == "RightSide") {
        if (orbits) SideOrbitLines();
        Line(0, 0, 0, 30000000, MakeColor(125, 255, 0));
        Line(0, 0, -30000000, 0, MakeColor(0, 0, 255));
    } else if (ViewName == "LeftSide") {
        if (orbits) SideOrbitLines();
        Line(0, 0, 0, 30000000, MakeColor(125, 255, 0));
        Line(0, 0, 30000000, 0, MakeColor(0, 0, 255));
    }
}

bool NamedSingleView() {
    return ViewName == "Top" || ViewName == "Front" || ViewName == "Bottom" || ViewName == "Back" ||
           ViewName == "LeftSide" || ViewName == "RightSide";
}

// Needs ShowPath 1 and more than 10 steps. The direction is the nucleus position (grid centre)
// minus the first path-history slot, before this frame's shift.
void DirectionLine() {
    if (!(ShowPath == 1 && StepCount > 10)) return;
    const double px = ParticleX(GridCentreX, GridCentreY);
    const double py = ParticleY(GridCentreX, GridCentreY);
    const double pz = ParticleZ(GridCentreX, GridCentreY);
    PathDirX = static_cast<float>(px - PathHistX1);
    PathDirY = static_cast<float>(py - PathHistY1);
    PathDirZ = static_cast<float>(pz - PathHistZ1);
    PathDirLength = static_cast<float>(
        SquareRoot(PathDirX * PathDirX + PathDirY * PathDirY + PathDirZ * PathDirZ));
    // A nucleus that has not moved has no direction: no line.
    if (!(PathDirLength > 0) || !std::isfinite(PathDirLength)) return;
    // Scales the direction to a half-length of 500,000,000, or 100,000,000 for Encke. For example,
    // a move of (3, 4, 0) has length 5 and becomes (3E8, 4E8, 0).
    PathDirX = 500000000.0f * PathDirX / PathDirLength;
    PathDirY = 500000000.0f * PathDirY / PathDirLength;
    PathDirZ = 500000000.0f * PathDirZ / PathDirLength;
    if (SceneName == "Encke") {
        PathDirX = PathDirX / 5;
        PathDirY = PathDirY / 5;
        PathDirZ = PathDirZ / 5;
    }
    // PathDir is still stored for other views; only the drawing is skipped.
    if (!NamedSingleView()) return;
    const ViewPoints from = ProjectToViewPoints(px - PathDirX, py - PathDirY, pz - PathDirZ);
    const ViewPoints to = ProjectToViewPoints(px + PathDirX, py + PathDirY, pz + PathDirZ);
    // The line runs through the nucleus from minus to plus the direction, using the first
    // projected point of each end.
    DrawLine(from.h[0], from.v[0], to.h[0], to.v[0], MakeColor(255, 0, 0));
}

}  // namespace

void SolarSystemStage() {
    // The planets are drawn with the angle of the frame before; the rest with this
    // frame's angle.
    StepAndDrawPlanets3D();
    DrawSun();
    AdvanceRotation();
    OrbitsAndAxes();
    // This must come before ShiftPathHistoryXYZ. Otherwise PathHistX1 could already hold this
    // frame's position and the direction would be zero.
    DirectionLine();
    ShiftPathHistoryXYZ(ParticleX(GridCentreX, GridCentreY), ParticleY(GridCentreX, GridCentreY),
                        ParticleZ(GridCentreX, GridCentreY));
}
