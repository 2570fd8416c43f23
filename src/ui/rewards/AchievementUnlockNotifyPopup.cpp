/*
 * Plays one quest notice at a time and hands control back to whoever queued it. Show fills in the
 * icon and text and starts the tween; the tween's end, or the lack of a tween, leads to Played,
 * which hides the popup and runs the stored callback. The ending flag is raised just around that
 * Hide, so OnPopupDisable can tell the popup's own closing from an interruption and clears the
 * notice queue's running state in the second case.
 */
#include "ui/rewards/AchievementUnlockNotifyPopup.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/tween/PlayTween.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/rewards/RewardQueues.h"

namespace ui {

void AchievementUnlockNotifyPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        notices = context->Injection().TryGet<QuestUnlockNotifyManager>();
    platform::engine::SceneObject* played = PlayTween.Get();
    // Hooked up once here and not in Show, since a hook added per show would pile up; what differs
    // between shows is kept in onContinue.
    if (auto* play = played ? played->GetComponent<platform::tween::PlayTween>() : nullptr)
        play->AddOnFinished([this] { Played(); });
}

void AchievementUnlockNotifyPopup::Show(QuestUnlockNotifyParameter parameter, std::function<void()> next) {
    onContinue = std::move(next);
    Owner().SetActive(true);
    platform::ui::parts::SetSprite(sp_icon, parameter.icon);
    if (auto* icon = sp_icon.Get())
        if (auto* widget = icon->GetComponent<platform::ui::Widget>()) widget->ResizeToHeight(kIconHeight);
    platform::ui::parts::SetText(lb_text, parameter.text);
    platform::engine::SceneObject* played = PlayTween.Get();
    auto* play = played ? played->GetComponent<platform::tween::PlayTween>() : nullptr;
    // With no tween component, or when Play returns 0, there is no finish to wait for, so the
    // notice ends at once and the queue does not stall. The owner was activated above, which lets
    // Played pass its active check.
    if (play == nullptr || play->Play(true) == 0) Played();
}

void AchievementUnlockNotifyPopup::Played() {
    // A tween that finishes after the popup was already hidden must not move the queue on.
    if (!Owner().ActiveSelf()) return;
    // The member is emptied before the callback runs, because that callback may call Show again
    // and store a new one.
    const std::function<void()> next = std::exchange(onContinue, {});
    ending = true;
    Hide();
    ending = false;
    if (next) next();
}

void AchievementUnlockNotifyPopup::OnPopupDisable() {
    if (!ending && notices) notices->Clear();
}

}  // namespace ui
