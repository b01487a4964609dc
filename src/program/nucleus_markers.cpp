// Rings around the comet's nucleus, which is far smaller than a pixel at the
// scales of the solar-system and Jupiter scenes: five in the current view for the
// Swift-Tuttle and Encke scenes, six in the plain picture for the Jupiter scenes.
#include "program/program.h"
#include "core/scene_table.h"
#include "core/projection.h"

void NucleusMarkers() {
    const double nx = ParticleX(kNucleusSlot, kNucleusSlot);
    const double ny = ParticleY(kNucleusSlot, kNucleusSlot);
    const double nz = ParticleZ(kNucleusSlot, kNucleusSlot);

    if (OutgasOn == "Yes" || SceneName == "SwiftTuttle Impact at Start" ||
        SceneName == "SwiftTuttle Orbit, outgassing along the orbit" || SceneName == "Encke") {
        RingColour = static_cast<int32_t>(MakeColor(255, 0, 0));
        MarkerBase = 3000000;
        MarkerStep = 3000000;
        if (SceneName == "Encke") {
            MarkerBase = 0;
            MarkerStep = 400000;
        }
        const ViewPoints centres = ProjectToViewPoints(nx, ny, nz);
        const uint32_t white = MakeColor(255, 255, 255);
        for (MarkerRing = 1; MarkerRing <= 5; MarkerRing = MarkerRing + 1) {
            const float r = MarkerStep * MarkerRing + MarkerBase;
            for (int k = 0; k < centres.count; ++k) {
                const float h = static_cast<float>(centres.h[k]);
                const float v = static_cast<float>(centres.v[k]);
                DrawCircle(h, v, r, static_cast<uint32_t>(RingColour));
                // The outermost ring shows white.
                if (MarkerRing == 5) DrawCircle(h, v, r, white);
            }
        }
    }

    if (RunningFamily() == SceneFamily::Jupiter) {
        JupiterMarkerStep = 1000000;
        if (NearEarthFlag == "Yes") JupiterMarkerStep = static_cast<float>(JupiterMarkerStep / 1.3);
        if (JupiterEncounter == "Done") JupiterMarkerStep = static_cast<float>(JupiterMarkerStep / 1.3);
        const uint32_t red = MakeColor(255, 0, 0);
        for (int k = 1; k <= 6; ++k) {
            const float r = static_cast<float>(k) * JupiterMarkerStep;
            DrawCircle(nx, ny, r, k == 6 ? MakeColor(255, 255, 0) : red);
        }
    }
}
