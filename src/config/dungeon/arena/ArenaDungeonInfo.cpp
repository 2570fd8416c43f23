/*
 * Supplies the duel's one stage from text conditions and refuses to name a mimic.
 */
#include "config/dungeon/arena/ArenaDungeonInfo.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace config {

std::string ArenaDungeonInfo::MimicId() const {
    throw core::InvalidOperationError("ArenaDungeonInfo.MimicId is not implemented");
}

config::Stage BuildArenaStage(double battleTime) {
    config::Stage stage;
    stage.id = 1;
    stage.goals = std::vector<std::string>{"KillAllEnemy2"};
    // The cast drops the fraction, so 90.5 gives "CountdownTimer_90".
    stage.losingConditions =
        std::vector<std::string>{"HeroDead", fmt::format("CountdownTimer_{0}", static_cast<int32_t>(battleTime))};
    // Processing works on the texts set above, so it must come after them.
    stage.ProcessGoals();
    stage.ProcessLosingConditions();
    return stage;
}

}  // namespace config
