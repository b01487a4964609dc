/*
 * Steps two text switches of the display, one value per key press.
 */
#include "planet/display_keys.h"

#include "core/shared_state.h"

void StepLabelMode() {
    if (LabelMode == "Both") LabelMode = "Words";
    else if (LabelMode == "Words") LabelMode = "Craters";
    else if (LabelMode == "Craters") LabelMode = "No";
    else if (LabelMode == "No") LabelMode = "Both";
}

bool StepParticleRows() {
    if (ParticleRows == "" || ParticleRows == "No") ParticleRows = "200";
    else if (ParticleRows == "200") ParticleRows = "250";
    else if (ParticleRows == "250") ParticleRows = "300";
    else ParticleRows = "No";
    // The result is read after the change, so it reports the new value.
    return ParticleRows != "No";
}
