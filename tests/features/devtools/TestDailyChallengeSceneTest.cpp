/*
 * Opens the shipped daily challenge test scene and works it as a user would, typing into its
 * inputs and clicking its buttons. The checks then look at three places: the record the scene
 * reads and writes, the entry parameters it hands over, and the hero of the current test account.
 * Where the outcome depends on the shipped tables, the expected values are worked out from those
 * same tables. Each test opens the scene itself, so anything the opening should pick up from the
 * record has to be set first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/dailychallenge/DailyChallengeGenerator.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/devtools/TestDailyChallengeData.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/TestDailyChallengeScene.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/devtools/scenes/WorldMapTest.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

// The shipped daily challenge test scene with a record holding a group 2
// hero; the entries it makes are kept.
class DailyTestScene : public test_support::DevTestSceneRig {
protected:
    // The scene works on the fixture's own record through a pointer, so a test can change the
    // record before Open and read the scene's writes from it afterwards.
    DailyTestScene() : DevTestSceneRig(features::TestDailyChallengeScene::kSceneName, "UI_Camera/TestDailyChallenge/") {
        services->testDailyChallengeData = &record;
        services->enterDailyChallenge = [this](std::shared_ptr<const features::EnterDailyChallengeParameters> entry) {
            entries.push_back(std::move(entry));
        };
        // The hero is kept as JSON text, so the account made here can be a temporary: it lives
        // until the end of this statement, long enough for Write to read its character.
        record.mainCharacterData =
            platform::json::Write(*app::UserDataUtils::InitDataTest(2, 1, *configs)->GetCurrentCharacterData());
    }

    // Reads the inputs as text, in the order of their names, which count from 1 to 8.
    std::vector<std::string> Rounds() {
        std::vector<std::string> shown;
        for (int i = 1; i <= 8; ++i) shown.push_back(Field("Challenge/roundIdContainer/Round" + std::to_string(i)));
        return shown;
    }
    // Runs a generator of its own over the same table, so the tests compare with what a seed gives
    // now and need no fixed ids that a table change would break.
    std::vector<int32_t> Drawn(int32_t seed) {
        return features::DailyChallengeGenerator(*configs->GetConfig<config::DailyChallengeConfig>()).Generate(seed);
    }
    // Looks up the account on each call. Call it after Open, since every visit makes a fresh
    // account and a reference taken earlier would belong to the old one.
    userdata::WorldMapData& Map() { return *core::Service::Get<userdata::UserData>()->GetCurrentCharacterData()->GetWorldMapData(); }

    features::TestDailyChallengeData record;
    std::vector<std::shared_ptr<const features::EnterDailyChallengeParameters>> entries;
};

TEST_F(DailyTestScene, OpeningShowsTheRecordsHeroDifficultySeedAndRounds) {
    struct Case {
        const char* difficulty;
        const char* shown;
    };
    // A record without a difficulty is shown as NORMAL, while a stored name is shown as it is.
    for (const Case& c : {Case{"", "NORMAL"}, Case{"HARD", "HARD"}}) {
        SCOPED_TRACE(c.shown);
        record.difficulty = c.difficulty;
        record.randomSeed = 77;
        record.roundIds = {5, 6};
        test_support::LogCapture log;
        Open();
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(Text("Challenge/lb_difficulty"), c.shown);
        EXPECT_EQ(Field("Challenge/seedInput"), "77");
        // An input without a round reads -1: the two ids fill Round1 and Round2 and the other six
        // are padded.
        EXPECT_EQ(Rounds(), (std::vector<std::string>{"5", "6", "-1", "-1", "-1", "-1", "-1", "-1"}));
        EXPECT_EQ(At("Hero").GetComponent<features::PvpTestCharacterContainer>()->mainCharacterData->groupId, 2);
        Close();
    }
    EXPECT_EQ(accountsMade, 2) << "each visit plays on a fresh test account";
}

TEST_F(DailyTestScene, RoundsAreDrawnFromTheSeedAndEnteredWithTheHero) {
    Open();
    Type("Challenge/seedInput", "12345");
    Click("Challenge/btn_generate");
    const std::vector<int32_t> drawn = Drawn(12345);
    // Stops here on an empty draw, because drawn[0] is read below.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(record.randomSeed, 12345);
    EXPECT_EQ(record.roundIds, drawn);
    EXPECT_EQ(Field("Challenge/roundIdContainer/Round1"), std::to_string(drawn[0]));
    // Holds as long as the table draws at most seven rounds for this seed.
    EXPECT_EQ(Field("Challenge/roundIdContainer/Round8"), "-1") << "fewer ids than inputs";
    Click("Challenge/btn_generate");
    EXPECT_EQ(record.roundIds, drawn) << "the same seed draws the same rounds";

    // A -1 takes its round out and the later ones close up: with Round2 cleared, a draw of a, b, c
    // is entered as a, c. The expected list therefore loses index 1.
    Type("Challenge/roundIdContainer/Round2", "-1");
    Click("btn_start");
    ASSERT_EQ(entries.size(), 1u);
    std::vector<int32_t> entered = drawn;
    entered.erase(entered.begin() + 1);
    EXPECT_EQ(entries[0]->roundIds, entered);
    EXPECT_EQ(record.roundIds, entered);
    // Compares addresses, not contents: the entry must share the very hero the container holds, so
    // a copy with equal values would fail.
    EXPECT_EQ(entries[0]->mainCharacterData.get(),
              At("Hero").GetComponent<features::PvpTestCharacterContainer>()->mainCharacterData.get());
    EXPECT_EQ(entries[0]->dungeon.GetDifficulty(), config::ScenarioDifficulty::NORMAL);

    // With all eight inputs at -1 the start button still enters, with an empty list of rounds.
    for (int i = 1; i <= 8; ++i) Type("Challenge/roundIdContainer/Round" + std::to_string(i), "-1");
    Click("btn_start");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[1]->roundIds.empty());
}

TEST_F(DailyTestScene, ARandomSeedIsShownBeforeItsRoundsAreDrawn) {
    Open();
    Click("Challenge/btn_random");
    // The seed can't be known beforehand, so it is read back from the input and the expected
    // rounds are drawn from it. Text that is no number makes stoi throw, which fails the test.
    const int32_t seed = std::stoi(Field("Challenge/seedInput"));
    EXPECT_EQ(record.randomSeed, seed);
    EXPECT_EQ(record.roundIds, Drawn(seed));
}

TEST_F(DailyTestScene, BadInputsEnterNothing) {
    Open();
    test_support::LogCapture log;
    Type("Challenge/seedInput", "seed");
    Click("Challenge/btn_generate");
    EXPECT_EQ(record.randomSeed, 0) << "nothing is stored";
    Type("Challenge/roundIdContainer/Round1", "x");
    Click("btn_start");
    EXPECT_TRUE(entries.empty());
    // Puts a valid value back, or the bad round would go on blocking the start button and hide
    // what the difficulty label does.
    Type("Challenge/roundIdContainer/Round1", "-1");
    // A label that names no difficulty enters NORMAL; a difficulty the table
    // has no dungeon of is refused.
    At("Challenge/lb_difficulty").GetComponent<platform::ui::Label>()->text = "EASY";
    Click("btn_start");
    EXPECT_TRUE(log.HasError("Parse difficulty error"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->dungeon.GetDifficulty(), config::ScenarioDifficulty::NORMAL);
    const auto table = configs->GetConfig<config::DailyChallengeConfig>();
    for (const char* name : {"HARD", "HELL", "INSANE"}) {
        At("Challenge/lb_difficulty").GetComponent<platform::ui::Label>()->text = name;
        // Entries are counted from here for each name, since whether a difficulty has a dungeon is
        // up to the table: a known one adds one entry, an unknown one adds none.
        const std::size_t before = entries.size();
        Click("btn_start");
        const bool known = table->GetDungeonByDifficulty(*helpers::EnumValueOf<config::ScenarioDifficulty>(name)) != nullptr;
        EXPECT_EQ(entries.size(), before + (known ? 1 : 0)) << name;
    }
}

TEST_F(DailyTestScene, TheWorldMapToolChangesOnlyTheTestHeroesMap) {
    Open();
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    std::vector<int32_t> ids;
    for (const auto& [key, dungeon] : dungeons->dungeons) ids.push_back(dungeon.id);
    // The test needs three nodes: the first already has stars, the second is starred by its id,
    // and the third shows that its neighbours stay as they were.
    ASSERT_GT(ids.size(), 2u);
    userdata::WorldMapData& map = Map();
    map.ValidateWithConfig(ids);
    // Puts one node above UNLOCKED beforehand, so that unlocking everything has something it could
    // wrongly lower.
    map.UpdateNodeProgress(ids[0], userdata::NodeStatus::TWO_STAR);
    Click("WorldMapTest/btn_unlockAll");
    EXPECT_EQ(map.GetNodeProgress(ids[0]).status, userdata::NodeStatus::TWO_STAR) << "stars are never lowered";
    for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(map.GetNodeProgress(ids[i]).status, userdata::NodeStatus::UNLOCKED);

    auto* list = At("WorldMapTest/PopupList").GetComponent<platform::ui::PopupList>();
    // SetValue only picks the starting point; the click moves on to the next item, so TWO_STAR
    // becomes THREE_STAR and the label follows.
    list->SetValue("TWO_STAR");
    list->OnUiClick();
    EXPECT_EQ(Text("WorldMapTest/lb_star"), "THREE_STAR");
    Type("WorldMapTest/input_nodeId", std::to_string(ids[1]));
    Click("WorldMapTest/btn_starNode");
    EXPECT_EQ(map.GetNodeProgress(ids[1]).status, userdata::NodeStatus::THREE_STAR);
    EXPECT_EQ(map.GetNodeProgress(ids[2]).status, userdata::NodeStatus::UNLOCKED);

    test_support::LogCapture log;
    Type("WorldMapTest/input_nodeId", "987654");
    Click("WorldMapTest/btn_starNode");
    EXPECT_TRUE(log.HasError("Node ID doesn't exist!"));

    // One step on from UNLOCKED is ONE_STAR, the status the next button gives to the whole map.
    list->SetValue("UNLOCKED");
    list->OnUiClick();
    Click("WorldMapTest/btn_starAll");
    // Unlike unlocking, starring all nodes does lower them: the first node drops from two stars
    // and the second from three.
    for (const int32_t id : ids) EXPECT_EQ(map.GetNodeProgress(id).status, userdata::NodeStatus::ONE_STAR);
}

TEST_F(DailyTestScene, EditsOfTheHeroAreKeptInTheRecord) {
    Open();
    Submit("Hero/input_level", "7");
    auto stored = platform::json::Read<userdata::MainCharacterData>(record.mainCharacterData);
    ASSERT_TRUE(stored.Ok());
    // The level is stored as experience, so the check asks for the amount that puts hero 2, sub-id
    // 1, at level 7.
    EXPECT_EQ(stored.Value().GetExp(), app::UserDataUtils::GetExpNeedToUpToLevel(2, 1, 7, *configs));
    Click("btn_back");
    EXPECT_EQ(backs, 1);
}

}  // namespace GAME_FILE_LOCAL
