/*
 * Runs the wait between two daily-challenge rounds from three stage signals and a per-frame
 * countdown. Clearing a stage sets `duration` and shows the banner, `Process` lowers the time and
 * rewrites the text, and entering a stage or winning hides the banner again. The banner lives in
 * the scene and may be missing or destroyed at any time, so it is reached through `View`, and the
 * countdown state is kept apart from it.
 */
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundSystem.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "av/localization/LocalizedFormat.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundView.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/Error.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

ChallengeEffectWaitNextRoundSystem::ChallengeEffectWaitNextRoundSystem(Services services)
    : services(std::move(services)) {
    // The checks come before any listener is added: a constructor that throws never reaches the
    // destructor, which is where listeners are removed.
    core::NotNullReference::Check(this->services.scene, "Scene");
    core::NotNullReference::Check(this->services.resources, "ResourcesLoader");
    core::NotNullReference::Check(this->services.config.get(), "DailyChallengeConfig");
    core::NotNullReference::Check(this->services.enterStage.get(), "OnEnterDungeonStageSignal");
    core::NotNullReference::Check(this->services.stageClear.get(), "OnDungeonStageClearSignal");
    core::NotNullReference::Check(this->services.dungeonWin.get(), "DungeonWinSignal");
    InitView();
    SetActivate(false);
    this->services.enterStage->AddListener(
        OnEnterDungeonStageSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnEnterStage));
    this->services.stageClear->AddListener(
        OnDungeonStageClearSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnClearStage));
    this->services.dungeonWin->AddListener(DungeonWinSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnWin));
}

// The listeners point at this object, so they must go before it does. Each is rebuilt from the
// same object and method as in the constructor, and the two lists have to match.
ChallengeEffectWaitNextRoundSystem::~ChallengeEffectWaitNextRoundSystem() {
    services.enterStage->RemoveListener(
        OnEnterDungeonStageSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnEnterStage));
    services.stageClear->RemoveListener(
        OnDungeonStageClearSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnClearStage));
    services.dungeonWin->RemoveListener(DungeonWinSignal::Listener(this, &ChallengeEffectWaitNextRoundSystem::OnWin));
}

void ChallengeEffectWaitNextRoundSystem::InitView() {
    try {
        platform::engine::SceneObject& instance =
            InstantiateUnderPopupCamera(*services.scene, *services.resources, helpers::PopupCamera::UI_1,
                                        ChallengeEffectWaitNextRoundView::kTemplatePath);
        auto* banner = instance.GetComponent<ChallengeEffectWaitNextRoundView>();
        if (banner == nullptr) {
            // The instance is already in the scene, so it is destroyed before the throw; otherwise
            // a banner nobody controls would stay there. The catch below logs the error.
            platform::engine::SceneObject::Destroy(instance);
            throw platform::Error(fmt::format("'{0}' has no ChallengeEffectWaitNextRoundView",
                                              ChallengeEffectWaitNextRoundView::kTemplatePath));
        }
        // Handle and pointer are set together and only on success, so after a failure `View` gives
        // null.
        viewObject = instance.Handle();
        view = banner;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("No round countdown in this battle: {0}", error.what()));
    }
}

// Whole seconds are cut, not rounded, while tenths are rounded: 3.7 gives "3", 0.62 gives "0.6"
// and 0.97 gives "1.0". Negative values fall under the first check and give an empty text.
std::string ChallengeEffectWaitNextRoundSystem::CountdownText(float secondsLeft) {
    if (secondsLeft < 0.1f) return {};
    const std::string seconds = secondsLeft < 1.0f
                                    ? fmt::format("{0:.1f}", secondsLeft)
                                    : std::to_string(static_cast<int64_t>(std::trunc(secondsLeft)));
    return av::LocalizedFormat(kTimerKey, seconds);
}

void ChallengeEffectWaitNextRoundSystem::Process(float deltaTime) {
    // The last step may carry the time below zero: 0.05 left and a frame of 0.1 give -0.05, which
    // empties the text, and later calls stop here. The banner itself stays active until a signal
    // hides it.
    if (!(duration > 0.0f)) return;
    duration -= deltaTime;
    if (ChallengeEffectWaitNextRoundView* banner = View()) banner->SetText(CountdownText(duration));
}

void ChallengeEffectWaitNextRoundSystem::SetActivate(bool value) {
    // Recorded even without a banner, so `IsActivated` follows the rounds either way.
    activated = value;
    if (ChallengeEffectWaitNextRoundView* banner = View()) banner->SetActive(value);
}

// Only the banner is hidden; time still left in `duration` goes on running down.
void ChallengeEffectWaitNextRoundSystem::OnEnterStage(int32_t) {
    if (enabled) SetActivate(false);
}

void ChallengeEffectWaitNextRoundSystem::OnClearStage(int32_t stageOrder) {
    if (!enabled) return;
    const config::DailyChallengeConfig::Round* round = services.config->GetRoundByStageOrder(stageOrder);
    // Leaves before `duration` is touched, so a level-up round starts no countdown. A stage
    // without a round passes this check and gets the default delay below.
    if (round != nullptr && round->IsLevelUpRound()) return;
    duration = round != nullptr ? round->delayChangeRound : config::DailyChallengeUtils::DEFAULT_STAGE_ACTIVATION_DURATION;
    SetActivate(true);
}

void ChallengeEffectWaitNextRoundSystem::OnWin() {
    if (enabled) SetActivate(false);
}

// The scene can destroy the banner on its own, leaving `view` dangling, so the handle is asked
// before the pointer is given out.
ChallengeEffectWaitNextRoundView* ChallengeEffectWaitNextRoundSystem::View() const {
    return viewObject.Alive() ? view : nullptr;
}

}  // namespace dungeon
