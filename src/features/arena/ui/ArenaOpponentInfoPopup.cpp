/*
 * Fills and shows the card of a duel's opponent from a single parameter object. The command's
 * Execute turns away a null parameter, fetches the popup and hands the data to Show, which writes
 * it part by part and skips an icon, division or tier name whose component is absent. The mediator
 * hides the card again on its signal. The registration at the end ties the template's field names
 * to the popup's handles, which are resolved when the popup awakes and so before Show can use
 * them.
 */
#include "features/arena/ui/ArenaOpponentInfoPopup.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaUtilities.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/TweenGroups.h"

namespace features {

using platform::engine::SceneObject;

namespace {

// Covers both a handle without an object and an object without the component, so callers need one
// null test per part.
template <class T>
T* OpponentCardPart(const platform::engine::ObjectHandle& part) {
    SceneObject* object = part.Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ArenaOpponentInfoPopup::Show(const dungeon::ShowArenaOpponentInfoPopupParameter& parameter) {
    Owner().SetActive(true);
    if (SceneObject* fade = tweenFadeIn.Get()) ui::PlayTweenGroup(*fade, 0);
    platform::ui::parts::SetText(lb_name, parameter.UserName);
    platform::ui::parts::SetText(lb_levelCaption, av::LocalizationText::LV() + ".");
    platform::ui::parts::SetText(lb_level, std::to_string(parameter.Level));
    platform::ui::parts::SetText(lb_power, helpers::Utils::NumberQuantityFormat(parameter.Power));
    const auto tier = static_cast<userdata::ArenaTier>(parameter.Tier);
    if (auto* icon = OpponentCardPart<platform::ui::Sprite>(sp_tier)) {
        // The icon is chosen before it is sized, since the sizing works on the sprite just set. A
        // height of 324 at scale 0.3 is drawn about 97 units high. The scale is set outright
        // rather than multiplied, so showing the card again does not shrink it further.
        ArenaUtilities::GetArenaTierIcon(tier, *icon);
        icon->MakePixelPerfect();
        icon->ResizeToHeight(kTierIconHeight);
        icon->Owner().GetTransform().SetLocalScale({kTierIconScale, kTierIconScale, kTierIconScale});
    }
    if (auto* division = OpponentCardPart<platform::ui::Label>(lb_division)) {
        if (tier == userdata::ArenaTier::CHAMPION) {
            division->text = std::to_string(parameter.Mmr);
            platform::ui::parts::SetShown(sp_division, false);
        } else if (auto* badge = OpponentCardPart<platform::ui::Sprite>(sp_division)) {
            // The badge has to be switched on again here, because an earlier champion on the same
            // card may have hidden it.
            platform::ui::parts::SetShown(sp_division, true);
            ArenaUtilities::UpdateDivision(*division, tier, static_cast<userdata::ArenaDivision>(parameter.Division),
                                           parameter.Mmr, *badge);
        }
    }
    if (auto* name = OpponentCardPart<platform::ui::Label>(lb_tierName)) {
        name->text = ArenaUtilities::GetTierName(tier);
        ArenaUtilities::UpdateTierTextColor(*name, tier, false, nullptr);
    }
}

void ArenaOpponentInfoPopupMediator::OnRegister() {
    ArenaOpponentInfoPopup& popup = GetView();
    // The listener holds the popup by reference, so it must not outlive the view.
    listeners.Listen(Binder().TryGet<dungeon::HideArenaOpponentInfoPopupSignal>(), [&popup] { popup.Hide(); });
}

ShowArenaOpponentInfoPopupCmd::ShowArenaOpponentInfoPopupCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)) {}

void ShowArenaOpponentInfoPopupCmd::Execute(std::shared_ptr<const dungeon::ShowArenaOpponentInfoPopupParameter> parameter) {
    // The test comes before GetInstance, so a missing opponent leaves only a log entry and no card
    // is fetched.
    if (!parameter) {
        core::DLog::LogError("The opponent's card was asked for without the opponent");
        return;
    }
    GetInstance<ArenaOpponentInfoPopup>().Show(*parameter);
}

void RegisterArenaOpponentInfoComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ArenaOpponentInfoPopup", [](SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& popup = object.AddComponent<ArenaOpponentInfoPopup>();
        // The strings must match the field names in the template. Each is paired with the address
        // of a handle inside this popup, and a new handle stays empty until it gets its own pair
        // here.
        dungeon::LinkAll(popup.links, fields,
                         {{"tweenFadeIn", &popup.tweenFadeIn},
                          {"lb_name", &popup.lb_name},
                          {"lb_levelCaption", &popup.lb_levelCaption},
                          {"lb_level", &popup.lb_level},
                          {"lb_power", &popup.lb_power},
                          {"sp_tier", &popup.sp_tier},
                          {"lb_division", &popup.lb_division},
                          {"sp_division", &popup.sp_division},
                          {"lb_tierName", &popup.lb_tierName}});
    });
}

}  // namespace features
