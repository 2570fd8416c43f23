/*
 * Tests the command that spawns the player's hero, calling its steps one at a time instead of
 * running a whole spawn. HeroSpawnRig wires the services to plain doubles, and the tests check the
 * spawn position, the order in which health and bonuses are recorded, the announcement of the
 * finished hero and the refusal of a null service.
 */
#include "dungeon/spawn/SpawnMainCharacterCmd.h"

#include <gtest/gtest.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/DefinitionDoubles.h"
#include "support/dungeon/FakeBattleMode.h"

namespace GAME_FILE_LOCAL {

// Writes each call as one line in a shared list, so a test can compare the order of different
// kinds of call.
class RecordedRun final : public dungeon::HeroSpawnRunRecord {
public:
    void SetMainCharacterMaxHealth(double maxHealth) override { lines.push_back("health " + Text(maxHealth)); }
    void AddBonusExp(double bonusExp) override { lines.push_back("exp " + Text(bonusExp)); }
    void MarkDoubleExp() override { lines.push_back("double exp"); }
    void AddBonusSoul(double bonusSoul) override { lines.push_back("soul " + Text(bonusSoul)); }
    std::vector<std::string> lines;

private:
    // The cast drops any fraction, so 500.0 becomes "500". Test values should be whole numbers, or
    // differences after the point go unseen.
    static std::string Text(double value) { return std::to_string(static_cast<int>(value)); }
};

// The services hold pointers to this rig's own members, and one lambda captures this, so a rig
// must stay where it was made and outlive the command.
struct HeroSpawnRig {
    HeroSpawnRig() {
        definition.heroSpawnLocation = {3.5f, 1.0f, 0.0f};
        mode.dungeonId = 1;
        services.battleModeLogic = &mode;
        services.dungeonConfig = &definition;
        services.templates = &templates;
        services.dungeonBlackBoard = &board;
        services.runRecord = &record;
        services.onSpawnMainCharacterSignal = &spawned;
        // Reads the flag when it is called, which lets a test set doubleExp after the rig has been
        // built.
        services.hasDoubleExpTimeLeft = [this] { return doubleExp; };
    }

    dungeon_test::TestDungeonDefinition definition;
    dungeon_test::FakeBattleMode mode{[](int32_t, int32_t, int32_t) { return nullptr; }};
    // Declared before templates, which is constructed from it.
    core::BlackBoard board;
    battle::EntityTemplateManager templates{battle::TemplateServices(board)};
    RecordedRun record;
    battle::OnSpawnMainCharacterSignal spawned;
    bool doubleExp = false;
    dungeon::SpawnMainCharacterCmd::Services services;
};

TEST(SpawnMainCharacterCmdTest, TheHeroStandsAtTheSpawnLocationOfTheDungeonEntered) {
    HeroSpawnRig rig;
    dungeon::SpawnMainCharacterCmd command(rig.services);
    EXPECT_FLOAT_EQ(command.PositionSpawn().x, 3.5f);
    EXPECT_TRUE(command.EnableModifyStatTest());
    // The same command now throws, which shows that the dungeon is looked up on each call and not
    // once in the constructor.
    rig.mode.dungeonId = 7;
    EXPECT_THROW(command.PositionSpawn(), std::exception) << "a dungeon the definition lacks";
}

// Double experience adds its line between the bonus experience and the soul, and only while there
// is time left for it.
TEST(SpawnMainCharacterCmdTest, RecordsHealthAndBonusesInOrderBeforeBuildingTheHero) {
    const std::pair<bool, std::vector<std::string>> cases[] = {
        {false, {"health 500", "exp 20", "soul 7"}},
        {true, {"health 500", "exp 20", "double exp", "soul 7"}},
    };
    for (const auto& [doubleExp, expected] : cases) {
        test_support::LogCapture capture;
        HeroSpawnRig rig;
        rig.doubleExp = doubleExp;
        dungeon::SpawnMainCharacterCmd command(rig.services);
        auto abilities = std::make_shared<config::EntityAbilities>();
        abilities->HP = 500;
        abilities->BonusExpGain = 20;
        abilities->BonusSoulGain = 7;
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene{registry};
        battle::MainCharacterTemplateArgs args(nullptr, abilities, {}, scene.CreateObject("hero"), nullptr,
                                               battle::HpBarType::MEDIUM);
        // Nothing can be built here, yet the record below is complete, so the recording does not
        // depend on the building having worked.
        EXPECT_EQ(command.CreateEntityFromTemplate(args), nullptr) << "templates without a world build nothing";
        EXPECT_EQ(rig.record.lines, expected);
    }
}

// The finish has two effects to check: the entity is put on the black board under MAIN_CHARACTER,
// and listeners of the signal get the same entity.
TEST(SpawnMainCharacterCmdTest, TheFinishedHeroIsTheBattlesMainCharacterAndIsAnnounced) {
    HeroSpawnRig rig;
    dungeon::SpawnMainCharacterCmd command(rig.services);
    core::EntityWorld world;
    core::Entity& hero = world.CreateEntity();
    core::Entity* announced = nullptr;
    rig.spawned.AddListener([&](core::Entity* entity) { announced = entity; });
    command.CreateEntityFinish(hero);
    EXPECT_EQ(rig.board.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER), &hero);
    EXPECT_EQ(announced, &hero);
}

TEST(SpawnMainCharacterCmdTest, RefusesAMissingService) {
    HeroSpawnRig rig;
    // The other services stay set, so the error has to name this one. It comes from the
    // constructor, before any spawn is tried.
    rig.services.runRecord = nullptr;
    try {
        dungeon::SpawnMainCharacterCmd command(rig.services);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "runRecord is null");
    }
}

}  // namespace GAME_FILE_LOCAL
