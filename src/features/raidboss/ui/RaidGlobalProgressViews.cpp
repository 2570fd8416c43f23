/*
 * Shows the raid's global kill progress with its milestones, and the popup where milestone rewards
 * are claimed. The progress view draws what the hero's record holds and requests fresh kills on
 * show and after each cooldown; replies come back as signals, on which the mediator calls
 * UpdateData again. The popup builds its rows once and refills them for each difficulty tab. Bar,
 * hint and rows share the helpers below for the milestone list and for whether a milestone is
 * reached. Clicks that open the popup or claim a reward first check for a season transition.
 */
#include "features/raidboss/ui/RaidGlobalProgressViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "av/localization/LocalizedFormat.h"
#include "core/DLog.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ui/RewardListItemView.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/json/Json.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "ui/effects/UIFx.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::RaidDifficulty;
using GlobalReward = config::RaidBossConfig::GlobalReward;

// Adds the listener and stores its undo step. The step holds the signal by shared pointer, so the
// signal is still there when the removal runs; the handle picks out this one listener. A null
// signal adds nothing.
template <class S, class F>
void ListenWhileRegistered(const std::shared_ptr<S>& signal, F listener, std::vector<std::function<void()>>& removals) {
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::move(listener));
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

// Gives an empty list when the services, their table accessor or the table itself is missing, so
// callers need no check before looping.
std::vector<const GlobalReward*> ShownMilestones(const RaidServices* raid, RaidDifficulty difficulty) {
    const auto table = raid && raid->table ? raid->table() : nullptr;
    return table ? RaidUtils::GetAvailableCheckpointRewards(*table, difficulty) : std::vector<const GlobalReward*>{};
}

// Asked for anew on each use, not kept, and null when there are no services, no accessor or no
// hero.
userdata::MainCharacterData* RaidHero(const RaidServices* raid) { return raid && raid->hero ? raid->hero() : nullptr; }

// The milestone counts for the difficulty's kills and the hero's own.
bool MilestoneReached(userdata::RaidData& record, RaidDifficulty difficulty, const GlobalReward& milestone) {
    // Both counts must be met, and meeting a threshold exactly is enough. With a threshold of 100
    // and 3 own kills required, 100 global and 2 own kills do not reach it. The base kills are
    // left out here, although the shown numbers include them.
    return record.GetGlobalKill(difficulty) >= milestone.killThreshold &&
           record.GetProgress(difficulty).GetBossKilled() >= milestone.minRequireKill;
}

}  // namespace

// Returns true when the caller must stop because the season is changing. It does so even if no
// error popup signal is registered, in which case nothing is shown; no season at all counts as no
// transition.
bool KickOutDuringSeasonTransition(const platform::inject::InjectionBinder& binder, const RaidServices& raid) {
    const auto season = raid.season ? raid.season() : nullptr;
    if (!season || !season->IsUnderProcess()) return false;
    if (const auto errorPopup = binder.TryGet<services::ShowErrorPopupSignal>())
        RaidUtils::KickOut(*errorPopup, binder.TryGet<ui::ShowChallengeMapPopupSignal>(), StatusCode::ERROR_SEASON_UNDER_TRANSITION,
                           "Season is under transition from old to new");
    return true;
}

void RaidGlobalMilestoneView::Show(const GlobalReward& globalReward, int32_t baseKill) {
    Owner().SetActive(true);
    parts::SetText(lbThreshold, RaidUtils::GlobalKillFormat(globalReward, baseKill));
}

// Places the kills on a bar whose milestones stand at uneven positions, by interpolating between
// the two around them. Thresholds 100 and 300 at 0.4 and 1.0, base 50 and 200 kills: the first is
// passed at 150, the next stands at 350, so the value is 0.4 + 0.6 x (250 - 150) / 200 = 0.7.
// Thresholds must rise along the list.
float RaidGlobalProgressView::BarValue(const std::vector<int32_t>& thresholds, const std::vector<float>& positions, int32_t baseKill,
                                       int32_t globalKill) {
    const std::size_t count = std::min(thresholds.size(), positions.size());
    float from = 0.0f;
    int32_t passedKills = 0;
    std::size_t i = 0;
    // Strictly below, so kills that equal a threshold stay in the stretch ending there and land
    // exactly on its position. The first stretch starts from 0 kills, so the base kills alone
    // already fill part of it.
    for (; i < count && thresholds[i] < globalKill; ++i) {
        from = positions[i];
        passedKills = thresholds[i] + baseKill;
    }
    // Past the last milestone, or with no milestones or positions at all, the bar is full.
    if (i >= count) return 1.0f;
    const int32_t span = thresholds[i] + baseKill - passedKills;
    // Guards the division: a first threshold of 0 with no base kills and no kills has a span of 0
    // and takes the milestone's own position.
    if (span <= 0) return positions[i];
    return from + (positions[i] - from) * static_cast<float>(baseKill + globalKill - passedKills) / static_cast<float>(span);
}

void RaidGlobalProgressView::OnViewAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    if (binder != nullptr) {
        // A label that cannot be made ends the loop with a log entry, but the labels made before
        // it stay and the reward button below is still set up.
        try {
            for (const auto& marker : milestones)
                if (platform::engine::SceneObject* holder = marker.Get())
                    milestoneViews.push_back(
                        &InstantiateViewUnder<RaidGlobalMilestoneView>(*binder, RaidGlobalMilestoneView::kTemplatePath, *holder));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The raid's global progress lacks its milestone labels: {0}", failure.what()));
        }
    }
    parts::OnClick(btn_reward, [this] { ClickBtnReward(); });
    // Made once and kept, so that SetHint can switch it on and off with the button's tweens.
    if (platform::engine::SceneObject* button = btn_reward.Get(); button != nullptr && binder != nullptr)
        if ((fx = ui::InstantiateUIFx(*binder, kSparkFxIndex, *button, 8, true))) {
            ui::KeepWithHolder(*fx);
            fx->GetTransform().SetLocalPosition({0.0f, 40.0f, -10.0f});
        }
}

void RaidGlobalProgressView::Show(RaidDifficulty difficulty) {
    curDifficulty = difficulty;
    const auto table = raid && raid->table ? raid->table() : nullptr;
    // Both are set from the table, or to 60 seconds without one, before ReloadGlobalKill below
    // copies the default back into the cooldown.
    defaultRefreshTime = refreshCooldown = table ? table->GetConfigConstants().cooldownRefreshGlobalProgress : 60.0f;
    // Draws the recorded values at once; the requests that follow bring newer ones, and the
    // mediator then has them drawn.
    UpdateData();
    ReloadGlobalKill();
    userdata::MainCharacterData* hero = RaidHero(raid.get());
    // The claim status is requested only while the record lacks it for this difficulty, unlike the
    // kills, which are requested on each show.
    if (hero != nullptr && binder != nullptr && !hero->GetRaidData().IsLoadedGlobalRewardStatus(curDifficulty))
        if (const auto load = binder->TryGet<LoadRaidGlobalRewardStatusSignal>())
            load->Dispatch(LoadRaidGlobalRewardStatusParameter{curDifficulty, nullptr});
}

void RaidGlobalProgressView::ReloadGlobalKill() {
    // Restarted before the binder check and the dispatch, so the countdown goes on even when no
    // request can be sent.
    refreshCooldown = defaultRefreshTime;
    if (binder == nullptr) return;
    if (const auto load = binder->TryGet<LoadRaidGlobalProgressSignal>())
        load->Dispatch(LoadRaidGlobalProgressParameter{curDifficulty, nullptr, nullptr});
}

void RaidGlobalProgressView::Update(float deltaTime) {
    // A cooldown of 0 or less means no automatic refresh. If the table gives 0, the request made
    // by Show is the only one until the next show.
    if (refreshCooldown <= 0.0f) return;
    const auto clock = binder ? binder->TryGet<platform::engine::TimeSource>() : nullptr;
    // The registered clock's delta goes before the one passed in. The countdown runs per frame, so
    // a cooldown of 60 is followed by a request in the first frame that brings it to 0 or below.
    refreshCooldown -= clock ? clock->DeltaTime() : deltaTime;
    if (refreshCooldown <= 0.0f) ReloadGlobalKill();
}

// Redraws everything from the hero's record and sends no request, so the signal listeners can call
// it without starting a loop of loads. Without a hero or a table the last drawn state stays.
void RaidGlobalProgressView::UpdateData() {
    userdata::MainCharacterData* hero = RaidHero(raid.get());
    const auto table = raid && raid->table ? raid->table() : nullptr;
    if (hero == nullptr || !table) return;
    userdata::RaidData& record = hero->GetRaidData();
    baseKill = RaidUtils::GetBaseKill(*table, curDifficulty);
    globalKill = record.GetGlobalKill(curDifficulty);
    const std::string count = av::LocalizedFormat("RAID_GLOBAL_KILL", baseKill + globalKill);
    // Leaves the label alone when its text would not change.
    if (parts::TextOf(lb_globalKill) != count) parts::SetText(lb_globalKill, count);

    const std::vector<const GlobalReward*> shown = ShownMilestones(raid.get(), curDifficulty);
    const auto* bar = parts::WidgetOf(progressBar);
    for (std::size_t i = 0; i < milestoneViews.size(); ++i) {
        // A label needs both a milestone and a position on the bar; one that lacks either is
        // hidden.
        if (i >= shown.size() || i >= milestoneValues.size()) {
            milestoneViews[i]->Hide();
            continue;
        }
        if (platform::engine::SceneObject* marker = milestones[i].Get(); marker != nullptr && bar != nullptr) {
            // The markers stand on the bar: its left edge is position 0.
            auto position = marker->GetTransform().LocalPosition();
            // Turns a share of the bar into a local x around its pivot. With a width of 400 and a
            // pivot x of 0.5, a value of 0.25 gives (0.25 - 0.5) x 400 = -100.
            position.x = (milestoneValues[i] - platform::ui::PivotPoint(bar->pivot).x) * bar->width;
            marker->GetTransform().SetLocalPosition(position);
        }
        milestoneViews[i]->Show(*shown[i], baseKill);
    }

    std::vector<int32_t> thresholds;
    for (const GlobalReward* milestone : shown) thresholds.push_back(milestone->killThreshold);
    if (auto* value = parts::ComponentOf<platform::ui::ProgressBar>(progressBar))
        value->SetValue(BarValue(thresholds, milestoneValues, baseKill, globalKill));

    // One milestone that is reached and not yet claimed is enough for the hint.
    const bool hint = std::any_of(shown.begin(), shown.end(), [&](const GlobalReward* milestone) {
        return MilestoneReached(record, curDifficulty, *milestone) && !record.IsGlobalRewardClaimed(curDifficulty, milestone->rewardId);
    });
    SetHint(hint);
}

void RaidGlobalProgressView::SetHint(bool active) {
    if (platform::engine::SceneObject* button = btn_reward.Get())
        for (auto* tween : button->GetComponents<platform::tween::Tweener>()) {
            // Rewound in both cases: switching off leaves the button in its starting pose instead
            // of halfway through the motion, and switching on starts from the beginning.
            tween->ResetToBeginning();
            tween->SetEnabled(active);
        }
    if (fx != nullptr) fx->SetActive(active);
}

// Read from the spark effect alone, so without that effect it is false even while the button's
// tweens run.
bool RaidGlobalProgressView::IsHintShown() const { return fx != nullptr && fx->ActiveSelf(); }

void RaidGlobalProgressView::ClickBtnReward() {
    // Checked at the click, since the season may have begun to change after the view was shown.
    if (binder == nullptr || !raid || KickOutDuringSeasonTransition(*binder, *raid)) return;
    if (const auto show = binder->TryGet<ShowRaidGlobalRewardPopupSignal>()) show->Dispatch(raid->SeasonalCode());
}

// Must run before OnRegister, which listens to the signals fetched here; one that is not
// registered stays null and is skipped there.
void RaidGlobalProgressMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onProgress = binder.TryGet<OnLoadRaidGlobalProgressSuccessSignal>();
    onStatus = binder.TryGet<OnLoadRaidGlobalRewardStatusSuccessSignal>();
    onClaimed = binder.TryGet<OnClaimGlobalRewardSuccessSignal>();
}

// Each listener holds the view by reference, so OnRemove has to run before the view goes away. All
// three events change only the record, hence the same redraw.
void RaidGlobalProgressMediator::OnRegister() {
    RaidGlobalProgressView& view = GetView();
    ListenWhileRegistered(onProgress, [&view] { view.UpdateData(); }, removals);
    ListenWhileRegistered(onStatus, [&view] { view.UpdateData(); }, removals);
    ListenWhileRegistered(onClaimed, [&view] { view.UpdateData(); }, removals);
}

void RaidGlobalProgressMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Emptied so that a second removal does nothing and a new registration starts with a fresh
    // list.
    removals.clear();
}

void RaidGlobalRewardRowView::OnViewAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    // The item views are made once here and refilled by each Show, as the popup uses the same rows
    // for all tabs.
    if (binder != nullptr) rewardViews = RewardListItemView::MakeUnder(*binder, table, kItemCount, "A raid milestone row");
    parts::Relayout(table);
    parts::OnClick(btnClaim, [this] { Claim(); });
}

// Replaces whatever the row held. The difficulty and reward id are taken from the new data first,
// because UpdateStatus at the end looks up the claim by them.
void RaidGlobalRewardRowView::Show(int32_t index, RaidGlobalRewardRowData data) {
    Owner().SetActive(true);
    Owner().SetName(fmt::format("Row{0}", index));
    rowData.emplace(std::move(data));
    parts::SetText(lb_rank, rowData->GetRankText());
    difficulty = RaidTypeExtends::ConvertToRaidDifficulty(rowData->GetGlobalRewardInfo().GetDifficulty());
    rewardId = rowData->GetGlobalRewardInfo().rewardId;
    RewardListItemView::Fill(rewardViews, rowData->GetRewards(), table);
    UpdateStatus();
}

bool RaidGlobalRewardRowView::IsClaimed() const {
    userdata::MainCharacterData* hero = RaidHero(raid.get());
    return hero != nullptr && hero->GetRaidData().IsGlobalRewardClaimed(difficulty, rewardId);
}

bool RaidGlobalRewardRowView::CanClaim() const {
    userdata::MainCharacterData* hero = RaidHero(raid.get());
    return hero != nullptr && rowData && MilestoneReached(hero->GetRaidData(), difficulty, rowData->GetGlobalRewardInfo());
}

// Gives three states: claimed shows the mark, reached but unclaimed shows the button, and not yet
// reached shows neither.
void RaidGlobalRewardRowView::UpdateStatus() {
    const bool claimed = IsClaimed();
    parts::SetShown(btnClaim, !claimed && CanClaim());
    parts::SetShown(objClaimed, claimed);
}

void RaidGlobalRewardRowView::Claim() {
    if (binder == nullptr || !raid || KickOutDuringSeasonTransition(*binder, *raid)) return;
    // Asked again at the click, because the button's visibility dates from the last UpdateStatus.
    if (!CanClaim()) return;
    // The callback reads the row's fields when it runs, so if the row was refilled for another tab
    // meanwhile, it refreshes the milestone now shown. It holds the row itself, which must still
    // exist then.
    if (const auto claim = binder->TryGet<ClaimRaidGlobalRewardSignal>())
        claim->Dispatch(ClaimRaidGlobalRewardParameter{difficulty, rewardId, [this] { UpdateStatus(); }});
}

#ifdef GAME_DEVELOPER_TOOLS
// Grants the row's rewards directly, without the reached check and without a claim request. The
// items are cloned, so the row keeps its own for display.
void RaidGlobalRewardRowView::TestRewards() {
    if (!raid || !raid->grant || !rowData) return;
    std::vector<userdata::ItemInfo> items;
    for (const userdata::ItemInfo& item : rowData->GetRewards()) items.push_back(item.Clone());
    raid->grant(std::move(items), userdata::RewardReason::RaidGlobalReward);
}
#endif

void RaidGlobalRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    const auto raidTable = raid && raid->table ? raid->table() : nullptr;
    raid_tabs::InitTabs(TabViews, raidTable.get(), [this](RaidDifficulty selected) { OnChangeTab(selected); });
    if (platform::engine::SceneObject* grid = Grid.Get(); grid != nullptr && binder != nullptr) {
        try {
            // The rows are made once and serve every tab, so kRowCount caps the milestones a tab
            // can show. If one fails, the popup works with those made before it.
            for (int32_t i = 0; i < kRowCount; ++i)
                RewardRowViews.push_back(&InstantiateViewUnder<RaidGlobalRewardRowView>(*binder, RaidGlobalRewardRowView::kTemplatePath, *grid));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The raid's milestone popup lacks its rows: {0}", failure.what()));
        }
    }
    parts::Relayout(Grid);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void RaidGlobalRewardPopup::Show(int32_t shownSeasonCode) {
    Owner().SetActive(true);
    // Stored before the tab is selected, because OnChangeTab puts it into each row's data.
    seasonCode = shownSeasonCode;
    userdata::MainCharacterData* hero = RaidHero(raid.get());
    // Opens on the difficulty the hero's record names as last, or on Normal without a hero.
    SelectTab(hero ? hero->GetRaidData().GetLastDifficulty() : RaidDifficulty::Normal);
}

void RaidGlobalRewardPopup::SelectTab(RaidDifficulty tabType) { raid_tabs::SelectTab(TabViews, tabType); }

// Refills the shared rows for the chosen difficulty. The scroll goes back to the start first, so a
// position from the previous tab does not carry over.
void RaidGlobalRewardPopup::OnChangeTab(RaidDifficulty difficulty) {
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
    parts::Relayout(Grid);
    const auto table = raid && raid->table ? raid->table() : nullptr;
    std::vector<const GlobalReward*> rows = ShownMilestones(raid.get(), difficulty);
    // The progress bar reads the same list as rising thresholds; reversed, the highest milestone
    // comes first.
    std::reverse(rows.begin(), rows.end());
    const int32_t baseKill = table ? RaidUtils::GetBaseKill(*table, difficulty) : 0;
    for (std::size_t i = 0; i < RewardRowViews.size(); ++i) {
        if (i < rows.size() && table)
            RewardRowViews[i]->Show(static_cast<int32_t>(i), RaidGlobalRewardRowData(*table, *rows[i], seasonCode, baseKill));
        else
            RewardRowViews[i]->Hide();
    }
    // Laid out again because the loop above may have shown or hidden rows, which changes what the
    // grid has to place.
    parts::Relayout(Grid);
}

void RegisterRaidGlobalProgressComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidGlobalMilestoneView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidGlobalMilestoneView>();
        dungeon::LinkAll(v.links, f, {{"lbThreshold", &v.lbThreshold}});
    });
    registry.Register("RaidGlobalProgressView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidGlobalProgressView>();
        dungeon::LinkAll(v.links, f,
                         {{"lb_globalKill", &v.lb_globalKill}, {"lb_progress", &v.lb_progress}, {"progressBar", &v.progressBar},
                          {"btn_reward", &v.btn_reward}});
        dungeon::LinkList(v.links, f, "milestones", v.milestones);
        // These are plain numbers, not links, so they are read here directly. If the field is
        // missing or no array, the list stays empty: UpdateData then hides every milestone label
        // and BarValue returns a full bar.
        if (const platform::json::Json* values = f.Value("milestoneValues"); values != nullptr && values->is_array())
            for (const auto& value : *values) v.milestoneValues.push_back(value.get<float>());
    });
    registry.Register("RaidGlobalRewardRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidGlobalRewardRowView>();
        dungeon::LinkAll(v.links, f,
                         {{"lb_rank", &v.lb_rank}, {"table", &v.table}, {"btnClaim", &v.btnClaim}, {"objClaimed", &v.objClaimed}});
    });
    registry.Register("RaidGlobalRewardPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidGlobalRewardPopup>();
        dungeon::LinkAll(popup.links, f, {{"ScrollView", &popup.ScrollView}, {"Grid", &popup.Grid}, {"btn_close", &popup.btn_close}});
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    });
}

}  // namespace features
