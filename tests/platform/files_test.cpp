// Files: the existence test, text lines with their four line endings, and the
// whole-file write that never creates folders nor leaves a torn file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

// A program killed in the middle of a save leaves the old picture whole and
// nothing else: the child's file-size limit kills it with SIGXFSZ once 1 MB of the
// new 3 MB picture has been written.
TEST_F(FilesTest, AKillDuringAWriteLeavesOnlyTheOldFile) {
    const std::string path = Write("Comets8.bmp", "old");
    const std::vector<uint8_t> picture(3 << 20, 0x5A);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit oneMegabyte{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &oneMegabyte);
        WriteWholeFile(path, picture);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(test_support::FileNames(dir_), std::set<std::string>{"Comets8.bmp"});
    EXPECT_EQ(Read(path), "old");
}

// The file written in place of an older one, and as a new one, in the current folder.
TEST_F(FilesTest, WholeFileWriteInTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    EXPECT_TRUE(WriteWholeFile("new.bmp", {'n'}));
    EXPECT_TRUE(WriteWholeFile("new.bmp", {'m', 'n'}));
    fs::current_path(previous);
    EXPECT_EQ(Read((dir_ / "new.bmp").string()), "mn");
    EXPECT_EQ(test_support::FileNames(dir_), std::set<std::string>{"new.bmp"});
    EXPECT_EQ(fs::status(dir_ / "new.bmp").permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

}  // namespace
