/*
 * Runs the offer to revive the hero, from its entrance animation to one of two outcomes. Show
 * refreshes the price and points and starts the text tweens, whose durations come from a resource
 * template. Paying ends in the resurrectionSuccess signal and giving up in the loseBattle signal,
 * and on both paths the popup hides before the signal goes out.
 */
#include "dungeon/ui/death/DungeonResurrectionPopup.h"

#include <fmt/format.h>

#include <string>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/CharacterDeathEffectEditor.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/death/LinkedPart.h"
#include "helpers/Reason.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/Context.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Parts.h"

namespace dungeon {

namespace {

// The text tweens' timings of the hero's death settings; the initial values,
// logged, without the settings' template.
CharacterDeathEffectEditor DeathSettings(core::ResourcesLoader* resources) {
    CharacterDeathEffectEditor settings;
    const auto tool = resources ? resources->Load<platform::engine::SceneTemplate>(
                                      CharacterDeathEffectEditor::RESOURCE_PATH)
                                : nullptr;
    // The first component of the wanted type decides. A field it lacks keeps the initial value,
    // because the current setting is passed as the fallback.
    if (tool) {
        for (const auto& component : tool->Root().components) {
            if (component.type != "CharacterDeathEffectEditor") continue;
            const platform::engine::ComponentFields fields(component.Fields());
            settings.TWEEN_TEXT_HEIGHT_DURATION =
                fields.Float("TWEEN_TEXT_HEIGHT_DURATION", settings.TWEEN_TEXT_HEIGHT_DURATION);
            settings.TWEEN_TEXT_ALPHA_DURATION =
                fields.Float("TWEEN_TEXT_ALPHA_DURATION", settings.TWEEN_TEXT_ALPHA_DURATION);
            return settings;
        }
    }
    // Reached when the template did not load and also when it loaded without such a component.
    core::DLog::LogError(fmt::format("No CharacterDeathEffectEditor at '{0}': the offer plays its initial timings",
                                     CharacterDeathEffectEditor::RESOURCE_PATH));
    return settings;
}

}  // namespace

void DungeonResurrectionPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        services = DeathScreenServices::Of(context->Injection());
    platform::ui::parts::OnClick(btn_exit, [this] { Exit(); });
    platform::ui::parts::OnClick(btn_resurrection, [this] { ClickResurrection(); });
    // Has to follow the services lookup above, since the number is read through them.
    currentVod = services.CurrentVideoPoint();
}

void DungeonResurrectionPopup::Show() {
    Open();
    platform::ui::parts::SetText(lb_cost, std::to_string(services.ResurrectionCost()));
    platform::ui::parts::SetText(lb_point, std::to_string(services.CurrentVideoPoint()));
    PlayEntrance();
}

void DungeonResurrectionPopup::PlayEntrance() {
    const CharacterDeathEffectEditor settings = DeathSettings(services.resources);
    auto* height = LinkedPart<platform::tween::TweenHeight>(TweenHeight);
    auto* alpha = LinkedPart<platform::tween::TweenAlpha>(TweenAlpha);
    // The fade is rewound now but not played, so the text waits at the fade's first value while
    // the height grows.
    if (alpha) {
        alpha->duration = settings.TWEEN_TEXT_ALPHA_DURATION;
        alpha->ResetToBeginning();
    }
    if (height == nullptr) return;
    height->duration = settings.TWEEN_TEXT_HEIGHT_DURATION;
    height->ResetToBeginning();
    // The tween outlives a single Show, so without clearing, each new entrance would add another
    // callback to the earlier ones.
    height->ClearOnFinished();
    // Chains the fade to the end of the growth: with durations of 0.2 and 0.3 seconds the whole
    // entrance takes 0.5. The raw pointer requires the alpha tween to live as long as this
    // callback.
    height->AddOnFinished([alpha] {
        if (alpha) alpha->PlayForward();
    });
    height->PlayForward();
}

void DungeonResurrectionPopup::ClickResurrection() {
    // Read once, so the amount checked and the amount charged are the same. With a price of 10,
    // holding 9 gives the tooltip and holding exactly 10 goes on to the purchase.
    const int32_t price = services.ResurrectionCost();
    if (currentVod < price) {
        services.Tooltip(av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    if (services.videoPoints == nullptr) return;
    // Hiding and reviving wait for the purchase's callback; until it runs the offer stays open.
    services.videoPoints->PurchaseWithVideoPoints(price, helpers::Reason::Resurrection, [this] {
        Hide();
        if (services.resurrectionSuccess) services.resurrectionSuccess->Dispatch();
    });
}

void DungeonResurrectionPopup::Exit() {
    if (services.confirm == nullptr) {
        GiveUp();
        return;
    }
    // No needs no callback: the offer was not hidden before asking, so it is still there when the
    // confirmation closes.
    services.confirm->Dispatch(ShowConfirmPopupParameter{av::LocalizationText::DUNGEON_GIVE_UP_CONFIRM(),
                                                         av::LocalizationText::BTN_NO(), av::LocalizationText::BTN_YES(),
                                                         nullptr, [this] { GiveUp(); }, false, true});
}

// Shared by the confirmed exit and the one without a confirmation popup.
void DungeonResurrectionPopup::GiveUp() {
    Hide();
    if (services.loseBattle) services.loseBattle->Dispatch(battle::DungeonLoseReason::MainCharacterDeath);
}

}  // namespace dungeon
