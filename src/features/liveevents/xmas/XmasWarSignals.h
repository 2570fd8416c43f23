#pragma once

#include <cstdint>

#include "config/enums/BattleMode.h"
#include "config/enums/QuestType.h"
#include "config/enums/ScenarioDifficulty.h"
#include "core/signals/Signal.h"

namespace features {

// A battle's result for the Christmas war: what was counted, where, how many
// units and bonus units.
struct UpdateXmasWarQuestProgressParameters {
    UpdateXmasWarQuestProgressParameters(config::XmasWarQuestType type, config::BattleMode mode,
                                         config::ScenarioDifficulty difficulty, int32_t baseCount, int32_t bonusCount)
        : type(type), mode(mode), difficulty(difficulty), baseCount(baseCount), bonusCount(bonusCount) {}

    config::XmasWarQuestType type;
    config::BattleMode mode;
    config::ScenarioDifficulty difficulty;
    int32_t baseCount;
    int32_t bonusCount;
};

struct UpdateXmasWarQuestProgressSignal : core::Signal<UpdateXmasWarQuestProgressParameters> {};
// The milestone's id.
struct ClaimXmasWarMilestoneSignal : core::Signal<int32_t> {};
struct OnClaimXmasWarMilestoneSuccessSignal : core::Signal<> {};

}  // namespace features
