/*
 * Sends a raid result and turns the answer into a progress update or an error tooltip before the
 * caller's continuation runs. The callback owns the service, the tooltip signal and the
 * continuation, so the caller may let go of them after the call.
 */
#include "dungeon/raid/RaidResultReport.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidBattleResultsPort.h"

namespace dungeon {

void ReportRaidBattleResult(std::shared_ptr<RaidBattleResults> results, std::shared_ptr<ShowTooltipPopupSignal> tooltip,
                            config::ScenarioDifficulty difficulty, bool bossDefeated, std::function<void()> then) {
    // Bound before `results` is moved into the callback, so the call doesn't go through the
    // emptied pointer.
    RaidBattleResults& service = *results;
    if (!service.TakesResults()) {
        core::DLog::Log("UpdateBattleResult not sent: the raid service takes no results of a test account");
        if (then) then();
        return;
    }
    service.UpdateBattleResult(
        difficulty, bossDefeated,
        [difficulty, results = std::move(results), tooltip = std::move(tooltip),
         then = std::move(then)](const UpdateBattleResultAnswer& answer) {
            core::DLog::Log(fmt::format("UpdateBattleResult success: {0}, status: {1}, message: {2}", answer.success,
                                        answer.statusCode, answer.message));
            // Progress is updated before `then` runs, so the continuation already finds it
            // changed.
            if (answer.success) {
                results->UpdateRaidProgress(difficulty, answer);
            } else {
                tooltip->Dispatch(ShowTooltipParameter{results->GetArenaErrorMessage(answer)});
            }
            // Calling an empty std::function throws, hence the test here and above.
            if (then) then();
        });
}

}  // namespace dungeon
