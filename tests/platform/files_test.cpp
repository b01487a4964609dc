// Files: the existence test, text lines with their four line endings, and the
// whole-file write that never creates folders nor leaves a torn file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test_support::FreshTestFolder("kelvara-files-"); }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        test_support::WriteFileBytes(p, bytes);
        return p.string();
    }
    static std::string Read(const std::string& path) { return test_support::ReadFileBytes(path); }
    fs::path dir_;
};

TEST_F(FilesTest, LinesEndAtCrLfCrLfAndLfCr) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"lf", "1,2,3\n4,5,6\n", {"1,2,3", "4,5,6"}},
        {"cr", "1,2,3\r4,5,6\r", {"1,2,3", "4,5,6"}},
        {"crlf", "1,2,3\r\n4,5,6\r\n", {"1,2,3", "4,5,6"}},
        {"lfcr", "1,2,3\n\r4,5,6\n\r", {"1,2,3", "4,5,6"}},
        {"no ending at the end", "a\r\nb", {"a", "b"}},
        {"empty lines stay", "a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"two CRs are two endings", "a\r\rb", {"a", "", "b"}},
        {"LF CR LF: one pair, then one more", "a\n\r\nb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"a lone ending", "\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("lines.dat", c.bytes);
        std::vector<std::string> lines = {"left over"};
        ASSERT_TRUE(ReadTextLines(path, lines));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(FilesTest, MissingFilesAndFoldersAreNotFiles) {
    std::vector<std::string> lines;
    EXPECT_FALSE(ReadTextLines((dir_ / "absent.dat").string(), lines));
    EXPECT_FALSE(FileExists((dir_ / "absent.dat").string()));
    EXPECT_FALSE(FileExists(dir_.string()));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FileExists(Write("here.dat", "x")));
}

TEST_F(FilesTest, WholeFileWriteReplacesAFileButNeverMakesAFolder) {
    const std::string path = (dir_ / "picture.bmp").string();
    ASSERT_TRUE(WriteWholeFile(path, {'a', 'b', 'c'}));
    EXPECT_EQ(Read(path), "abc");
    ASSERT_TRUE(WriteWholeFile(path, {'z'}));
    EXPECT_EQ(Read(path), "z");

    const fs::path missing = dir_ / "D:" / "CometImages" / "Comets1.bmp";
    EXPECT_FALSE(WriteWholeFile(missing.string(), {'x'}));
    EXPECT_FALSE(fs::exists(dir_ / "D:"));

    // A write that cannot finish leaves the old file whole and no temporary beside it.
    fs::create_directory(dir_ / "blocked.bmp");
    EXPECT_FALSE(WriteWholeFile((dir_ / "blocked.bmp").string(), {'x'}));
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dir_)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u);  // picture.bmp and the folder
    EXPECT_EQ(Read(path), "z");
}

}  // namespace
