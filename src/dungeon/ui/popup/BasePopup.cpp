/*
 * Runs a popup's life from the activation of its object: OnEnable does what can be done at once
 * and leaves flags for the rest, which Update and LateUpdate work off over the showing frame and
 * the next. OnDisable clears those flags, so a popup hidden early carries no step into its next
 * showing. Back presses pass through OnBackKey and CanBack to ExecuteBack, and the popup stack is
 * told of each change along the way.
 */
#include "dungeon/ui/popup/BasePopup.h"

#include <algorithm>
#include <exception>
#include <typeindex>
#include <typeinfo>

#include "av/localization/LocalizationText.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ui/popup/PopupStack.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelDepth.h"

namespace dungeon {

void BasePopup::OnViewAwake() {
    // Without a context these ports stay null, so each use of them checks first.
    if (platform::inject::Context* context = RegisteredContext()) {
        const platform::inject::InjectionBinder& binder = context->Injection();
        stack_ = binder.TryGet<PopupStack>();
        tutorial_ = binder.TryGet<RunningTutorial>();
        tooltip_ = binder.TryGet<ShowTooltipPopupSignal>();
        playState_ = binder.TryGet<GameStaticData>();
        time_ = binder.TryGet<platform::engine::TimeSource>();
    }
    if (smoothTween) {
        auto& tween = Owner().AddComponent<platform::tween::TweenScale>();
        tween.from = {0.0f, 0.0f, 0.0f};
        tween.to = {1.0f, 1.0f, 1.0f};
        tween.duration = kScaleInSeconds;
        tween.curve = animationCurve;
        // Kept off until PlayScaleIn starts it; otherwise it could run before the popup's first
        // scale-in is due.
        tween.SetEnabled(false);
    }
    OnPopupAwake();
}

void BasePopup::OnEnable() {
    hideByOpenAnotherPopup = false;
    ReseedMenuRandom();
    // Drops a handle still held from before, so the popup has at most one back listener.
    StopListeningBack();
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
        backHandle_ = application->ListenOnBack([this] { OnBackKey(); });
    enableListenBack = false;
    if (playState_) playState_->SetCachePopup(std::type_index(typeid(*this)), Owner().Handle());
    OnPopupEnable();
    if (smoothTween) StartScaleIn();
}

void BasePopup::OnPopupEnable() {
    if (stack_) stack_->ShowPopup(*this);
    panel = Owner().GetComponent<platform::ui::Panel>();
    // Only marks the step: Update acts on it once a LateUpdate has set framePassed_, so the panel
    // is lifted in the tick after the showing. A popup without a panel skips it.
    depthPending_ = panel != nullptr;
    framePassed_ = false;
}

void BasePopup::ReseedMenuRandom() const {
    // The wall clock's whole seconds and the seconds since start, added in
    // single precision.
    const float sinceStart = time_ ? static_cast<float>(time_->RealtimeSinceStartup()) : 0.0f;
    const float seed = static_cast<float>(helpers::TimeUtils::CurrentTimeInSecond()) + sinceStart;
    helpers::Utils::InitRandomSeed(static_cast<int32_t>(seed));
}

void BasePopup::StartScaleIn() {
    const int ghost = platform::engine::Layers::NameToLayer(kGhostLayer);
    // The layer it stands on, for a popup hidden before its scale-in plays.
    if (Owner().Layer() != ghost) cacheLayer = Owner().Layer();
    // The first show stays on its own layer while it waits. Later shows wait on the ghost layer,
    // or where they are when the project has no such layer.
    if (firstTime) {
        firstTime = false;
    } else if (ghost >= 0) {
        Owner().SetLayer(ghost, true);
    }
    scaleInPending_ = true;
}

void BasePopup::PlayScaleIn() {
    scaleInPending_ = false;
    // The first show records the layer the popup was made on; later shows
    // come back to it from the ghost layer.
    if (Owner().Layer() != platform::engine::Layers::NameToLayer(kGhostLayer)) cacheLayer = Owner().Layer();
    if (auto* tween = Owner().GetComponent<platform::tween::TweenScale>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    Owner().SetLayer(cacheLayer, true);
}

void BasePopup::Update(float deltaTime) {
    if (depthPending_ && framePassed_) {
        depthPending_ = false;
        if (panel != nullptr) platform::ui::ShowPanelWithNextDepth(*panel);
    }
    if (resetDelayLeft_ >= 0.0f) {
        // Counts down from the given time; below zero means no reset is due. With 0.5 and ticks of
        // 0.2 it goes 0.3, 0.1, -0.1 and resets on the third.
        resetDelayLeft_ -= deltaTime;
        if (resetDelayLeft_ <= 0.0f) {
            // Disarmed before the re-show, so a delay that OnPopupEnable asks for during it is not
            // overwritten afterwards.
            resetDelayLeft_ = -1.0f;
            UIReset();
        }
    }
}

void BasePopup::LateUpdate(float) {
    // The end of the showing frame.
    if (scaleInPending_) PlayScaleIn();
    enableListenBack = true;
    framePassed_ = true;
}

// Clamped because a negative value means "off": a request of 0 or less fires on the next Update. A
// second call replaces the time left.
void BasePopup::UIResetDelay(float time) { resetDelayLeft_ = std::max(time, 0.0f); }

void BasePopup::UIReset() {
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void BasePopup::OnDisable() {
    StopListeningBack();
    // Hidden before its scale-in: back from the ghost layer.
    if (scaleInPending_) Owner().SetLayer(cacheLayer, true);
    depthPending_ = false;
    scaleInPending_ = false;
    resetDelayLeft_ = -1.0f;
    // Passes on the flag set just before the hide. It is cleared only by the next OnEnable, so it
    // is still valid here.
    if (stack_) stack_->DisablePopup(*this, hideByOpenAnotherPopup);
    OnPopupDisable();
}

void BasePopup::OnViewDestroy() {
    StopListeningBack();
    if (stack_) stack_->DestroyPopup(*this);
    OnPopupDestroy();
}

void BasePopup::StopListeningBack() {
    enableListenBack = false;
    if (!backHandle_) return;
    // A failed removal is logged rather than thrown on, so OnDisable and OnViewDestroy still reach
    // their calls to the stack. The handle is cleared either way.
    try {
        if (core::ApplicationHandler* application = core::ApplicationHandler::instance())
            application->UnListenOnBack(backHandle_);
    } catch (const std::exception& error) {
        core::DLog::LogWarning(error.what());
    }
    backHandle_ = {};
}

// The plain checks come first, so a hidden or covered popup never shows the tooltip. With no
// tutorial group running the answer is true; group 102 is on the whitelist and passes, while 104
// shows the tooltip and gives false.
bool BasePopup::CanBack() {
    const bool visible = HasOwner() && Owner().ActiveInHierarchy();
    const bool topmost = !stack_ || stack_->IsLastestPopup(*this);
    if (!enableListenBack || !visible || !topmost) return false;
    const std::optional<int32_t> group = tutorial_ ? tutorial_->RunningGroup() : std::nullopt;
    const bool allowed = group && std::find(tutorialIdsWhitelist.begin(), tutorialIdsWhitelist.end(), *group) !=
                                      tutorialIdsWhitelist.end();
    if (group && !allowed) {
        if (tooltip_) tooltip_->Dispatch({av::LocalizationText::GetString(kCantBackInTutorialKey, true)});
        return false;
    }
    return true;
}

void BasePopup::OnBackKey() {
    // EnableBack is asked first because CanBack may show the tooltip: a popup that refuses the
    // back key stays silent.
    if (EnableBack() && CanBack()) ExecuteBack();
}

void BasePopup::BackPopup(platform::engine::SceneObject*) {
    // Hiding first runs OnDisable, so the stack hears DisablePopup before BackPopup and has
    // already been told this popup is off when it picks what to reopen.
    Hide();
    if (stack_) stack_->BackPopup(*this);
}

void BasePopup::Hide() {
    if (HasOwner()) Owner().SetActive(false);
}

void BasePopup::Hide(platform::engine::SceneObject*) { Hide(); }

}  // namespace dungeon
