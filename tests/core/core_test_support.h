// Helpers of the core's tests: the shared helpers under their core names, and the
// start-up state on a headless host with a full-size screen image for direct calls.
#pragma once

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace core_test {

using test_support::CellColours;
using test_support::CellsShowText;
using test_support::ColoursIn;
using test_support::PixelAt;
using test_support::ReadFileBytes;
using test_support::Rgb;
using test_support::ScreenFrame;
using test_support::TempFolder;
using test_support::WriteFileBytes;

// The start-up state on a headless host with a full-size screen image, so that
// the core's procedures can be called directly.
class CoreFixture : public test_support::HeadlessScreenTest {
protected:
    void TearDown() override { SetHost(nullptr); }  // the host dies with the test
};

}  // namespace core_test
