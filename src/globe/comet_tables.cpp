// The comets every globe scene starts from: per-pass values and slot entries of the
// scene's table, written again at every pass of the comet loop, and the loop that
// hands each slot to the impact pre-computation.
#include <string>

#include "core/scene_table.h"
#include "globe/globe.h"
#include "platform/platform.h"

namespace {

struct Vec {
    double x, y, z;
};

// Writes the velocity of slot c only.
void SetVelocity(int c, Vec v) {
    CometSlotVX(c) = v.x;
    CometSlotVY(c) = v.y;
    CometSlotVZ(c) = v.z;
}

// Leaves the slot's velocity as it was.
void SetSlot(int c, float radius, Vec p, uint32_t colour) {
    CometSlotSize(c) = radius;
    CometSlotX(c) = p.x;
    CometSlotY(c) = p.y;
    CometSlotZ(c) = p.z;
    CometSlotColour(c) = static_cast<int32_t>(colour);
}

void SetSlot(int c, float radius, Vec p, Vec v, uint32_t colour) {
    SetSlot(c, radius, p, colour);
    SetVelocity(c, v);
}

// Position and colour only, with the radius the pass gave.
void SetSlotKeepRadius(int c, Vec p, uint32_t colour) {
    CometSlotX(c) = p.x;
    CometSlotY(c) = p.y;
    CometSlotZ(c) = p.z;
    CometSlotColour(c) = static_cast<int32_t>(colour);
}

uint32_t Green() { return MakeColor(0, 255, 0); }
uint32_t Red() { return MakeColor(255, 0, 0); }
uint32_t Blue() { return MakeColor(0, 0, 255); }
uint32_t White() { return MakeColor(255, 255, 255); }
uint32_t Yellow() { return MakeColor(255, 255, 0); }
uint32_t Cyan() { return MakeColor(0, 255, 255); }
uint32_t Magenta() { return MakeColor(255, 0, 255); }

}  // namespace

// Rewrites the scene's slot entries at every pass, so a slot is reset just before its own pass.
// SetVelocity(c, …) sets the velocity of the pass's own slot, and later lines may still overwrite
// it for that slot. Scenes without a branch change nothing.
void ApplyCometTable(GlobeWork& w, int c) {
    const SceneId s = RunningSceneId();
    if (s == SceneId::Egypt) {
        SetVelocity(c, {1, 60, 4});
        SetSlot(0, 10, {-5820, -18500, 2130}, Green());
        SetSlot(1, 20, {-5710, -18000, 2325}, Red());
        SetSlot(2, 5, {-5690, -18000, 2325}, Green());
        SetSlot(3, 3, {-5665, -18000, 2370}, White());
        SetSlot(4, 3, {-5748.5, -18200, 2240}, Yellow());
        w.LastCometSlot = 4;
    } else if (s == SceneId::Saginaw1 || s == SceneId::Saginaw2) {
        SetVelocity(c, {-15.9, 30.69, -34.14});
        SetSlot(0, 15, {249, -9701, 14949}, Yellow());
        SetSlot(1, 15, {248.4, -9246, 14947}, Green());
        SetSlot(2, 15, {248.4, -9246, 14947}, Green());
        SetSlot(3, 15, {248.4, -9246, 14947}, Green());
        SetSlot(4, 15, {249, -9701, 14949}, Yellow());
        // Saginaw1 copies slot 0's entry into slots 1 to 3.
        if (s == SceneId::Saginaw1) {
            // Five identical comets.
            for (int k = 1; k <= 3; ++k) SetSlot(k, 15, {249, -9701, 14949}, Yellow());
        }
        w.LastCometSlot = 4;
    } else if (s == SceneId::MercuryEncke) {
        SetVelocity(c, {0, -19.1, 0});
        // Only slot c gets radius 40 here. The other slots keep the radius an earlier pass gave
        // them.
        CometSlotSize(c) = 40;
        SetSlotKeepRadius(0, {-3000, 65000, 0}, Green());
        SetSlotKeepRadius(1, {-2439, 65000, 0}, Red());
        SetSlotKeepRadius(2, {6800, 65000, 1500}, Blue());
        // Comes after the pass velocity, so on pass 2 slot 2 flies at (−2.6, −19.1, 0).
        SetVelocity(2, {-2.6, -19.1, 0});
        SetSlotKeepRadius(3, {-1745, 65000, 1745}, White());
        SetSlotKeepRadius(4, {-1774, 65000, 1774}, Yellow());
        w.LastCometSlot = 4;
    } else if (s == SceneId::VenusEncke) {
        SetVelocity(c, {0, -13, 0});
        CometSlotSize(c) = 40;
        SetSlotKeepRadius(0, {-6880, 65000, 0}, Cyan());
        SetSlotKeepRadius(1, {-6900, 65000, 4400}, Cyan());
        SetSlotKeepRadius(2, {55000, -4200, 0}, Blue());
        SetVelocity(2, {-31.2, -1.2, 0});
        SetSlotKeepRadius(3, {-80000, -3300, 0}, Yellow());
        // Only vx and vy are written for slots 3, 4 and 6, so their vz stays from the pass
        // velocity or earlier writes. This scene fills slots up to 6.
        CometSlotVX(3) = 32;
        CometSlotVY(3) = -1.21;
        SetSlotKeepRadius(4, {-55000, -3900, 0}, Green());
        CometSlotVX(4) = 32;
        CometSlotVY(4) = -1.4;
        SetSlotKeepRadius(5, {55000, -3900, 0}, Magenta());
        SetVelocity(5, {-32, -1.4, 0});
        SetSlotKeepRadius(6, {55000, -4230, 0}, White());
        CometSlotVX(6) = -31.8;
        CometSlotVY(6) = -1.2;
        // LastCometSlot stays as the loop set it.
    } else if (s == SceneId::EarthSwiftTuttle) {
        // The entries carry their own velocities, so the pass index c is not used here.
        SetSlot(0, 30, {51270, -77950, 74500}, {-25.2, 35.5, -38.2}, Blue());
        SetSlot(1, 30, {66200, -87950, 89000}, {-25.2, 35.5, -38.2}, White());
        SetSlot(2, 40, {57000, -128900, 150000}, {-17, 35.5, -40}, Red());
        SetSlot(3, 30, {43480, -78150, 90400}, {-21.6, 35.5, -38.73}, Magenta());
        SetSlot(4, 30, {51270, -77950, 89000}, {-25.2, 35.5, -38.2}, Green());
        w.LastCometSlot = 4;
    } else if (s == SceneId::EarthEnckeNov) {
        SetSlot(0, 20, {-64000, -80200, -5500}, {19, 22.1, 0}, Red());
        SetSlot(1, 40, {-64000, -80000, 3000}, {19, 22.1, -3}, Magenta());
        SetSlot(2, 40, {-70000, -95000, 0}, {15.8, 24.15, 0}, Green());
        SetSlot(3, 40, {-61000, -80000, 0}, {19.3, 22.1, 0}, Yellow());
        SetSlot(4, 20, {-61000, -80000, 3070}, {19, 22.1, 0}, Cyan());
        w.LastCometSlot = 4;
    } else if (s == SceneId::EarthEnckeJuly) {
        SetSlot(0, 40, {-14700, -14950, 3880}, {-2, 28, 0}, Magenta());
        SetSlot(1, 40, {13500, -100000, 2400}, {-2, 28, 0}, Red());
        SetSlot(2, 40, {5000, -130000, 3000}, {-2.5, 29.2, 0}, Green());
        SetSlot(3, 40, {2000, -70000, 8050}, {2, 30, 0}, Yellow());
        SetSlot(4, 40, {27000, -27000, 0}, {-12, 8, 0}, Cyan());
        w.LastCometSlot = 4;
    } else if (s == SceneId::EnckeSwiftTuttleOrigins) {
        // Slots 1 to 7 overwrite this pass velocity, so it stands only on pass 0. Slot 0's
        // position and radius are not set here.
        SetVelocity(c, {0, -10, -0.15});
        SetSlot(1, 40, {20000, 100000, 17900}, {-2.3, -11, -1}, Blue());
        SetSlot(2, 40, {-80000, -12350, 0}, {29.06, 2.0177, 0}, Green());
        SetSlot(3, 20, {143000, -12500, 3880}, {-28, 1.195, -0.3}, Yellow());
        SetSlot(4, 40, {150000, -13500, 0}, {-30, 1.3, 0}, Cyan());
        SetSlot(5, 40, {150000, -13810, 0}, {-29.2, 1.4, 0}, Red());
        SetSlot(6, 100, {-147000, -14950, 3880}, {28.5, 1.6, -0.3}, Magenta());
        SetSlot(7, 40, {150000, -24400, 0}, {-28.3, 6, 0}, White());
        // LastCometSlot follows the pass, from 0 up to 7.
        w.LastCometSlot = static_cast<float>(c);
    } else if (s == SceneId::CarolinaBays) {
        SetVelocity(c, {-25.2, 0, -34.05});
        SetSlot(0, 25, {2844, 0, 14622}, Green());
        SetSlot(1, 15, {3165, -40, 15009}, Red());
        SetSlot(2, 7, {3165, 30, 15050}, Green());
        SetSlot(3, 6, {3165, -40, 15045}, White());
        SetSlot(4, 14, {3246, 0, 15050}, Yellow());
        w.LastCometSlot = 4;
    } else if (s == SceneId::Mars) {
        SetVelocity(c, {-2.3, 8.2, -26.4});
        // Three comets share one position and the other two share a point ten times farther out in
        // x.
        for (int k = 0; k <= 2; ++k) SetSlot(k, 27.5f, {-2149, -4095, 14300}, Red());
        for (int k = 3; k <= 4; ++k) SetSlot(k, 27.5f, {-21490, -4095, 14300}, Red());
        w.LastCometSlot = 4;
    }
}

// LastCometSlot starts at 7 and is lowered to 4 by most tables. PrecomputeSlot is stepped as a
// float from 0 to 7.
void CometLoop(GlobeWork& w) {
    w.LastCometSlot = 7;
    const bool impactScene = IsDebrisMakingScene();
    for (w.PrecomputeSlot = 0; w.PrecomputeSlot <= 7; w.PrecomputeSlot = w.PrecomputeSlot + 1) {
        ApplyCometTable(w, static_cast<int>(w.PrecomputeSlot));
        // The table is applied on pass 5 before the break, but only slots 0 to 4 reach the
        // contacts in a debris-making scene. Other scenes run all eight.
        if (impactScene && w.PrecomputeSlot == 5) break;
        PrecomputeSlotContacts(w);
    }
}
