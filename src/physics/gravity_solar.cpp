// Comet-particle gravity of the Swift-Tuttle scenes and "Encke": the Sun from the
// first frame, the planets from the tenth as the gravity switches allow, removal
// near the Sun and on striking a planet, and colour marks near the planets.
#include "core/scene_table.h"
#include "physics/physics.h"

namespace {

// Each member is bound by reference to one planet's shared values, so anything written to dist or
// accel through a Body changes those values directly.
struct Body {
    double &x, &y, &z, &gm, &radius, &dist, &accel;
};

// Adds body b's pull on the particle at (px, py, pz). At the body's very centre
// there is no direction to pull in, so the particle feels nothing from it.
void AddPull(const Body& b, float& dvx, float& dvy, float& dvz, double px, double py, double pz) {
    // The test is written negated, so a NaN distance, like zero, also leaves the stored
    // acceleration at 0 and adds no pull.
    if (!(b.dist > 0)) {
        b.accel = 0;
        return;
    }
    long double d = b.dist;
    // The acceleration is worked out in long double and stored in the planet's shared Accel.
    b.accel = static_cast<double>(static_cast<long double>(b.gm) / (d * d) / 1e9L);
    // accel / dist times the offset gives the part of the pull along each axis. Each part is
    // rounded to float as soon as it is added, so the pulls of several bodies lose precision one
    // after another.
    dvx = static_cast<float>(dvx + VelocityStep * (b.accel / b.dist) * (b.x - px));
    dvy = static_cast<float>(dvy + VelocityStep * (b.accel / b.dist) * (b.y - py));
    dvz = static_cast<float>(dvz + VelocityStep * (b.accel / b.dist) * (b.z - pz));
}

// The squares are summed in long double and narrowed to double before the root.
double ExtendedDistance(double px, double py, double pz, double bx, double by, double bz) {
    long double dx = static_cast<long double>(px) - bx;
    long double dy = static_cast<long double>(py) - by;
    long double dz = static_cast<long double>(pz) - bz;
    return SquareRoot(static_cast<double>(dx * dx + dy * dy + dz * dz));
}

void Mark(uint32_t colour) { ParticleColour(LoopI, LoopJ) = static_cast<int32_t>(colour); }

}  // namespace

// The Sun's pull replaces the velocity change, and the planets are then added in a fixed order. A
// particle that is removed returns at once and gets no later pulls.
void CometGravitySolarScenes(float& DvX, float& DvY, float& DvZ) {
    const double px = ParticleX(LoopI, LoopJ);
    const double py = ParticleY(LoopI, LoopJ);
    const double pz = ParticleZ(LoopI, LoopJ);
    const bool encke = RunningFamily() == SceneFamily::Encke;

    // The Sun stands at the origin in these scenes.
    const long double lx = px, ly = py, lz = pz;
    const float sunDist = static_cast<float>(SquareRoot(static_cast<double>(lx * lx + ly * ly + lz * lz)));
    // A particle in row 150 or column 150 fails this test, so it is never removed near the Sun.
    if (sunDist < 35000000.0f && LoopI != 150 && LoopJ != 150 && StepCount > 5) {
        RemoveParticle(DvX, DvY, DvZ);
        return;
    }
    float sunAccel = 0;
    // A particle exactly at the origin gets a ratio of 0, so its change is 0 and nothing is
    // divided by zero.
    if (sunDist > 0) {
        const long double sd = sunDist;
        sunAccel = static_cast<float>(static_cast<long double>(SunGM) / (sd * sd) / 1e9L);
    }
    const double sunRatio = sunDist > 0 ? static_cast<double>(sunAccel / sunDist) : 0.0;
    // This is an assignment, not an addition, so any change the caller passed in is thrown away.
    DvX = static_cast<float>(VelocityStep * sunRatio * (SunX - px));
    DvY = static_cast<float>(VelocityStep * sunRatio * (SunY - py));
    DvZ = static_cast<float>(VelocityStep * sunRatio * (SunZ - pz));

    // When this returns, the planets' shared distances are not refreshed either.
    if (encke && PlanetGravityMode == "Off") return;

    Body mercury{MercuryX, MercuryY, MercuryZ, MercuryGM, MercuryRadius, MercuryDist, MercuryAccel};
    Body venus{VenusX, VenusY, VenusZ, VenusGM, VenusRadius, VenusDist, VenusAccel};
    Body earth{EarthX, EarthY, EarthZ, EarthGM, EarthRadius, EarthDist, EarthAccel};
    Body mars{MarsX, MarsY, MarsZ, MarsGM, MarsRadius, MarsDist, MarsAccel};
    Body jupiter{JupiterX, JupiterY, JupiterZ, JupiterGM, JupiterRadius, JupiterDist, JupiterAccel};
    Body saturn{SaturnX, SaturnY, SaturnZ, SaturnGM, SaturnRadius, SaturnDist, SaturnAccel};
    Body uranus{UranusX, UranusY, UranusZ, UranusGM, UranusRadius, UranusDist, UranusAccel};
    Body neptune{NeptuneX, NeptuneY, NeptuneZ, NeptuneGM, NeptuneRadius, NeptuneDist, NeptuneAccel};
    // Every distance is refreshed before the step check, so the distances stay current even in the
    // steps where no planet pulls.
    for (const Body* b : {&mercury, &venus, &earth, &mars, &jupiter, &saturn, &uranus, &neptune})
        b->dist = ExtendedDistance(px, py, pz, b->x, b->y, b->z);

    // The planets join in only once the comet has left its start.
    if (StepCount < 10) return;

    // Outside Encke, Mercury, Venus, Mars and the outer planets all follow GravityMars, and Earth
    // alone follows GravityEarth. For example, GravityMars "Off" with GravityEarth "On" gives the
    // Sun and Earth only.
    if (encke || GravityMars == "On") {
        AddPull(mercury, DvX, DvY, DvZ, px, py, pz);
        // The pull is added before the contact test, and RemoveParticle then zeroes it.
        if (MercuryDist < 1.2 * MercuryRadius) {
            const uint32_t red = MakeColor(255, 0, 0);
            SetPixel(static_cast<float>(px), static_cast<float>(py), red);
            DrawCircle(px, py, 5000000.0, red);
            RemoveParticle(DvX, DvY, DvZ);
            return;
        }
        AddPull(venus, DvX, DvY, DvZ, px, py, pz);
        if (VenusDist < 1.2 * VenusRadius) {
            RemoveParticle(DvX, DvY, DvZ);
            return;
        }
    }
    if (encke || GravityEarth == "On") {
        AddPull(earth, DvX, DvY, DvZ, px, py, pz);
        // The cyan mark is set before the contact test, so a particle removed at Earth keeps that
        // colour.
        if (EarthDist < 4000000.0) Mark(MakeColor(0, 255, 255));
        if (EarthDist < 1.4 * EarthRadius) {
            RemoveParticle(DvX, DvY, DvZ);
            return;
        }
    }
    if (!encke && GravityMars != "On") return;

    AddPull(mars, DvX, DvY, DvZ, px, py, pz);
    if (MarsDist < 1.4 * MarsRadius) {
        RemoveParticle(DvX, DvY, DvZ);
        return;
    }
    if (encke && PlanetGravityMode == "MVEM") return;

    struct Outer {
        const Body* body;
        uint32_t marker;
    };
    const Outer outer[4] = {
        {&jupiter, MakeColor(255, 125, 0)},
        {&saturn, MakeColor(50, 255, 255)},
        {&uranus, MakeColor(100, 255, 100)},
        {&neptune, MakeColor(150, 25, 50)},
    };
    for (const Outer& o : outer) {
        AddPull(*o.body, DvX, DvY, DvZ, px, py, pz);
        // Jupiter is marked first and Neptune last, so where two ranges overlap the colour of the
        // later planet wins.
        if (o.body->dist < 70000000.0) Mark(o.marker);
        if (o.body->dist < 1.4 * o.body->radius) {
            RemoveParticle(DvX, DvY, DvZ);
            return;
        }
    }
}
