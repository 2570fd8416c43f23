/*
 * Reports entity deaths through a battle's damage system and checks which achievement and daily
 * quest updates the monster and hero listeners send. The entity's group picks the listener that
 * counts it, and its monster id is looked up through the battle mode to tell a boss from an
 * ordinary monster. One setup uses an adventure mode that counts its look-ups, the other the real
 * tower mode with its own table. In both, the battle half is built before the counting half,
 * because the listeners take its mode and tables.
 */
#include "dungeon/driver/DeathQuestListeners.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/monsters/MonsterConfig.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/tower/BloodyTowerModeLogic.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "platform/inject/Context.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::AchievementMetrics;
using dungeon::DailyQuestMetrics;
using ::testing::ElementsAre;
using Update = std::tuple<int32_t, int32_t, std::vector<std::string>>;

// Stands in for either metrics port, as both share the same UpdateMetric signature. Updates are
// kept in order of arrival, so comparing whole lists also checks the order in which a listener
// sends them.
template <class Port>
class RecordingMetrics final : public Port {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        updates.emplace_back(metricId, value, cookies);
    }
    std::vector<Update> updates;
};

// An adventure dungeon at NORMAL: monsters are built from the adventure
// table's sheet of that difficulty, as the adventure mode builds them.
class AdventureAtNormal final : public dungeon_test::UnusedBattleMode {
public:
    explicit AdventureAtNormal(std::shared_ptr<config::ConfigManager> configs) : configs(std::move(configs)) {}
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& asked) override {
        // Compares addresses, not contents: the listener has to pass on the very registry it was
        // given.
        EXPECT_EQ(&asked, configs.get()) << "the battle's tables";
        // Counts each look-up, which is how a test can see that later kills of a known kind skip
        // the building.
        ++built;
        return dungeon::AdventureMonsterData(groupId, subId, level, config::ScenarioDifficulty::NORMAL, configs, 1.0);
    }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return dungeonRow; }

    // The monsters built so far.
    int built = 0;

private:
    std::shared_ptr<config::ConfigManager> configs;
    dungeon_test::PotionLimitDungeonInfo dungeonRow;
};

// The listeners over a battle's damage system, the battle's tables and its
// mode.
struct DeathCounting {
    // The mode is taken by reference and must outlive the listeners. Both listeners are started
    // with Act here, before a test can report a death.
    DeathCounting(dungeon::IBattleModeLogic& mode, std::shared_ptr<config::ConfigManager> configs) {
        monsters = std::make_shared<dungeon::MonsterDeathListener>(achievements, *battle.damage, std::move(configs),
                                                                   quests, mode);
        monsters->Act();
        heroes = std::make_shared<dungeon::HeroDeathListener>(achievements, *battle.damage, quests);
        heroes->Act();
    }

    // Reports the death directly, so the entity needs no health and no battle step; the tests read
    // the updates as soon as this returns. An empty monsterId leaves the component out altogether,
    // which is not the same as an entity with a bad id.
    void Dies(std::string_view group, const std::string& monsterId = {}) {
        core::Entity& entity = battle.world.CreateEntity();
        entity.SetGroup(group);
        if (!monsterId.empty()) entity.AddComponent(battle::MonsterIdEntityComponent(monsterId));
        battle.damage->OnEntityDeathNotBecauseOfZeroHealth(entity);
    }

    battle::testing::BattleSystemsWorld battle{9};
    RecordingMetrics<dungeon::AchievementLogic> achievements;
    RecordingMetrics<dungeon::DailyQuestLogic> quests;
    // Declared after the battle and the recorders, so these pointers are released before the
    // objects the listeners refer to are destroyed.
    std::shared_ptr<dungeon::MonsterDeathListener> monsters;
    std::shared_ptr<dungeon::HeroDeathListener> heroes;
};

struct AdventureBattle {
    // Has to stay above mode, whose initializer copies this pointer.
    std::shared_ptr<config::ConfigManager> configs =
        fighter_test::RegistryOf({{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")}});
    AdventureAtNormal mode{configs};
};

// In an adventure dungeon at NORMAL over the shipped monster table (4005_1
// is a boss, the goblin 1002_1 is not).
struct AdventureDeathCounting : AdventureBattle, DeathCounting {
    // Bases are built in the order they are listed, so mode and configs are ready when
    // DeathCounting takes them. Swapping the two bases would hand over members that do not exist
    // yet.
    AdventureDeathCounting() : DeathCounting(mode, configs) {}
};

// On the shipped tower's first floor, whose sheet alone holds its monsters
// at their levels (the boss 3100_1_12, the mob 75003_1_13).
struct TowerBattle {
    TowerBattle() {
        // The play state gets the tables and the entered floor before the mode is built from the
        // rig's services.
        rig.playState.configManager = configs;
        rig.playState.bloodyDungeonEnter = 301;
        const config::BloodyTowerFloorInfo* row = nullptr;
        // Fills row with the table's entry for floor 301, which is then copied for the mode. The
        // row is read without a check, so the shipped table has to contain that floor.
        configs->GetConfig<config::BloodyTowerConfig>()->FindFloorById(301, row);
        // The hero is fetched through a callback that captures this object, so the object must
        // stay where it was built.
        mode = std::make_unique<dungeon::BloodyTowerModeLogic>(
            std::make_shared<config::BloodyTowerFloorInfo>(*row), [this] { return hero; }, rig.Services());
        mode->MapBindingContext(scene.Injection(), scene.Commands());
    }

    std::shared_ptr<config::ConfigManager> configs = fighter_test::RegistryOf(
        {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
         {&config::BloodyTowerConfig::Type(), test_support::ShippedTableText("BloodyTowerConfig")}});
    dungeon_test::ModeRig rig;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    platform::inject::Context scene{&core::DLog::LogException};
    // Declared last, so the mode is destroyed before the rig, the hero and the scene it was given.
    std::unique_ptr<dungeon::BloodyTowerModeLogic> mode;
};

struct TowerDeathCounting : TowerBattle, DeathCounting {
    // The mode can be dereferenced here because the TowerBattle constructor has already filled it.
    TowerDeathCounting() : DeathCounting(*mode, configs) {}
};

TEST(DeathQuestListenersTest, EachDeathFeedsTheMetricsOfItsKind) {
    struct Case {
        const char* name;
        std::string group;
        std::string monsterId;
        std::vector<Update> achievements;
        std::vector<Update> quests;
    };
    // A boss counts twice, first as a boss and then as a monster, and the boss achievement carries
    // the id and the difficulty. Both the group and the id matter: an enemy without an id adds
    // nothing, and neither does an entity with a valid id but no group.
    const std::vector<Case> cases{
        {"a monster", "e", "1002_1_1", {{AchievementMetrics::KILL_A_MONSTER, 1, {}}},
         {{DailyQuestMetrics::KILL_ANY_MONSTER, 1, {}}, {DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"1002_1_1"}}}},
        {"a boss, at the dungeon's difficulty", "e", "4005_1_1",
         {{AchievementMetrics::DEFEAT_BOSS, 1, {"4005_1_1", "NORMAL"}}, {AchievementMetrics::KILL_A_MONSTER, 1, {}}},
         {{DailyQuestMetrics::KILL_ANY_BOSS, 1, {}},
          {DailyQuestMetrics::KILL_ANY_MONSTER, 1, {}},
          {DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"4005_1_1"}}}},
        {"an enemy without a monster id", "e", "", {}, {}},
        {"the hero's side", "a", "", {{AchievementMetrics::DIE, 1, {}}}, {{DailyQuestMetrics::DIE, 1, {}}}},
        {"an entity of no side", "", "1002_1_1", {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh setup for each row, so the lists hold the updates of one death only.
        AdventureDeathCounting counting;
        counting.Dies(c.group, c.monsterId);
        EXPECT_EQ(counting.achievements.updates, c.achievements) << c.name;
        EXPECT_EQ(counting.quests.updates, c.quests) << c.name;
    }
}

TEST(DeathQuestListenersTest, DeathsAreCountedOneByOneAndABadMonsterIdIsOnlyLogged) {
    AdventureDeathCounting counting;
    counting.Dies("e", "1002_1_1");
    counting.Dies("e", "1002_1_1");
    // The bad id stands between good deaths on purpose: the two kills before it must stay counted,
    // and the hero's death after it must still arrive.
    counting.Dies("e", "not-an-id");
    counting.Dies("a");
    int kills = 0;
    for (const auto& [metric, value, cookies] : counting.quests.updates)
        if (metric == DailyQuestMetrics::KILL_ANY_MONSTER) kills += value;
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(counting.achievements.updates.back(), Update(AchievementMetrics::DIE, 1, {}));
}

// A kind is a group, sub-id and level: its later kills count as its first
// did, without building the monster again.
TEST(DeathQuestListenersTest, EachKindIsLookedUpAtItsFirstKillOnly) {
    AdventureDeathCounting counting;
    // Six kills of three kinds. 1002_1_1 and 1002_1_2 differ in level alone and are still built
    // separately, while 4005_1_1 comes first, third and last and is built once.
    for (const char* monster : {"4005_1_1", "1002_1_1", "4005_1_1", "1002_1_1", "1002_1_2", "4005_1_1"})
        counting.Dies("e", monster);
    EXPECT_EQ(counting.mode.built, 3) << "4005_1_1, 1002_1_1 and 1002_1_2";
    int bosses = 0;
    int kills = 0;
    for (const auto& [metric, value, cookies] : counting.achievements.updates) {
        if (metric == AchievementMetrics::DEFEAT_BOSS) bosses += value;
        if (metric == AchievementMetrics::KILL_A_MONSTER) kills += value;
    }
    // The boss answer has to be remembered along with the kind; if it were lost after the first
    // kill, this sum would be 1 instead of 3.
    EXPECT_EQ(bosses, 3) << "each kill of the boss kind";
    EXPECT_EQ(kills, 6);
    EXPECT_EQ(counting.quests.updates.back(), Update(DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"4005_1_1"}));
}

TEST(DeathQuestListenersTest, AListenerThatIsGoneHearsNoLaterDeath) {
    AdventureDeathCounting counting;
    // The damage system lives on and still reports both deaths, so empty lists show that it no
    // longer reaches the released listeners.
    counting.monsters.reset();
    counting.heroes.reset();
    counting.Dies("e", "1002_1_1");
    counting.Dies("a");
    EXPECT_TRUE(counting.achievements.updates.empty());
    EXPECT_TRUE(counting.quests.updates.empty());
}

// A tower floor's monsters are in the tower table alone: a kill is looked up
// there, so its boss counts as a boss defeated at the floor's difficulty
// and no kill logs a missing row.
TEST(DeathQuestListenersTest, TowerKillsAreLookedUpInTheTowerTable) {
    struct Case {
        const char* name;
        std::string monsterId;
        std::vector<Update> achievements;
        std::vector<Update> quests;
    };
    const std::vector<Case> cases{
        {"the floor's boss", "3100_1_12",
         {{AchievementMetrics::DEFEAT_BOSS, 1, {"3100_1_12", "NORMAL"}}, {AchievementMetrics::KILL_A_MONSTER, 1, {}}},
         {{DailyQuestMetrics::KILL_ANY_BOSS, 1, {}},
          {DailyQuestMetrics::KILL_ANY_MONSTER, 1, {}},
          {DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"3100_1_12"}}}},
        {"a mob of the floor", "75003_1_13", {{AchievementMetrics::KILL_A_MONSTER, 1, {}}},
         {{DailyQuestMetrics::KILL_ANY_MONSTER, 1, {}}, {DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"75003_1_13"}}}},
    };
    for (const Case& c : cases) {
        // Created before the setup, so errors logged while the tower is being built would fail the
        // case as well.
        test_support::LogCapture log;
        TowerDeathCounting counting;
        counting.Dies("e", c.monsterId);
        EXPECT_EQ(counting.achievements.updates, c.achievements) << c.name;
        EXPECT_EQ(counting.quests.updates, c.quests) << c.name;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << c.name;
    }
}

// The tower mode refuses tables that are not its own: the boss look-up
// fails, and the kill still counts, as no boss; the next kill of the kind
// tries the look-up again.
TEST(DeathQuestListenersTest, AFailedBossLookUpStillCountsTheKill) {
    TowerBattle tower;
    // The empty registry is a different object from the tower's own tables, which makes the mode
    // refuse each look-up.
    DeathCounting counting(*tower.mode, fighter_test::RegistryOf({}));
    test_support::LogCapture log;
    counting.Dies("e", "3100_1_12");
    // 3100_1_12 is the floor's boss, yet no boss update appears in either list, because the
    // look-up that would have said so failed.
    EXPECT_EQ(counting.achievements.updates, (std::vector<Update>{{AchievementMetrics::KILL_A_MONSTER, 1, {}}}));
    EXPECT_EQ(counting.quests.updates,
              (std::vector<Update>{{DailyQuestMetrics::KILL_ANY_MONSTER, 1, {}},
                                   {DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, {"3100_1_12"}}}));
    counting.Dies("e", "3100_1_12");
    // Two kills give two log entries, so a failed look-up is not remembered the way a successful
    // one is.
    EXPECT_EQ(log.Count("A battle mode builds monsters from its own tables only"), 2);
}

}  // namespace GAME_FILE_LOCAL
