/*
 * Forwards the tutorial and seasonal timer steps of the login validation to services looked up at
 * the moment of the call, and edits daily-login sheets in place. A lookup that answers null turns
 * the step into a no-op.
 */
#include "app/ports/StandInLoginValidation.h"

#include <memory>
#include <string>

#include "core/Service.h"
#include "features/liveevents/XmasOnlineTimer.h"
#include "features/tutorial/TutorialManager.h"
#include "userdata/records/EventRecords.h"

namespace app {

void StandInLoginValidation::ActivateSeasonalOnlineTimer(userdata::MainCharacterData& hero) {
    if (const auto timer = core::Service::Get<features::XmasOnlineTimer>()) timer->Activate(hero);
}

void StandInLoginValidation::LoadTutorialProgress(const std::vector<int32_t>& completed) {
    if (const auto tutorial = core::Service::Get<features::TutorialManager>()) tutorial->LoadTutorialProgress(completed);
}

void StandInLoginValidation::InitTutorial(userdata::MainCharacterData& hero) {
    if (const auto tutorial = core::Service::Get<features::TutorialManager>()) tutorial->InitTutorial(hero);
}

void StandInLoginValidation::InitDailyLogin(userdata::DailyLoginData& sheet) { sheet.lastClaimDay = 0; }

// Run it once per sheet: it clears the lists it counts, so a second pass would replace the totals
// with empty ones.
void StandInLoginValidation::CompactDailyLogin(userdata::DailyLoginData& sheet) {
    auto compacted = std::make_unique<userdata::CompactedDailyLoginData>();
    compacted->claimCount = static_cast<int32_t>(sheet.dayClaimReward.size());
    compacted->claimBonusCount = static_cast<int32_t>(sheet.dayClaimBonusReward.size());
    for (const auto& gift : sheet.rewards) {
        const std::string key = std::to_string(gift.configId);
        // Gifts with one config id are summed under its decimal text: 5 and then 3 of id 12 end as
        // 8 under "12".
        const int32_t* held = compacted->rewards.Find(key);
        compacted->rewards.Set(key, (held ? *held : 0) + gift.quantity);
    }
    sheet.compactedData = std::move(compacted);
    sheet.dayClaimReward.clear();
    sheet.dayClaimBonusReward.clear();
    sheet.rewards.clear();
}

}  // namespace app
