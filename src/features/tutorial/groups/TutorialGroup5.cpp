/*
 * Builds a lesson that leads from the hub to a duel, and watches for an error popup that would
 * leave its last stage waiting. Tapping the arena button starts the watch through ListenError;
 * flag then decides whether the last stage began normally or OnErrorPopup has to complete it. The
 * destructor takes the listener off again, since it captures this group.
 */
#include "features/tutorial/groups/TutorialGroup5.h"

#include "core/DLog.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "helpers/FeatureUtils.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace features {

using dungeon::TutorialKey;

TutorialGroup5::TutorialGroup5(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    const Character1DialogTutorialGroup5 dialogs(*this);
    AddDialog(TutorialKey::SHOW_MAIN, dialogs.DialogOnShowMain(), true);
    AddPointer(TutorialKey::SHOW_MAIN, {TutAnchorObject::BTN_CHALLENGEMAP, "TAP_HERE_BUTTON_CHALLENGE", true}, true,
               nullptr, EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    AddDialog(TutorialKey::SHOW_CHALLENGEMAP, dialogs.DialogOnShowChallengeMap(), true);
    AddEmpty(TutorialKey::SHOW_CHALLENGEMAP, true, [this] { Complete(); }, NextStageDelegate(),
             TutDisableWhenComplete::DISABLE);
    // EnterDuel runs as the stage starts, so the tutorial mark is set before the tap; ListenError
    // runs on its completion.
    AddPointer(TutorialKey::SHOW_CHALLENGEMAP,
               {TutAnchorObject::BTN_DUEL_ARENA, "TAP_HERE_BUTTON_CHALLENGE_ARENA", false}, true,
               [this] { EnterDuel(); }, [this](TutorialKey key, TutorialStage& stage) { ListenError(key, stage); },
               TutDisableWhenComplete::ENABLE);
    // The stage is kept because OnErrorPopup completes it from outside the normal flow.
    stageStart = AddPointer(TutorialKey::HIDE_JOIN_SEASON_POPUP,
                            {TutAnchorObject::BTN_START_ARENA, "TAP_HERE_BUTTON_ARENA_FIGHT", true}, true,
                            [this] { EnterArenaPopup(); }, EmptyDelegate(), TutDisableWhenComplete::ENABLE);
}

TutorialGroup5::~TutorialGroup5() {
    // The signal is held weakly: if it is already gone there is no listener left to remove.
    if (const auto signal = errors.lock(); signal && errorListener) signal->RemoveListener(errorListener);
}

bool TutorialGroup5::Condition(TutorialKey) const {
    // The key plays no part: with the arena unlocked, any key satisfies the condition.
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Arena);
}

bool TutorialGroup5::IsErrorData() const {
    return Hero().GetFeatureUnlockedData().HasUnlocked(helpers::FeatureName::DuelArena);
}

void TutorialGroup5::EnterDuel() { app::PlayState()->isInTutorialArena = true; }

void TutorialGroup5::ListenError(TutorialKey, TutorialStage&) {
    // One listener however often the arena button is tapped.
    if (errorListener) return;
    const auto signals = core::Service::Get<core::SignalManager>();
    // Returning here leaves errorListener empty, so a later tap tries again.
    if (!signals) return;
    const auto signal = signals->Get<services::ShowErrorPopupSignal>();
    errors = signal;
    errorListener =
        signal->AddListener([this](const services::ShowErrorPopupParameter& parameter) { OnErrorPopup(parameter); });
}

void TutorialGroup5::EnterArenaPopup() { flag = true; }

void TutorialGroup5::OnErrorPopup(const services::ShowErrorPopupParameter&) {
    if (flag) return;
    core::DLog::Log("complete");
    // Set before OnComplete, so an error popup raised during completion returns at the check
    // above.
    flag = true;
    stageStart->OnComplete();
}

}  // namespace features
