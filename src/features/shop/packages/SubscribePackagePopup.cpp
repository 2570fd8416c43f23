/*
 * Shows a running subscription as a list of day rows with the days left, and lets the player claim
 * each day. The popup holds the logic object and asks it for the bought info on every refresh,
 * then reuses or creates rows and hands each its index, the logic and the binder. A row does not
 * claim by itself: it dispatches a claim signal, and the mediator refreshes the whole popup when
 * the success signal comes back. The command at the end opens the popup and then reports it to
 * analytics.
 */
#include "features/shop/packages/SubscribePackagePopup.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/shop/IProductInfo.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/packages/LevelUpPackagePopup.h"
#include "features/shop/packages/SubscribeBoughtInfos.h"
#include "features/shop/packages/SubscriptionCommands.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

// ---- a day ----

void SubscribePackageRowView::Link(SubscribePackageRowView& row, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(row.links, fields,
                     {{"lb_tip", &row.lb_tip}, {"btn_claim", &row.btn_claim}, {"wg_claimed", &row.wg_claimed}});
    dungeon::LinkList(row.links, fields, "RewardViews", row.RewardViews);
}

// The links are resolved before the click is attached, because btn_claim is one of the handles
// they cover.
void SubscribePackageRowView::Awake() {
    links.Resolve(Owner());
    parts::OnClick(btn_claim, [this] { Claim(); });
}

// Sets the index and logic that UpdateData and Claim rely on, so it has to run before them. Claim
// state is left to UpdateData; only the title and rewards are filled here.
void SubscribePackageRowView::Show(std::shared_ptr<ISubscribePackageLogic> logic, int32_t shownIndex) {
    subscribePackageLogic = std::move(logic);
    index = shownIndex;
    const std::shared_ptr<ISubscribeBoughtInfo> info = subscribePackageLogic ? subscribePackageLogic->BoughtInfo() : nullptr;
    reward = info ? info->GetListSubscribeItemInfos(index) : std::vector<userdata::ItemInfo>{};
    parts::SetText(lb_tip, GetTitle());
    // The number of cells is fixed by the template. With 4 cells and 2 rewards, cells 0 and 1 are
    // filled and 2 and 3 hidden; rewards beyond the last cell are not drawn.
    for (std::size_t i = 0; i < RewardViews.size(); ++i) {
        parts::SetShown(RewardViews[i], i < reward.size());
        if (i >= reward.size()) continue;
        if (auto* cell = parts::ComponentOf<LevelUpPackageRewardView>(RewardViews[i])) cell->Show(reward[i]);
    }
}

std::string SubscribePackageRowView::GetTitle() const {
    return IsInstant() ? av::LocalizationText::GetString("INSTANTLY", true) : av::LocalizedFormat("SUBSCRIPTION_DAILY", index);
}

// Both generations open a day on its calendar day (UTC), counted from the
// day of purchase as day 1.
void SubscribePackageRowView::UpdateData() {
    const std::shared_ptr<ISubscribeBoughtInfo> info = subscribePackageLogic ? subscribePackageLogic->BoughtInfo() : nullptr;
    // Without bought info, today is 0 and both the button and the mark below are hidden.
    const int32_t today = info ? NewSubscribeDayNumber(info->BoughtTime(), helpers::TimeUtils::CurrentTimeInSecond()) : 0;
    // Both conditions must hold. BoughtTime is 0 when there is no hero, which makes today a huge
    // number, so the calendar test alone would open the row; CanClaimRewardSubscriptionPackage
    // answers false in that case.
    parts::SetShown(btn_claim, info && info->CanClaimRewardSubscriptionPackage(index) && today >= index);
    parts::SetShown(wg_claimed, info && info->HasClaimRewardSubscriptionPackage(index));
}

// The row's look does not change here. It changes when the claimed signal reaches the mediator and
// UpdateData runs over the rows again.
void SubscribePackageRowView::Claim() {
    const std::shared_ptr<ISubscribeBoughtInfo> info = subscribePackageLogic ? subscribePackageLogic->BoughtInfo() : nullptr;
    if (!info || signals == nullptr) return;
    if (const auto claim = signals->TryGet<ClaimSubscriptionPackageRewardSignal>()) claim->Dispatch(index, info);
}

// ---- the popup ----

void SubscribePackagePopup::Link(SubscribePackagePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close}, {"lb_title", &popup.lb_title},
                      {"lb_dayRemaining", &popup.lb_dayRemaining}, {"table", &popup.table}});
}

void SubscribePackagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Hide(); });
}

// The logic must be stored before UpdateData, which reads it from the member. The close callback
// travels in the second argument and is kept until Hide.
void SubscribePackagePopup::Show(std::shared_ptr<ISubscribePackageLogic> logic, ShowSubscribePackageParameters shown) {
    Owner().SetActive(true);
    parameter = std::move(logic);
    showParamater = std::move(shown);
    const std::shared_ptr<ISubscribeBoughtInfo> info = parameter ? parameter->BoughtInfo() : nullptr;
    // The title is a text already; looked up once more, a text that is no key
    // comes back as it is.
    parts::SetText(lb_title, "[b]" + (info ? av::LocalizationText::GetString(info->Title(), true) : std::string{}));
    UpdateData();
    // The time of this showing is saved only when a preference store exists.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_SUBCRIBE_PACKAGE,
                                      helpers::TimeUtils::CurrentTimeInSecond());
}

std::string SubscribePackagePopup::DayRemainingText(const ISubscribeBoughtInfo& info, int64_t now) {
    const int32_t remaining = info.DayRemaining(now);
    // The cast gives null for a missing product and for one of another type, such as the old
    // generation's shop product; both fall through to the plain line at the end.
    const auto* product = dynamic_cast<const config::NewSubscribePackageProductInfo*>(info.ProductInfo());
    if (product != nullptr && product->HasDailyVideoTicket()) {
        // Seconds to the next UTC midnight, from 1 to 86400. At 23:00 UTC now % 86400 is 82800,
        // which leaves 3600; exactly at midnight a full day is left, never 0.
        const int64_t toMidnight = kSecondsPerDay - (now % kSecondsPerDay);
        return av::LocalizedFormat("SUBSCRIPTION_DAY_REMAINING_NEW",
                                   helpers::TimeUtils::TimeToStringHmFormat(toMidnight, true), remaining);
    }
    return fmt::format("{0}: {1}", av::LocalizationText::GetString("SUBSCRIPTION_DAY_REMAINING", true), remaining);
}

// Runs on opening and after each purchase or claim. Without bought info it returns early and
// leaves the texts and rows as they were.
void SubscribePackagePopup::UpdateData() {
    const std::shared_ptr<ISubscribeBoughtInfo> info = parameter ? parameter->BoughtInfo() : nullptr;
    if (!info) return;
    parts::SetText(lb_dayRemaining, DayRemainingText(*info, helpers::TimeUtils::CurrentTimeInSecond()));
    UpdateRows();
}

void SubscribePackagePopup::UpdateRows() {
    SceneObject* rows = table.Get();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const std::shared_ptr<ISubscribeBoughtInfo> info = parameter ? parameter->BoughtInfo() : nullptr;
    if (rows == nullptr || binder == nullptr || !info) return;
    // One more than the days, because row 0 is the instant reward: 30 days need 31 rows, with
    // indices 0 to 30.
    const int32_t shown = info->DayCount() + 1;
    std::vector<SubscribePackageRowView*> views;
    // Children that carry no row component are passed over, so a row's index is its place among
    // the rows and not among all children.
    for (int i = 0; i < rows->ChildCount(); ++i)
        if (auto* row = rows->GetChild(i)->GetComponent<SubscribePackageRowView>()) views.push_back(row);
    // Rows are made as the subscriptions need them and kept.
    while (static_cast<int32_t>(views.size()) < shown) {
        SceneObject& made = InstantiateUnder(*binder, SubscribePackageRowView::kTemplatePath, *rows);
        // The name is taken before the new row is added to the list, so it matches the index the
        // row will get: with 3 rows present the new one is Row3.
        made.SetName(fmt::format("Row{0}", views.size()));
        // Stops if the template yields no row component. The list would not grow, and the loop
        // would otherwise create objects without end.
        if (auto* row = made.GetComponent<SubscribePackageRowView>()) views.push_back(row);
        else break;
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Rows left over from a longer subscription are hidden, not destroyed, so a later longer
        // one can use them again.
        if (static_cast<int32_t>(i) >= shown) {
            views[i]->Hide();
            continue;
        }
        // A reused row may have been hidden by an earlier refresh, so it is switched on again.
        // Show then sets the index and logic before UpdateData uses them.
        views[i]->Owner().SetActive(true);
        views[i]->signals = binder;
        views[i]->Show(parameter, static_cast<int32_t>(i));
        views[i]->UpdateData();
    }
    // Laid out last, once it is settled which rows are visible.
    parts::Relayout(table);
}

// The opener's callback runs after the base class has hidden the popup. Before the first Show
// there are no parameters, and a callback may also be unset.
void SubscribePackagePopup::Hide() {
    BasePopup::Hide();
    if (showParamater && showParamater->onClosePopup) showParamater->onClosePopup();
}

// Either signal may be missing from the binder, so registering and removing check each one.
void SubscribePackagePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    bought = binder.TryGet<OnBuySubscriptionPackageSuccessSignal>();
    claimed = binder.TryGet<OnClaimSubscriptionPackageRewardSuccessSignal>();
}

// The listeners hold a plain pointer to the view, so they must be removed before the view goes
// away.
void SubscribePackagePopupMediator::OnRegister() {
    SubscribePackagePopup* view = &GetView();
    if (bought) boughtHeard = bought->AddListener([view] { view->UpdateData(); });
    if (claimed) claimedHeard = claimed->AddListener([view] { view->UpdateData(); });
}

void SubscribePackagePopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    if (claimed && claimedHeard) claimed->RemoveListener(claimedHeard);
    // The handles are cleared so that a repeated call does nothing; the destructor calls OnRemove
    // again after a normal removal.
    boughtHeard = {};
    claimedHeard = {};
}

void ShowSubscribePackagePopupCmd::Execute(std::shared_ptr<ISubscribePackageLogic> logic,
                                           ShowSubscribePackageParameters shown) {
    const std::shared_ptr<ISubscribeBoughtInfo> info = logic ? logic->BoughtInfo() : nullptr;
    GetInstance<SubscribePackagePopup>().Show(logic, std::move(shown));
    // Reporting comes after the popup is already shown, and a standard exception thrown by it is
    // logged, so failed analytics do not undo the opening.
    try {
        const auto metric = binder.TryGet<services::Metric>();
        userdata::MainCharacterData* hero = WorldMapScreenServices::Of(binder).Hero();
        const config::IProductInfo* product = info ? info->ProductInfo() : nullptr;
        if (metric && hero != nullptr && product != nullptr)
            metric->SendShopAndIapShowPackageBundle(services::DefaultShopAndIapData::OfRunningGame(*hero), kGoodName,
                                                    product->GetFinalSku());
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The subscription's show event stopped: {0}", error.what()));
    }
}

// Each entry adds the component to the object and links its fields at once. A new view type used
// in these templates needs its own entry here.
void RegisterSubscribePackageComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    registry.Register("SubscribePackageRowView", [](SceneObject& o, const ComponentFields& f) {
        SubscribePackageRowView::Link(o.AddComponent<SubscribePackageRowView>(), f);
    });
    registry.Register("SubscribePackagePopup", [](SceneObject& o, const ComponentFields& f) {
        SubscribePackagePopup::Link(o.AddComponent<SubscribePackagePopup>(), f);
    });
}

}  // namespace features
