/*
 * Answers the shared button logic for the raid: the unlock questions go through the base class's
 * feature helpers, and the season clock comes from the raid's season manager, looked up again at
 * each call. A tap on the unlocked button sets up the cloud data first and asks for the raid's
 * entry check from the callback.
 */
#include "app/hub/challengemap/ChallengeMapButtonRaidBoss.h"

#include "app/login/CirrusAvailability.h"
#include "core/Service.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "helpers/PlayerPrefsX.h"
#include "ui/screens/OpenScreen.h"

namespace ui {

namespace {

using helpers::FeatureName;

std::shared_ptr<features::RaidCurrentSeasonDataManager> Season() {
    return core::Service::Get<features::RaidCurrentSeasonDataManager>();
}

}  // namespace

// The callback reads Screens() when it runs, so the button must still exist then.
void ChallengeMapButtonRaidBoss::ShowPopup() {
    // The raid's cloud data is set up before its entry check runs.
    app::CirrusDataManager::Init([this] { OpenScreen<features::CheckShowRaidPopupSignal>(Screens().binder); });
}

bool ChallengeMapButtonRaidBoss::IsUnlock() { return IsFeatureUnlocked(FeatureName::Raid); }

int32_t ChallengeMapButtonRaidBoss::LevelRequireUnlock() { return FeatureLevel(FeatureName::Raid); }

std::string ChallengeMapButtonRaidBoss::MapRequireUnlock() { return FeatureMapName(FeatureName::Raid); }

bool ChallengeMapButtonRaidBoss::HasLoadServerTime() const {
    const auto season = Season();
    return season && season->HasLoadServerTime();
}

// The manager is used unchecked, so HasLoadServerTime must have answered true first; the season
// button's Update asks in that order.
int64_t ChallengeMapButtonRaidBoss::GetCurrentTime() const { return Season()->GetCurrentTime(); }

int64_t ChallengeMapButtonRaidBoss::GetSeasonStartTime() const { return Season()->GetSeasonStartTime(); }

bool ChallengeMapButtonRaidBossNotify::IsNotify() {
    return PreferenceFlagIsSet(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, false);
}

}  // namespace ui
