#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace battle {
class DamageCalculationSystem;
}
namespace config {
class ConfigManager;
class MonsterId;
}  // namespace config
namespace core {
class Entity;
}

namespace dungeon {

class AchievementLogic;
class DailyQuestLogic;
class IBattleModeLogic;

// Feeds the achievements and daily quests with the battle's monster kills:
// every dying enemy with a monster id counts as a kill (and as a kill of that
// monster); one whose level row, as the mode being played builds the
// monster from its own tables, is of type "boss" also as a boss defeated at
// the difficulty of the dungeon being played. Without tables, or when the
// look-up fails (logged), the kill counts but not as a boss. A failure is
// logged and the battle goes on. The mode's tables stay the same through a
// battle, so each monster kind (group, sub-id and level) is looked up at its
// first kill only; a look-up that failed is tried again at the next.
//
// It hears this battle's damage system only while it lives; everything
// given must outlive it.
class MonsterDeathListener final : public std::enable_shared_from_this<MonsterDeathListener> {
public:
    MonsterDeathListener(AchievementLogic& achievementLogic, battle::DamageCalculationSystem& damageCalculationSystem,
                         std::shared_ptr<config::ConfigManager> configManager, DailyQuestLogic& dql,
                         IBattleModeLogic& bml);

    // Subscribes to the damage system's death event.
    void Act();
    void OnEntityDeath(core::Entity& entity);

private:
    struct KnownKind {
        int32_t groupId = 0;
        int32_t subId = 0;
        int32_t level = 0;
        bool boss = false;
    };

    bool IsBossKind(const config::MonsterId& id);

    AchievementLogic& achievementLogic_;
    battle::DamageCalculationSystem& damageCalculationSystem_;
    std::shared_ptr<config::ConfigManager> configManager_;
    DailyQuestLogic& dql_;
    IBattleModeLogic& bml_;
    // The kinds killed so far, in the order of their first kill.
    std::vector<KnownKind> knownKinds_;
};

// Feeds the achievements and daily quests with the deaths of the hero's side
// in the battle; as MonsterDeathListener otherwise.
class HeroDeathListener final : public std::enable_shared_from_this<HeroDeathListener> {
public:
    HeroDeathListener(AchievementLogic& achievementLogic, battle::DamageCalculationSystem& damageCalculationSystem,
                      DailyQuestLogic& dql);

    void Act();
    void OnEntityDeath(core::Entity& entity);

private:
    AchievementLogic& achievementLogic_;
    battle::DamageCalculationSystem& damageCalculationSystem_;
    DailyQuestLogic& dql_;
};

}  // namespace dungeon
