// Helpers of the single-impact study's tests: the study's state right after its
// entry on a headless host with a full-size screen image, runs of its passes
// without drawing, runs of the study procedure on a record of the test's, and runs
// of the whole program into the study.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"
#include "support/test_support.h"

namespace study_test {

using test_support::PixelAt;
using test_support::Rgb;
using test_support::TempFolder;

// The common scene set-up of "Demo Shapes" and the study's entry steps, with a
// full-size screen image, so that the study's parts can be called directly.
class StudyFixture : public test_support::HeadlessScreenTest {
protected:
    TempFolder folder;  // the outline file is missing here: the loader only reports it
    StudyValues Study{};  // the record the study's call would own

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        SceneName = "Demo Shapes";
        CommonSceneSetUp();
        StudyEntrySteps(Study);
    }
    void TearDown() override { SetHost(nullptr); }

    // The close window that the close view leaves for the rules it settles.
    static void CloseWindow() {
        WorldX1 = -1333;
        WorldY1 = 5650;
        WorldX2 = 1333;
        WorldY2 = 7150;
    }
    // One pass as the study makes it, without the drawing.
    void PassWithoutDrawing() {
        CloseWindow();
        StudySimulationPass(Study);
        StudyStepLengthRule(Study);
        StudyRunLengthRule(Study);
    }
};

// The program from start-up through the script (space leaves help screen 1).
inline bool RunScript(HeadlessHost& host, const std::vector<std::string>& script, long maxFrames = 20000) {
    return test_support::RunProgram(host, script, maxFrames);
}

// The study procedure itself on the fixture's record, as the dispatch starts it,
// until the script and the frame budget are spent; true when it returned.
inline bool RunStudyProcedure(HeadlessHost& host, StudyValues& study, const std::vector<std::string>& script,
                              long maxFrames) {
    host.AddScript(script);
    host.maxFrames = maxFrames;
    try {
        DemoShapesImpact(study);
    } catch (const HeadlessStop&) {
        return false;
    }
    return true;
}

class StudyProcedure : public test_support::HeadlessScreenTest {
protected:
    TempFolder folder;
    StudyValues study{};
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        SceneName = "Demo Shapes";
        CommonSceneSetUp();
    }
};

}  // namespace study_test
