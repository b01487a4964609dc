// The end of the program and the headless tool that later tests and goldens use.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless_host.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Every glyph pixel of the text at text cell (row, column), in the colours given.
void ExpectTextAt(const Frame& f, int row, int column, const std::string& text, uint32_t fg, uint32_t bg) {
    // Each character fills an 8 x 16 cell whose glyph gives one byte per pixel row, leftmost pixel
    // in the top bit. Cells count from 1, so row 62, column 1 puts the first character's top-left
    // pixel at (0, 976).
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* rows = GlyphRows(static_cast<uint8_t>(text[i]));
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 8; ++c) {
                const int x = (column - 1 + static_cast<int>(i)) * 8 + c, y = (row - 1) * 16 + r;
                const uint32_t want = ((rows[r] >> (7 - c)) & 1) ? fg : bg;
                // ASSERT_EQ returns from this helper at the first wrong pixel, and the message
                // names the character and the pixel within its cell.
                ASSERT_EQ(f.pixels[static_cast<size_t>(y) * f.width + x], want)
                    << "character " << i << " ('" << text[i] << "') pixel " << c << "," << r;
            }
        }
    }
}

// The script presses escape and then x. Two frames are presented, and the last must show the
// prompt at text row 62 in black on cream.
TEST(ProgramEnd, EscOnHelpScreenOnePrintsTheLastLineAndEndsAfterOneMoreKey) {
    HeadlessHost host;
    host.AddScript({"esc", "x"});
    EXPECT_TRUE(RunHeadless(host));
    EXPECT_EQ(host.framesPresented, 2);
    EXPECT_EQ(host.title, "Kelvara.");
    // At 1000 pixels high, text row 62 covers pixel rows 976 to 991, so the checked glyphs lie
    // inside the image.
    ASSERT_EQ(host.lastFrame.width, 1777);
    ASSERT_EQ(host.lastFrame.height, 1000);
    const uint32_t cream = MakeColor(255, 255, 240), black = MakeColor(0, 0, 0);
    ExpectTextAt(host.lastFrame, 62, 1, "Press any key to continue", black, cream);
}

TEST(ProgramEnd, WithoutTheLastKeyTheRunStopsWaitingForIt) {
    HeadlessHost host;
    host.AddScript({"esc"});
    // The frame count equals the full run's, so the closing frame is already presented before the
    // program waits for the last key.
    EXPECT_FALSE(RunHeadless(host));  // the script ran out in the key wait
    EXPECT_EQ(host.framesPresented, 2);
}

// ---------------------------------------------------------------- the tool

struct ToolRun {
    // Stays -1 when popen fails or when the tool does not exit normally, for example when a signal
    // ends it.
    int status = -1;
    std::string out;
};

class HeadlessTool : public ::testing::Test {
protected:
    // Run starts the tool inside this folder, so relative output names such as end.bmp land here
    // and TearDown removes them with it.
    void SetUp() override { dir_ = test_support::FreshTestFolder("kelvara-tool-"); }
    void TearDown() override { fs::remove_all(dir_); }

    ToolRun Run(const std::string& args) {
        ToolRun run;
        // The shell splits args on spaces into separate tool arguments. Standard error is
        // discarded, so out holds only standard output.
        const std::string command = "cd '" + dir_.string() + "' && '" KELVARA_HEADLESS "' " + args + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
        // pclose waits for the tool and returns its wait status, which WIFEXITED and WEXITSTATUS
        // turn into the exit code.
        const int raw = ::pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return run;
    }
    // Trailing newlines are dropped before the search, so "a\nb\n\n" gives "b". Text with no
    // newline is returned whole.
    static std::string LastLine(const std::string& out) {
        std::string s = out;
        while (!s.empty() && s.back() == '\n') s.pop_back();
        const size_t nl = s.rfind('\n');
        return nl == std::string::npos ? s : s.substr(nl + 1);
    }
    fs::path dir_;
};

// The summary is the last line of output, and each key is checked by substring search rather than
// by parsing it.
TEST_F(HeadlessTool, EscXRendersTheEndLineAndReportsThatTheProgramEnded) {
    const ToolRun run = Run("--out end.bmp esc x");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string summary = LastLine(run.out);
    EXPECT_NE(summary.find("\"frames\": 2"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"ended\": true"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"scene\": \"Encke\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"steps\": 0"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"screen_hash\": \""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"state_hash\": \""), std::string::npos) << summary;
    // 1777 pixels of 3 bytes make rows of 5331 bytes, padded to 5332.
    ASSERT_TRUE(fs::exists(dir_ / "end.bmp"));
    // A 54-byte header plus 1000 rows of 5332 bytes gives 5,332,054 bytes in all.
    EXPECT_EQ(fs::file_size(dir_ / "end.bmp"), 54u + 5332u * 1000u);
}

TEST_F(HeadlessTool, TheSameScriptGivesTheSameHashesAndARunOutScriptIsNoEnd) {
    // Two separate runs of the same script must print identical summaries, hashes included. An
    // empty script still presents one frame.
    const std::string a = LastLine(Run("space").out), b = LastLine(Run("space").out);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("\"ended\": false"), std::string::npos) << a;
    const std::string help = LastLine(Run("").out);
    EXPECT_NE(help.find("\"frames\": 1"), std::string::npos) << help;
    EXPECT_NE(help.find("\"ended\": false"), std::string::npos) << help;
}

TEST_F(HeadlessTool, TraceStateAndBudget) {
    // --max-frames 1 stops the run after the first frame, so ended is false even though esc x
    // would end the program. The trace line for frame 1 must begin the output.
    const ToolRun run = Run("--trace StepCount,SceneName --state state.json --max-frames 1 esc x");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("{\"frame\": 1, \"StepCount\": 0, \"SceneName\": \"Encke\"}\n"), 0u) << run.out;
    EXPECT_NE(LastLine(run.out).find("\"frames\": 1, "), std::string::npos);
    EXPECT_NE(LastLine(run.out).find("\"ended\": false"), std::string::npos);
    const std::string state = test_support::ReadFileBytes(dir_ / "state.json");
    EXPECT_EQ(state.front(), '{');
    EXPECT_NE(state.find("\"SceneName\": \"Encke\""), std::string::npos);
}

TEST_F(HeadlessTool, ArraysGoIntoTheStateFileNestedBySecondIndex) {
    // After start-up the zoom table holds the automatic zoom kinds: ZoomTable(e, k)
    // with e varying fastest, so kind 1 is the second inner list.
    const ToolRun run = Run("--state state.json --arrays ZoomTable,AngleHistogramCount --max-frames 1 esc x");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string state = test_support::ReadFileBytes(dir_ / "state.json");
    EXPECT_NE(state.find("\"ZoomTable\": [[0, 0, 0, 0, 0], [0, 19, 17, -21, -6], [0, -10, -8, 10, 4], "
                         "[0, -15, -10, 15, 7], [0, 0, 0, 0, 0]]"),
              std::string::npos)
        << state;
    const size_t hist = state.find("\"AngleHistogramCount\": [0, 0, ");
    ASSERT_NE(hist, std::string::npos);
    // Only the file's tail is checked: the last histogram bin, the closing brace and the newline.
    EXPECT_EQ(state.substr(state.size() - 4), "0]}\n");  // 101 bins, the last one closes the record
    EXPECT_NE(state.find("\"SceneName\": \"Encke\""), std::string::npos);
    // Exit status 2 marks refused arguments, here --arrays naming a scalar, and --arrays given
    // without --state.
    EXPECT_EQ(Run("--state s.json --arrays SceneName esc x").status, 2);  // a scalar, not an array
    EXPECT_EQ(Run("--arrays ZoomTable esc x").status, 2);                  // nowhere to write them
}

TEST_F(HeadlessTool, BadArgumentsAreRefusedAndHelpExplains) {
    // An unknown key, an unknown trace name, a flag missing its value and an unknown flag are each
    // refused with status 2, while --help exits 0.
    EXPECT_EQ(Run("escape").status, 2);
    EXPECT_EQ(Run("--trace NoSuchName esc").status, 2);
    EXPECT_EQ(Run("--max-frames").status, 2);
    EXPECT_EQ(Run("--frobnicate").status, 2);
    const ToolRun help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: kelvara-headless"), std::string::npos);
}

}  // namespace
