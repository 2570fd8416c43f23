/*
 * Turns deaths heard from the battle's damage system into achievement and daily quest counts. Act
 * subscribes a callback, which passes the dying entity to OnEntityDeath; that filters by the
 * entity's group and updates the counters inside Guarded, so a standard exception ends in the log
 * and not in the damage system. For a monster, IsBossKind first searches the kinds already met and
 * asks the mode for the level row when there is no match.
 */
#include "dungeon/driver/DeathQuestListeners.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "helpers/EnumNames.h"
#include "platform/memory/ThreadSpares.h"

namespace dungeon {

namespace {

// A listener's failure is told as information; the battle goes on.
template <class Action>
void Guarded(Action&& action) {
    // A throw skips the rest of the action it came from, so what shares one guard fails together.
    // Exceptions not derived from std::exception pass through.
    try {
        action();
    } catch (const std::exception& error) {
        core::DLog::Log(fmt::format("{0}\n", error.what()));
    }
}

// The monster's level row as the mode being played builds the monster: the
// tower's floor sheet, the challenge's table, the adventure's at the
// dungeon's difficulty.
bool IsBoss(IBattleModeLogic& mode, config::ConfigManager& configManager, const config::MonsterId& id) {
    const auto monster = mode.GenerateMonsterData(id.GroupId(), id.SubId(), id.Level(), configManager);
    // A mode that builds no monster, or a monster without a level row, gives false. IsBossKind
    // remembers that answer like any other, unlike a throw.
    const auto row = monster ? monster->GetHeroLevelStats() : nullptr;
    return row != nullptr && row->type == "boss";
}

}  // namespace

MonsterDeathListener::MonsterDeathListener(AchievementLogic& achievementLogic,
                                           battle::DamageCalculationSystem& damageCalculationSystem,
                                           std::shared_ptr<config::ConfigManager> configManager,
                                           DailyQuestLogic& dql, IBattleModeLogic& bml)
    : achievementLogic_(achievementLogic),
      damageCalculationSystem_(damageCalculationSystem),
      configManager_(std::move(configManager)),
      dql_(dql),
      bml_(bml) {
    // A battle meets a handful of kinds; made with the battle, not at a kill.
    knownKinds_.reserve(16);
}

void MonsterDeathListener::Act() {
    // The weak pointer lets the callback outlast the listener without keeping it alive: once the
    // listener is gone, lock gives null and the death is ignored. The listener must already be
    // owned by a shared_ptr here, or the pointer is empty from the start and no death is counted.
    damageCalculationSystem_.ListenToEntityDeath([alive = weak_from_this()](core::Entity& entity) {
        if (const auto self = alive.lock()) self->OnEntityDeath(entity);
    });
}

void MonsterDeathListener::OnEntityDeath(core::Entity& entity) {
    if (entity.Group() != battle::BattleUtils::ENEMY_GROUP) return;
    const auto* monsterId = entity.GetComponent<battle::MonsterIdEntityComponent>();
    // An enemy without a monster id is not counted at all, not even as a kill of any monster.
    if (monsterId == nullptr) return;
    Guarded([&] {
        // Parsed inside the outer guard and ahead of the counters: an id that does not parse
        // leaves this kill uncounted.
        const config::MonsterId id(monsterId->ConfigId());
        // A boss look-up that fails counts no boss; the kill still counts.
        Guarded([&] {
            // Leaves the inner action only; the kill counters below still run.
            if (!IsBossKind(id)) return;
            const config::ScenarioDifficulty difficulty = bml_.CurrentlyEnterDungeonInfo().GetDifficulty();
            achievementLogic_.UpdateMetric(AchievementMetrics::DEFEAT_BOSS, 1,
                                           {id.RawValue(), helpers::EnumToString(difficulty)});
            dql_.UpdateMetric(DailyQuestMetrics::KILL_ANY_BOSS, 1, {});
        });
        achievementLogic_.UpdateMetric(AchievementMetrics::KILL_A_MONSTER, 1, {});
        dql_.UpdateMetric(DailyQuestMetrics::KILL_ANY_MONSTER, 1, {});
        platform::memory::SpareList<std::string> monster;
        monster->push_back(id.RawValue());
        dql_.UpdateMetric(DailyQuestMetrics::KILL_SPECIFIC_MONSTER, 1, *monster);
    });
}

bool MonsterDeathListener::IsBossKind(const config::MonsterId& id) {
    if (!configManager_) return false;
    // The level is part of the kind, since the row it selects decides the type: the same group and
    // sub-id at levels 3 and 4 make two entries.
    const auto same = [&id](const KnownKind& kind) {
        return kind.groupId == id.GroupId() && kind.subId == id.SubId() && kind.level == id.Level();
    };
    if (const auto known = std::find_if(knownKinds_.begin(), knownKinds_.end(), same); known != knownKinds_.end()) {
        return known->boss;
    }
    const bool boss = IsBoss(bml_, *configManager_, id);
    // Stored after the look-up has returned, so one that throws leaves no entry behind.
    knownKinds_.push_back({id.GroupId(), id.SubId(), id.Level(), boss});
    return boss;
}

HeroDeathListener::HeroDeathListener(AchievementLogic& achievementLogic,
                                     battle::DamageCalculationSystem& damageCalculationSystem, DailyQuestLogic& dql)
    : achievementLogic_(achievementLogic), damageCalculationSystem_(damageCalculationSystem), dql_(dql) {}

void HeroDeathListener::Act() {
    damageCalculationSystem_.ListenToEntityDeath([alive = weak_from_this()](core::Entity& entity) {
        if (const auto self = alive.lock()) self->OnEntityDeath(entity);
    });
}

void HeroDeathListener::OnEntityDeath(core::Entity& entity) {
    // Other members of the alliance group count as well as the hero; no component is asked for to
    // tell them apart.
    if (entity.Group() != battle::BattleUtils::ALLIANCE_GROUP) return;
    // One guard holds both updates: if the achievements throw, the daily quest misses this death.
    Guarded([&] {
        achievementLogic_.UpdateMetric(AchievementMetrics::DIE, 1, {});
        dql_.UpdateMetric(DailyQuestMetrics::DIE, 1, {});
    });
}

}  // namespace dungeon
