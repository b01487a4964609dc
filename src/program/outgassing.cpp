// Debris shed by the comet along its orbit in the Swift-Tuttle scenes and
// "Encke". Swift-Tuttle scatters new debris over a square of the field every 100
// steps; Encke emits one particle at a time into a window of rows that walks
// through the field, faster near the Sun and during a boost.
#include <cmath>

#include "program/program.h"
#include "core/scene_table.h"

namespace {

// A new debris particle at the nucleus with the nucleus's velocity plus a random
// spread of the given size, two draws per axis.
void EmitDebris(int i, int j, double spread) {
    ParticleX(i, j) = ParticleX(kNucleusSlot, kNucleusSlot);
    ParticleY(i, j) = ParticleY(kNucleusSlot, kNucleusSlot);
    ParticleZ(i, j) = ParticleZ(kNucleusSlot, kNucleusSlot);
    double r1 = RandomNumber(1), r2 = RandomNumber(1);
    ParticleVX(i, j) = ParticleVX(kNucleusSlot, kNucleusSlot) + (r1 - 0.5) * spread * r2;
    r1 = RandomNumber(1), r2 = RandomNumber(1);
    ParticleVY(i, j) = ParticleVY(kNucleusSlot, kNucleusSlot) + (r1 - 0.5) * spread * r2;
    r1 = RandomNumber(1), r2 = RandomNumber(1);
    ParticleVZ(i, j) = ParticleVZ(kNucleusSlot, kNucleusSlot) + (r1 - 0.5) * spread * r2;
    ParticleState(i, j) = 1.2;
    ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, 255, 0));
}

void SwiftTuttleOutgassing() {
    if (RunningFamily() != SceneFamily::SwiftTuttle) return;
    if (!(OutgasOn == "Yes" && ParticleX(kNucleusSlot, kNucleusSlot) < 3E9)) return;
    if (StepCount % 100 != 0) return;
    if (OutgasEmit != "Yes") return;

    EmitLo = static_cast<float>(150 - 1.5 * CometRadius);
    if (EmitLo < 1) EmitLo = 1;
    EmitHi = static_cast<float>(150 + 1.5 * CometRadius);
    if (EmitHi > 300) EmitHi = 300;
    const int lo = RoundToInt32(EmitLo), hi = RoundToInt32(EmitHi);
    for (int i = lo; i <= hi; ++i) {
        for (int j = lo; j <= hi; ++j) {
            // Row and column 150 never receive this debris.
            if (!(ParticleState(i, j) == 0 && i != 150 && j != 150)) continue;
            EmitPick = std::floor(RandomNumber(1) * 1400.0f);
            // Near the Sun the picks crowd into the square, so more debris comes off.
            if (ParticleX(kNucleusSlot, kNucleusSlot) < 1E8) EmitPick = std::floor(RandomNumber(1) * 400.0f);
            if (i == EmitPick || j == EmitPick) EmitDebris(i, j, 100);
        }
    }
}

void EnckeOutgassing() {
    if (!(OutgasOn == "Yes" && SceneName == "Encke")) return;
    const double x = ParticleX(kNucleusSlot, kNucleusSlot), y = ParticleY(kNucleusSlot, kNucleusSlot), z = ParticleZ(kNucleusSlot, kNucleusSlot);
    const float d = static_cast<float>(SquareRoot(x * x + y * y + z * z));
    EmitInterval = 100;
    if (d < 3E8f) EmitInterval = 50;
    if (d < 1.5E8f) EmitInterval = 25;
    if (BoostCount > 0) EmitInterval = 4;
    if (std::floor(StepCount / static_cast<double>(EmitInterval)) * EmitInterval != StepCount) return;

    EmitColumn = static_cast<int16_t>(EmitColumn + 1);
    if (EmitColumn > 300) {
        EmitRow = static_cast<int16_t>(EmitRow + 1);
        if (EmitRow > EmitRowBase + 20) {
            EmitRowBase = static_cast<int16_t>(EmitRowBase + 1);
            if (EmitRowBase > 40) EmitRowBase = 1;
            EmitRow = EmitRowBase;
        }
        EmitColumn = 1;
    }
    const int row = EmitRow;
    const int column = EmitColumn == 150 ? 151 : EmitColumn;
    EmitDebris(row, column, 300);
    if (BoostCount > 0) {
        BoostCount = BoostCount - 1;
        ParticleColour(row, column) = static_cast<int32_t>(MakeColor(255, 0, 255));
    }
}

}  // namespace

void OutgassingStage() {
    SwiftTuttleOutgassing();
    EnckeOutgassing();
}
