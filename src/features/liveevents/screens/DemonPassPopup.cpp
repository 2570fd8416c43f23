/*
 * Runs the pass offer as a short flow: the command looks up the event table, hands its pass
 * product to the popup's showing, and a click sends one signal and then hides the popup. The
 * clicks are wired once on awake, while the price text and the buy button's visibility are worked
 * out again on each showing. The product is read during that call and not kept, so a changed price
 * or a newly unlocked pass appears at the next showing.
 */
#include "features/liveevents/screens/DemonPassPopup.h"

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/shop/ShopUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/liveevents/EventSignals.h"
#include "userdata/records/EventRecords.h"

namespace features {

// S picks where the click leads. The hide sits outside the binder and signal checks, so the popup
// closes even when nothing could be dispatched.
template <class S>
void DemonPassPopup::DispatchAndHide() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<S>()) signal->Dispatch();
    Hide();
}

void DemonPassPopup::OnPopupAwake() {
    links.Resolve(Owner());
    Owner().SetActive(true);
    if (platform::engine::SceneObject* shown = model.Get()) {
        shown->SetActive(true);
        shown->SetLayer(kModelLayer, true);
    }
    platform::ui::parts::OnClick(btn_open, [this] { DispatchAndHide<OnBuyDemonPassSignal>(); });
    platform::ui::parts::OnClick(btn_exit, [this] { DispatchAndHide<ShowDemonRewardPopupSignal>(); });
}

void DemonPassPopup::Show(const config::DemonPassProductInfo& productInfo) {
    platform::ui::parts::SetText(lb_open, av::LocalizationText::GetString("DEMON_INVASION_DEMON_PASS_TITLE", true) + "  [b]" +
                                              ShopUtils::GetPriceLocalize(productInfo).priceSaleOff);
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const userdata::DemonInvasionData* data = binder ? DemonInvasionUtils::GetData(*binder) : nullptr;
    // Missing event data counts as a locked pass: the button is hidden just when data exists and
    // reports the pass unlocked.
    platform::ui::parts::SetShown(btn_open, data == nullptr || !data->GetUnlockDemonPass());
}

void ShowDemonPassPopupCmd::Execute() {
    // The table is checked before the popup is requested, because the showing needs a product
    // taken from it.
    const auto table = DemonInvasionUtils::Of(binder).GetConfig();
    if (!table) {
        core::DLog::LogError("The demon pass popup cannot open: the invasion's table is missing");
        return;
    }
    GetInstance<DemonPassPopup>().Show(table->GetDemonPassProductInfo());
}

void RegisterDemonPassComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DemonPassPopup", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& p = object.AddComponent<DemonPassPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"btn_open", &p.btn_open}, {"lb_open", &p.lb_open}, {"btn_exit", &p.btn_exit}, {"model", &p.model}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
}

}  // namespace features
