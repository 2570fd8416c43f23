/*
 * Drives the arena's season timer, daily participation and season-end views. Views resolve their
 * linked parts on waking and read hero data, config and the season manager afresh at each refresh,
 * keeping little state of their own. Clicks go out as signals, and the mediators listen for the
 * success signals that come back and make the views refresh, so a claim changes the display only
 * after its answer. The two reward lists build their child views once on waking, then show or hide
 * them to fit the data. Registration at the end must tie field names to handles before a view
 * wakes.
 */
#include "features/arena/ui/ArenaSeasonViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ListenerHandle.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaTexts.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// Writes only on a difference, because the waiting text is set on each frame but changes only
// every 0.4 seconds.
void SetTextIfChanged(const platform::engine::ObjectHandle& part, const std::string& text) {
    if (parts::TextOf(part) != text) parts::SetText(part, text);
}

// Callers may pass a ratio outside the bar's range: 5 duels against 4 due gives 1.25, which is
// shown as 1. A part without a progress bar is ignored.
void SetBar(const platform::engine::ObjectHandle& part, float value) {
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(part)) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

// Prefers unscaled time, so that the countdown keeps its pace when game time is slowed or paused;
// the scaled delta is the fallback when no clock is bound.
float FrameSeconds(const WorldMapScreenServices& services, float deltaTime) {
    const auto clock = services.binder ? services.binder->TryGet<platform::engine::TimeSource>() : nullptr;
    return clock ? clock->UnscaledDeltaTime() : deltaTime;
}

// Listens while the mediator is registered; the removal is kept.
template <class S, class F>
void Listen(const std::shared_ptr<S>& signal, F listener, std::vector<std::function<void()>>& removals) {
    // A signal that was not bound is skipped and leaves no removal behind.
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::move(listener));
    // The closure owns a share of the signal, which keeps it alive until the listener has been
    // taken off.
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

// The signal is taken by value so that the coroutine's own frame holds it across the wait; a
// reference could dangle by the time it resumes.
core::Routine AskEndTimeAtEndOfFrame(std::shared_ptr<UpdateSeasonEndTimeSignal> askEndTime) {
    co_await core::WaitEndOfFrame{};
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    // Tested after the wait, not before it, so a server time that arrives during the frame makes
    // the request unnecessary.
    if (askEndTime && (!season || !season->HasLoadServerTime())) askEndTime->Dispatch();
}

}  // namespace

void ArenaSeasonTimeLeftView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_reward, [this] { ClickBtnReward(); });
    parts::OnClick(btn_previousReward, [this] { ClickBtnPreviousReward(); });
    // The spark is made once here and only switched on and off afterwards. It stays null without a
    // button or binder, which is why its users test it.
    if (platform::engine::SceneObject* button = btn_reward.Get(); button != nullptr && services.binder != nullptr)
        if ((spark = ui::InstantiateUIFx(*services.binder, kSparkFxIndex, *button, 8, true))) {
            ui::KeepWithHolder(*spark);
            spark->GetTransform().SetLocalPosition({0.0f, 40.0f, -10.0f});
        }
    // No device is a tester's yet.
    parts::SetShown(btn_previousReward, false);
}

void ArenaSeasonTimeLeftView::OnEnable() {
    UpdateData();
    UpdateSeasonTimeProgress();
    // The hook is set by the mediator, and is empty before registration and after removal.
    if (onEnabled) onEnabled();
}

bool ArenaSeasonTimeLeftView::CanClaim() const {
    const userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return false;
    const userdata::DuelArenaData& arena = const_cast<userdata::MainCharacterData*>(hero)->GetDuelArenaData();
    // Either kind of reward is enough: an unclaimed one for the previous season's rank, or a
    // promotion reward.
    return (arena.PreviousRanKdata() != nullptr && !arena.HasClaimEndSeasonReward()) || arena.GetCanClaimPromotionReward();
}

void ArenaSeasonTimeLeftView::UpdateData() {
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(btn_reward)) sprite->grey = false;
    const bool claim = CanClaim();
    // The button's animation is only started here, never stopped, whereas the spark follows the
    // state both ways.
    if (claim) parts::PlayForward(btn_reward);
    if (spark != nullptr) spark->SetActive(claim);
}

bool ArenaSeasonTimeLeftView::IsSparkShown() const { return spark != nullptr && spark->ActiveSelf(); }

void ArenaSeasonTimeLeftView::SetLabel(const std::string& text) { SetTextIfChanged(lb_progress, text); }

void ArenaSeasonTimeLeftView::UpdateSeasonTimeProgress() {
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    if (!season || !season->HasLoadServerTime()) {
        // Only the flag and the bar are set; the moving text is written by Update while the flag
        // stays on.
        wait = true;
        SetBar(ProgressBar, 1.0f);
        return;
    }
    const int64_t start = season->GetServerStartTime();
    const int64_t end = season->GetSeasonEndTime();
    const int64_t now = season->GetCurrentTime();
    // With start 1,000,000, end 5,000,000 and now 2,000,000 the bar stands at 0.25, and the label
    // gets 3,000,000 / 1000 = 3000. An end not after the start would divide by zero or turn
    // negative, so it shows a full bar instead. After the end the bar is clamped to 1 and the
    // remaining time to 0.
    SetBar(ProgressBar, end > start ? static_cast<float>(now - start) / static_cast<float>(end - start) : 1.0f);
    wait = false;
    SetLabel(helpers::TimeUtils::TimeToDayFromat2(std::max<int64_t>(end - now, 0) / 1000));
    // A refresh caused by a signal also restarts the one-second countdown.
    time = kDelay;
}

void ArenaSeasonTimeLeftView::ClickBtnReward() {
    // Claims nothing itself; the claim follows from the choice made in the popup this opens.
    services.Dispatch<ShowArenaRankRewardConfirmPopupSignal>(
        ShowConfirmWithArenaRankRewardsParameter{ArenaText("REWARD_LIST"), ArenaText("REWARD_PROMOTION"), ArenaText("REWARD_SEASONAL")});
}

void ArenaSeasonTimeLeftView::ClickBtnPreviousReward() {
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    // The previous season is the current code minus one, for example 11 when the code is 12.
    // Without a season manager there is no code to count from, so nothing is sent.
    if (season) services.Dispatch<ShowArenaRewardListPopupSignal>(season->GetSeasonalCode() - 1);
}

void ArenaSeasonTimeLeftView::Update(float deltaTime) {
    const float frame = FrameSeconds(services, deltaTime);
    if (wait) {
        waitingTime += frame;
        // After 1.0 second, 1.0 / 0.4 = 2.5 is cut to 2 and gives "Waiting.."; after 1.7 seconds
        // the quotient is cut to 4, and 4 % 4 starts again with no dots.
        const int dots = static_cast<int>(waitingTime / kWaitingDotSeconds) % 4;
        SetLabel(std::string(kWaitingText) + std::string(static_cast<std::size_t>(dots), '.'));
    }
    if (time < 0.0f) return;
    time -= frame;
    // The countdown starts at 0, so the first Update refreshes at once. It also runs while
    // waiting, so a server time that has been loaded is noticed within about a second even without
    // a signal. It restarts from the full delay, so a very long frame causes one refresh rather
    // than several.
    if (time <= 0.0f) {
        UpdateSeasonTimeProgress();
        time = kDelay;
    }
}

void ArenaSeasonTimeLeftViewMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // Signals that are not bound stay null, which both Listen and the end-of-frame request
    // tolerate.
    onChecked = binder.TryGet<OnCheckEndSeasonRewardSuccessSignal>();
    onClaimed = binder.TryGet<OnClaimEndSeasonRewardSuccessSignal>();
    onPromotion = binder.TryGet<OnClaimPromotionArenaRankRewardSuccessSignal>();
    onUpdate = binder.TryGet<UpdateArenaTimeLeftViewSignal>();
    onEndTime = binder.TryGet<OnUpdateSeasonEndTimeSuccessSignal>();
    askEndTime = binder.TryGet<UpdateSeasonEndTimeSignal>();
}

void ArenaSeasonTimeLeftViewMediator::OnRegister() {
    // The listeners hold the view by reference, so they must be removed before the view goes;
    // OnRemove does that.
    ArenaSeasonTimeLeftView& view = GetView();
    Listen(onChecked, [&view] { view.UpdateData(); }, removals);
    Listen(onClaimed, [&view] { view.UpdateData(); }, removals);
    Listen(onPromotion, [&view] { view.UpdateData(); }, removals);
    Listen(onUpdate, [&view] { view.UpdateData(); }, removals);
    Listen(onEndTime, [&view] { view.UpdateSeasonTimeProgress(); }, removals);
    // Captures the signal itself rather than the mediator, so the hook does not depend on the
    // mediator's lifetime. Each time the view is enabled, a new request routine is started.
    view.onEnabled = [askEndTime = askEndTime] {
        core::KRELCoroutiner::StartCoroutine(AskEndTimeAtEndOfFrame(askEndTime), true);
    };
}

void ArenaSeasonTimeLeftViewMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Cleared so that a second removal, or a later registration, does not run the old removals
    // again.
    removals.clear();
    GetView().onEnabled = nullptr;
}

void ArenaTodayParticipationView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_claim, [this] { Claim(); });
}

// Points into the hero's own data instead of a copy, and is null without a hero; callers test for
// that.
userdata::DuelArenaTodayData* ArenaTodayParticipationView::Today() const {
    userdata::MainCharacterData* hero = services.Hero();
    return hero ? &hero->GetDuelArenaData().GetTodayData() : nullptr;
}

int32_t ArenaTodayParticipationView::DueCount(const std::vector<int32_t>& claimed, const config::ArenaConfig& table) {
    // With rows for counts 1 to 4, claimed counts {1, 2} give 3. Once {1, 2, 3, 4} are claimed, 5
    // has no row, so the search steps back to 3 and returns 4, a count already claimed. HasClaim
    // recognises that state.
    for (auto it = claimed.rbegin(); it != claimed.rend(); ++it)
        if (table.GetArenaDailyRewardInfo(*it + 1) != nullptr) return *it + 1;
    return 1;
}

int32_t ArenaTodayParticipationView::CurrentParticipate() const {
    const userdata::DuelArenaTodayData* today = Today();
    return today ? today->GetParticipate() : 0;
}

int32_t ArenaTodayParticipationView::CurrentParticipateReward() const {
    const userdata::DuelArenaTodayData* today = Today();
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    // Falls back to 1, not 0, when the hero or config is missing, so that CanClaim stays false
    // with no duels counted.
    return today && table ? DueCount(today->GetParticipateRewardClaimed(), *table) : 1;
}

bool ArenaTodayParticipationView::HasClaim() const {
    const userdata::DuelArenaTodayData* today = Today();
    if (today == nullptr) return false;
    const std::vector<int32_t>& claimed = today->GetParticipateRewardClaimed();
    // True when the count said to be due was claimed before, which happens when no further row is
    // left for today.
    return std::find(claimed.begin(), claimed.end(), CurrentParticipateReward()) != claimed.end();
}

bool ArenaTodayParticipationView::CanClaim() const { return CurrentParticipate() >= CurrentParticipateReward(); }

void ArenaTodayParticipationView::UpdateData() {
    const int32_t done = CurrentParticipate();
    const int32_t due = CurrentParticipateReward();
    // Grey is the same condition under which Claim opens the list instead of claiming. Change the
    // two together, or the button's look and its effect will differ.
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(btn_claim)) sprite->grey = done < due || HasClaim();
    SetTextIfChanged(lb_progress, fmt::format("{0}/{1}", done, due));
    // 2 duels with 4 due fill half of the bar.
    SetBar(ProgressBar, due > 0 ? static_cast<float>(done) / static_cast<float>(due) : 1.0f);
    SetTextIfChanged(lb_text, ArenaFormatted("ARENA_TODAY_DUEAL_PARTICIPATION", done));
}

void ArenaTodayParticipationView::Claim() {
    // A grey button still reacts to clicks, and this branch is what it does then.
    if (!CanClaim() || HasClaim())
        services.Dispatch<ShowArenaDailyRewardPopupSignal>();
    else
        services.Dispatch<ClaimDuelArenaParticipateRewardSignal>(CurrentParticipateReward());
}

void ArenaTodayParticipationMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimDuelArenaParticipateRewardSignal>();
}

void ArenaTodayParticipationMediator::OnRegister() {
    if (!onClaimed) return;
    ArenaTodayParticipationView& view = GetView();
    const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.UpdateData(); });
    // The removal shares ownership of the signal, so it can still run if the binder has let the
    // signal go.
    removal = [signal = onClaimed, handle] { signal->RemoveListener(handle); };
}

void ArenaTodayParticipationMediator::OnRemove() {
    if (removal) removal();
    // Emptied so that a repeated removal does nothing.
    removal = nullptr;
}

void DailyRewardRowView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* holder = table.Get();
    // Without a binder or holder the row has no item views; Show then still sets its text.
    if (services.binder == nullptr || holder == nullptr) return;
    // A failure while building is logged and the views made so far are kept, so later code must go
    // by the size of RewardViews, not by kItemCount.
    try {
        for (int32_t i = 0; i < kItemCount; ++i) {
            platform::engine::SceneObject& item =
                InstantiateUnder(*services.binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, *holder);
            RewardViews.push_back(&dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(item));
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A daily reward row lacks its items: {0}", failure.what()));
    }
}

void DailyRewardRowView::Show(const config::ArenaDailyRewardInfo& info) {
    Owner().SetActive(true);
    const std::vector<userdata::ItemInfo> items = info.GetItemInfos();
    // Loops over the views, not the items: with two items the third view is hidden, and items
    // beyond the built views are not shown. Hiding matters because the row is reused with other
    // data.
    for (std::size_t i = 0; i < RewardViews.size(); ++i) {
        if (i < items.size())
            RewardViews[i]->Show(items[i]);
        else
            RewardViews[i]->Hide();
    }
    // Laid out only after the views have been shown or hidden, so that the table is arranged for
    // the current set.
    parts::Relayout(table);
    // A count of 1 has a text of its own without a number to fill in.
    SetTextIfChanged(lb_rank, info.participate == 1 ? ArenaText("ARENA_DAILY_ROW_FORMAT_1")
                                                     : ArenaFormatted("ARENA_DAILY_ROW_FORMAT_2", info.participate));
}

void DuelArenaDailyRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_close, [this] { Hide(); });
    platform::engine::SceneObject* holder = table_reward.Get();
    if (services.binder == nullptr || holder == nullptr) return;
    // As in the rows themselves, a failure leaves the popup working with the rows built before it.
    try {
        for (int32_t i = 0; i < kRowCount; ++i) {
            auto& row = InstantiateViewUnder<DailyRewardRowView>(*services.binder, DailyRewardRowView::kTemplatePath, *holder);
            row.Owner().SetName(fmt::format("Row{0}", i));
            rows.push_back(&row);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The daily reward popup lacks its rows: {0}", failure.what()));
    }
    parts::Relayout(table_reward);
}

void DuelArenaDailyRewardPopup::Show() {
    Owner().SetActive(true);
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    // Stands in for a missing config, so that the loop below hides each row instead of needing a
    // separate path.
    const std::vector<const config::ArenaDailyRewardInfo*> none;
    const auto& rewards = table ? table->GetArenaDailyRewardInfos() : none;
    // With three rewards in the table, Row0 to Row2 are filled and Row3 is hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < rewards.size())
            rows[i]->Show(*rewards[i]);
        else
            rows[i]->Hide();
    }
    parts::Relayout(table_reward);
}

void CurrentSeasonPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_close, [this] { Next(); });
    parts::OnClick(btn_next, [this] { Next(); });
}

void CurrentSeasonPopup::Show(const userdata::RankData& shown) {
    Owner().SetActive(true);
    // Kept because Next sends this rank later, when the popup is closed.
    rank = shown;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) {
        ArenaUtilities::GetArenaTierIcon(shown.ArenaTier, *icon);
        // Runs after the tier's icon has been put into the sprite, so that the sizing applies to
        // the new picture.
        icon->MakePixelPerfect();
    }
    parts::SetText(lb_division, std::to_string(static_cast<int32_t>(shown.Division)));
    parts::SetText(lb_content, ArenaFormatted("YOU_ACHIEVED_RANK_OF", ArenaUtilities::GetTierName(shown.ArenaTier)));
}

void CurrentSeasonPopup::Next() {
    // The popup is hidden before the claim goes out, so listeners of the signal find it already
    // closed.
    Hide();
    services.Dispatch<ClaimEndSeasonRewardSignal>(rank);
}

// Each factory adds the component and records which template field fills which handle. The
// addresses point into the component itself, and the handles are resolved when it wakes. The
// registered names are also the ones the arena content check looks for, so a renamed view must be
// changed there as well.
void RegisterArenaSeasonComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ArenaSeasonTimeLeftView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<ArenaSeasonTimeLeftView>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_progress", &view.lb_progress}, {"ProgressBar", &view.ProgressBar},
                          {"btn_reward", &view.btn_reward}, {"btn_previousReward", &view.btn_previousReward}});
    });
    registry.Register("ArenaTodayParticipationView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<ArenaTodayParticipationView>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_text", &view.lb_text}, {"lb_progress", &view.lb_progress},
                          {"ProgressBar", &view.ProgressBar}, {"btn_claim", &view.btn_claim}});
    });
    registry.Register("DailyRewardRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<DailyRewardRowView>();
        dungeon::LinkAll(row.links, f, {{"lb_rank", &row.lb_rank}, {"table", &row.table}});
    });
    registry.Register("DuelArenaDailyRewardPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<DuelArenaDailyRewardPopup>();
        dungeon::LinkAll(popup.links, f, {{"btn_close", &popup.btn_close}, {"table_reward", &popup.table_reward}});
    });
    registry.Register("CurrentSeasonPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CurrentSeasonPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"lb_division", &popup.lb_division}, {"lb_content", &popup.lb_content},
                          {"sp_icon", &popup.sp_icon}, {"btn_close", &popup.btn_close}, {"btn_next", &popup.btn_next}});
    });
}

}  // namespace features
