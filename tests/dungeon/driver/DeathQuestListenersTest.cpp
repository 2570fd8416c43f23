#include "dungeon/driver/DeathQuestListeners.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/monsters/MonsterConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/dungeon/RunCommandDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::AchievementMetrics;
using dungeon::DailyQuestMetrics;
using ::testing::ElementsAre;
using Update = std::tuple<int32_t, int32_t, std::vector<std::string>>;

template <class Port>
class RecordingMetrics final : public Port {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        updates.emplace_back(metricId, value, cookies);
    }
    std::vector<Update> updates;
};

// The listeners over a battle's damage system and the shipped monster table
// (4005_1 is a boss, the goblin 1002_1 is not), in a NORMAL dungeon.
struct DeathCounting {
    DeathCounting() {
        monsters = std::make_shared<MonsterDeathListener>(achievements, *battle.damage,
                                                          battle.configs->GetConfig<config::MonsterConfig>(), quests,
                                                          mode);
        monsters->Act();
        heroes = std::make_shared<dungeon::HeroDeathListener>(achievements, *battle.damage, quests);
        heroes->Act();
    }
    using MonsterDeathListener = dungeon::MonsterDeathListener;

    void Dies(std::string_view group, const std::string& monsterId = {}) {
        core::Entity& entity = battle.world.CreateEntity();
        entity.SetGroup(group);
        if (!monsterId.empty()) entity.AddComponent(battle::MonsterIdEntityComponent(monsterId));
        battle.damage->OnEntityDeathNotBecauseOfZeroHealth(entity);
    }

    battle::testing::BattleSystemsWorld battle{9};
    dungeon_test::RunModeDouble mode;
    RecordingMetrics<dungeon::AchievementLogic> achievements;
    RecordingMetrics<dungeon::DailyQuestLogic> quests;
    std::shared_ptr<dungeon::MonsterDeathListener> monsters;
    std::shared_ptr<dungeon::HeroDeathListener> heroes;
};

TEST(DeathQuestListenersTest, EachDeathFeedsTheMetricsOfItsKind) {
    struct Case {
        const char* name;
        std::string group;
        std::string monsterId;
        std::vector<Update> achievements;
        std::vector<Update> quests;
    };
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
        DeathCounting counting;
        counting.Dies(c.group, c.monsterId);
        EXPECT_EQ(counting.achievements.updates, c.achievements) << c.name;
        EXPECT_EQ(counting.quests.updates, c.quests) << c.name;
    }
}

TEST(DeathQuestListenersTest, DeathsAreCountedOneByOneAndABadMonsterIdIsOnlyLogged) {
    DeathCounting counting;
    counting.Dies("e", "1002_1_1");
    counting.Dies("e", "1002_1_1");
    counting.Dies("e", "not-an-id");
    counting.Dies("a");
    int kills = 0;
    for (const auto& [metric, value, cookies] : counting.quests.updates)
        if (metric == DailyQuestMetrics::KILL_ANY_MONSTER) kills += value;
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(counting.achievements.updates.back(), Update(AchievementMetrics::DIE, 1, {}));
}

TEST(DeathQuestListenersTest, AListenerThatIsGoneHearsNoLaterDeath) {
    DeathCounting counting;
    counting.monsters.reset();
    counting.heroes.reset();
    counting.Dies("e", "1002_1_1");
    counting.Dies("a");
    EXPECT_TRUE(counting.achievements.updates.empty());
    EXPECT_TRUE(counting.quests.updates.empty());
}

}  // namespace GAME_FILE_LOCAL
