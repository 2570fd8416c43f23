/*
 * Runs the day's online gifts from countdown to claim to display. The hero's XmasOnlineData is the
 * state they share: today's claimed count picks the next gift, activatedLv its reward bracket, and
 * the countdown tells when it is ready. A tap on a card only dispatches a signal; the claim
 * command then checks the record, stores the claim, grants the gift, arms the next wait and
 * announces success. The cards, the popup and the main scene button read the record again whenever
 * they refresh, so a claim must have finished changing it before success is dispatched.
 */
#include "features/liveevents/xmas/XmasOnline.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/XmasEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

constexpr int kOnlineFxDepthOffset = -3;
constexpr int kShortLabelSize = 18;
constexpr int kTimeLabelSize = 26;

// Points into the hero's own data, so a change made through it is a change to the hero; null
// without a hero.
userdata::XmasOnlineData* OnlineRecordOf(const platform::inject::InjectionBinder* binder) {
    userdata::MainCharacterData* hero = XmasEventUtilities::Hero(binder);
    return hero ? &hero->GetXmasOnlineData() : nullptr;
}

// Without a bound switchboard no gift can be claimed.
bool OnlineClaimable(const platform::inject::InjectionBinder& binder) {
    const auto switchboard = binder.TryGet<XmasEventUtilities>();
    return switchboard && switchboard->IsOnlineClaimable();
}

// The gift of today's next order in the record's bracket, or null.
const config::OnlineRewardInfo* NextGift(const EventSources& sources, const userdata::XmasOnlineData& record) {
    const auto table = XmasEventUtilities::Config(sources);
    // Gifts are numbered from 1, so with 2 claimed today the next order is 3; if the table's
    // highest count is 2, the answer is null before any lookup.
    const int32_t claimed = XmasEventUtilities::GetTodayClaimedCount(record);
    if (!table || table->GetMaxOnlineRewardCount() < claimed + 1) return nullptr;
    return table->GetOnlineReward(claimed + 1, record.activatedLv);
}

// Arms the countdown with the next gift's wait; false when there is none.
bool ArmNextGift(const EventSources& sources, userdata::XmasOnlineData& record) {
    const config::OnlineRewardInfo* next = NextGift(sources, record);
    if (next == nullptr) return false;
    // A wait of 5 minutes arms 300 seconds. When there is no next gift the record is not touched,
    // and the caller decides what the countdown becomes: the validate command leaves it, the claim
    // command sets the largest float.
    record.SetTimeToClaim(static_cast<float>(next->timeInMinutes * 60));
    return true;
}

}  // namespace

// Fractions are cut off, so 59.9 reads as 59 and 0.9 as 0, which makes a gift ready during its
// last second.
int32_t XmasOnlineSecondsLeft(const userdata::XmasOnlineData& record) {
    // A record with no gift to wait for keeps the largest wait a float holds.
    const float seconds = std::trunc(record.GetTimeToClaim());
    // The int32 maximum becomes 2147483648 as a float, so each value that passes the comparison is
    // small enough for the cast below. The negated form also sends NaN, which fails every
    // comparison, to the maximum.
    if (!(seconds < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(seconds);
}

std::string XmasOnlineTimeText(int32_t seconds) {
    // Whole hours are not part of the text: 754 seconds gives 12 and 34, and 3725 seconds gives 2
    // and 5.
    return av::LocalizedFormat("XMAS_ONLINE_TIME", seconds / 60 % 60, seconds % 60);
}

void ValidateXmasOnlineTimeCmd::Execute(userdata::MainCharacterData* hero) {
    if (hero == nullptr) return;
    // Sets the full wait again each time it runs with a gift left, so time already waited for that
    // gift is not carried over.
    ArmNextGift(sources, hero->GetXmasOnlineData());
}

void CheckClaimXmasOnlineCmd::Execute() {
    userdata::MainCharacterData* hero = XmasEventUtilities::Hero(&binder);
    if (hero == nullptr) return;
    userdata::XmasOnlineData& record = hero->GetXmasOnlineData();
    const EventSources sources = EventSources::Of(binder);
    // Has to come before the readiness test: after the last gift the countdown holds the largest
    // float, so a finished day would otherwise get the "not ready" tooltip.
    if (XmasEventUtilities::IsClaimedAllRewardsToday(sources, record)) {
        Tooltip("XMAS_ONLINE_ALL_CLAIMED_LONG");
        return;
    }
    if (!OnlineClaimable(binder) || XmasOnlineSecondsLeft(record) >= 1) {
        Tooltip("XMAS_ONLINE_NOT_READY_TO_CLAIM");
        return;
    }
    // Taken before the claim is recorded, so that the grant and the metric both name the gift
    // being claimed and not the one after it.
    const int32_t order = XmasEventUtilities::GetTodayClaimedCount(record) + 1;
    // Tested before anything is written: a missing row is logged and leaves the record and the
    // countdown as they were.
    if (NextGift(sources, record) == nullptr) {
        core::DLog::LogError(fmt::format("The Christmas online gifts have no gift {0} for the hero's bracket", order));
        return;
    }
    // Recording must come before ArmNextGift, which works from the claimed count; the other way
    // round it would arm the wait of the gift just claimed.
    record.ClaimReward(helpers::TimeUtils::CurrentTimeInSecond());
    AddReward(record, order);
    // The next gift's wait starts now; after the last one of the day nothing
    // is armed until a login or the next day arms it.
    if (!ArmNextGift(sources, record)) record.SetTimeToClaim(std::numeric_limits<float>::max());
    // Dispatched once the count and the new wait are in place, because listeners that refresh the
    // cards read both from the record.
    if (const auto success = binder.TryGet<OnClaimXmasOnlineRewardSuccessSignal>()) success->Dispatch();
    SendMetric(*hero, order);
}

// Looks the row up by order, not through NextGift, because by now the record already counts this
// gift as claimed.
bool CheckClaimXmasOnlineCmd::AddReward(const userdata::XmasOnlineData& record, int32_t order) const {
    const auto table = XmasEventUtilities::Config(EventSources::Of(binder));
    const config::OnlineRewardInfo* row = table ? table->GetOnlineReward(order, record.activatedLv) : nullptr;
    if (row == nullptr) return false;
    const auto grant = binder.TryGet<app::AddRewardFromItemInfoSignal>();
    if (!grant) {
        core::DLog::LogError("The Christmas online gift cannot be granted: nothing grants rewards");
        return false;
    }
    // The row is turned into a list of one item, and both the soul source and the reward reason
    // mark it as an online gift.
    grant->Dispatch(std::make_shared<app::AddRewardParameter>(
        std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<userdata::ItemInfo>(row->ParseToItemInfo())},
        [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::XmasOnline),
        userdata::RewardReason::XmasOnline));
    return true;
}

void CheckClaimXmasOnlineCmd::SendMetric(const userdata::MainCharacterData& hero, int32_t mile) const {
    core::DLog::Log(fmt::format("ClaimXmasOnlineReward Mile:{0}", mile));
    // Reporting comes after the gift is granted, so a standard exception here is logged and does
    // not escape into the finished claim.
    try {
        const auto configs = EventSources::Of(binder).configs;
        const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
        // The level is reported as 0 when the hero config is not available.
        const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(hero, *heroes) : 0;
        if (const auto metric = binder.TryGet<services::Metric>())
            metric->SendFeatureXmas(services::MetricName::FeatureXmasOnline, level, mile);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The Christmas online gift was not reported: {0}", failure.what()));
    }
}

void CheckClaimXmasOnlineCmd::Tooltip(const char* key) const {
    if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
        tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

void XmasOnlineGiftView::OnViewAwake() {
    // Resolved first, since the collider and the container used below are among these links.
    links.Resolve(Owner());
    platform::ui::parts::OnClick(collider, [this] { Claim(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // Without a binder or container the card is never made, and its later Show and SetGlow calls
    // then do nothing.
    if (binder != nullptr && container.Get() != nullptr) card.Make(*binder, *container.Get());
}

const userdata::XmasOnlineData* XmasOnlineGiftView::Record() const { return OnlineRecordOf(ViewBinder(*this)); }

void XmasOnlineGiftView::Show(const config::OnlineRewardInfo& row) {
    // Keeps its own copy of the row, so the order used by the checks below stays valid after the
    // popup's list of rows is gone.
    rewardInfo = row;
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? EventSources::Of(*binder).configs : nullptr;
    // An item that cannot be shown is logged, and the card still goes on to show its mask, tick
    // and tap state.
    try {
        card.Show(configs.get(), row.ParseToItemInfo());
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Christmas online gift {0}: {1}", row.order, failure.what()));
    }
    // Lets Update refresh the card once more when the countdown of the newly shown gift runs out.
    isRefreshed = false;
    Refresh();
}

bool XmasOnlineGiftView::IsClaimed() const {
    const userdata::XmasOnlineData* record = Record();
    // Gifts are claimed in order, so the count alone is enough: with 2 claimed, orders 1 and 2 are
    // claimed and order 3 is the current gift.
    return record != nullptr && XmasEventUtilities::GetTodayClaimedCount(*record) >= rewardInfo.order;
}

bool XmasOnlineGiftView::IsCurrentGift() const {
    const userdata::XmasOnlineData* record = Record();
    return record != nullptr && rewardInfo.order == XmasEventUtilities::GetTodayClaimedCount(*record) + 1;
}

bool XmasOnlineGiftView::IsClaimable() const {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const userdata::XmasOnlineData* record = Record();
    return binder != nullptr && record != nullptr && OnlineClaimable(*binder) && IsCurrentGift() &&
           XmasOnlineSecondsLeft(*record) < 1;
}

bool XmasOnlineGiftView::IsTappable() const {
    const auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(collider);
    return touch != nullptr && touch->Enabled();
}

// The tap area ignores the countdown on purpose of the claim flow: an early tap on the current
// gift still reaches the command, which answers with the "not ready" tooltip. The glow does wait
// for the countdown. A claimed gift shows both the mask and the tick, a later one the mask alone.
void XmasOnlineGiftView::Refresh() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const bool current = IsCurrentGift();
    // Only the current gift takes taps, and only while gifts can be claimed.
    if (auto* touch = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(collider))
        touch->SetEnabled(binder != nullptr && OnlineClaimable(*binder) && current);
    card.SetGlow(IsClaimable());
    SetShown(mask, !current);
    SetShown(tick, IsClaimed());
    SetShown(pointContainer, current);
}

void XmasOnlineGiftView::Update(float) {
    platform::engine::SceneObject* label = lbTime.Get();
    const userdata::XmasOnlineData* record = Record();
    // A hidden label skips the whole update, including the refresh at zero.
    if (label == nullptr || !label->ActiveInHierarchy() || record == nullptr) return;
    const int32_t seconds = XmasOnlineSecondsLeft(*record);
    if (seconds < 1) {
        SetText(lbTime, av::LocalizationText::GetString("XMAS_ONLINE_CLAIMABLE", true));
        // Turns the glow on at the moment the gift becomes ready. The flag limits this to one
        // refresh instead of one per update, and stays set until the next Show.
        if (!isRefreshed) {
            isRefreshed = true;
            Refresh();
        }
        return;
    }
    SetText(lbTime, XmasOnlineTimeText(seconds));
}

// Sends no order along: the command works out the gift from the record, so a card cannot ask for a
// gift out of turn.
void XmasOnlineGiftView::Claim() {
    if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
        if (const auto signal = binder->TryGet<CheckClaimXmasOnlineSignal>()) signal->Dispatch();
}

void XmasOnlineGiftView::Hide() { Owner().SetActive(false); }

void XmasOnlinePopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btnClose, [this] { Hide(); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::XmasOnlineFx), Owner(), kOnlineFxDepthOffset, false);
    platform::engine::SceneObject* grid = giftContainer.Get();
    const auto table = XmasEventUtilities::Config(EventSources::Of(*binder));
    if (grid == nullptr || !table) return;
    // Makes the cards once, as many as the table's highest gift count, and Show later fills or
    // hides them for the hero's bracket.
    for (int32_t i = 0; i < table->GetMaxOnlineRewardCount(); ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, XmasOnlineGiftView::kTemplatePath, *grid);
        auto* view = made ? made->GetComponent<XmasOnlineGiftView>() : nullptr;
        // Objects without the view are skipped, so giftViews holds no null and can be used
        // unchecked, though it may be shorter than the count.
        if (view == nullptr) continue;
        made->SetName("Gift" + std::to_string(i + 1));
        giftViews.push_back(view);
    }
}

void XmasOnlinePopup::Show() {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const userdata::XmasOnlineData* record = OnlineRecordOf(binder);
    const auto table = binder ? XmasEventUtilities::Config(EventSources::Of(*binder)) : nullptr;
    // GetOnlineRewards is given this to fill in for the title; it stays 0 when there is no table
    // or record.
    int32_t bracket = 0;
    const std::vector<config::OnlineRewardInfo> rows =
        table && record ? table->GetOnlineRewards(record->activatedLv, bracket) : std::vector<config::OnlineRewardInfo>{};
    SetText(lb_title, av::LocalizedFormat("XMAS_ONLINE", bracket));
    // With 5 cards and 3 rows, the first three are filled and the last two hidden, so nothing from
    // an earlier Show remains visible.
    for (std::size_t i = 0; i < giftViews.size(); ++i) {
        if (i < rows.size())
            giftViews[i]->Show(rows[i]);
        else
            giftViews[i]->Hide();
    }
    // Done after the loop, once it is settled which cards are active.
    platform::ui::parts::Relayout(giftContainer);
}

void XmasOnlinePopup::Refresh() {
    // Hidden cards are left out, as they have no row in the bracket being shown.
    for (XmasOnlineGiftView* view : giftViews)
        if (view->Owner().ActiveSelf()) view->Refresh();
}

void MainSceneXmasOnlineNotify::OnViewAwake() {
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = Binder(); binder && fxContainer.Get())
        ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::ButtonHotDeal), *fxContainer.Get(),
                            kOnlineFxDepthOffset, false);
    AbsButtonNofity::OnViewAwake();
}

bool MainSceneXmasOnlineNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    const userdata::XmasOnlineData* record = OnlineRecordOf(binder);
    // The binder is dereferenced on the strength of the record check alone, so OnlineRecordOf must
    // keep giving null for a null binder. UpdateLabel relies on the same rule.
    return record != nullptr && OnlineClaimable(*binder) &&
           !XmasEventUtilities::IsClaimedAllRewardsToday(EventSources::Of(*binder), *record) && XmasOnlineSecondsLeft(*record) < 1;
}

void MainSceneXmasOnlineNotify::CheckIconNotify() {
    AbsButtonNofity::CheckIconNotify();
    // The effect follows the same condition as the mark, so the two appear and vanish together.
    if (fxContainer.Get() != nullptr) SetShown(fxContainer, IsNotify());
    UpdateLabel();
}

void MainSceneXmasOnlineNotify::UpdateLabel() {
    const platform::inject::InjectionBinder* binder = Binder();
    const userdata::XmasOnlineData* record = OnlineRecordOf(binder);
    auto* label = platform::ui::parts::ComponentOf<platform::ui::Label>(content);
    if (record == nullptr || label == nullptr) return;
    const int32_t seconds = XmasOnlineSecondsLeft(*record);
    // Comes first because the countdown is at its largest value once the last gift is claimed;
    // read as a wait, it would show a meaningless 14 minutes and 7 seconds.
    if (XmasEventUtilities::IsClaimedAllRewardsToday(EventSources::Of(*binder), *record)) {
        SetText(content, av::LocalizedFormat("XMAS_ONLINE_ALL_CLAIMED",
                                             helpers::TimeUtils::TimeToStringHmFormat(helpers::TimeUtils::TimeToNextDayInSecond(), true)));
        label->fontSize = kShortLabelSize;
    } else if (seconds < 1) {
        SetText(content, av::LocalizationText::GetString("XMAS_ONLINE_CLAIMABLE", true));
        label->fontSize = kShortLabelSize;
    } else {
        SetText(content, XmasOnlineTimeText(seconds));
        // The bare time gets the larger size and the two worded texts the smaller one. The size is
        // set in each branch because the same label switches between them.
        label->fontSize = kTimeLabelSize;
    }
}

// Ties component names to the classes above. The quoted field names are the keys looked up in the
// component's fields, so a renamed member must keep its string.
void RegisterXmasOnlineComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("XmasOnlineGiftView", [](SceneObject& object, const ComponentFields& fields) {
        auto& view = object.AddComponent<XmasOnlineGiftView>();
        dungeon::LinkAll(view.links, fields,
                         {{"container", &view.container}, {"lbTime", &view.lbTime}, {"mask", &view.mask}, {"mask2", &view.mask2},
                          {"tick", &view.tick}, {"pointContainer", &view.pointContainer}, {"collider", &view.collider}});
    });
    registry.Register("XmasOnlinePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& popup = object.AddComponent<XmasOnlinePopup>();
        dungeon::LinkAll(popup.links, fields,
                         {{"lb_title", &popup.lb_title}, {"giftContainer", &popup.giftContainer}, {"btnClose", &popup.btnClose}});
        // Stays false when the field is absent.
        popup.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("MainSceneXmasOnlineNotify", [](SceneObject& object, const ComponentFields& fields) {
        auto& badge = object.AddComponent<MainSceneXmasOnlineNotify>();
        ui::LinkBadgeMarks(badge, fields);
        dungeon::LinkAll(badge.links, fields, {{"fxContainer", &badge.fxContainer}, {"content", &badge.content}});
    });
}

}  // namespace features
