/*
 * Runs the lose popup from its entrance to the way out. OnPopupAwake resolves the parts and
 * services once; Show then fills the texts, opens the popup and starts three tweens, which Update
 * advances each frame until all have finished and the touch hint appears. From there the player
 * leaves through ClickObject, asks for protection through ClickProtect, or taps an entry of the
 * guide. Missing services or parts make the step that needs them drop out, while the rest goes on.
 */
#include "dungeon/ui/death/DungeonLosePopup.h"

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/hell/HellModeLoss.h"
#include "dungeon/ui/death/DungeonLoseGuideView.h"
#include "dungeon/ui/death/LinkedPart.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/inject/Context.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {

// The outline's most opaque alpha as the title settles.
constexpr float kShadowMaxAlpha = 0.7f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

DungeonLosePopup::TweenMaskController::TweenMaskController(platform::ui::Widget* mask,
                                                           platform::tween::KeyframeCurve animationCurve,
                                                           float duration, float maxAlpha)
    : mask(mask), animationCurve(std::move(animationCurve)), DURATION(duration), MAX_ALHA(maxAlpha) {}

// Alpha is the curve's value at the elapsed share, scaled by the maximum. With a curve that
// returns its input, a duration of 0.5 and a maximum of 0.8, time 0.25 gives 0.4.
void DungeonLosePopup::TweenMaskController::Update(float deltaTime) {
    if (mask) mask->alpha = animationCurve.Evaluate(time / DURATION) * MAX_ALHA;
    time += deltaTime;
}

DungeonLosePopup::TweenTextController::TweenTextController(platform::ui::Label* label,
                                                           platform::tween::KeyframeCurve animationCurve,
                                                           float duration, float startPositionX,
                                                           float positionDuration, float shadowX, float shadowDuration)
    : label(label),
      animationCurve(std::move(animationCurve)),
      DURATION(duration),
      POSITION_DURATION(positionDuration),
      START_POSITION_X(startPositionX),
      SHADOW_X(shadowX),
      SHADOW_DURATION(shadowDuration) {}

// Drives two movements with separate durations: s for the outline, p for the title's slide and
// fade. Both are clamped to 1, so the shorter one holds its end state while the other goes on.
void DungeonLosePopup::TweenTextController::Update(float deltaTime) {
    const float s = Clamp01(time / SHADOW_DURATION);
    // Evaluated at 1 - s, so the curve runs backwards and the offset shrinks towards the curve's
    // start value.
    shadowOffset = {animationCurve.Evaluate(1.0f - s) * SHADOW_X, 0.0f};
    const float p = Clamp01(time / POSITION_DURATION);
    if (label) {
        label->outlineOffset = shadowOffset;
        label->outlineColor.a = animationCurve.Evaluate(s) * kShadowMaxAlpha;
        // Clamped because a curve may overshoot 1; that is fine for a position but not for an
        // alpha.
        label->alpha = Clamp01(animationCurve.Evaluate(p));
        platform::engine::Transform& transform = label->Owner().GetTransform();
        platform::engine::Vector3 position = transform.LocalPosition();
        // Only x is replaced, so the y and z from the layout survive. With a curve that returns
        // its input, a start of 200 and a duration of 0.5, time 0.25 gives p 0.5 and x 100.
        position.x = animationCurve.Evaluate(1.0f - p) * START_POSITION_X;
        transform.SetLocalPosition(position);
    }
    // Time advances after drawing, so a frame shows the state reached before its own deltaTime.
    time += deltaTime;
}

// Order matters: Guide() and the tap targets need resolved links, and the guide copies the
// services, so they must be filled before Init. Without a registered context the services stay at
// their null defaults.
void DungeonLosePopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        services = DeathScreenServices::Of(context->Injection());
    if (DungeonLoseGuideView* guide = Guide()) guide->Init(services);
    platform::ui::parts::OnClick(clickObject, [this] { ClickObject(); });
    platform::ui::parts::OnClick(btn_protect, [this] { ClickProtect(); });
}

void DungeonLosePopup::SetTipShown(bool shown) {
    if (auto* tip = LinkedPart<platform::ui::Widget>(lb_tip)) tip->SetEnabled(shown);
}

DungeonLoseGuideView* DungeonLosePopup::Guide() const { return LinkedPart<DungeonLoseGuideView>(guideView); }

// Can be called again for a later loss: the texts, the entrance, the guide and the protect button
// are all set anew.
void DungeonLosePopup::Show(ShowDungeonLosePopupParameters shown) {
    parameters = shown;
    // Every reason other than OutOfTime is shown as a death.
    platform::ui::parts::SetText(lb_text, parameters.Reason == battle::DungeonLoseReason::OutOfTime
                                      ? av::LocalizationText::MISSION_FAILED()
                                      : av::LocalizationText::YOU_DIED());
    Open();
    // Hidden until Update sees the whole entrance finished.
    platform::ui::parts::SetShown(lb_touch, false);
    StartEntrance();
    if (services.record)
        platform::ui::parts::SetText(lb_time, helpers::TimeUtils::TimeToString(services.record->GetTimePlayed(), false));
    if (DungeonLoseGuideView* guide = Guide()) guide->Show();
    ShowDeathPenaltyNotice();
    SetTipShown(parameters.enableVideo);
    platform::ui::parts::SetShown(btn_protect, parameters.enableVideo);
    // The protect button may just have been shown or hidden, so the row is laid out afterwards.
    platform::ui::parts::Relayout(gridButton);
}

// Builds fresh controllers for each showing. They receive copies of the curves, which leaves the
// popup's own curves intact for the next time.
void DungeonLosePopup::StartEntrance() {
    services.Play(av::UISfx::DUNGEON_LOSE);
    isFinish = false;
    enableClick = false;
    tween.clear();
    tween.push_back(std::make_unique<TweenMaskController>(LinkedPart<platform::ui::Widget>(mask), maskAnimation,
                                                          tweenMaskDuration, tweenMaskMaxAlpha));
    tween.push_back(std::make_unique<TweenTextController>(LinkedPart<platform::ui::Label>(lb_text), textAnimation,
                                                          tweenTextDuration, textStartPositionX, positionTweenDuration,
                                                          textShadowX, shadowTweenDuration));
    tween.push_back(std::make_unique<TweenContainerController>(LinkedPart<platform::ui::Widget>(guideContainer),
                                                               guideAnimation, tweenGuideDuration, tweenGuideMaxAlpha));
}

void DungeonLosePopup::Update(float deltaTime) {
    for (const auto& controller : tween)
        if (!controller->IsFinish()) controller->Update(deltaTime);
    // Needed because all_of is true for an empty list: once the tweens are cleared, the finishing
    // steps below would otherwise run again every frame.
    if (isFinish) return;
    if (!std::all_of(tween.begin(), tween.end(), [](const auto& controller) { return controller->IsFinish(); }))
        return;
    isFinish = true;
    tween.clear();
    enableClick = true;
    platform::ui::parts::SetShown(lb_touch, true);
}

// Shows at most one notice, and only in a dungeon with hell mode enabled. A single recorded death
// gives FirstDeath, even if an older location was just pushed out; with two or more, LostForever
// appears only when that happened, and otherwise nothing does.
void DungeonLosePopup::ShowDeathPenaltyNotice() {
    if (services.deathPenalty == nullptr || services.playState == nullptr || services.showDeathPenaltyPopup == nullptr)
        return;
    const int32_t node = services.playState->GetCurrentAdventureDungeonEnter();
    if (!services.deathPenalty->IsHellModeEnableWithId(node)) return;
    if (services.deathPenalty->GetDeathLocationsCount() == 1)
        services.showDeathPenaltyPopup->Dispatch({DungeonDeathPenaltyType::FirstDeath});
    else if (services.deathPenalty->IsJustRemoveOldestLocation())
        services.showDeathPenaltyPopup->Dispatch({DungeonDeathPenaltyType::LostForever});
}

// Hides the popup and switches the UI_1 camera on before the mode's interface logic is told of the
// exit.
void DungeonLosePopup::ClickObject() {
    Hide();
    if (services.popups) SetPopupCameraActive(*services.popups, helpers::PopupCamera::UI_1, true);
    if (services.battleModeLogic) services.battleModeLogic->GetDungeonInterfaceLogic().DungeonLosePopupClickExit();
}

// The button and the tip stay until the signal calls back, so a request that never completes
// leaves the offer open. The callback works on this popup's parts, so the popup has to exist when
// it runs.
void DungeonLosePopup::ClickProtect() {
    if (services.watchVodRetainResources == nullptr) return;
    services.watchVodRetainResources->Dispatch([this] {
        platform::ui::parts::SetShown(btn_protect, false);
        // With the protect button gone, the click area moves to the default local position.
        if (SceneObject* area = clickObject.Get()) area->GetTransform().SetLocalPosition({});
        SetTipShown(false);
    });
}

}  // namespace dungeon
