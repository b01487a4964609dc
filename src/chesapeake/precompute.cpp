// Before the first frame: the comet table, then each comet followed one second at
// a time under the Earth's gravity from its start until it sinks, leaves the box
// or runs out of steps. A step that reaches deeper than before leaves a footprint
// and turns the comet's band of surface material into debris. A key waiting after
// a comet may leave the scene.
#include <cmath>
#include <string>

#include "chesapeake/chesapeake.h"
#include "core/core.h"
#include "ejecta/ejecta.h"
#include "planet/comet_slots.h"
#include "planet/flight_steps.h"
#include "planet/footprints.h"
#include "planet/particle_field.h"
#include "platform/platform.h"

namespace {

// Only the velocity entry for this pass is written, giving a speed of sqrt(37² + 48²) ≈ 60.6. All
// five size, position and colour entries are rewritten on every call, and each slot holds the same
// start point.
void CometTable(int pass) {
    CometSlotVX(pass) = 37;
    CometSlotVY(pass) = 0;
    CometSlotVZ(pass) = -48;
    for (int c = 0; c <= 4; ++c) {
        CometSlotSize(c) = 3;
        CometSlotX(c) = -13500;
        CometSlotY(c) = -980;
        CometSlotZ(c) = 14920;
        CometSlotColour(c) = static_cast<int32_t>(CometSlotPaletteColour(c));
    }
}

// The comet's band waits as intact surface material for the ejecta.
void ReserveBand(int slot) {
    // Runs once per comet, on the first step within touch distance while MaxDepth is still 0.
    // Every slot in the comet's rows is parked with the value 2 in violet.
    const int32_t violet = static_cast<int32_t>(MakeColor(100, 0, 255));
    const SlotBand band = SlotBandOf(slot);
    for (int i = band.first; i <= band.last; ++i) {
        for (int j = 1; j <= 300; ++j) ParkParticle(i, j, 2, violet);
    }
}

void FootprintCircles(const ChesapeakeWork& w) {
    // The circle is four times the footprint radius and is always drawn in the first colour. It is
    // drawn again for each angle threshold passed, later draws over earlier ones. An angle of 4
    // passes the 15, 10 and 5 tests and ends with the 255,155,155 ring.
    const double x = w.PreX, y = w.PreY, radius = 4.0 * w.FootRadius;
    const float a = w.ImpactAngle;
    DrawCircle(x, y, radius, MakeColor(0, 155, 155));
    if (a < 15) DrawCircle(x, y, radius, MakeColor(155, 155, 255));
    if (a < 10) DrawCircle(x, y, radius, MakeColor(255, 255, 155));
    if (a < 5) DrawCircle(x, y, radius, MakeColor(255, 155, 155));
    if (a < 2) DrawCircle(x, y, radius, MakeColor(255, 0, 0));
    if (a > 40 && a < 50) DrawCircle(x, y, radius, MakeColor(0, 205, 155));
    if (a >= 80) DrawCircle(x, y, radius, MakeColor(0, 255, 255));
}

void SunkTexts(const ChesapeakeWork& w) {
    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(800, 3, " Impact Speed:  " + Substring(FloatToText(w.ImpactSpeed), 1, 6) + "  km/s");
    DrawTextAt(1100, 3, " Impact Angle:  " + Substring(FloatToText(w.ImpactAngle), 1, 6) + "   ");
    // Resetting to white on black here keeps later text off the light band colours used for these
    // two lines.
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
}

void ComputeComet(ChesapeakeWork& w) {
    const int c = static_cast<int>(w.CometIndex);
    TakeCometOfSlot(c);

    // MaxDepth 0 means the comet has not touched yet. This gates ReserveBand and also lets the
    // first touching step record a footprint.
    w.PreStep = 1;
    w.PreX = static_cast<float>(CometStartX);
    w.PreY = static_cast<float>(CometStartY);
    w.PreZ = static_cast<float>(CometStartZ);
    w.PreVX = CometVX;
    w.PreVY = CometVY;
    w.PreVZ = CometVZ;
    w.MaxDepth = 0;

    const double r = CometRadius, R = PlanetRadius;
    // touch is the centre distance at which the comet sphere first meets the surface, and sunk is
    // the distance at which it lies wholly below. Both are compared with the float distance d.
    const float touch = static_cast<float>(r + R);
    const float sunk = static_cast<float>(R - r);
    const long double gm = PlanetGM;

    while (w.PreStep < w.StepLimit) {
        const long double x = w.PreX, y = w.PreY, z = w.PreZ;
        // d is measured before this step's move. Both tests and the pull below use the position
        // from the end of the previous step.
        w.CentreDistance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
        const float d = w.CentreDistance;
        if (d < touch) {
            if (w.MaxDepth == 0) {
                CurrentCometColour = CometSlotColour(c);
                ReserveBand(c);
            }
            ChesapeakeImpactAngle(w);
            // Depth runs from 0 at first touch to 2r when the sphere is fully inside. The
            // footprint radius is the chord sqrt(r² - (Depth - r)²); for example r = 10 and Depth
            // = 4 give 8. Past 2r, FootRadius keeps its last value.
            w.Depth = static_cast<float>((r + R) - d);
            // Only a step deeper than every earlier one records a footprint and builds ejecta, so
            // a comet that rises again adds nothing.
            if (w.Depth > w.MaxDepth) {
                if (w.Depth <= 2 * r) {
                    const double below = w.Depth - r;
                    w.FootRadius = static_cast<float>(std::sqrt(r * r - below * below));
                }
                FootprintCircles(w);
                w.MaxDepth = w.Depth;
                // ImpactCount is not reset here and counts on across comets. Once it is held at
                // 100, each deeper step rewrites entry 100 of this comet's column.
                ImpactCount = static_cast<int16_t>(ImpactCount + 1);
                if (ImpactCount > 100) ImpactCount = 100;
                ImpactX(ImpactCount, c) = w.PreX;
                ImpactY(ImpactCount, c) = w.PreY;
                ImpactZ(ImpactCount, c) = w.PreZ;
                ImpactFootRadius(ImpactCount, c) = w.FootRadius;
                BuildImpactEjecta(w.CometIndex, w.Depth, w.PreX, w.PreY, w.PreZ, w.PreVX, w.PreVY, w.PreVZ);
            }
        }
        if (d < sunk) {
            const long double vx = w.PreVX, vy = w.PreVY, vz = w.PreVZ;
            w.ImpactSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
            ChesapeakeImpactAngle(w);
            SunkTexts(w);
            // Setting PreStep to StepLimit ends the loop only at the next test, so the pull and
            // move below still run once for this step.
            w.PreStep = w.StepLimit;
            DrawCircle(w.PreX, w.PreY, 1.5 * r, MakeColor(200, 200, 200));
        }
        float pull = 0;
        PullTowardCentre(gm, d, pull, w.PreX, w.PreY, w.PreZ, w.PreVX, w.PreVY, w.PreVZ);
        // The position before the move is saved for ChesapeakeImpactAngle, which takes the step as
        // the new position minus this one. The Y part goes to the global PrevCometY, rounded to an
        // integer, while X and Z stay in w.
        w.PrevCometX = w.PreX;
        PrevCometY = RoundToInt32(w.PreY);
        w.PrevCometZ = w.PreZ;
        w.PreX = w.PreX + w.PreVX;
        w.PreY = w.PreY + w.PreVY;
        w.PreZ = w.PreZ + w.PreVZ;
        w.PreStep = w.PreStep + 1;
        // Leaving the box of ±250000 on any axis ends the flight.
        if (w.PreX < -250000 || w.PreX > 250000 || w.PreY < -250000 || w.PreY > 250000 || w.PreZ < -250000 ||
            w.PreZ > 250000)
            w.PreStep = w.StepLimit;
    }
}

// One waiting key after a comet; false when it selected a scene.
bool KeyBetweenComets(ChesapeakeWork& w) {
    // A key already in KeyBuffer is used first, and only an empty buffer is polled. An empty
    // buffer or code 16 lets the next comet run with the buffer left as it is. Any other key goes
    // to SelectSceneByKey and is cleared unless it chose StartOver or StartOverMenu; in that case
    // it stays in KeyBuffer.
    if (KeyBuffer.empty()) KeyBuffer = PollKey();
    if (KeyBuffer.empty() || KeyBuffer == std::string(1, '\x10')) return true;
    SelectSceneByKey(KeyBuffer, w.SceneCommand);
    if (w.SceneCommand == "StartOver" || w.SceneCommand == "StartOverMenu") return false;
    KeyBuffer = "";
    return true;
}

}  // namespace

void ChesapeakeImpactAngle(ChesapeakeWork& w) {
    // The step direction d is dotted with the previous position p, and the norm uses |d|·|q| with
    // the current position q. The result is acos(ratio) in degrees minus 90. A step straight
    // toward the centre gives ratio ≈ -1 and 90; a tangent step gives 0 and 0. A zero-length step
    // leaves ratio 1, giving -90.
    const long double px = w.PrevCometX, py = PrevCometY, pz = w.PrevCometZ;
    const long double dx = w.PreX - px, dy = w.PreY - py, dz = w.PreZ - pz;
    const long double qx = w.PreX, qy = w.PreY, qz = w.PreZ;
    const float dot = static_cast<float>(px * dx + py * dy + pz * dz);
    const float norm = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz) * std::sqrt(qx * qx + qy * qy + qz * qz));
    float ratio = 1;
    if (std::fabs(norm) > 1E-07) ratio = dot / norm;
    if (std::fabs(ratio) > 1) ratio = 1;
    w.ImpactAngle = static_cast<float>(ArcCosine(ratio) * 180.0 / Pi - 90);
}

bool ChesapeakePrecompute(ChesapeakeWork& w) {
    // Comets run in the order 0 to 4, and the table is rebuilt before each one. A key that leaves
    // the scene after a comet stops the rest and returns false.
    for (int c = 0; c <= 4; ++c) {
        w.CometIndex = static_cast<float>(c);
        CometTable(c);
        ComputeComet(w);
        if (!KeyBetweenComets(w)) return false;
    }
    return true;
}
