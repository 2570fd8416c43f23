/*
 * Drives the raid test scene through its fields and buttons and checks what it hands to the game
 * when a raid or dungeon is entered. The fixture replaces the entry services with callbacks that
 * store their arguments, so no battle has to run. A tool record holds the hero and companion as
 * JSON text; opening the scene reads it into the editors, edits are written back to it, and its
 * switches decide who joins the team. Tests that need other record contents set them before Open,
 * because opening is when the texts are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/Service.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "features/devtools/TestRaidTool.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/TestRaidScene2.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using features::TestRaidScene2;

// The shipped raid test scene with a record holding a group 2 hero and a
// group 3 companion; the raid and dungeon entries it makes are kept.
class RaidTestScene : public test_support::DevTestSceneRig {
protected:
    struct RaidEntry {
        std::shared_ptr<const config::RaidBossConfig::Room> room;
        std::shared_ptr<const dungeon::RaidTeamData> team;
    };

    // The callbacks capture the fixture and read its members when called, so a test can still
    // change lastRoom right up to Open.
    RaidTestScene() : DevTestSceneRig(TestRaidScene2::kSceneName, "UI_Camera/TestRaid/") {
        services->testRaidTool = &record;
        services->lastRaidRoom = [this] { return lastRoom; };
        services->enterRaid = [this](std::shared_ptr<const config::RaidBossConfig::Room> room,
                                     std::shared_ptr<const dungeon::RaidTeamData> team) {
            raids.push_back({std::move(room), std::move(team)});
        };
        services->enterDungeon = [this](const config::Dungeon& node) { dungeons.push_back(node.id); };
        // HeroText reads the rig's configs, so these lines rely on the base constructor having
        // loaded them.
        record.mainCharacterData = HeroText(2);
        record.companionData = {HeroText(3)};
    }

    // Builds a throwaway test account for the group and writes its current hero as JSON, the same
    // form the scene reads back from the record.
    std::string HeroText(int32_t group) {
        return platform::json::Write(*app::UserDataUtils::InitDataTest(group, 1, *configs)->GetCurrentCharacterData());
    }
    // The scene component sits on the panel root itself, so it is looked up by the full path
    // instead of through At.
    TestRaidScene2& Scene() { return *platform::ui::FindByPath(scene, "UI_Camera/TestRaid")->GetComponent<TestRaidScene2>(); }
    features::PvpTestCharacterContainer& Editor(const std::string& path) {
        return *At(path).GetComponent<features::PvpTestCharacterContainer>();
    }
    // The companion toggle, named by its slot once the scene started.
    platform::ui::Toggle& Toggle() { return *At("Companions/0").GetComponent<platform::ui::Toggle>(); }
    void SetDifficulty(const char* name) { At("Raid/lb_difficulty").GetComponent<platform::ui::Label>()->text = name; }

    features::TestRaidTool record;
    int32_t lastRoom = -1;
    std::vector<RaidEntry> raids;
    std::vector<int32_t> dungeons;
};

TEST_F(RaidTestScene, OpeningShowsTheLastRoomsLabAndDifficultyAndTheRecordsHeroes) {
    struct Case {
        int32_t lastRoom;
        const char* lab;
        const char* difficulty;
    };
    // No room entered (and no room 0): lab 1 at NORMAL; room 602 is lab 1's
    // HARD room.
    for (const Case& c : {Case{-1, "1", "NORMAL"}, Case{602, "1", "HARD"}, Case{999, "1", "NORMAL"}}) {
        SCOPED_TRACE(c.lastRoom);
        lastRoom = c.lastRoom;
        // The capture starts before Open so that errors logged while opening count. The message
        // below calls front() only when the expectation fails, which means the list is not empty.
        test_support::LogCapture log;
        Open();
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(Field("Raid/lab"), c.lab);
        EXPECT_EQ(Text("Raid/lb_difficulty"), c.difficulty);
        EXPECT_EQ(Editor("Hero").mainCharacterData->groupId, 2);
        EXPECT_EQ(Editor("Companion").mainCharacterData->groupId, 3);
        // The record outlives each visit, so from the second pass on this also shows that opening
        // again adds no second flag for the same companion.
        EXPECT_EQ(record.enableCompanion, std::vector<bool>{true}) << "one flag per companion text, on";
        EXPECT_TRUE(Toggle().Value());
        Close();
    }
    EXPECT_EQ(accountsMade, 3) << "each visit plays on a fresh test account";
}

TEST_F(RaidTestScene, EnteringTheRaidTakesTheRoomOfTheLabAndTheSwitchedOnCompanions) {
    Open();
    Click("btn_start");
    ASSERT_EQ(raids.size(), 1u);
    EXPECT_EQ(raids[0].room->id, 601);
    // Pointers are compared, not values: the team must share the editor's hero, not a copy of it.
    EXPECT_EQ(raids[0].team->MainCharacterData.get(), Editor("Hero").mainCharacterData.get());
    ASSERT_EQ(raids[0].team->Companions.size(), 1u);
    EXPECT_EQ(raids[0].team->Companions[0].mainCharacterData.get(), Editor("Companion").mainCharacterData.get());
    EXPECT_EQ(raids[0].team->Companions[0].companionIndex, 0);

    // The scene stays open between the two starts, so the second team must follow the switch as it
    // stands now.
    Toggle().OnUiClick();
    EXPECT_EQ(record.enableCompanion, std::vector<bool>{false});
    EXPECT_FALSE(At("Companions/0/Check").ActiveSelf()) << "the check mark follows the switch";
    SetDifficulty("INSANE");
    Click("btn_start");
    ASSERT_EQ(raids.size(), 2u);
    EXPECT_EQ(raids[1].room->id, 604);
    EXPECT_TRUE(raids[1].team->Companions.empty());
}

TEST_F(RaidTestScene, TheTeamKeepsEachSwitchedOnCompanionWithItsSlot) {
    record.companionData = {HeroText(3), HeroText(1), HeroText(4)};
    Open();
    TestRaidScene2& scene = Scene();
    // Slots 1 and 2 get separate blank heroes, so a pointer comparison can tell which slot a team
    // member came from.
    scene.companionCharacterData = {{0, Editor("Companion").mainCharacterData},
                                    {1, std::make_shared<userdata::MainCharacterData>()},
                                    {2, std::make_shared<userdata::MainCharacterData>()}};
    EXPECT_EQ(record.enableCompanion, (std::vector<bool>{true, true, true}));
    // With flags on, off, on, the team has two members carrying indexes 0 and 2: the index is the
    // slot, not the position in the team.
    record.enableCompanion[1] = false;
    const dungeon::RaidTeamData team = scene.GetTeam();
    ASSERT_EQ(team.Companions.size(), 2u);
    EXPECT_EQ(team.Companions[0].companionIndex, 0);
    EXPECT_EQ(team.Companions[1].companionIndex, 2);
    EXPECT_EQ(team.Companions[1].mainCharacterData.get(), scene.companionCharacterData[2].CharacterData.get());

    test_support::LogCapture log;
    // Slot 2 is still switched on here, so only the missing hero keeps it out and slot 0 remains
    // alone.
    scene.companionCharacterData[2].CharacterData = nullptr;
    EXPECT_EQ(scene.GetTeam().Companions.size(), 1u) << "a slot without a hero stays out";
    EXPECT_TRUE(log.HasError("The raid test's companion 2 has no hero: it stays out of the team"));
}

TEST_F(RaidTestScene, ALabOrDifficultyWithoutARoomEntersNothing) {
    Open();
    test_support::LogCapture log;
    // Each of the four texts must log exactly one error, which gives the count of 4 checked after
    // the loop.
    for (const char* lab : {"x", "", "2", "-1"}) {
        Type("Raid/lab", lab);
        Click("btn_start");
    }
    EXPECT_TRUE(raids.empty());
    EXPECT_EQ(log.Errors().size(), 4u);
    Type("Raid/lab", "1");
    SetDifficulty("EASY");
    Click("btn_start");
    EXPECT_TRUE(log.HasError("Parse difficulty error"));
    ASSERT_EQ(raids.size(), 1u) << "a difficulty that names none is NORMAL";
    EXPECT_EQ(raids[0].room->id, 601);
}

TEST_F(RaidTestScene, AHeroTextThatDoesNotReadLeavesItsEditorEmptyAndEntersNothing) {
    // The companion's text still reads, so the unreadable hero alone is enough to block both
    // entries.
    record.mainCharacterData = "{not json";
    test_support::LogCapture log;
    Open();
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(Editor("Hero").mainCharacterData, nullptr);
    Click("btn_start");
    Click("btn_startDungeon");
    EXPECT_TRUE(raids.empty());
    EXPECT_TRUE(dungeons.empty());
}

TEST_F(RaidTestScene, EditsOfEveryHeroAreKeptInTheRecord) {
    Open();
    Submit("Hero/input_level", "7");
    Submit("Companion/input_level", "9");
    auto hero = platform::json::Read<userdata::MainCharacterData>(record.mainCharacterData);
    auto companion = platform::json::Read<userdata::MainCharacterData>(record.companionData[0]);
    ASSERT_TRUE(hero.Ok() && companion.Ok());
    // The typed level is kept as experience, so the expected value is what a group 2 hero needs
    // for level 7.
    EXPECT_EQ(hero.Value().GetExp(), app::UserDataUtils::GetExpNeedToUpToLevel(2, 1, 7, *configs));
    EXPECT_EQ(companion.Value().GetExp(), app::UserDataUtils::GetExpNeedToUpToLevel(3, 1, 9, *configs));
    Click("btn_back");
    EXPECT_EQ(backs, 1);
}

TEST_F(RaidTestScene, TheDungeonEntryPlaysTheTestHeroAsTheAccountsFirstHero) {
    Open();
    const auto account = core::Service::Get<userdata::UserData>();
    // Read before the entry, which puts the test hero in first place. Afterwards the current hero
    // has group 2 but still carries this id.
    const int32_t firstId = account->MainCharacterCollectDatas.front()->id;
    Type("Raid/node", "1");
    Click("btn_startDungeon");
    ASSERT_EQ(dungeons.size(), 1u);
    const userdata::MainCharacterData* current = account->GetCurrentCharacterData();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->groupId, 2);
    EXPECT_EQ(current->id, firstId);

    test_support::LogCapture log;
    Type("Raid/node", "999");
    Click("btn_startDungeon");
    Type("Raid/node", "one");
    Click("btn_startDungeon");
    // The count is still 1 from the first, valid entry.
    EXPECT_EQ(dungeons.size(), 1u) << "no such dungeon, no such node: nothing entered";
}

}  // namespace GAME_FILE_LOCAL
