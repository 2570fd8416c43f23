/*
 * Draws the request event's quests and packs from the event table and the player's record, and
 * carries a pack from tap to grant. The base panel calls Build once, then Refresh and OnShown at a
 * showing. A tap on a pack goes from its row to Confirm, from the accepted confirmation to
 * Purchase, and from the payment to the callback that records, grants, saves and redraws. The
 * record is looked up afresh at each step, not kept.
 */
#include "features/liveevents/hub/DoravRequestContainer.h"

#include <memory>
#include <string>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/dailyquest/DoravRequestLogic.h"
#include "features/liveevents/hub/HubRows.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace features {

using platform::ui::parts::SetText;

void EventPopupQuestView::Show(const std::string& desc, int32_t coin, bool isClaimed) {
    SetText(lb_desc, desc);
    SetText(lb_coin, std::to_string(coin));
    platform::ui::parts::SetShown(wg_tick, isClaimed);
}

void EventPopupPackView::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_buy, [this] { Tap(); });
}

// Keeps the container and a copy of the pack, since a tap comes later and needs both. Every
// Refresh calls this again, which also renews `full`.
void EventPopupPackView::Show(DoravRequestContainer& owner, const config::DoravRequestPackInfo& shown,
                              const userdata::DoravRequestEventData& record) {
    container = &owner;
    pack = shown;
    const int32_t bought = dailyquest::DoravRequestRecord::GetPurchasedCount(record, pack.productId);
    // With a buyCount of 3, a count of 2 leaves the pack on sale and a count of 3 makes it full.
    // The same test is repeated in Purchase.
    full = bought >= pack.buyCount;
    SetText(lb_title, av::LocalizationText::GetString(pack.name, true));
    SetText(lb_available, av::LocalizedFormat(full ? "PACKAGE_PURCHASE_FULL" : "PACKAGE_PURCHASE_COUNT", bought, pack.buyCount));
    // The price is cut to a whole number in the same way here, in Confirm and in Purchase, so the
    // label, the question and the charge agree.
    SetText(lb_price, std::to_string(static_cast<int32_t>(pack.price)));
    // The pack shows its item's picture.
    platform::ui::parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(pack.GetItemInfo()));
}

void EventPopupPackView::Tap() {
    // The container is null until the first Show, so a tap before then does nothing.
    if (container == nullptr) return;
    // A full pack still answers the tap, with the reason instead of the confirmation.
    if (full) {
        container->Tooltip(av::LocalizationText::GetString("PURCHASE_LIMITED", true));
        return;
    }
    container->Confirm(av::LocalizationText::GetString(pack.name, true), pack, sp_icon);
}

// Points into the hero's own data, so changes made through it need no copying back, only a save.
// Null without a binder, an inventory or a main character; callers test for that.
userdata::DoravRequestEventData* DoravRequestContainer::Record() const {
    const auto heroes = Binder() ? Binder()->TryGet<dungeon::HeroInventory>() : nullptr;
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    return hero ? &hero->GetDoravRequestEventData() : nullptr;
}

void DoravRequestContainer::Build() {
    // Setup stores the binder before it calls Build, so it is used here without a test.
    const auto table = EventTable(*Binder());
    if (!table) return;
    // One row is made for each entry of the table, in table order. Refresh relies on that order to
    // pair rows with entries.
    questViews = MakeRows<EventPopupQuestView>(*Binder(), EventPopupQuestView::kTemplatePath, questTable,
                                               table->GetDoravRequestQuestInfos().size());
    packViews = MakeRows<EventPopupPackView>(*Binder(), EventPopupPackView::kTemplatePath, packTable,
                                             table->GetDoravRequestPackInfos().size());
    LayOut(questTable);
    LayOut(packTable);
}

void DoravRequestContainer::Refresh() {
    userdata::DoravRequestEventData* record = Record();
    const auto table = Binder() ? EventTable(*Binder()) : nullptr;
    // Without a record or a table the panel keeps what it last showed.
    if (record == nullptr || !table) return;
    SetText(lb_coin, std::to_string(record->eventCoin));
    const auto& quests = table->GetDoravRequestQuestInfos();
    // Bounded by both sizes, because the table is fetched again here and may not have as many
    // entries as there were when the rows were made.
    for (size_t i = 0; i < questViews.size() && i < quests.size(); ++i)
        questViews[i]->Show(av::LocalizationText::GetString(quests[i].localizationDescription, true), quests[i].rewardValue,
                            dailyquest::DoravRequestRecord::IsClaimed(*record, quests[i].id));
    const auto& packs = table->GetDoravRequestPackInfos();
    for (size_t i = 0; i < packViews.size() && i < packs.size(); ++i) packViews[i]->Show(*this, packs[i], *record);
}

void DoravRequestContainer::OnShown() {
    userdata::DoravRequestEventData* record = Record();
    // A record implies a binder, which is why the metric lookup below does not test for one.
    if (record == nullptr) return;
    ++record->viewCount;
    record->lastTimeLoginInSeconds = helpers::TimeUtils::CurrentTimeInSecond();
    if (const auto metric = Binder()->TryGet<services::Metric>()) metric->SendDoravRequestAwareness();
    // Saved after both fields are written, so the view count and the login time are stored
    // together.
    RequestSave();
}

void DoravRequestContainer::Tooltip(const std::string& message) const {
    if (const auto tooltip = Binder() ? Binder()->TryGet<dungeon::ShowTooltipPopupSignal>() : nullptr)
        tooltip->Dispatch(dungeon::ShowTooltipParameter{message});
}

void DoravRequestContainer::Confirm(const std::string& title, const config::DoravRequestPackInfo& pack,
                                    platform::engine::ObjectHandle picture) {
    const auto confirm = Binder() ? Binder()->TryGet<ShowShopPurchaseConfirmPopupSignal>() : nullptr;
    if (!confirm) {
        core::DLog::LogError("The request pack cannot be confirmed: no purchase confirmation");
        return;
    }
    // The callback holds its own copy of the pack: the reference passed in is the row's member,
    // which a Refresh can overwrite while the question is open.
    confirm->Dispatch(ShowShopPurchaseConfirmPopupParameter(title, static_cast<int32_t>(pack.price), pack.Currency(), picture),
                      [this, pack] { Purchase(pack); });
}

// Checks that payment is possible and that the limit still allows the pack, then asks for the
// payment. Nothing is recorded or granted in this method itself; that is left to the callback
// handed to the payment.
void DoravRequestContainer::Purchase(const config::DoravRequestPackInfo& pack) {
    const auto pay = Binder() ? Binder()->TryGet<CheckAndConsumeResourcesToPurchaseSignal>() : nullptr;
    if (!pay) {
        core::DLog::LogError("The request pack cannot be paid: nothing takes its currency");
        return;
    }
    // The limit again: a confirmation may have waited while another bought.
    if (const userdata::DoravRequestEventData* record = Record();
        record != nullptr && dailyquest::DoravRequestRecord::GetPurchasedCount(*record, pack.productId) >= pack.buyCount) {
        Tooltip(av::LocalizationText::GetString("PURCHASE_LIMITED", true));
        return;
    }
    // Taken once and captured, so the metric reports the same amount that was charged.
    const int32_t price = static_cast<int32_t>(pack.price);
    pay->Dispatch(pack.Currency(), price, [this, pack, price] {
        // Looked up again instead of captured from the check above, so the callback does not
        // depend on an earlier pointer.
        userdata::DoravRequestEventData* record = Record();
        if (record == nullptr) return;
        // The purchase is recorded before the reward is sent, and the save follows both. Refresh
        // comes after the record has changed, so the balance and the pack's count and limit are
        // redrawn from the new values.
        dailyquest::DoravRequestRecord::PurchasePack(*record, pack.productId);
        if (const auto addReward = Binder()->TryGet<app::AddRewardFromItemInfoSignal>())
            addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
                std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<userdata::ItemInfo>(pack.GetItemInfo())},
                [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::Event),
                userdata::RewardReason::Event));
        RequestSave();
        Refresh();
        if (const auto metric = Binder()->TryGet<services::Metric>()) metric->SendDoravRequestExchange(pack.productId, price);
    }, helpers::Reason::Event);
}

}  // namespace features
