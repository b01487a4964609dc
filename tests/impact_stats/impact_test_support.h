// Helpers of the demonstration's tests: the demonstration's set-up on a headless
// host with a full-size screen, and a working folder with the coastline file and
// the picture folder the scene saves into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace impact_test {

using test_support::PixelAt;
using test_support::Rgb;
using test_support::ScreenFrame;
using test_support::TempFolder;
using test_support::TextAtPixel;

inline const char* const kDemo = "Demonstration of impact probabilities";

// The current folder as the run script prepares it: the Earth's coastline and the
// folder D:/CometImages.
class WorkFolder : public TempFolder {
public:
    WorkFolder() {
        std::filesystem::copy_file(std::string(KELVARA_SOURCE_DIR) + "/data/WorldOutlineData.dat",
                                   Path() / "WorldOutlineData.dat");
        std::filesystem::create_directories(Path() / "D:" / "CometImages");
    }
};

// The demonstration's scene set-up on a full-size headless screen, as the core
// leaves it for ImpactProbabilityDemo, with the entry values of the procedure in
// `demo` (the coastline left unread). The host's script starts with a long wait, so
// that key polls find no key rather than ending the run.
class DemoFixture : public test_support::HeadlessScreenTest {
protected:
    impact_stats::ProbabilityDemo demo;

    void SetUp() override {
        test_support::HeadlessScreenTest::SetUp();
        SceneName = kDemo;
        CommonSceneSetUp();
        PlanetRadius = 6371;
        CometVX = -30;
        CometVY = 0;
        CometVZ = 0;
        demo.StatsViewName = "Top";
        WorldX1 = -14850;
        WorldY1 = -9355;
        WorldX2 = 14850;
        WorldY2 = 7355;
        SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);
        CometRadius = 30;  // as the restart point makes it
        KeyBuffer = "";
        host.AddScript({"wait:100000000"});
    }
    void TearDown() override { SetHost(nullptr); }

    // The restart point and the preview, ready for the grid.
    void Prepare() {
        impact_stats::RestartPoint(demo);
        impact_stats::PathPreview(demo);
    }
};

}  // namespace impact_test
