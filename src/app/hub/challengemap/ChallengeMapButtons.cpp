/*
 * Connects the tower, arena and daily challenge buttons to their screens, unlock features and
 * clocks. The base class decides when these answers are asked for; the methods here hold no state
 * and read the current services on every call. The daily challenge also controls its own
 * visibility from the live events, and its badge depends on the same feature as its lock.
 */
#include "app/hub/challengemap/ChallengeMapButtons.h"

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "core/Service.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSignals.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/screens/OpenScreen.h"

namespace ui {

using helpers::FeatureName;

void ChallengeMapButtonBloodyTower::ShowPopup() { Screens().Dispatch<dungeon::ShowBloodyTowerPopupSignal>(); }

bool ChallengeMapButtonBloodyTower::IsUnlock() { return IsFeatureUnlocked(FeatureName::Tower); }

// Unlike the other modes, the level comes from the tower's own floor table, not the feature table;
// when floor 1 has no entry, kLevelWhenLocked stands in.
int32_t ChallengeMapButtonBloodyTower::LevelRequireUnlock() {
    const config::BloodyTowerFloorInfo* first = Screens().TowerFloor(1);
    return first != nullptr ? first->levelRequire : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string ChallengeMapButtonBloodyTower::MapRequireUnlock() { return FeatureMapName(FeatureName::Tower); }

void ChallengeMapButtonArena::ShowPopup() { OpenScreen<features::CheckShowArenaPopupSignal>(Screens().binder); }

bool ChallengeMapButtonArena::IsUnlock() { return IsFeatureUnlocked(FeatureName::Arena); }

int32_t ChallengeMapButtonArena::LevelRequireUnlock() { return FeatureLevel(FeatureName::Arena); }

std::string ChallengeMapButtonArena::MapRequireUnlock() { return FeatureMapName(FeatureName::Arena); }

// False while no season manager is registered, which keeps the base's Update from reaching the two
// getters below; both use the manager unchecked.
bool ChallengeMapButtonArena::HasLoadServerTime() const {
    const auto season = core::Service::Get<features::ArenaCurrentSeasonDataManager>();
    return season && season->HasLoadServerTime();
}

int64_t ChallengeMapButtonArena::GetCurrentTime() const {
    return core::Service::Get<features::ArenaCurrentSeasonDataManager>()->GetCurrentTime();
}

int64_t ChallengeMapButtonArena::GetSeasonStartTime() const {
    return core::Service::Get<features::ArenaCurrentSeasonDataManager>()->GetServerStartTime();
}

// With neither event running the button is hidden and its lock state is left as it was. It comes
// back at a later Check during an event, such as the one ChallengeMapPopup::Show makes.
void ChallengeMapButtonDailyChallenge::Check() {
    if (!IsWarEventRunning() && !IsInvasionRunning()) {
        Owner().SetActive(false);
        return;
    }
    CheckUnLock();
    Owner().SetActive(true);
}

// The events are asked again at the tap: the war event wins when both run, and nothing opens if
// both have ended since the last Check.
void ChallengeMapButtonDailyChallenge::ShowPopup() {
    if (IsWarEventRunning()) {
        Screens().Dispatch<dungeon::ShowDailyChallengePopupSignal>();
    } else if (IsInvasionRunning()) {
        // Both callbacks handed to the invasion's screen do nothing, so this button adds no action
        // of its own to them.
        Screens().Dispatch<dungeon::ShowMainDemonPopupSignal>(dungeon::ShowPopupNotifyParameter{[] {}, [] {}});
    }
}

bool ChallengeMapButtonDailyChallenge::IsUnlock() { return IsFeatureUnlocked(FeatureName::DailyChallenge); }

int32_t ChallengeMapButtonDailyChallenge::LevelRequireUnlock() { return FeatureLevel(FeatureName::DailyChallenge); }

std::string ChallengeMapButtonDailyChallenge::MapRequireUnlock() { return FeatureMapName(FeatureName::DailyChallenge); }

// Missing live events count as not running, here and for the invasion, so Check then hides the
// button.
bool ChallengeMapButtonDailyChallenge::IsWarEventRunning() const {
    return LiveEvents() != nullptr && LiveEvents()->IsWarEventAvailable();
}

bool ChallengeMapButtonDailyChallenge::IsInvasionRunning() const {
    return LiveEvents() != nullptr && LiveEvents()->IsDemonInvasionAvailable();
}

bool ChallengeMapButtonDailyChallengeNotify::IsNotify() {
    // A missing reader or unlock port counts as locked.
    const bool unlocked = reads && reads->Unlocks() != nullptr &&
                          reads->Unlocks()->IsUnlockFeature(FeatureName::DailyChallenge);
    return PreferenceFlagIsSet(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_DAILY_NOTIFY, unlocked);
}

}  // namespace ui
