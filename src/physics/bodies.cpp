// The planets and the moon of Jupiter at every scene start: masses, GM values,
// radii and the start positions and velocities of the scene's variant.
#include <string>

#include "core/core.h"
#include "core/scene_table.h"
#include "physics/physics.h"

namespace {

void SetPosition(double& x, double& y, double& z, double x0, double y0, double z0) {
    x = x0;
    y = y0;
    z = z0;
}

void SetVelocity(double& vx, double& vy, double& vz, double vx0, double vy0, double vz0) {
    vx = vx0;
    vy = vy0;
    vz = vz0;
}

// One body's start row. GM is worked out from the mass right after the body's
// other values, as every later reader expects GM = mass × the constant.
void SetBody(double& x, double& y, double& z, double& vx, double& vy, double& vz,
             double& mass, double& gm, double& radius,
             double x0, double y0, double z0, double vx0, double vy0, double vz0,
             double mass0, double radius0) {
    SetPosition(x, y, z, x0, y0, z0);
    SetVelocity(vx, vy, vz, vx0, vy0, vz0);
    mass = mass0;
    radius = radius0;
    gm = mass * GravConst;
}

}  // namespace

void InitSolarSystemBodies() {
    GravityEarth = "On";
    GravityMars = "On";
    GravityJupiter = "On";
    GravitySaturn = "On";
    GravityUranusNeptune = "On";
    PrevCometY = 0;
    GravConst = TenPowerTimes(6.67408L, -11);

    // Default rows of the inner planets and Jupiter.
    SetBody(MercuryX, MercuryY, MercuryZ, MercuryVX, MercuryVY, MercuryVZ, MercuryMass, MercuryGM,
            MercuryRadius, 57908000, 0, 0, 0, 47360, 0, TenPowerTimes(3.301L, 23), 2439);
    SetBody(VenusX, VenusY, VenusZ, VenusVX, VenusVY, VenusVZ, VenusMass, VenusGM, VenusRadius,
            108208000, 0, -5000000, 0, 35020, 1600, TenPowerTimes(4.8675L, 23), 6051);
    SetBody(EarthX, EarthY, EarthZ, EarthVX, EarthVY, EarthVZ, EarthMass, EarthGM, EarthRadius,
            152100000, 0, 0, 0, 29900, 0, TenPowerTimes(5.972L, 24), 6371);
    SetBody(MarsX, MarsY, MarsZ, MarsVX, MarsVY, MarsVZ, MarsMass, MarsGM, MarsRadius,
            207000000, 0, 0, 0, 27100, 0, TenPowerTimes(6.417L, 23), 3396);
    SetBody(JupiterX, JupiterY, JupiterZ, JupiterVX, JupiterVY, JupiterVZ, JupiterMass, JupiterGM,
            JupiterRadius, 740600000, 0, 0, 0, 14000, 0, TenPowerTimes(1.8982L, 27), 69911);

    // "Encke" starts the inner planets and Jupiter where they stood at its epoch.
    if (RunningFamily() == SceneFamily::Encke) {
        SetPosition(MercuryX, MercuryY, MercuryZ, -24622784, -47366920, MercuryZ);
        SetVelocity(MercuryVX, MercuryVY, MercuryVZ, 43712, -27293, MercuryVZ);
        SetPosition(VenusX, VenusY, VenusZ, -4650781, 102720050, 4967992);
        SetVelocity(VenusVX, VenusVY, VenusVZ, -36756, -2976, 1562);
        SetPosition(EarthX, EarthY, EarthZ, 71796872, 131750542, EarthZ);
        SetVelocity(EarthVX, EarthVY, EarthVZ, -26843, 14085, EarthVZ);
        SetPosition(MarsX, MarsY, MarsZ, -119297500, -206744860, MarsZ);
        SetVelocity(MarsVX, MarsVY, MarsVZ, 21345, -10032, MarsVZ);
        SetPosition(JupiterX, JupiterY, JupiterZ, 356737501, 668936420, JupiterZ);
        SetVelocity(JupiterVX, JupiterVY, JupiterVZ, -11810, 6919, JupiterVZ);
    }

    // The moon follows Jupiter's velocity as it stands now.
    SetBody(JupiterMoonX, JupiterMoonY, JupiterMoonZ, JupiterMoonVX, JupiterMoonVY, JupiterMoonVZ,
            JupiterMoonMass, JupiterMoonGM, JupiterMoonRadius, 741670400, 0, 0, 0, JupiterVY + 71,
            0, TenPowerTimes(6.417L, 22), 2634);

    SetBody(SaturnX, SaturnY, SaturnZ, SaturnVX, SaturnVY, SaturnVZ, SaturnMass, SaturnGM,
            SaturnRadius, 1459560000, 0, 0, -500, 9680, 0, TenPowerTimes(5.6834L, 26), 58000);
    SetBody(UranusX, UranusY, UranusZ, UranusVX, UranusVY, UranusVZ, UranusMass, UranusGM,
            UranusRadius, 2730000000.0, 0, 0, 0, 7330, 0, TenPowerTimes(8.681L, 25), 25559);
    SetBody(NeptuneX, NeptuneY, NeptuneZ, NeptuneVX, NeptuneVY, NeptuneVZ, NeptuneMass, NeptuneGM,
            NeptuneRadius, 4500000000.0, 0, 0, 0, 5550, 0, TenPowerTimes(1.02413L, 26), 24764);

    // Time reversal runs the "Encke" epoch backwards. Only the Encke keys set
    // ReverseTime, and it outlives their scene: applied to any other scene it would
    // replace that scene's own placements, so it counts in "Encke" alone.
    if (ReverseTime == "Yes" && RunningFamily() == SceneFamily::Encke) {
        MercuryVX = -43712;
        MercuryVY = 27293;
        VenusVX = 36756;
        VenusVY = 2976;
        VenusVZ = -1562;
        EarthVX = 26843;
        EarthVY = -14085;
        MarsVX = -21345;
        MarsVY = 10032;
        JupiterVX = 11810;
        JupiterVY = -6919;
        JupiterMoonVY = 0;
        SaturnVX = 500;
        SaturnVY = -9680;
        UranusVY = -7330;
        NeptuneVY = -5550;
        return;
    }

    // The Jupiter scenes line the outer bodies up on the x axis, in the plane.
    if (RunningFamily() == SceneFamily::Jupiter) {
        SetPosition(EarthX, EarthY, EarthZ, 150000000, 0, 0);
        SetVelocity(EarthVX, EarthVY, EarthVZ, 0, -29790, 0);
        SetPosition(MarsX, MarsY, MarsZ, 227939200, 0, 0);
        SetVelocity(MarsVX, MarsVY, MarsVZ, 0, -24000, 0);
        SetPosition(JupiterX, JupiterY, JupiterZ, -778000000, 0, 0);
        SetVelocity(JupiterVX, JupiterVY, JupiterVZ, 0, 13071, 0);
        SetPosition(JupiterMoonX, JupiterMoonY, JupiterMoonZ, -779570400, 0, 0);
        SetVelocity(JupiterMoonVX, JupiterMoonVY, JupiterMoonVZ, 0, 13071, 0);
        SetPosition(SaturnX, SaturnY, SaturnZ, 1433530000, 0, 0);
        SetVelocity(SaturnVX, SaturnVY, SaturnVZ, 0, -9680, 0);
        SetPosition(UranusX, UranusY, UranusZ, 2875000000.0, 0, 0);
        SetVelocity(UranusVX, UranusVY, UranusVZ, 0, -6800, 0);
        SetPosition(NeptuneX, NeptuneY, NeptuneZ, 4500000000.0, 0, 0);
        SetVelocity(NeptuneVX, NeptuneVY, NeptuneVZ, 0, -5430, 0);

        // Here the planets circle the other way, the Earth starting at +y.
        if (RunningProfile().sunCentred) {
            EarthX = 0;
            EarthY = 150000000;
            EarthVX = -29790;
            EarthVY = 0;
            MarsVY = 24000;
            JupiterX = 740600000;
            JupiterVY = 14000;
            JupiterMoonX = 741670400;
            JupiterMoonVY = JupiterVY + 71;
            SaturnVY = 9680;
            UranusVY = 6800;
            NeptuneVY = 5430;
        }
    }
}
