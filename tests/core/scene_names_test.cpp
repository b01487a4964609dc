// The scene names the code still writes as literals: every one it compares with,
// assigns to or starts is a row of the scene list, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene_table.h"

namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string path;  // relative to src/
    std::string text;
};

std::vector<SourceFile> Sources() {
    std::vector<SourceFile> files;
    const fs::path root = fs::path(KELVARA_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
    }
    return files;
}

// Every literal a pattern's first group catches in the file.
std::vector<std::string> Literals(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1].str());
    return found;
}

const std::regex kComparedAfter(R"re(\bSceneName\s*[!=]=\s*"([^"]*)")re");
const std::regex kComparedBefore(R"re("([^"]*)"\s*[!=]=\s*SceneName\b)re");
const std::regex kAssigned(R"re(\bSceneName\s*=\s*"([^"]*)")re");
const std::regex kStarted(R"re(\bStartScene\(\s*"([^"]*)")re");

TEST(SceneNames, EveryLiteralTheCodeUsesIsARow) {
    const std::vector<SourceFile> files = Sources();
    ASSERT_GT(files.size(), 50u);
    int seen = 0;
    for (const SourceFile& file : files) {
        for (const std::regex* pattern : {&kComparedAfter, &kComparedBefore, &kAssigned, &kStarted}) {
            for (const std::string& name : Literals(file.text, *pattern)) {
                ++seen;
                EXPECT_TRUE(name == "Menu" || FindScene(name)) << file.path << ": \"" << name << "\" is no scene";
            }
        }
    }
    EXPECT_GT(seen, 0);  // the patterns still find the menu's name
}

// The patterns themselves, on lines written as the code writes them.
TEST(SceneNames, ThePatternsCatchEveryWayOfWriting) {
    const struct {
        const char* line;
        const std::regex* pattern;
        const char* name;  // nullptr: no match
    } cases[] = {
        {R"(if (SceneName == "Egypt") x;)", &kComparedAfter, "Egypt"},
        {R"(if (SceneName!="MARS") x;)", &kComparedAfter, "MARS"},
        {R"(if ("Egypt" == SceneName) x;)", &kComparedBefore, "Egypt"},
        {R"(SceneName = "Menu";)", &kAssigned, "Menu"},
        {R"(SceneName == "Menu";)", &kAssigned, nullptr},
        {R"(StartScene("Saginaw 1");)", &kStarted, "Saginaw 1"},
        {R"(LastSceneName == "Egypt")", &kComparedAfter, nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> found = Literals(c.line, *c.pattern);
        if (c.name) {
            ASSERT_EQ(found.size(), 1u) << c.line;
            EXPECT_EQ(found[0], c.name) << c.line;
        } else {
            EXPECT_TRUE(found.empty()) << c.line;
        }
    }
}

}  // namespace
