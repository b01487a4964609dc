// Before the first frame: every comet is followed one second at a time under the
// planet's gravity until it is buried, leaves the box or runs out of steps. Each
// contact deeper than the slot's earlier ones leaves a footprint and, in the
// impact scenes, turns the struck surface material into debris.
#include <cmath>
#include <string>

#include "ejecta/ejecta.h"
#include "core/scene_table.h"
#include "globe/globe.h"
#include "planet/comet_slots.h"
#include "planet/flight_steps.h"
#include "planet/footprints.h"
#include "platform/platform.h"

namespace {

// Clears the particle rows that receive a slot's debris. Slots 0 to 4 first take their row band
// and comet colour from the slot tables; any other slot reuses the band already stored in w. Every
// cell in the band, columns 1 to 300, gets zero position and velocity, state 2 and violet.
void ReserveBand(GlobeWork& w, int slot) {
    if (slot >= 0 && slot <= 4) {
        const SlotBand b = SlotBandOf(slot);
        w.BandFirstRow = static_cast<float>(b.first);
        w.BandLastRow = static_cast<float>(b.last);
        CurrentCometColour = static_cast<int32_t>(CometSlotPaletteColour(slot));
    }
    const int32_t violet = static_cast<int32_t>(MakeColor(100, 0, 255));
    // GlobeI and GlobeJ are fields of w, so after the loops they are left one past the band and
    // one past 300.
    for (w.GlobeI = w.BandFirstRow; w.GlobeI <= w.BandLastRow; w.GlobeI = w.GlobeI + 1) {
        for (w.GlobeJ = 1; w.GlobeJ <= 300; w.GlobeJ = w.GlobeJ + 1) {
            ParticleX(w.GlobeI, w.GlobeJ) = 0;
            ParticleY(w.GlobeI, w.GlobeJ) = 0;
            ParticleZ(w.GlobeI, w.GlobeJ) = 0;
            ParticleVX(w.GlobeI, w.GlobeJ) = 0;
            ParticleVY(w.GlobeI, w.GlobeJ) = 0;
            ParticleVZ(w.GlobeI, w.GlobeJ) = 0;
            ParticleState(w.GlobeI, w.GlobeJ) = 2;
            ParticleColour(w.GlobeI, w.GlobeJ) = violet;
        }
    }
}

}  // namespace

void PrecomputePreparation(GlobeWork& w) {
    const float s = std::fabs(CometVX);
    // The step limit follows |CometVX|: below 1.1 it is 200,000, from 1.1 to 10 it is 2,000,000,
    // and above 10 it is 800,000. CometVX = -5, for example, gives 2,000,000.
    if (s < 1.1f) w.StepLimit = 200000;
    else if (s >= 1.1f && s <= 10.0f) w.StepLimit = 2000000;
    else w.StepLimit = 800000;

    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
    ClearViewport();
    PresentFrame();

    const bool mars = RunningProfile().planet == PlanetBody::Mars;
    // The planet is drawn as circles every 10 km. Earth's 7 to 6367 gives 637 circles and Mars's 6
    // to 3396 gives 340, both within the 700 the static arrays hold.
    const float first = mars ? 6 : 7;
    const float last = mars ? 3396 : 6367;
    static double radii[700];
    static uint32_t colours[700];
    int n = 0;
    for (float rho = first; rho <= last && n < 700; rho = rho + 10) {
        // Both shades fall with radius over 6371 on either planet and are then divided by 1.5. At
        // rho = 7, u ≈ 254.9 and g ≈ 164.8 round to 170 and 110, giving (110, 110, 170) on Earth
        // and (170, 110, 110) on Mars.
        const float u = static_cast<float>(255 - 100.0 * rho / 6371);
        const float g = static_cast<float>(165 - 160.0 * rho / 6371);
        const double uu = std::nearbyint(u / 1.5), gg = std::nearbyint(g / 1.5);
        radii[n] = rho;
        colours[n] = mars ? MakeColor(uu, gg, gg) : MakeColor(gg, gg, uu);
        ++n;
    }
    DrawConcentricCircles(0, 0, radii, colours, n);

    SetTextCursor(17, 90);
    PrintText(" Calculating for 5 seconds. Please Wait");
    PresentFrame();
    // PrecomputeSlotContacts does not reset ImpactCount, so its count runs on across the slots
    // flown afterwards.
    ImpactCount = 0;
}

void SpawnDebrisAtComet(float& Slot, float& Distance, float& X, float& Y, float& Z) {
    // level is the height above the surface in tens of km, floored to whole km first, so 123.4 km
    // gives 12.3.
    const float level = static_cast<float>(std::floor(static_cast<double>(Distance) - PlanetRadius) / 10);
    // With Slot 0 and level 12, rows 164 to 167 and columns 1 to 36 are searched. As the comet
    // climbs, the block moves to lower row numbers and narrows.
    const float rowEnd = static_cast<float>(179 - static_cast<double>(level) + Slot);
    const float columnEnd = static_cast<float>((static_cast<double>(Slot) + 1) * (60 - 2 * static_cast<double>(level)));
    const int32_t colour = static_cast<int32_t>(MakeColor(155, 85, 85));
    const double l = level;
    for (float i = static_cast<float>(176 - l); i <= rowEnd; i = i + 1) {
        for (float j = 1; j <= columnEnd; j = j + 1) {
            // Only empty cells (state 0) are filled, so earlier debris is left in place.
            if (ParticleState(i, j) != 0) continue;
            const double p = RandomNumber(), q = RandomNumber(), s = RandomNumber(), u = RandomNumber();
            const double v = RandomNumber(), w = RandomNumber(), g = RandomNumber();
            ParticleX(i, j) = X;
            ParticleY(i, j) = Y;
            ParticleZ(i, j) = Z;
            // Spread scales with 25 - level and size with 26 - level, so debris shed lower down
            // flies faster and is larger.
            ParticleVX(i, j) = (25 - l) * (p - 0.5) * q * 0.2;
            ParticleVY(i, j) = (25 - l) * (s - 0.2) * u * 0.25;
            ParticleVZ(i, j) = 0.6 + (25 - l) * (v - 0.5) * w * 0.2;
            ParticleSize(i, j) = 2 + g * (26 - l) * 2.5;
            ParticleState(i, j) = 1.2;
            ParticleColour(i, j) = colour;
        }
    }
}

void PrecomputeSlotContacts(GlobeWork& w) {
    const int c = static_cast<int>(w.PrecomputeSlot);
    TakeCometOfSlot(c);
    w.PrecomputeX = static_cast<float>(CometStartX);
    w.PrecomputeY = static_cast<float>(CometStartY);
    w.PrecomputeZ = static_cast<float>(CometStartZ);
    w.PrecomputeVX = CometVX;
    w.PrecomputeVY = CometVY;
    w.PrecomputeVZ = CometVZ;
    w.PrecomputeStep = 1;
    w.DeepestDepth = 0;

    const double r = CometRadius, R = PlanetRadius;
    // Contact means the centres are closer than the two radii added together. Buried means the
    // whole comet lies inside the planet. low is 235 km above the surface, the ceiling for Egypt's
    // debris trail.
    const float touch = static_cast<float>(r + R);
    const float buried = static_cast<float>(R - r);
    const float low = static_cast<float>(235 + R);
    const float twice = static_cast<float>(2 * r);
    const bool egypt = RunningSceneId() == SceneId::Egypt;
    const bool impactScene = IsDebrisMakingScene();
    const double gm = PlanetGM;

    while (w.PrecomputeStep < w.StepLimit) {
        float& x = w.PrecomputeX;
        float& y = w.PrecomputeY;
        float& z = w.PrecomputeZ;
        w.CentreDistance = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                                        static_cast<double>(z) * z));
        const float d = w.CentreDistance;
        if (egypt && d > touch && d < low) SpawnDebrisAtComet(w.PrecomputeSlot, w.CentreDistance, x, y, z);
        if (d < touch) {
            // DeepestDepth stays 0 until a contact is recorded, so the band is cleared at the
            // first contact, before that contact's record.
            if (w.DeepestDepth == 0) ReserveBand(w, c);
            w.ContactDepth = static_cast<float>(r + R - d);
            if (w.ContactDepth > w.DeepestDepth) {
                // The footprint is the comet's half-width at the contact plane: r = 10 and depth 4
                // give sqrt(100 - 36) = 8. Past 2r, the previous value is kept.
                if (w.ContactDepth <= twice) {
                    const double sunk = r - w.ContactDepth;
                    w.FootprintRadius = static_cast<float>(std::sqrt(r * r - sunk * sunk));
                }
                w.DeepestDepth = w.ContactDepth;
                ImpactCount = static_cast<int16_t>(ImpactCount + 1);
                // Once the cap of 100 is reached, each further deeper contact overwrites record
                // 100.
                if (ImpactCount > 100) ImpactCount = 100;
                ImpactX(ImpactCount, c) = x;
                ImpactY(ImpactCount, c) = y;
                ImpactZ(ImpactCount, c) = z;
                ImpactFootRadius(ImpactCount, c) = w.FootprintRadius;
                if (impactScene)
                    BuildImpactEjecta(w.PrecomputeSlot, w.ContactDepth, x, y, z, w.PrecomputeVX, w.PrecomputeVY,
                                      w.PrecomputeVZ);
            }
        }
        // A buried comet ends the flight, but the pull and move below still run for this step.
        if (d < buried) w.PrecomputeStep = w.StepLimit;

        // A comet at the centre (a slot no table filled) feels no pull.
        PullTowardCentre(gm, d, w.GravityAccel, x, y, z, w.PrecomputeVX, w.PrecomputeVY, w.PrecomputeVZ);
        x = x + w.PrecomputeVX;
        y = y + w.PrecomputeVY;
        z = z + w.PrecomputeVZ;
        w.PrecomputeStep = w.PrecomputeStep + 1;
        // Leaving the ±250,000 box also ends the flight.
        if (x < -250000 || x > 250000 || y < -250000 || y > 250000 || z < -250000 || z > 250000)
            w.PrecomputeStep = w.StepLimit;
    }
}
