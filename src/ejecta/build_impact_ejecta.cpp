// Entry of the impact ejecta: the comet's speed, its band of field rows and its
// debris colour, then the stages that the scene uses.
#include "ejecta/ejecta.h"
#include "core/scene_table.h"
#include "ejecta/ejecta_mechanics.h"

namespace {

struct BandRow {
    float first, last;
    uint32_t colour, secondColour;
};

// Matches the slot against 0 to 4 by exact float compare and sets the call's band rows and
// CurrentCometColour. For example, slot 2 gives rows 96 to 110, blue, or green when the profile
// asks for second band colours.
void SelectBand(float slot, EjectaCall& call) {
    const uint32_t green = MakeColor(0, 255, 0), red = MakeColor(255, 0, 0);
    const uint32_t blue = MakeColor(0, 0, 255), white = MakeColor(255, 255, 255);
    const uint32_t yellow = MakeColor(255, 255, 0);
    const BandRow bands[5] = {
        {1, 75, green, yellow}, {76, 95, red, green}, {96, 110, blue, green},
        {111, 125, white, green}, {126, 150, yellow, yellow},
    };
    for (int n = 0; n < 5; ++n) {
        // A slot such as 1.5 or 5 matches no entry, so BandFirstRow and BandLastRow stay 0 and
        // every stage loops over row 0 alone.
        if (slot != static_cast<float>(n)) continue;
        call.BandFirstRow = bands[n].first;
        call.BandLastRow = bands[n].last;
        const uint32_t colour = RunningProfile().secondBandColours ? bands[n].secondColour : bands[n].colour;
        CurrentCometColour = static_cast<int32_t>(colour);
        return;
    }
    // Any other slot: band row 0 alone, colour as it was.
}

}  // namespace

void BuildImpactEjecta(float& Slot, float& Depth, float& Cx, float& Cy, float& Cz,
                       float& Cvx, float& Cvy, float& Cvz) {
    EjectaCall call;
    call.Depth = Depth;
    call.Cx = Cx, call.Cy = Cy, call.Cz = Cz;
    call.Cvx = Cvx, call.Cvy = Cvy, call.Cvz = Cvz;
    call.CometR = CometRadius;
    call.PlanetR = PlanetRadius;
    // Every later spread w = (200 + row) × speed ÷ 2000 in the shallow and middle stages grows
    // with this speed.
    call.CometSpeed = Length32(Cvx, Cvy, Cvz);

    SelectBand(Slot, call);
    const SceneProfile& scene = RunningProfile();
    // This runs after SelectBand, so a nonzero scene colour replaces the band's colour for every
    // stage of this call.
    if (scene.ejectaColour != 0) CurrentCometColour = static_cast<int32_t>(scene.ejectaColour);

    if (scene.ejecta == EjectaSet::Jetting) {
        ChesapeakeStage(call);
        return;
    }
    // Egypt runs no row presets, no reference block and no deep stage; Mars skips only the
    // reference block.
    const bool egypt = scene.ejecta == EjectaSet::Egypt;
    if (!egypt && ParticleRows != "No") RowPresetStage(call);
    ShallowStage(call);
    if (!egypt && scene.ejecta != EjectaSet::Mars) ReferenceBlock();
    MiddleLayerStage(call);
    if (egypt) return;
    DeepLayerStage(call);
}
