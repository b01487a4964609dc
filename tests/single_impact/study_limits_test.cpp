// Starts and speeds at the edge of the 32-bit range, typed into the settings editor
// and run by the study procedure as a user runs them: no number of the study
// becomes NaN or infinite, a comet whose next step would leave the range stays
// where it is, and a large speed that fits runs on step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "single_impact/study_test_support.h"

using namespace study_test;

namespace {

// The names of the study record's 32-bit values that are not finite.
std::string NonFiniteValues(const StudyValues& s) {
    struct Named {
        const char* name;
        float value;
    };
    const Named values[] = {
        {"StartX", s.StartX},           {"StartY", s.StartY},           {"CentreX", s.CentreX},
        {"CentreY", s.CentreY},         {"CentreZ", s.CentreZ},         {"CentreVX", s.CentreVX},
        {"CentreVY", s.CentreVY},       {"CentreVZ", s.CentreVZ},       {"CentreDist", s.CentreDist},
        {"RunSteps", s.RunSteps},       {"PassCount", s.PassCount},     {"ImpactAngle", s.ImpactAngle},
        {"MaxDepth", s.MaxDepth},       {"ContactDepth", s.ContactDepth}, {"ContactRadius", s.ContactRadius},
        {"PrevCentreX", s.PrevCentreX}, {"PrevCentreZ", s.PrevCentreZ}, {"GravityDv", s.GravityDv},
        {"CloudRadius", s.CloudRadius}, {"ParticleDist", s.ParticleDist}, {"CraterBottom", s.CraterBottom},
        {"InitialSpeed", s.InitialSpeed}, {"PresentSpeed", s.PresentSpeed},
    };
    std::string names;
    for (const Named& v : values)
        if (!std::isfinite(v.value)) names += std::string(" ") + v.name;
    return names;
}

// The first element of the cloud, its centre or the impact-track records that is
// not finite, or "".
std::string NonFiniteArrays() {
    for (int j = 0; j <= 300; ++j)
        for (int i = 0; i <= 300; ++i)
            for (auto* a : {&DemoParticleX, &DemoParticleY, &DemoParticleZ, &DemoParticleVX, &DemoParticleVY,
                            &DemoParticleVZ})
                if (!std::isfinite(a->Unchecked(i, j)))
                    return "cloud (" + std::to_string(i) + ", " + std::to_string(j) + ")";
    for (int column = 0; column <= 300; ++column)
        for (int row = 0; row <= 400; ++row)
            for (auto* a : {&ParticleX, &ParticleY, &ParticleZ, &ParticleSize})
                if (!std::isfinite(a->Unchecked(row, column)))
                    return "record (" + std::to_string(row) + ", " + std::to_string(column) + ")";
    return "";
}

std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

struct Seen {
    float pass, centreX, centreY, centreVX;
    int tones;
};

class StudyLimits : public StudyProcedure {
protected:
    std::vector<Seen> frames;
    std::string firstFault;

    // Opens the editor, types the four texts (nullptr keeps a field), runs the
    // selection and lets the study go on for `frames` frames, each checked.
    void TypeAndRun(std::initializer_list<const char*> texts, int framesAfter) {
        std::vector<std::string> keys = {"l"};
        for (const char* text : texts) {
            if (text) {
                for (int k = 0; k < 12; ++k) keys.push_back("bksp");
                for (const char* c = text; *c; ++c) keys.push_back(std::string(1, *c));
            }
            keys.push_back("enter");
        }
        keys.insert(keys.end(), {"end", "enter", "wait:" + std::to_string(framesAfter)});
        long n = 0;
        host.onFrame = [&] {
            frames.push_back({study.PassCount, study.CentreX, study.CentreY, study.CentreVX, host.tones});
            if (!firstFault.empty()) return;
            std::string fault = NonFiniteValues(study);
            // The arrays are larger: every tenth frame and the last ones.
            if (fault.empty() && (++n % 10 == 0 || host.ScriptLeft() == 0)) fault = NonFiniteArrays();
            if (!fault.empty()) firstFault = "frame " + std::to_string(frames.size()) + ":" + fault;
        };
        EXPECT_FALSE(RunStudyProcedure(host, study, keys, 20000));
        ASSERT_GT(frames.size(), static_cast<size_t>(framesAfter));
    }
    // The last n frames, all after the selection ran.
    std::vector<Seen> Last(size_t n) const { return {frames.end() - static_cast<long>(n), frames.end()}; }
};

}  // namespace

TEST_F(StudyLimits, ASpeedWhoseRunLeavesTheRangeStopsTheComet) {
    // 1E37 km/s to the right or upward: the centre would pass the 32-bit range within
    // seven passes; it stops at its last point, the run counts on.
    const std::string speed = "1" + Zeros(37);
    struct Case {
        const char* name;
        bool alongX;
    };
    for (const Case c : {Case{"X speed", true}, Case{"Y speed", false}}) {
        SCOPED_TRACE(c.name);
        frames.clear();
        firstFault.clear();
        if (c.alongX)
            TypeAndRun({nullptr, speed.c_str()}, 60);
        else
            TypeAndRun({nullptr, nullptr, nullptr, speed.c_str()}, 60);
        EXPECT_EQ(firstFault, "");
        const std::vector<Seen> last = Last(40);
        for (size_t k = 1; k < last.size(); ++k) {
            EXPECT_EQ(last[k].pass, last[k - 1].pass + 1);
            EXPECT_EQ(last[k].centreX, last[k - 1].centreX);
            EXPECT_EQ(last[k].centreY, last[k - 1].centreY);
        }
        EXPECT_GT(c.alongX ? last.back().centreX : last.back().centreY, 2.9e38f);
        EXPECT_EQ(c.alongX ? CometVX : CometVY, 1e37f);
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(StudyLimits, AStoppedCometsRunEndsWithTheToneAndTheNextRunStopsAgain) {
    // To the left, in half-second steps, the comet reaches the range's end after
    // about 70 passes; the run-length rules end each run after 182.
    TypeAndRun({nullptr, ("-1" + Zeros(37)).c_str()}, 400);
    EXPECT_EQ(firstFault, "");
    const std::vector<Seen> last = Last(400);
    int runs = 0, stoppedPasses = 0;
    for (size_t k = 1; k < last.size(); ++k) {
        if (last[k].tones > last[k - 1].tones) {
            ++runs;
            EXPECT_EQ(last[k - 1].pass, 183);
            EXPECT_EQ(last[k].pass, 2);
        } else if (last[k].centreX == last[k - 1].centreX) {
            ++stoppedPasses;
            EXPECT_EQ(last[k].pass, last[k - 1].pass + 1);
            EXPECT_LT(last[k].centreX, -3.3e38f);
        }
    }
    EXPECT_EQ(runs, 2);
    EXPECT_GT(stoppedPasses, 200);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(StudyLimits, ALargeSpeedThatFitsRunsOnAsEver) {
    // 1E33 km/s stays in range for a whole run: every pass a whole step at that speed.
    TypeAndRun({nullptr, ("1" + Zeros(33)).c_str()}, 60);
    EXPECT_EQ(firstFault, "");
    const std::vector<Seen> last = Last(40);
    for (size_t k = 1; k < last.size(); ++k) {
        EXPECT_EQ(last[k].pass, last[k - 1].pass + 1);
        EXPECT_EQ(last[k].centreX, last[k - 1].centreX + 5 * last[k - 1].centreVX);
    }
    EXPECT_EQ(last.back().centreVX, 1e33f);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(StudyLimits, AStartAHairsBreadthFromTheCentreStaysThere) {
    // 1E-20 km from the centre the pull overflows: no step, nothing becomes NaN.
    TypeAndRun({("0." + Zeros(19) + "1").c_str(), "0", "0", "0"}, 40);
    EXPECT_EQ(firstFault, "");
    EXPECT_EQ(study.StartX, 1e-20f);
    EXPECT_EQ(Last(1).back().centreX, 1e-20f);
    EXPECT_TRUE(host.failures.empty());
}
