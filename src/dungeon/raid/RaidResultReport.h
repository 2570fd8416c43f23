#pragma once

#include <functional>
#include <memory>

#include "config/enums/ScenarioDifficulty.h"

namespace dungeon {

class RaidBattleResults;
struct ShowTooltipPopupSignal;

// Sends the battle's result at the room's difficulty; when the answer comes
// it is logged, a successful one copied into the hero's raid progress, a
// failed one shown as a tooltip, and in both cases `then` runs.
// Both are kept until the answer. When the service takes no results from
// the account, nothing is sent and `then` runs at once.
void ReportRaidBattleResult(std::shared_ptr<RaidBattleResults> results, std::shared_ptr<ShowTooltipPopupSignal> tooltip,
                            config::ScenarioDifficulty difficulty, bool bossDefeated, std::function<void()> then);

}  // namespace dungeon
