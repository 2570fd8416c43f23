#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"

namespace config {

// The layout of a challenge run: the dungeon's base layout with one stage per
// round drawn, each with the stage id of its round's sample.
class DailyChallengeConfigInspector final : public DungeonConfigInspector {
public:
    // One per stage; 0 where the round's sample gave none yet.
    std::vector<int32_t> stageIds;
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
