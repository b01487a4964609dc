/*
 * Turns ViewName, AutoRotate and RotationAngle into a ViewProjection, and gives the frame loop's
 * 64-bit projection built on it.
 */
#include "core/projection.h"

#include "core/core.h"

ViewProjection ViewFromState(TurnRule turn, UnknownView unknown) {
    ViewProjection p;
    if (ViewName == "Top") {
        // With OnOrHold only "On" or "Hold" turn the view; with AnyButOff an empty AutoRotate
        // turns it too. An unturned Top view stays Plain.
        const bool turned =
            turn == TurnRule::OnOrHold ? (AutoRotate == "On" || AutoRotate == "Hold") : AutoRotate != "Off";
        if (turned) {
            p.kind = ViewKind::TopTurned;
            const double a = DegreesToRadians(static_cast<float>(RotationAngle));
            p.sinA = Sine(a);
            p.cosA = Cosine(a);
        }
    } else if (ViewName == "Front") {
        p.kind = ViewKind::Front;
    } else if (ViewName == "Bottom") {
        p.kind = ViewKind::Bottom;
    } else if (ViewName == "Back") {
        p.kind = ViewKind::Back;
    } else if (ViewName == "LeftSide") {
        p.kind = ViewKind::LeftSide;
    } else if (ViewName == "RightSide") {
        p.kind = ViewKind::RightSide;
    } else if (ViewName == "Trio") {
        p.kind = ViewKind::Trio;
    } else if (unknown == UnknownView::Nothing) {
        p.kind = ViewKind::None;
    }
    return p;
}

int ProjectToView(double x, double y, double z, double (&h)[3], double (&v)[3]) {
    // The view is decided again on every call.
    return ProjectPoint(ViewFromState(TurnRule::OnOrHold, UnknownView::Plain), x, y, z, h, v);
}
