/*
 * Assembles the daily challenge from its parts: one function runs the screen, entry and battle
 * bindings on the same binder, the other appends the feature's checks to the caller's list.
 */
#include "features/dailychallenge/DailyChallengeApplication.h"

#include "features/dailychallenge/DailyChallengeContentCheck.h"
#include "features/dailychallenge/DailyChallengeEntryBindings.h"
#include "features/dailychallenge/battle/DailyChallengeBattleBindings.h"
#include "features/dailychallenge/screens/ChallengeScreenBindings.h"
#include "features/dailychallenge/screens/ChallengeScreenContentCheck.h"

namespace features {

void BindDailyChallengeApplication(platform::inject::InjectionBinder& application) {
    BindDailyChallengeScreens(application);
    BindDailyChallengeEntry(application);
    BindDailyChallengeBattle(application);
}

void AddDailyChallengeContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(ChallengeScreenContentCheck(dataFolder));
    // Takes no folder: this check reads its file from the asset store it is handed when it runs.
    checks.push_back(DailyChallengeContentCheck());
}

}  // namespace features
