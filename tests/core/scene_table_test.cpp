// The scene table: one row per scene, and the family a scene start stores.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/scene_table.h"
#include "program/program.h"
#include "support/test_support.h"

namespace {

TEST(SceneTable, NamesAndKeysAreUniqueAndEveryFamilyIsServed) {
    std::set<std::string> names;
    std::set<std::pair<int, bool>> keys;
    std::set<SceneFamily> families;
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        if (row.key != 0) EXPECT_TRUE(keys.insert({row.key, row.extended}).second) << row.name;
        EXPECT_NE(row.family, SceneFamily::None) << row.name;
        EXPECT_EQ(FindScene(row.name), &row);
        families.insert(row.family);
    }
    EXPECT_EQ(SceneCount(), 27);
    EXPECT_EQ(families.size(), 9u);
    EXPECT_EQ(FindScene("Menu"), nullptr);
    EXPECT_EQ(FamilyOfScene("encke"), SceneFamily::None);  // names compare byte for byte
}

TEST(SceneTable, EverySceneKeySelectsItsRow) {
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        if (row.key == 0 || std::string(row.name) == "MARS") continue;  // MARS: see the key tests
        std::string key = row.extended ? std::string(1, '\0') + static_cast<char>(row.key)
                                       : std::string(1, static_cast<char>(row.key));
        SceneName = "Menu";
        StepCount = 0;
        std::string command;
        SelectSceneByKey(key, command);
        EXPECT_EQ(command, "StartOver") << row.name;
        EXPECT_EQ(SceneName, row.name);
    }
}

class SceneStart : public test_support::HeadlessScreenTest {
protected:
    void TearDown() override { SetHost(nullptr); }
};

TEST_F(SceneStart, TheFamilyIsStoredAtTheStartAndOutlivesANameChange) {
    SceneName = "Impact Earth not Jupiter";
    CommonSceneSetUp();
    EXPECT_EQ(RunningFamily(), SceneFamily::Jupiter);
    SceneName = "Encke";  // a key names the next scene; this one still runs
    EXPECT_EQ(RunningFamily(), SceneFamily::Jupiter);
    CommonSceneSetUp();
    EXPECT_EQ(RunningFamily(), SceneFamily::Encke);
}

}  // namespace
