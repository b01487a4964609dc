/*
 * Checks LoadOutlineData using files written to a temporary folder. The tests cover which file the
 * current scene reads, which lines become points in the OutlineX, OutlineY and OutlineZ tables,
 * how fields parse, and what is drawn and sounded when the file is found or missing. Each test
 * writes the file, may start a scene with StartScene, calls the loader, then reads the tables and
 * the host's counters.
 */
#include <sstream>

#include "core/scene_table.h"
#include "core_test_support.h"

namespace {

using core_test::CellsShowText;
using core_test::CoreFixture;
using core_test::ScreenFrame;
using core_test::TempFolder;
using core_test::WriteFileBytes;

class OutlineLoader : public CoreFixture {
protected:
    TempFolder folder;
    // These are the message colours expected when a test has not set its own with SetColor.
    uint32_t white = MakeColor(255, 255, 255), black = MakeColor(0, 0, 0);
};

TEST_F(OutlineLoader, ReadsAtMost1100PointsOfValidLines) {
    std::ostringstream file;
    file << "Coastline points in km\n\n";  // a title without a comma and an empty line
    for (int n = 1; n <= 1200; ++n) file << n << "," << -2 * n << "," << 3 * n << "\n";
    WriteFileBytes("WorldOutlineData.dat", file.str());
    StartScene("Carolina Bays");
    LoadOutlineData();
    EXPECT_EQ(OutlineX(1), 1);
    EXPECT_EQ(OutlineY(1), -2);
    EXPECT_EQ(OutlineZ(1), 3);
    EXPECT_EQ(OutlineX(1100), 1100);
    EXPECT_EQ(OutlineY(1100), -2200);
    EXPECT_EQ(OutlineZ(1100), 3300);
    EXPECT_EQ(OutlineX(1101), 0) << "the 1101st line is not read";
    EXPECT_EQ(OutlineX(0), 0);
    // The found message is drawn into the screen image at cell 20, 20 without a frame being
    // presented.
    EXPECT_TRUE(CellsShowText(ScreenFrame(), 20, 20, "Word Data File found", white, black));
    EXPECT_EQ(host.framesPresented, 0) << "the caller presents it";
    EXPECT_EQ(host.tones, 0);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(OutlineLoader, FieldsOfALine) {
    WriteFileBytes("WorldOutlineData.dat",
                   "100, 200, 300\n"
                   "no comma here\n"
                   "5,7\n"
                   "0,0,0\n"
                   " -1.5E3 ,\t2.5d1,  -0.25\n"
                   "\n"
                   "8,9,10\n");
    LoadOutlineData();
    // A line with two fields puts its second number in Z and leaves Y at 0. A 0,0,0 line still
    // takes a place, and spaces, tabs and exponents written with E or D are accepted.
    const double expected[][3] = {{100, 200, 300}, {5, 0, 7}, {0, 0, 0}, {-1500, 25, -0.25}, {8, 9, 10}};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(OutlineX(n), expected[n - 1][0]) << "point " << n;
        EXPECT_EQ(OutlineY(n), expected[n - 1][1]) << "point " << n;
        EXPECT_EQ(OutlineZ(n), expected[n - 1][2]) << "point " << n;
    }
    EXPECT_EQ(OutlineX(6), 0);
    EXPECT_EQ(OutlineZ(6), 0);
}

// Beyond the double range a field is not a number the outline can use: it reads
// as 0, as a field without digits does, and the point keeps its place.
TEST_F(OutlineLoader, FieldsBeyondTheDoubleRangeReadAsZero) {
    const std::string huge(5000, '9');
    WriteFileBytes("WorldOutlineData.dat",
                   "1e400,2,3\n"
                   "4,-1E400,6\n"
                   "7,8," + huge + "\n"
                   "-" + huge + ",1D309\n"
                   "10,11,12\n");
    LoadOutlineData();
    // Both fields of the fourth line overflow and it has no third field, so it is all zero but
    // still point 4.
    const double expected[][3] = {{0, 2, 3}, {4, 0, 6}, {7, 8, 0}, {0, 0, 0}, {10, 11, 12}};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(OutlineX(n), expected[n - 1][0]) << "point " << n;
        EXPECT_EQ(OutlineY(n), expected[n - 1][1]) << "point " << n;
        EXPECT_EQ(OutlineZ(n), expected[n - 1][2]) << "point " << n;
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(OutlineLoader, AllFourLineEndings) {
    for (std::string ending : {"\r", "\n", "\r\n", "\n\r"}) {
        SCOPED_TRACE("ending of " + std::to_string(ending.size()) + " bytes, first " + std::to_string(ending[0]));
        // The points are reset each round, so values left from the previous ending cannot pass the
        // checks.
        for (int n = 0; n <= 4; ++n) OutlineX(n) = OutlineY(n) = OutlineZ(n) = 0;
        // The title line sits between points, so it must be skipped whatever the line ending is.
        WriteFileBytes("WorldOutlineData.dat", "1,2,3" + ending + "title" + ending + "4,5,6" + ending + "7,8,9");
        LoadOutlineData();
        EXPECT_EQ(OutlineX(1), 1);
        EXPECT_EQ(OutlineZ(1), 3);
        EXPECT_EQ(OutlineX(2), 4);
        EXPECT_EQ(OutlineY(2), 5);
        EXPECT_EQ(OutlineX(3), 7) << "the last line needs no ending";
        EXPECT_EQ(OutlineZ(3), 9);
        EXPECT_EQ(OutlineX(4), 0) << "one line per ending";
    }
}

TEST_F(OutlineLoader, MarsLooksOnlyForItsOwnFile) {
    WriteFileBytes("WorldOutlineData.dat", "1,2,3\n");
    StartScene("MARS");
    LoadOutlineData();
    // A MARS scene reads only MarsOutlineData.dat. Without that file, the not-found message is
    // presented once with one tone.
    EXPECT_EQ(OutlineX(1), 0) << "the Earth's file is not read for MARS";
    EXPECT_EQ(host.framesPresented, 1);
    EXPECT_EQ(host.tones, 1);
    std::string where;
    EXPECT_TRUE(CellsShowText(host.lastFrame, 20, 20, "Word Data File NOT found", white, black, &where)) << where;

    WriteFileBytes("MarsOutlineData.dat", "4,5,6\n");
    LoadOutlineData();
    EXPECT_EQ(OutlineX(1), 4);
    // Reading the Mars file adds no tone, so the count stays at the earlier one.
    EXPECT_EQ(host.tones, 1);
}

TEST_F(OutlineLoader, MissingFileShowsTheMessageAndBeepsOnce) {
    StartScene("Saginaw 1");
    // The not-found message is expected in these colours, so the loader draws it with the colours
    // already set.
    SetColor(MakeColor(255, 255, 0), MakeColor(0, 0, 90));  // the caller's colours
    LoadOutlineData();
    EXPECT_EQ(host.framesPresented, 1);
    EXPECT_EQ(host.tones, 1);
    EXPECT_TRUE(host.failures.empty()) << "no failure report, only the message";
    std::string where;
    EXPECT_TRUE(CellsShowText(host.lastFrame, 20, 20, "Word Data File NOT found", MakeColor(255, 255, 0),
                              MakeColor(0, 0, 90), &where))
        << where;
    // A missing file leaves all 1100 points at zero.
    for (int n = 1; n <= 1100; ++n) ASSERT_EQ(OutlineX(n), 0);
}

}  // namespace
