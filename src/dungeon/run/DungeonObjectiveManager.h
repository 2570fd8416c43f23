#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/EnumNames.h"

namespace core {
class Entity;
}

namespace dungeon {

struct UpdateDungeonObjectiveListStageSignal;
struct UpdateDungeonObjectiveStageItemViewSignal;

// The kinds of objective a stage lists.
enum class GoalType : int32_t { KillAllEnemy = 0, KillAllEnemy2 = 1, KillSpecificTypeOfEnemy = 2, KillEnemyOfSpecificId = 3 };

constexpr auto EnumNames(GoalType) {
    using E = GoalType;
    return helpers::MakeEnumNames<E>("GoalType", {
        {E::KillAllEnemy, "KillAllEnemy"},
        {E::KillAllEnemy2, "KillAllEnemy2"},
        {E::KillSpecificTypeOfEnemy, "KillSpecificTypeOfEnemy"},
        {E::KillEnemyOfSpecificId, "KillEnemyOfSpecificId"},
    });
}

// One line of the current stage's objective list, read from an objective
// text: the kind's name and its cookies, all separated by "."
// ("KillSpecificTypeOfEnemy.Boss.2"). The objective manager names it
// DungeonObjectiveManager::StageGoal.
struct StageGoal {
    static constexpr int32_t kKillAllEnemy2Require = 99999;

    // A first part that names no GoalType, or a last cookie that is no whole
    // number, throws core::FormatError.
    StageGoal(int32_t index, std::string_view text);

    // Whether the dead entity counts for the objective: an enemy not summoned
    // by another fighter, and, for a kind of enemy, a boss (tag "b") for the
    // cookie "Boss" and an untagged enemy otherwise; for a monster id
    // (group_sub_level), one of that group, sub-id and level.
    bool IsValid(const core::Entity& entity) const;
    bool IsCompleted() const { return count >= GetRequire(); }
    // 99999 for KillAllEnemy2; else the last cookie, 0 without cookies.
    int32_t GetRequire() const { return require; }

    GoalType type;
    std::vector<std::string> cookies;
    int32_t count = 0;
    int32_t index;

private:
    int32_t require = 0;
};

// The current stage's objectives as the player sees them, and the number of
// objectives completed over the whole run.
class DungeonObjectiveManager {
public:
    using StageGoal = dungeon::StageGoal;

    // The two signals the list and its lines are shown through; they must
    // outlive the manager.
    DungeonObjectiveManager(UpdateDungeonObjectiveListStageSignal& updateListSignal,
                            UpdateDungeonObjectiveStageItemViewSignal& updateItemSignal);

    // Replaces the list with one objective per text, in order, and shows it.
    // A text that does not parse throws and leaves the list as it was.
    void UpdateListGoal(const std::vector<std::string>& goals);
    // Shows the current list again.
    void ReUpdateListGoal();
    // Advances, in list order, every objective the dead entity counts for
    // and that is still short of its requirement; shows each advanced line.
    void DamageCalculationSystemOnEntityDeathEvent(core::Entity& entity);
    int32_t GetNumOfObjectiveCompleted() const { return completed; }

    std::vector<std::shared_ptr<StageGoal>> currentStageGoals;
    int32_t completed = 0;

private:
    UpdateDungeonObjectiveListStageSignal* updateListSignal;
    UpdateDungeonObjectiveStageItemViewSignal* updateItemSignal;
};

}  // namespace dungeon
