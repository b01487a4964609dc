// Helpers of the globe-scene tests: the start-up state on a headless host with the
// outline files in a fresh current folder, a globe scene set up as the core's
// dispatch would start it, and geographic positions of planet-centred points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "globe/globe.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace globe_test {

using test_support::Ctrl;
using test_support::Extended;

inline const char* const kImpactScenes[] = {"Egypt", "Saginaw 1", "Saginaw 2", "Carolina Bays", "MARS"};
inline const char* const kSkyScenes[] = {"Mercury and Encke", "Venus and Encke",       "Earth and Encke Nov",
                                         "Earth and Encke July", "Earth and ST", "Encke and Swift-Tuttle Origins"};

// Runs program code until the headless host stops it; true when the program
// itself ended.
inline bool RunUntilStop(const std::function<void()>& code) {
    try {
        code();
    } catch (const HeadlessStop& stop) {
        return stop.ended;
    }
    return false;
}

// The outline files of data/ in a fresh current folder.
class OutlineFolder : public test_support::TempFolder {
public:
    OutlineFolder() {
        for (const char* f : {"WorldOutlineData.dat", "MarsOutlineData.dat"})
            std::filesystem::copy_file(std::filesystem::path(KELVARA_SOURCE_DIR) / "data" / f, Path() / f);
    }
};

class GlobeFixture : public test_support::HeadlessScreenTest {
protected:
    OutlineFolder folder;
    GlobeWork w;

    void SetUp() override {
        test_support::HeadlessScreenTest::SetUp();
        SetRandomState(327680);  // the first scene after start-up starts here
    }
    void TearDown() override {
        EXPECT_TRUE(host.failures.empty()) << host.failures.front();
        SetHost(nullptr);
    }

    // The core's set-up of the scene, then the globe set-up up to the first frame.
    void StartGlobe(const std::string& scene) {
        SceneName = scene;
        ParticleDensity = 66;
        CommonSceneSetUp();
        w = GlobeWork{};
        GlobeSceneSetUp(w);
    }
    // The core's set-up only, with a fresh working record and the globe scenes'
    // first window.
    void CoreSetUp(const std::string& scene) {
        SceneName = scene;
        ParticleDensity = 66;
        CommonSceneSetUp();
        w = GlobeWork{};
        test_support::SetWorldVariables(-14850, -8355, 14850, 8355);
    }
    // One frame as the scene procedure runs it: the head's clock, then the scene's
    // own stages; no key is read, nothing cleared, nothing presented.
    void Frame() {
        w.SceneTime = w.SceneTime + 1;
        GlobeFrameStages(w);
    }
};

// Latitude and longitude in degrees of a point of the Earth's outline frame (+z
// north, +x through longitude 93 E) or of the Mars frame (+x through 0 E).
struct LatLon {
    double lat, lon;
};
inline LatLon EarthLatLon(double x, double y, double z) {
    const double r = std::sqrt(x * x + y * y + z * z);
    double lon = std::atan2(y, x) * 180 / M_PI + 93;
    if (lon > 180) lon -= 360;
    return {std::asin(z / r) * 180 / M_PI, lon};
}
inline LatLon MarsLatLon(double x, double y, double z) {
    const double r = std::sqrt(x * x + y * y + z * z);
    double lon = std::atan2(y, x) * 180 / M_PI;
    if (lon < 0) lon += 360;
    return {std::asin(z / r) * 180 / M_PI, lon};
}

}  // namespace globe_test
