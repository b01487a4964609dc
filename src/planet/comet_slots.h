// The comets of a planet scene, one a slot (CometSlotX ... CometSlotColour): their
// step under the planet's gravity frame by frame, and the start values a slot hands
// to the comet worked out before the first frame.
#pragma once

#include <string>

// One second of slot c: pulled toward the planet's centre from where it is, then
// moved by its velocity. `distance` takes its distance from the centre before the
// move, `pull` the pull where there is one (a slot at the centre, one the scene's
// table leaves unset, is not pulled). A slot nearer than its size plus PlanetRadius
// begins the impact unless it has begun: the scene clock goes to 1 and `begun` to
// "Yes".
void CometSlotStep(int c, float& distance, float& pull, float& sceneTime, std::string& begun);

// Slot c's comet becomes the one worked out: CometRadius, CometStartX/Y/Z and the
// velocity CometVX/VY/VZ, which holds it in 32 bits.
void TakeCometOfSlot(int c);
