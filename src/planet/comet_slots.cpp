/*
 * Moves each comet slot under the planet's pull one step per call, starting the impact clock on
 * the first contact. TakeCometOfSlot copies one slot into the comet's start values.
 */
#include "planet/comet_slots.h"

#include <cmath>

#include "core/shared_state.h"
#include "planet/flight_steps.h"

void CometSlotStep(int c, float& distance, float& pull, float& sceneTime, std::string& begun) {
    const double x = CometSlotX(c), y = CometSlotY(c), z = CometSlotZ(c);
    // The distance is measured from the coordinate origin, not from PlanetX/Y/Z.
    distance = static_cast<float>(std::sqrt(x * x + y * y + z * z));
    const float d = distance;
    const double gm = PlanetGM;
    PullTowardCentre(gm, d, pull, x, y, z, CometSlotVX(c), CometSlotVY(c), CometSlotVZ(c));
    // The move uses the velocity as it stands after PullTowardCentre, and the contact test below
    // still uses the distance from before the move.
    CometSlotX(c) = x + CometSlotVX(c);
    CometSlotY(c) = y + CometSlotVY(c);
    CometSlotZ(c) = z + CometSlotVZ(c);
    const float touch = static_cast<float>(static_cast<double>(CometSlotSize(c)) + PlanetRadius);
    if (d < touch && begun != "Yes") {
        sceneTime = 1;
        begun = "Yes";
    }
}

void TakeCometOfSlot(int c) {
    CometRadius = CometSlotSize(c);
    CometStartX = CometSlotX(c);
    CometStartY = CometSlotY(c);
    CometStartZ = CometSlotZ(c);
    CometVX = static_cast<float>(CometSlotVX(c));
    CometVY = static_cast<float>(CometSlotVY(c));
    CometVZ = static_cast<float>(CometSlotVZ(c));
}
