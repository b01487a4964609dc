// The reset of every program-global value: what a run leaves behind in each layer
// is gone.
#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "program/program.h"
#include "single_impact/single_impact.h"
#include "support/test_support.h"

namespace {

TEST(ProgramState, ResetLeavesNothingOfTheValuesARunChanges) {
    HeadlessHost host;
    test_support::StartOnFullScreen(host);
    // Dirty one value of each kind the layers keep.
    SceneName = "Egypt";
    ParticleX(3, 4) = 7;
    RandomNumber();
    SetColor(MakeColor(1, 2, 3), MakeColor(4, 5, 6));
    SetTextCursor(20, 30);
    StudySettingsRefused = true;
    host.AddScript({"click:450,358"});
    PollKey();  // moves the click into the mouse queue
    ASSERT_TRUE(NextMouseEvent());
    ASSERT_EQ(MouseEventX(), 450);

    ResetProgramState();

    EXPECT_EQ(SceneName, "");
    EXPECT_EQ(ParticleX(3, 4), 0);
    EXPECT_EQ(RandomState(), 327680u);
    EXPECT_EQ(RandomNumber(0), 327680.0f / 16777216.0f);
    EXPECT_EQ(ForegroundColour(), MakeColor(255, 255, 255));
    EXPECT_EQ(BackgroundColour(), MakeColor(0, 0, 0));
    EXPECT_EQ(TextCursorRow(), 1);
    EXPECT_EQ(TextCursorColumn(), 1);
    EXPECT_FALSE(StudySettingsRefused);
    EXPECT_EQ(MouseEventX(), 0);
    EXPECT_EQ(MouseEventY(), 0);
    EXPECT_FALSE(MouseEventButton());
    SetHost(nullptr);
}

}  // namespace
