// The outcome of every digit preset and of the default start (sink, skip or miss,
// with the impact angle and speed), held against the two-body problem solved in
// closed form: the comet centre's conic about a point-mass Earth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "single_impact/study_test_support.h"

using namespace study_test;

namespace {

enum class Outcome { Sink, Skip, Miss };

const char* Name(Outcome o) { return o == Outcome::Sink ? "sink" : o == Outcome::Skip ? "skip" : "miss"; }

// The conic through the start: periapsis distance, and the angle below the local
// horizontal and the speed at a distance rho (energy and angular momentum).
struct Conic {
    double gm, energy, h, periapsis;
    Conic(double x, double y, double vx, double vy, double gmKm3) : gm(gmKm3) {
        const double rho = std::hypot(x, y);
        energy = (vx * vx + vy * vy) / 2 - gm / rho;
        h = x * vy - y * vx;
        const double e = std::sqrt(std::max(0.0, 1 + 2 * energy * h * h / (gm * gm)));
        periapsis = h * h / (gm * (1 + e));
    }
    double Speed(double rho) const { return std::sqrt(2 * (energy + gm / rho)); }
    double AngleDegrees(double rho) const {
        const double c = std::fabs(h) / (rho * Speed(rho));
        return std::acos(std::min(1.0, c)) * 180 / 3.141592653589793;
    }
};

// The angle rule takes the previous point's y rounded to a whole km: over a chord
// of `chord` km that alone can turn the angle by up to atan(0.5 / chord).
double AngleTolerance(double speed, double seconds) {
    return 1.0 + std::atan2(0.5, speed * seconds) * 180 / 3.141592653589793;
}

struct Flight {
    Outcome outcome;
    double firstContactStep = 0, sinkStep = 0;  // seconds of the step that led to the pass
    float firstContactAngle = 0, sinkAngle = 0;
    float firstContactSpeed = 0, sinkSpeed = 0;
    float closest = 1e30f;
    int passes = 0;
};

float ElementSpeed() {
    return static_cast<float>(std::sqrt(DemoParticleVX(0, 0) * DemoParticleVX(0, 0) +
                                        DemoParticleVY(0, 0) * DemoParticleVY(0, 0) +
                                        DemoParticleVZ(0, 0) * DemoParticleVZ(0, 0)));
}

class StudyPresets : public StudyFixture {
protected:
    // Flies one run until its outcome is settled: sunk, or past the closest point.
    Flight Fly() {
        Flight f{Outcome::Miss};
        StudyStartSequence(Study);
        float speed = 0, previousDist = 1e30f;
        bool contact = false;
        double lastStep = Study.StepSeconds;
        while (Study.PassCount < Study.RunSteps) {
            const double thisStep = Study.StepSeconds;
            PassWithoutDrawing();
            ++f.passes;
            if (!contact && Study.ContactFlag == 1) {
                contact = true;
                f.firstContactAngle = Study.ImpactAngle;
                f.firstContactSpeed = speed;
                f.firstContactStep = lastStep;
            }
            if (Study.ImpactDone == "Yes") {
                f.outcome = Outcome::Sink;
                f.sinkAngle = Study.ImpactAngle;
                f.sinkSpeed = speed;  // as the status bar keeps it
                f.sinkStep = lastStep;
                return f;
            }
            if (DemoParticleState(0, 0) > 0) speed = ElementSpeed();
            f.closest = std::min(f.closest, Study.CentreDist);
            if (Study.CentreDist > previousDist + 1 && f.closest < 9000) break;  // on its way out
            previousDist = Study.CentreDist;
            lastStep = thisStep;
        }
        f.outcome = contact ? Outcome::Skip : Outcome::Miss;
        return f;
    }
};

}  // namespace

TEST_F(StudyPresets, EveryStartEndsAsTheTwoBodyProblemSays) {
    const double gm = PlanetGM / 1e9;  // km^3/s^2
    const double R = 6371, r = 30;
    struct Case {
        const char* key;  // a digit, or "" for the default start
        Outcome expected;
    };
    // The issue of each start as the closed form gives it (checked below as well).
    const Case cases[] = {{"0", Outcome::Sink}, {"1", Outcome::Sink}, {"2", Outcome::Sink}, {"3", Outcome::Sink},
                          {"4", Outcome::Sink}, {"5", Outcome::Sink}, {"6", Outcome::Miss}, {"7", Outcome::Skip},
                          {"8", Outcome::Skip}, {"9", Outcome::Skip}, {"", Outcome::Skip}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("preset ") + (*c.key ? c.key : "default"));
        StudyEntrySteps(Study);
        if (*c.key) ApplyStudyPreset(Study, c.key[0] - '0');
        const Conic conic(Study.StartX, Study.StartY, CometVX, CometVY, gm);
        const Outcome closed = conic.periapsis < R - r ? Outcome::Sink
                               : conic.periapsis < R + r ? Outcome::Skip
                                                         : Outcome::Miss;
        ASSERT_EQ(Name(closed), Name(c.expected)) << "periapsis " << conic.periapsis;

        const Flight f = Fly();
        EXPECT_EQ(Name(f.outcome), Name(c.expected)) << "closest " << f.closest;
        if (c.expected == Outcome::Sink) {
            EXPECT_NEAR(f.sinkAngle, conic.AngleDegrees(R - r), AngleTolerance(f.sinkSpeed, f.sinkStep));
            EXPECT_NEAR(f.sinkSpeed, conic.Speed(R - r), 0.25);
        }
        if (c.expected != Outcome::Miss) {
            EXPECT_NEAR(f.firstContactAngle, conic.AngleDegrees(R + r),
                        AngleTolerance(f.firstContactSpeed, f.firstContactStep));
            EXPECT_NEAR(f.firstContactSpeed, conic.Speed(R + r), 0.25);
        }
        if (c.expected != Outcome::Sink) {
            EXPECT_NEAR(f.closest, conic.periapsis, 5.0);
        }
    }
}
