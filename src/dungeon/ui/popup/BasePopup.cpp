#include "dungeon/ui/popup/BasePopup.h"

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ui/popup/PopupManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/tween/Tweens.h"

namespace dungeon {

namespace {

// The scale-in of a popup whose template asks for a smooth opening.
constexpr float kSmoothTweenStartScale = 0.8f;
constexpr float kSmoothTweenDuration = 0.2f;

}  // namespace

void BasePopup::OnViewAwake() {
    if (platform::inject::Context* context = RegisteredContext()) {
        const platform::inject::InjectionBinder& binder = context->Injection();
        manager_ = binder.TryGet<PopupManager>();
        tutorial_ = binder.TryGet<RunningTutorial>();
        tooltip_ = binder.TryGet<ShowTooltipPopupSignal>();
    }
    if (smoothTween) {
        auto& tween = Owner().AddComponent<platform::tween::TweenScale>();
        tween.from = {kSmoothTweenStartScale, kSmoothTweenStartScale, 1.0f};
        tween.to = {1.0f, 1.0f, 1.0f};
        tween.duration = kSmoothTweenDuration;
        tween.SetEnabled(false);
    }
    OnPopupAwake();
}

void BasePopup::OnEnable() {
    if (manager_) {
        manager_->Register(*this);
        registered_ = true;
    }
    listeningBack_ = false;
    if (smoothTween) {
        if (auto* tween = Owner().GetComponent<platform::tween::TweenScale>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

void BasePopup::LateUpdate(float) { listeningBack_ = true; }

void BasePopup::OnDisable() {
    Leave();
    OnPopupDisable();
}

void BasePopup::OnViewDestroy() {
    Leave();
    OnPopupDestroy();
}

void BasePopup::Leave() {
    listeningBack_ = false;
    if (registered_ && manager_) manager_->Unregister(*this);
    registered_ = false;
}

bool BasePopup::CanBack() {
    if (!HasOwner() || !Owner().ActiveInHierarchy() || !listeningBack_) return false;
    if (manager_ && manager_->Latest() != this) return false;
    const std::optional<int32_t> group = tutorial_ ? tutorial_->RunningGroup() : std::nullopt;
    if (group && std::find(tutorialBackWhitelist.begin(), tutorialBackWhitelist.end(), *group) ==
                     tutorialBackWhitelist.end()) {
        if (tooltip_) tooltip_->Dispatch({av::LocalizationText::GetString(kCantBackInTutorialKey, true)});
        return false;
    }
    return true;
}

void BasePopup::OnBackKey() {
    if (EnableBack() && CanBack()) ExecuteBack();
}

void BasePopup::Hide() {
    if (HasOwner()) Owner().SetActive(false);
}

}  // namespace dungeon
