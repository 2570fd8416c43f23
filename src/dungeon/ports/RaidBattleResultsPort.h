#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/enums/ScenarioDifficulty.h"
#include "core/signals/Signal.h"

namespace dungeon {

// The raid service's answer to a battle result: on success, the hero's raid
// record of that difficulty as the service now keeps it.
struct UpdateBattleResultAnswer {
    bool success = false;
    int64_t statusCode = 0;
    std::string message;
    int32_t battleCount = 0;
    // Bosses killed in that difficulty this season.
    int32_t bossKill = 0;
    // Milliseconds.
    int64_t totalPlayTime = 0;
    int32_t rank = 0;
};

// The raid service as a battle reports to it.
class RaidBattleResults {
public:
    virtual ~RaidBattleResults() = default;
    // Whether the service takes the results of the account's battles: not
    // those of a developer's test account, which no sign-in stands behind
    // (the service could only refuse them) and whose battles stay on this
    // machine.
    virtual bool TakesResults() = 0;
    // Sends the result of the current hero's battle in a room of that
    // difficulty; the waiting indicator runs until the answer, which arrives
    // later on the main thread.
    virtual void UpdateBattleResult(config::ScenarioDifficulty roomDifficulty, bool bossDefeated,
                                    std::function<void(const UpdateBattleResultAnswer&)> answered) = 0;
    // Copies a successful answer's record into the hero's raid progress of
    // that difficulty.
    virtual void UpdateRaidProgress(config::ScenarioDifficulty roomDifficulty, const UpdateBattleResultAnswer& answer) = 0;
    // The player's text for a failed answer.
    virtual std::string GetArenaErrorMessage(const UpdateBattleResultAnswer& answer) = 0;
};

// The raid's preparation popup.
struct ShowRaidPreparationPopupSignal : core::Signal<> {};

}  // namespace dungeon
