#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/liveops/EventRows.h"
#include "dungeon/ports/DailyChallengeResultsPort.h"
#include "dungeon/challenge/ChallengeEndParameters.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The invasion rank a run reaches in that many seconds: a win reaches the
// first rank, among all but the last, whose time is at least the run's,
// else the second-to-last; a loss reaches the last. With fewer than two
// ranks the last is taken; none without ranks.
std::optional<config::DemonInvasionRank> InvasionRankReached(const std::vector<config::DemonInvasionRank>& ranks,
                                                             int32_t seconds, bool isWin);

// The results of the daily-challenge run the battle scene's record holds,
// for the end logics: the end result, the invasion's share while the
// invasion runs, and the booking (through UpdateChallengeResultSignal).
class DailyChallengeRunResults final : public dungeon::DailyChallengeResults {
public:
    // The battle scene's binder; it must outlive the results.
    explicit DailyChallengeRunResults(const platform::inject::InjectionBinder& battle) : battle(battle) {}

    std::shared_ptr<dungeon::ChallengeEndParameters> GenerateEndParameter(config::ScenarioDifficulty difficulty,
                                                                         bool win) override;
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> EndParametersWithDemonInvasion(
        bool win) override;
    void UpdateChallengeResult(const dungeon::ChallengeEndParameters& parameters) override;
    // The end generated last, when its win result is that one; none else.
    std::shared_ptr<const dungeon::ChallengeEndParameters> EndParametersOf(
        const dungeon::DungeonWinParameter* winParameter) const;

private:
    const platform::inject::InjectionBinder& battle;
    std::shared_ptr<const dungeon::ChallengeEndParameters> last;
};

// Books a finished run into the player's record at its difficulty and
// tells analytics, with the battle count after the booking.
class UpdateChallengeResultCmd final
    : public platform::inject::Command<std::shared_ptr<const dungeon::ChallengeEndParameters>> {
public:
    explicit UpdateChallengeResultCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(std::shared_ptr<const dungeon::ChallengeEndParameters> endParameters) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
