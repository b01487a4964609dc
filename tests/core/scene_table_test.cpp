// The scene table: one row per scene, and the family a scene start stores.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "program/program.h"
#include "support/test_support.h"

namespace {

TEST(SceneTable, NamesAndIdsAreUniqueAndEveryFamilyIsServed) {
    std::set<std::string> names;
    std::set<SceneFamily> families;
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_NE(row.family, SceneFamily::None) << row.name;
        EXPECT_EQ(FindScene(row.name), &row);
        EXPECT_EQ(&SceneOfId(row.id), &row) << row.name;
        families.insert(row.family);
    }
    EXPECT_EQ(SceneCount(), 27);
    EXPECT_EQ(families.size(), 9u);
    EXPECT_EQ(FindScene("Menu"), nullptr);
    EXPECT_EQ(FamilyOfScene("encke"), SceneFamily::None);  // names compare byte for byte
    EXPECT_EQ(SceneOfId(SceneId::None).family, SceneFamily::None);
}

// A key either names one row, or a run of rows of one family taken in turn; a
// further key is no row's key.
TEST(SceneTable, KeysNameOneRowOrOneCycle) {
    std::map<std::pair<int, bool>, std::vector<const SceneRow*>> byKey;
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        if (row.key != 0) byKey[{row.key, row.extended}].push_back(&row);
    }
    for (const auto& [key, rows] : byKey)
        for (const SceneRow* row : rows) EXPECT_EQ(row->family, rows.front()->family) << row->name;
    EXPECT_EQ(byKey[std::make_pair(14, false)].size(), 3u);  // the Earth skies
    for (int n = 0; n < SceneKeyCount(); ++n) {
        const SceneKeyRow& further = SceneKeyRows()[n];
        EXPECT_EQ(byKey.count(std::make_pair(further.key, false)), 0u) << further.key;
        EXPECT_NE(further.id, SceneId::None);
    }
}

TEST(SceneTable, EverySceneKeySelectsItsRow) {
    std::map<std::pair<int, bool>, std::string> previous;  // the row before in the key's cycle
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        if (row.key == 0) continue;
        std::string key = row.extended ? std::string(1, '\0') + static_cast<char>(row.key)
                                       : std::string(1, static_cast<char>(row.key));
        const auto before = previous.find({row.key, row.extended});
        SceneName = before == previous.end() ? "Menu" : before->second;
        previous[{row.key, row.extended}] = row.name;
        StepCount = 0;
        std::string command;
        SelectSceneByKey(key, command);
        EXPECT_EQ(command, "StartOver") << row.name;
        EXPECT_EQ(SceneName, row.name);
    }
}

// Starting a name stores its row; a name that is no scene runs the no-scene row.
TEST(SceneTable, StartSceneStoresTheRow) {
    for (int n = 0; n < SceneCount(); ++n) {
        const SceneRow& row = SceneRows()[n];
        StartScene(row.name);
        EXPECT_EQ(SceneName, row.name);
        EXPECT_EQ(&RunningScene(), &row);
        EXPECT_EQ(RunningFamily(), row.family);
    }
    for (const char* name : {"Menu", "", "encke", "MARS "}) {
        StartScene(name);
        EXPECT_EQ(SceneName, name);
        EXPECT_EQ(RunningSceneId(), SceneId::None) << name;
        EXPECT_EQ(RunningFamily(), SceneFamily::None) << name;
        EXPECT_EQ(RunningProfile().planet, PlanetBody::Earth) << name;
    }
    SceneName = "Egypt";
    StartScene(SceneName);  // the name it already holds
    EXPECT_EQ(SceneName, "Egypt");
    EXPECT_EQ(RunningSceneId(), SceneId::Egypt);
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
