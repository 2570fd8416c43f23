/*
 * Toggles the hero's AI from a click and keeps the effect and the screen's sleep time-out in step
 * with it. Connect supplies the battle's objects and saves the device's time-out; until then
 * clicks do nothing. Show applies a state to both effect and device, while RestoreSleep puts back
 * only the time-out.
 */
#include "dungeon/ui/controls/ButtonAutoPlayView.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "core/ApplicationHandler.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

ButtonAutoPlayView::~ButtonAutoPlayView() {
    if (listeningPause_) {
        // The pause callback captures this, so it must be removed before the object is gone. The
        // handler is looked up again because it may no longer exist.
        if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
            application->UnListenOnPause(pauseHandle_);
    }
}

void ButtonAutoPlayView::Awake() {
    links.Resolve(Owner());
    if (platform::engine::SceneObject* effect = fx.Get()) effect->SetActive(false);
}

void ButtonAutoPlayView::Connect(const core::BlackBoard& board, SetEnableAISignal& setEnableAi,
                                 platform::engine::Device& device) {
    board_ = &board;
    setEnableAi_ = &setEnableAi;
    device_ = &device;
    // Must be read before Show, which may set kNeverSleep; read afterwards, that value would be
    // saved as the one to restore.
    timeSleep = device.SleepTimeout();
    core::ApplicationHandler* application = core::ApplicationHandler::instance();
    // The flag keeps a repeated Connect from adding a second listener, as only one handle is kept
    // for removal.
    if (application != nullptr && !listeningPause_) {
        listeningPause_ = true;
        pauseHandle_ = application->ListenOnPause([this] { RestoreSleep(); });
    }
    Show(HeroAiEnabled());
}

// Shown again, the switch shows what the hero's control is now.
void ButtonAutoPlayView::OnEnable() {
    // Before Connect there is no device or saved time-out, so enabling changes nothing.
    if (device_ != nullptr) Show(HeroAiEnabled());
}

// A missing board, hero or AI component counts as auto-play off.
bool ButtonAutoPlayView::HeroAiEnabled() const {
    auto* hero = board_ != nullptr ? board_->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER)
                                   : nullptr;
    const auto* ai = hero != nullptr ? hero->GetComponent<battle::NewMonsterAIComponent>() : nullptr;
    return ai != nullptr && ai->Enable();
}

void ButtonAutoPlayView::OnUiClick() {
    auto* hero = board_ != nullptr ? board_->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER)
                                   : nullptr;
    if (hero == nullptr || setEnableAi_ == nullptr) return;
    // The new state is taken once and used for both the signal and the display: with the AI off, a
    // click dispatches true, shows the effect and stops the screen sleeping.
    const bool autoPlay = !HeroAiEnabled();
    setEnableAi_->Dispatch(autoPlay);
    Show(autoPlay);
}

void ButtonAutoPlayView::Show(bool autoPlay) {
    if (platform::engine::SceneObject* effect = fx.Get()) effect->SetActive(autoPlay);
    if (device_ != nullptr) device_->SetSleepTimeout(autoPlay ? platform::engine::Device::kNeverSleep : timeSleep);
}

bool ButtonAutoPlayView::IsEffectShown() const {
    const platform::engine::SceneObject* effect = fx.Get();
    return effect != nullptr && effect->ActiveSelf();
}

void ButtonAutoPlayView::RestoreSleep() {
    if (device_ != nullptr) device_->SetSleepTimeout(timeSleep);
}

}  // namespace dungeon
