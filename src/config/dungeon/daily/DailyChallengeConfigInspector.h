#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"

namespace config {

class DailyChallengeConfig;

// The layout of a challenge run: the dungeon's base layout with one stage per
// round drawn, each with the stage id of its round's sample.
class DailyChallengeConfigInspector final : public DungeonConfigInspector {
public:
    // An empty layout.
    DailyChallengeConfigInspector() = default;
    // The base layout's dungeon, hero position, stages, gates and activators;
    // no stage ids yet.
    explicit DailyChallengeConfigInspector(const DungeonConfigInspector& source);

    // One stage per round (nothing below 1): the base layout's stage where it
    // has one, an empty stage past its end; every stage id 0.
    void RebuildStageList(int32_t stageCount);
    // One gate between two stages: the base layout's gate of that place, else
    // its first gate, else an empty one; one gate may stand at several places.
    void RebuildGates(int32_t stageCount);
    // One activator after every stage but the last, with ids from 1: a
    // level-up wait after a round that offers buffs (the last round of the
    // table for a stage past its end), a timed wait otherwise.
    void RebuildStageActivators(int32_t stageCount, const DailyChallengeConfig& table);
    // Indices outside the stage list are ignored.
    void AddStageGoalId(int32_t index, int32_t id);
    void ImportStage(int32_t index, const StageInspector& stage);

    // One per stage; 0 where the round's sample gave none yet.
    std::vector<int32_t> stageIds;

protected:
    // A rebuilt layout has no template tree to read.
    void Awake() override {}

private:
    bool HoldsStage(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(stages.size()); }
};

// The challenge's dungeon definition: the run's own stage ids when its layout
// lists any, the table's otherwise.
class DailyChallengeDungeonConfigAdapter final : public MixDungeonConfigAdapter {
protected:
    friend class MixDungeonConfigAdapter;

    DailyChallengeDungeonConfigAdapter(std::unique_ptr<RawDungeonConfig> rawDungeonConfig,
                                       const DailyChallengeConfigInspector* inspector)
        : MixDungeonConfigAdapter(std::move(rawDungeonConfig), inspector), challengeInspector(inspector) {}

    std::vector<int32_t> GetStageIds(const RawDungeon& rawDungeon) const override {
        if (challengeInspector && !challengeInspector->stageIds.empty()) return challengeInspector->stageIds;
        return MixDungeonConfigAdapter::GetStageIds(rawDungeon);
    }

private:
    const DailyChallengeConfigInspector* challengeInspector;
};

}  // namespace config
