// Helpers of the scene set-up tests: a headless host with a screen image for the
// set-up's direct calls, and shared scalars read by name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "program/program.h"
#include "core/state_dump.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace setup_test {

inline const ScalarRef* FindScalar(const std::string& name) {
    for (const ScalarRef& r : SharedScalars())
        if (name == r.name) return &r;
    return nullptr;
}

// A numeric scalar as a double (NaN and a test failure for an unknown name).
inline double Number(const std::string& name) {
    const ScalarRef* r = FindScalar(name);
    if (!r || r->kind == ScalarKind::String) {
        ADD_FAILURE() << "no numeric scalar " << name;
        return std::nan("");
    }
    switch (r->kind) {
        case ScalarKind::Float64: return *static_cast<double*>(r->address);
        case ScalarKind::Float32: return *static_cast<float*>(r->address);
        case ScalarKind::Int16: return *static_cast<int16_t*>(r->address);
        case ScalarKind::Int32: return *static_cast<int32_t*>(r->address);
        default: return std::nan("");
    }
}

inline void SetNumber(const std::string& name, double value) {
    const ScalarRef* r = FindScalar(name);
    ASSERT_TRUE(r && r->kind != ScalarKind::String) << name;
    switch (r->kind) {
        case ScalarKind::Float64: *static_cast<double*>(r->address) = value; break;
        case ScalarKind::Float32: *static_cast<float*>(r->address) = static_cast<float>(value); break;
        case ScalarKind::Int16: *static_cast<int16_t*>(r->address) = static_cast<int16_t>(value); break;
        case ScalarKind::Int32: *static_cast<int32_t*>(r->address) = static_cast<int32_t>(value); break;
        default: break;
    }
}

inline std::string Text(const std::string& name) {
    const ScalarRef* r = FindScalar(name);
    if (!r || r->kind != ScalarKind::String) {
        ADD_FAILURE() << "no string scalar " << name;
        return "";
    }
    return *static_cast<std::string*>(r->address);
}

// The state right after start-up, on a headless host with a full-size screen
// image, so that the set-up can be called directly.
class SetUpFixture : public test_support::HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        // The first scene after start-up starts from this generator state.
        SetRandomState(327680);
    }

    void TearDown() override { EXPECT_TRUE(host.failures.empty()) << host.failures.front(); }

    // The set-up of a scene chosen from the menu.
    void StartFromMenu(const std::string& scene) {
        ParticleDensity = 66;
        EarthBreakupDone = "No";
        SceneName = scene;
        CommonSceneSetUp();
    }
    // The set-up of a scene chosen by a key inside another scene.
    void StartByKey(const std::string& scene) {
        SceneName = scene;
        CommonSceneSetUp();
    }
};

using namespace test_support::scenes;

}  // namespace setup_test
