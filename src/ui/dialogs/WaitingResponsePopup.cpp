/*
 * Runs the spinner on two clocks: time counts down to its appearance and time2 counts up how long
 * it has been visible. Show resets both, Update advances them, and the answer and the end of the
 * minimum time each lead to CheckHide, so whichever comes last closes the popup.
 */
#include "ui/dialogs/WaitingResponsePopup.h"

#include "core/DLog.h"
#include "dungeon/ui/win/WinTimeSlack.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"


namespace ui {

namespace {

using platform::ui::parts::SetShown;

}  // namespace

void WaitingResponsePopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* holder = fxContainer.Get();
    platform::inject::Context* context = RegisteredContext();
    if (holder == nullptr || context == nullptr) return;
    // A failing effect is only logged, so the popup still works without it.
    try {
        if (platform::engine::SceneObject* fx =
                InstantiateUIFx(context->Injection(), kLoadingFx, *holder, kLoadingFxDepthOffset, true))
            particleSystem = FirstParticleSystem(*fx);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void WaitingResponsePopup::Show(bool showAtOnce, float minimum) {
    instance = showAtOnce;
    minTimeToShow = minimum;
    time = instance ? 0.0f : DELAY_TO_SHOW;
    severResponse = false;
    isShowFx = false;
    enoughTimeShow = false;
    time2 = 0.0f;
    // The popup is active from the start while its container stays hidden until Update shows it.
    SetShown(container, false);
    Owner().SetActive(true);
}

void WaitingResponsePopup::Update(float deltaTime) {
    if (!severResponse) {
        time -= deltaTime;
        // The slack counts a tiny rounding remainder as elapsed.
        if (time <= dungeon::kWinTimeSlack && !isShowFx) {
            SetShown(container, true);
            isShowFx = true;
        }
    }
    if (isShowFx && time2 < minTimeToShow) {
        time2 += deltaTime;
        if (time2 + dungeon::kWinTimeSlack >= minTimeToShow) {
            enoughTimeShow = true;
            CheckHide();
        }
    }
}

void WaitingResponsePopup::OnReceiveResponse() {
    severResponse = true;
    CheckHide();
}

void WaitingResponsePopup::CheckHide() {
    // With a minimum of 0.2, an answer at 0.3 s closes at once; one at 0.55 s waits until about
    // 0.7 s.
    if (!isShowFx || (severResponse && enoughTimeShow)) {
        SetShown(container, false);
        Hide();
    }
}

}  // namespace ui
