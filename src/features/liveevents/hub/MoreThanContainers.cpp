/*
 * Draws the spend-more panels and pays out their thresholds. Build makes the rows; Refresh fetches
 * the hero's record and hands each row its threshold, the rewards and that record. A click goes
 * from the row's Claim to the container's, which checks again, marks the threshold, dispatches the
 * rewards, asks for a save and redraws. OnShown counts a visit only on a record that Refresh has
 * found.
 */
#include "features/liveevents/hub/MoreThanContainers.h"

#include <algorithm>
#include <string>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/dailylogin/DailyGiftView.h"
#include "features/liveevents/hub/HubRows.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"

namespace features {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

namespace {

constexpr platform::engine::Color kClaimableColour{241.0f / 255.0f, 173.0f / 255.0f, 77.0f / 255.0f, 1.0f};
constexpr platform::engine::Color kWaitingColour{154.0f / 255.0f, 154.0f / 255.0f, 154.0f / 255.0f, 127.0f / 255.0f};

userdata::MainCharacterData* HubHero(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

std::shared_ptr<services::Metric> HubMetric(const platform::inject::InjectionBinder* binder) {
    return binder ? binder->TryGet<services::Metric>() : nullptr;
}

}  // namespace

void EventItemView::Show(const config::MoreThanCrystalReward& reward) {
    // Cells are reused between redraws, so this undoes an earlier Hide.
    Owner().SetActive(true);
    // The amount the claim grants, as the calendars show their gifts.
    dailylogin::ShowGift(sp_icon, lb_value, reward.GetItemInfo(), 56.0f, 4.0f);
}

void EventItemView::SetClaim(bool claimed) { SetShown(wg_claimed, claimed); }

void EventItemView::Hide() { Owner().SetActive(false); }

void EventPopupMoreThanRowView::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_claim, [this] { Claim(); });
}

void EventPopupMoreThanRowView::Show(MoreThanContainer& owner, const config::MoreThanCrystalInfo& threshold,
                                     const std::vector<config::MoreThanCrystalReward>& rewards, IEventData& shownRecord,
                                     ResourceType) {
    container = &owner;
    record = &shownRecord;
    thresholdId = threshold.productId;
    amount = threshold.price;
    rowRewards.clear();
    // The filter reads the member thresholdId, so that has to be assigned first; the list passed
    // in is not limited to this row's threshold.
    std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(rowRewards),
                 [this](const config::MoreThanCrystalReward& reward) { return reward.productId == thresholdId; });
    std::stable_sort(rowRewards.begin(), rowRewards.end(),
                     [](const config::MoreThanCrystalReward& a, const config::MoreThanCrystalReward& b) {
                         return a.orderBy < b.orderBy;
                     });
    const bool claimed = record->IsRewardClaimed(thresholdId);
    // Reached and unclaimed. With a price of 500 and a total of 620 the text is 620/500 and the
    // label takes the claimable colour; after the claim it turns to the waiting colour and the
    // tick shows.
    claimable = record->CanClaimReward(thresholdId, amount);
    SetText(lb_desc, av::LocalizedFormat(threshold.name, amount));
    SetText(lb_progress, std::to_string(record->TotalSpent()) + "/" + std::to_string(amount));
    SetText(lb_claim, av::LocalizationText::GetString(claimed ? "CLAIMED" : "CLAIM", true));
    SetShown(wg_tick, claimed);
    platform::ui::parts::SetTextColor(lb_claim, claimable ? kClaimableColour : kWaitingColour);
    // Fills the cells in order: with four cells and two rewards, the first two are drawn and the
    // last two hidden.
    for (size_t i = 0; i < items.size(); ++i) {
        platform::engine::SceneObject* cell = items[i].Get();
        auto* view = cell ? cell->GetComponent<EventItemView>() : nullptr;
        if (view == nullptr) continue;
        if (i < rowRewards.size()) {
            view->Show(rowRewards[i]);
            view->SetClaim(claimed);
        } else {
            view->Hide();
        }
    }
}

void EventPopupMoreThanRowView::Claim() {
    // The flag dates from the last Show; the container asks the record again.
    if (!claimable || container == nullptr) return;
    container->Claim(thresholdId, amount, rowRewards);
}

void MoreThanContainer::Build() {
    const auto table = EventTable(*Binder());
    if (!table) return;
    // The row count is settled here; Refresh pairs rows and thresholds by index and stops at the
    // shorter list.
    rows = MakeRows<EventPopupMoreThanRowView>(*Binder(), EventPopupMoreThanRowView::kTemplatePath, rowTable,
                                               Thresholds(*table).size());
    LayOut(rowTable);
}

void MoreThanContainer::Refresh() {
    const auto table = Binder() ? EventTable(*Binder()) : nullptr;
    // Set before the table check, so OnShown can count a visit even without a table. The previous
    // object is freed, and Show gives the rows the new one.
    shown = Record();
    if (!table || !shown) return;
    const auto& thresholds = Thresholds(*table);
    for (size_t i = 0; i < rows.size() && i < thresholds.size(); ++i)
        rows[i]->Show(*this, thresholds[i], Rewards(*table), *shown, Resource());
}

void MoreThanContainer::OnShown() {
    if (!shown) return;
    shown->CountVisit(helpers::TimeUtils::CurrentTimeInSecond());
    SendAwareness();
    RequestSave();
}

void MoreThanContainer::Claim(int32_t thresholdId, int32_t amount, const std::vector<config::MoreThanCrystalReward>& rewards) {
    // Stops a second press: once the id is stored, CanClaimReward is false.
    if (!shown || !shown->CanClaimReward(thresholdId, amount)) return;
    // Marked before the dispatch, so code that the signal runs already sees the claim.
    shown->ClaimReward(thresholdId, amount);
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    // Copied out because the list belongs to the calling row, which clears and refills it during
    // Refresh.
    for (const config::MoreThanCrystalReward& reward : rewards) items.push_back(std::make_shared<userdata::ItemInfo>(reward.GetItemInfo()));
    // A threshold without rewards is still recorded as claimed, but dispatches nothing.
    if (const auto addReward = Binder()->TryGet<app::AddRewardFromItemInfoSignal>(); addReward && !items.empty())
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            items, [] {}, false, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::Event),
            userdata::RewardReason::Event));
    RequestSave();
    Refresh();
    SendExchange(amount);
}

std::unique_ptr<IEventData> MoreThanCrystalContainer::Record() const {
    userdata::MainCharacterData* hero = HubHero(Binder());
    if (hero == nullptr) return nullptr;
    userdata::MoreThanCrystalEventData& record = hero->GetMoreThanCrystalEventData();
    // Must come before the rows read the record, so that claims of an earlier window do not count
    // in this one. It changes nothing while the window is closed. A hero implies a binder, so the
    // dereference needs no check of its own.
    AdoptEventWindow(EventSources::Of(*Binder()), kMoreThanCrystalWindowKey, record);
    return std::make_unique<MoreThanCrystalEventData>(record);
}

void MoreThanCrystalContainer::SendAwareness() const {
    if (const auto metric = HubMetric(Binder())) metric->SendMoreThanCrystalsAwareness();
}

void MoreThanCrystalContainer::SendExchange(int32_t amount) const {
    if (const auto metric = HubMetric(Binder())) metric->SendMoreThanCrystalsExchange(amount);
}

std::unique_ptr<IEventData> MoreThanSoulContainer::Record() const {
    userdata::MainCharacterData* hero = HubHero(Binder());
    if (hero == nullptr) return nullptr;
    userdata::MoreThanSoulEventData& record = hero->GetMoreThanSoulEventData();
    AdoptEventWindow(EventSources::Of(*Binder()), kMoreThanSoulWindowKey, record);
    // The wrapper refers to the hero's record without owning it, so it must not outlive the hero.
    return std::make_unique<MoreThanSoulEventData>(record);
}

void MoreThanSoulContainer::SendAwareness() const {
    if (const auto metric = HubMetric(Binder())) metric->SendMoreThanSoulsAwareness();
}

void MoreThanSoulContainer::SendExchange(int32_t amount) const {
    if (const auto metric = HubMetric(Binder())) metric->SendMoreThanSoulsExchange(amount);
}

}  // namespace features
