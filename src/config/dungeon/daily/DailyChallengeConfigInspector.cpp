/*
 * Reshapes a copied base layout into one sized for a run's drawn rounds. RebuildStageList has to
 * come before AddStageGoalId and ImportStage, because it brings stages and stageIds to the same
 * length while the index check looks at stages alone. The gate and activator steps take the same
 * stage count, so that each gap between two stages gets one of each.
 */
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"

#include <algorithm>

#include "config/dungeon/daily/DailyChallengeConfig.h"

namespace config {

DailyChallengeConfigInspector::DailyChallengeConfigInspector(const DungeonConfigInspector& source) {
    dungeonId = source.dungeonId;
    heroPosition = source.heroPosition;
    heroPositionPath = source.heroPositionPath;
    stages = source.stages;
    gates = source.gates;
    stageActivators = source.stageActivators;
}

void DailyChallengeConfigInspector::RebuildStageList(int32_t stageCount) {
    if (stageCount < 1) return;
    stageIds.assign(static_cast<size_t>(stageCount), 0);
    std::vector<StageInspector> rebuilt;
    rebuilt.reserve(static_cast<size_t>(stageCount));
    // HoldsStage tests the old list, so the new one is swapped in only after the loop. With two
    // base stages and a count of 3, the third is empty.
    for (int32_t i = 0; i < stageCount; ++i) rebuilt.push_back(HoldsStage(i) ? stages[i] : StageInspector{});
    stages = std::move(rebuilt);
}

void DailyChallengeConfigInspector::RebuildGates(int32_t stageCount) {
    std::vector<GateInspector> rebuilt;
    for (int32_t i = 0; i + 1 < stageCount; ++i) {
        if (i < static_cast<int32_t>(gates.size())) {
            rebuilt.push_back(gates[i]);
        } else {
            // Two gates A and B stretched over four stages give A, B, A.
            rebuilt.push_back(gates.empty() ? GateInspector{} : gates.front());
        }
    }
    gates = std::move(rebuilt);
}

void DailyChallengeConfigInspector::RebuildStageActivators(int32_t stageCount, const DailyChallengeConfig& table) {
    stageActivators.clear();
    const std::vector<const DailyChallengeConfig::Round*> rounds = table.GetRounds();
    for (int32_t i = 0; i + 1 < stageCount; ++i) {
        // The empty test keeps size() - 1 from wrapping. With four stages and two rounds,
        // activators 1, 2 and 3 read rounds 0, 1 and 1.
        const DailyChallengeConfig::Round* round =
            rounds.empty() ? nullptr : rounds[std::min(static_cast<size_t>(i), rounds.size() - 1)];
        StageActivatorInspector activator;
        activator.stageActivatorId = i + 1;
        activator.stageActivatorName = round != nullptr && round->IsLevelUpRound() ? StageActivatorName::ChallengeLevelUp
                                                                                   : StageActivatorName::ChallengeTimer;
        stageActivators.push_back(activator);
    }
}

void DailyChallengeConfigInspector::AddStageGoalId(int32_t index, int32_t id) {
    if (HoldsStage(index)) stageIds[index] = id;
}

void DailyChallengeConfigInspector::ImportStage(int32_t index, const StageInspector& stage) {
    if (HoldsStage(index)) stages[index] = stage;
}

}  // namespace config
