/*
 * Shows the black mask and the menu background, and connects the mask to its hide signal. A fade
 * request is stored, copied into a single reused tween and played, and the tween's end leads to
 * Finished, which runs the callback and may hide the mask. The mediator listens for the hide
 * signal between OnRegister and OnRemove. The background only swaps its texture when a new picture
 * has loaded.
 */
#include "ui/dialogs/ScreenCoverPopups.h"

#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Texture.h"

namespace ui {

void BlockInputPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    hideBlockInputPopupSignal = binder.TryGet<HideBlockInputPopupSignal>();
}

void BlackMaskPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* faded = tween.Get();
    // alphaTween stays null here, and Show then finishes each request at once.
    if (faded == nullptr) return;
    alphaTween = &faded->AddComponent<platform::tween::TweenAlpha>();
    // Disabled until Show has given it a request to play.
    alphaTween->SetEnabled(false);
}

void BlackMaskPopup::Show(ShowBlackMaskParameter p) {
    parameter = std::move(p);
    if (alphaTween != nullptr) {
        alphaTween->curve = animationCurve;
        alphaTween->style = platform::tween::Tweener::Style::Once;
        alphaTween->from = parameter.fromAlpha;
        alphaTween->to = parameter.toAlpha;
        alphaTween->duration = parameter.duration;
        alphaTween->delay = 0.0f;
        alphaTween->ResetToBeginning();
        // Drops the listener of a fade that was interrupted. Otherwise two quick Shows would leave
        // two listeners, and Finished would run twice for the second request. The interrupted
        // request's callback never runs.
        alphaTween->ClearOnFinished();
    }
    Owner().SetActive(true);
    if (alphaTween == nullptr) {
        // With nothing to fade, the callback runs inside Show itself, before Show returns.
        Finished();
        return;
    }
    alphaTween->AddOnFinished([this] { Finished(); });
    alphaTween->PlayForward();
}

void BlackMaskPopup::Finished() {
    // The callback may fade the mask again with another request.
    const ShowBlackMaskParameter finished = parameter;
    // Must come before the callback: if that calls Show, clearing afterwards would remove the new
    // fade's listener.
    if (alphaTween != nullptr) alphaTween->ClearOnFinished();
    CallIfSet(finished.onFinishAction);
    if (finished.disableWhenFinish) Hide();
}

void BlackMaskPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    hideBlackMaskPopupSignal = binder.TryGet<HideBlackMaskPopupSignal>();
}

void BlackMaskPopupMediator::OnRegister() {
    // The handle is kept so that OnRemove can take off exactly this listener, which captures the
    // mediator.
    if (hideBlackMaskPopupSignal) hideHandle = hideBlackMaskPopupSignal->AddListener([this] { GetView().Hide(); });
}

void BlackMaskPopupMediator::OnRemove() {
    if (hideBlackMaskPopupSignal) hideBlackMaskPopupSignal->RemoveListener(hideHandle);
}

void BackgroundPopup::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        resources = context->Injection().TryGet<core::ResourcesLoader>();
}

void BackgroundPopup::Show(const std::string& bgPath) {
    Owner().SetActive(true);
    platform::engine::SceneObject* shown = texture.Get();
    auto* picture = shown ? shown->GetComponent<platform::ui::Texture>() : nullptr;
    if (bgPath.empty() || picture == nullptr || !resources) return;
    if (auto loaded = platform::ui::LoadPicture(resources->Assets(), bgPath)) picture->mainTexture = std::move(loaded);
}

// Read from the texture rather than from the last request, so after a failed load it still names
// the picture on screen.
std::string BackgroundPopup::PicturePath() const {
    platform::engine::SceneObject* shown = texture.Get();
    auto* picture = shown ? shown->GetComponent<platform::ui::Texture>() : nullptr;
    return picture && picture->mainTexture ? picture->mainTexture->path : std::string();
}

}  // namespace ui
