/*
 * Fills two panels of the raid screen: the hero's record in a difficulty, and the season clock
 * with its reward button. On waking, each view takes its services from the binder; every redraw
 * then reads hero, table or season anew, so the chosen difficulty is the main state to keep right.
 * The mediators turn signals into redraws and must drop their listeners on removal, because those
 * hold the view by reference. Enabling the clock draws what is known and starts a routine that may
 * ask for the season's end time. The answer's signal redraws only the reward button; the clock
 * itself finds the new time through its one-second redraw.
 */
#include "features/raidboss/ui/RaidPreparationViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/ListenerHandle.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/RaidUtils.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::RaidDifficulty;

// The waiting text is rebuilt every frame but changes only with its dots, so comparing first
// spares the label needless writes.
void SetTextIfChanged(const platform::engine::ObjectHandle& part, const std::string& text) {
    if (parts::TextOf(part) != text) parts::SetText(part, text);
}

// Listens while the mediator is registered; the removal is kept.
template <class S, class F>
void Listen(const std::shared_ptr<S>& signal, F listener, std::vector<std::function<void()>>& removals) {
    // A signal the binder lacks arrives here as null and is passed over; the view then simply gets
    // no redraw from it.
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::move(listener));
    // The closure shares ownership of the signal, so it still exists when the removal runs.
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

// Null when the services or their season source are missing, so callers test the result before
// using it.
std::shared_ptr<RaidCurrentSeasonDataManager> Season(const std::shared_ptr<RaidServices>& raid) {
    return raid && raid->season ? raid->season() : nullptr;
}

// Both pointers are taken by value: the routine outlives the call that starts it, and references
// could dangle across the wait.
core::Routine AskEndTimeAtEndOfFrame(std::shared_ptr<RaidServices> raid, std::shared_ptr<UpdateRaidSeasonEndTimeSignal> askEndTime) {
    co_await core::WaitEndOfFrame{};
    const auto season = Season(raid);
    // Tested after the wait, so a time that arrived during the frame saves the request. A missing
    // season manager counts as time not loaded.
    if (askEndTime && (!season || !season->HasLoadServerTime())) askEndTime->Dispatch();
}

}  // namespace

// Any service may be missing. Without the raid services Show draws nothing, without the entry
// services the power reads 0, and without the hero progress the level reads 1.
void RaidPersonalInfoView::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    entry = binder ? binder->TryGet<RaidEntryServices>() : nullptr;
    progressOfHeroes = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
}

// The difficulty is stored before the early return, so a later Refresh draws the last one chosen
// even if this call could draw nothing.
void RaidPersonalInfoView::Show(RaidDifficulty difficulty) {
    curDifficulty = difficulty;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    const auto raidTable = raid && raid->table ? raid->table() : nullptr;
    if (hero == nullptr || !raidTable) return;
    parts::SetText(lb_lvText, av::LocalizationText::LV() + ".");
    parts::SetText(lb_lv, std::to_string(progressOfHeroes ? progressOfHeroes->Level(*hero) : 1));
    parts::SetText(lb_name, hero->GetDisplayName());
    parts::SetSprite(sp_avatar, dungeon::CharacterAvatarSprite(hero->groupId));
    if (auto* avatar = parts::ComponentOf<platform::ui::Sprite>(sp_avatar)) avatar->ResizeToHeight(kAvatarHeight);
    parts::SetText(lb_attackpower, helpers::Utils::NumberQuantityFormat(entry && entry->heroPower ? entry->heroPower(*hero) : 0));
    parts::SetText(lb_difficulty, RaidUtils::DifficultyName(difficulty));
    parts::SetText(lb_powerRecommend, helpers::Utils::NumberQuantityFormat(RaidUtils::GetPowerRecommend(*raidTable, difficulty)));
    userdata::RaidData& record = hero->GetRaidData();
    const userdata::RaidProgress& progress = record.GetProgress(difficulty);
    parts::SetText(lb_battleCount, std::to_string(progress.GetBattleCount()));
    parts::SetText(lb_bossKill, std::to_string(progress.GetBossKilled()));
    // Play time is held in milliseconds and the formatter gets seconds: 5400000 becomes 5400.
    parts::SetText(lb_playedTime, helpers::TimeUtils::TimeToHoursFormat(progress.GetTotalPlayTime() / 1000));
    UpdateRewardBonus();
    const config::RaidBossConfig::Constants& constants = raidTable->GetConfigConstants();
    // Both switches must be on; otherwise the entry container is hidden and its count is left
    // unwritten.
    const bool perDifficulty = constants.enableLimitedEntries && constants.enableDifficultyEntry;
    parts::SetShown(entryContainer, perDifficulty);
    if (perDifficulty) {
        const int32_t most = RaidUtils::GetMaxEntryCount(*raidTable, difficulty);
        // The key count can be fractional, and the cast below cuts it: 2.7 keys of 5 read "2/5",
        // since a part of a key is no entry yet.
        const float left = record.GetEntryData(difficulty, most).CurrentKeyNow();
        parts::SetText(lb_entryCount, fmt::format("{0}/{1}", static_cast<int32_t>(left), most));
    }
    const int32_t rank = progress.GetRank();
    // The rank helpers write straight into the component, so a part without a label or sprite is
    // skipped. The raid pointer needs no test here, because the table checked above came from it.
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_divisionPoint)) RaidUtils::GetRaidRankName(rank, *label);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_division)) RaidUtils::GetRaidRankIcon(*raidTable, raid->SeasonalCode(), rank, *icon);
    // Comes last, since the texts and the shown or hidden entry container must be settled before
    // the table is laid out.
    parts::Relayout(this->table);
}

// Also runs alone when the global progress arrives, so that only the bonus label is rewritten. It
// works on the stored difficulty, and with no reward found it shows "0 %".
void RaidPersonalInfoView::UpdateRewardBonus() {
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    const auto table = raid && raid->table ? raid->table() : nullptr;
    if (hero == nullptr || !table) return;
    const auto* reward = RaidUtils::GetGlobalReward(*table, curDifficulty, hero->GetRaidData().GetGlobalKill(curDifficulty));
    // A whole percentage: a scale of 1.2 is 20 %.
    const double bonus = reward ? reward->RewardScale() - 1.0 : 0.0;
    // Rounded rather than cut: in doubles 1.2 - 1.0 falls just below 0.2, and a bare cast would
    // show 19.
    parts::SetText(lb_rewardBonus, fmt::format("{0} %", static_cast<int64_t>(std::llround(bonus * 100.0))));
}

void RaidPersonalInfoMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onUpdate = binder.TryGet<UpdateRaidPersonalInfoViewSignal>();
    onGlobalProgress = binder.TryGet<OnLoadRaidGlobalProgressSuccessSignal>();
}

void RaidPersonalInfoMediator::OnRegister() {
    RaidPersonalInfoView& view = GetView();
    Listen(onUpdate, [&view] { view.Refresh(); }, removals);
    Listen(onGlobalProgress, [&view] { view.UpdateRewardBonus(); }, removals);
}

// Clearing the list lets go of the signals and keeps a second call from removing the same handles
// again.
void RaidPersonalInfoMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    removals.clear();
}

void RaidSeasonTimeLeftView::OnViewAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    parts::OnClick(btn_reward, [this] { ClickBtnReward(); });
    // The effect needs both a button and a binder. Where either is missing fx stays null, which is
    // why its other uses test it.
    if (platform::engine::SceneObject* button = btn_reward.Get(); button != nullptr && binder != nullptr)
        if ((fx = ui::InstantiateUIFx(*binder, kSparkFxIndex, *button, 8, true))) {
            ui::KeepWithHolder(*fx);
            fx->GetTransform().SetLocalPosition({0.0f, 40.0f, -10.0f});
        }
}

void RaidSeasonTimeLeftView::OnEnable() {
    UpdateData();
    UpdateSeasonTimeProgress();
    if (onEnabled) onEnabled();
}

// Only the reward button depends on the difficulty; the season's clock is the same for all of them
// and is not redrawn here.
void RaidSeasonTimeLeftView::Show(RaidDifficulty difficulty) {
    curDifficulty = difficulty;
    UpdateData();
}

// True only with a rank above 0 in the previous season and a reward not yet claimed: rank 12
// unclaimed passes, rank 0 does not.
bool RaidSeasonTimeLeftView::CanClaim() const {
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    if (hero == nullptr) return false;
    userdata::RaidData& record = hero->GetRaidData();
    const auto previous = record.GetPreviousRankData(curDifficulty);
    if (!previous || previous->rank <= 0) return false;
    return !record.IsClaimedEndSeasonReward(curDifficulty);
}

void RaidSeasonTimeLeftView::UpdateData() {
    // Never greyed, because a tap does something in either state: it claims the reward or opens
    // the list.
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(btn_reward)) sprite->grey = false;
    const bool claimable = CanClaim();
    if (claimable) parts::PlayForward(btn_reward);
    if (fx != nullptr) fx->SetActive(claimable);
}

bool RaidSeasonTimeLeftView::IsSparkShown() const { return fx != nullptr && fx->ActiveSelf(); }

void RaidSeasonTimeLeftView::ClickBtnReward() {
    if (binder == nullptr) return;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    // Claimability is tested again at the tap, as the record may have changed since the last
    // redraw. The test also guarantees that the previous rank data dereferenced below exists.
    if (hero != nullptr && CanClaim()) {
        if (const auto claim = binder->TryGet<ClaimRaidEndSeasonRewardSignal>())
            claim->Dispatch(*hero->GetRaidData().GetPreviousRankData(curDifficulty));
        return;
    }
    if (const auto list = binder->TryGet<ShowRaidSeasonalRewardPopupSignal>()) list->Dispatch(raid ? raid->SeasonalCode() : 1);
}

void RaidSeasonTimeLeftView::UpdateSeasonTimeProgress() {
    auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(ProgressBar);
    const auto season = Season(raid);
    if (!season || !season->HasLoadServerTime()) {
        // Hands the label over to Update, which animates the waiting text until a later redraw
        // finds the server time.
        wait = true;
        if (bar) bar->SetValue(1.0f);
        return;
    }
    // All three times are in milliseconds. With start 100000, end 500000 and now 200000 the bar
    // stands at 100000 / 400000 = 0.25 and the label gets 300000 / 1000 = 300 seconds. Past the
    // end, the bar stays at 1 and the time left at 0.
    const int64_t now = season->GetCurrentTime();
    const int64_t start = season->GetSeasonStartTime();
    const int64_t end = season->GetSeasonEndTime();
    // A season without length reads as over.
    if (bar) bar->SetValue(std::clamp(end > start ? static_cast<float>(now - start) / static_cast<float>(end - start) : 1.0f, 0.0f, 1.0f));
    wait = false;
    SetTextIfChanged(lb_progress, helpers::TimeUtils::TimeToDayFromat2(std::max<int64_t>(end - now, 0) / 1000));
    time = DELAY;
}

void RaidSeasonTimeLeftView::Update(float deltaTime) {
    const auto clock = binder ? binder->TryGet<platform::engine::TimeSource>() : nullptr;
    // Unscaled time keeps the clock running at real speed when the game's time scale changes; the
    // passed delta is the fallback.
    const float frame = clock ? clock->UnscaledDeltaTime() : deltaTime;
    if (wait) {
        waitingTime += frame;
        // One to three dots in turn: at 0.7 seconds 0.7 / 0.3 cuts to 2, giving three dots, and at
        // 0.95 it cuts to 3, which wraps to one.
        const int dots = 1 + static_cast<int>(waitingTime / kWaitingDotSeconds) % 3;
        SetTextIfChanged(lb_progress, std::string(kWaitingText) + std::string(static_cast<std::size_t>(dots), '.'));
    }
    // A negative time switches the periodic redraw off. The field starts at 0, so the first frame
    // redraws.
    if (time < 0.0f) return;
    time -= frame;
    if (time <= 0.0f) {
        UpdateSeasonTimeProgress();
        // Needed although the redraw sets it too: while the server time is unknown the redraw
        // returns early, time would stay below zero, and the polling would stop.
        time = DELAY;
    }
}

void RaidSeasonTimeLeftMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onEndTime = binder.TryGet<OnUpdateRaidSeasonEndTimeSuccessSignal>();
    onUpdate = binder.TryGet<UpdateRaidTimeLeftViewSignal>();
    askEndTime = binder.TryGet<UpdateRaidSeasonEndTimeSignal>();
}

void RaidSeasonTimeLeftMediator::OnRegister() {
    RaidSeasonTimeLeftView& view = GetView();
    Listen(onEndTime, [&view] { view.UpdateData(); }, removals);
    Listen(onUpdate, [&view] { view.UpdateData(); }, removals);
    const platform::inject::InjectionBinder* binder = view.RegisteredBinder();
    // Captures copies of the services and the signal, not the mediator, so the routine depends on
    // neither object's lifetime. The signal must be injected before this line copies it.
    view.onEnabled = [raid = binder ? binder->TryGet<RaidServices>() : nullptr, askEndTime = askEndTime] {
        core::KRELCoroutiner::StartCoroutine(AskEndTimeAtEndOfFrame(raid, askEndTime), true);
    };
}

void RaidSeasonTimeLeftMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    removals.clear();
    // Without this, enabling the view after removal would still start requests.
    GetView().onEnabled = nullptr;
}

// The component and field strings must match those in the scene templates, whatever the members
// are called. Handles are passed by address, and OnViewAwake resolves the links.
void RegisterRaidPreparationViewComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidPersonalInfoView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidPersonalInfoView>();
        dungeon::LinkAll(v.links, f,
                         {{"lb_lvText", &v.lb_lvText}, {"lb_lv", &v.lb_lv}, {"lb_name", &v.lb_name}, {"sp_avatar", &v.sp_avatar},
                          {"lb_attackpower", &v.lb_attackpower}, {"lb_difficulty", &v.lb_difficulty},
                          {"lb_powerRecommend", &v.lb_powerRecommend}, {"lb_battleCount", &v.lb_battleCount},
                          {"lb_bossKill", &v.lb_bossKill}, {"lb_playedTime", &v.lb_playedTime},
                          {"lb_entryCount", &v.lb_entryCount}, {"entryContainer", &v.entryContainer},
                          {"lb_rewardBonus", &v.lb_rewardBonus}, {"lb_divisionPoint", &v.lb_divisionPoint},
                          {"sp_division", &v.sp_division}, {"table", &v.table}});
    });
    registry.Register("RaidSeasonTimeLeftView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidSeasonTimeLeftView>();
        dungeon::LinkAll(v.links, f, {{"lb_progress", &v.lb_progress}, {"ProgressBar", &v.ProgressBar}, {"btn_reward", &v.btn_reward}});
    });
}

}  // namespace features
