/*
 * Draws the calendar from the hero's sheet and turns taps into claim signals; it does not change
 * the sheet's claims itself. ShowDailyLoginPopupCmd opens the popup, which fills its tiles through
 * UpdateData and its bonus button through UpdateButtonBonus. A tap dispatches a claim, and the
 * success signal comes back through the mediator, which calls the matching update again. Tiles
 * keep only what the last Show worked out, so they are stale until the next one. The links must be
 * filled at registration before the awake methods resolve them.
 */
#include "features/dailylogin/DailyLoginPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/liveops/DailyLoginConfig.h"
#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/dailylogin/DailyGiftView.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/equipment/BinderSignals.h"
#include "helpers/KrelRandom.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/analytics/Metric.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace dailylogin {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// The hero's current sheet; null (logged) without a hero or a sheet.
userdata::DailyLoginData* CurrentSheet(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    userdata::DailyLoginData* sheet = hero ? hero->GetDailyLoginData() : nullptr;
    if (sheet == nullptr) core::DLog::LogError("The daily login calendar has no sheet to show");
    return sheet;
}

// Without a binder or a remote configuration the clock falls back to day-by-day mode. With one, a
// claim mode text that cannot be parsed throws from here.
DailyLoginClock ClockOf(const platform::inject::InjectionBinder* binder) {
    const auto remote = binder ? binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    return DailyLoginUtils::Now(remote.get());
}

// The handle is taken by value because the routine outlives the call that starts it. The tile is
// looked up again after the wait, since it may be gone by then.
core::Routine UpdateEffectsAfter(platform::engine::ObjectHandle tile, float seconds) {
    co_await core::WaitSeconds{seconds};
    if (platform::engine::SceneObject* object = tile.Get())
        if (auto* view = object->GetComponent<DailyLoginDayView>()) view->UpdateEffects();
}

// The child order matters: the popup numbers the days from it. Children without a day view are
// skipped and take no number.
std::vector<DailyLoginDayView*> TilesUnder(const platform::engine::ObjectHandle& table) {
    std::vector<DailyLoginDayView*> tiles;
    if (platform::engine::SceneObject* holder = table.Get())
        for (int i = 0; i < holder->ChildCount(); ++i)
            if (auto* tile = holder->GetChild(i)->GetComponent<DailyLoginDayView>()) tiles.push_back(tile);
    return tiles;
}

}  // namespace

void DailyLoginDayView::OnViewAwake() {
    links.Resolve(Owner());
    // Both conditions are read at the tap, not here, because the popup sets `claim` and Show sets
    // `canClaim` only later.
    OnClick(wg_canClaim, [this] {
        if (canClaim && claim) claim(day);
    });
    // The run-around effect needs an object to circle, so a child frame is anchored to the tile's
    // edges and follows its size.
    platform::engine::SceneObject& frame = Owner().OwnerScene().CreateObject("Bound", &Owner());
    frame.SetLayer(Owner().Layer());
    frame.AddComponent<platform::ui::Widget>().SetAnchor(&Owner(), -kBoundMargin, -kBoundMargin, kBoundMargin, kBoundMargin);
    bound = frame.Handle();
}

// `firstTime` is cleared by UpdateEffects, not here, so a tile enabled again before its first
// effects ran draws the long wait (1.5 to 1.8 s) once more. Several pending routines do no harm,
// as the effects are made once and then only played or stopped.
void DailyLoginDayView::OnEnable() {
    const platform::inject::InjectionBinder* binder = features::ViewBinder(*this);
    const auto routines = binder ? binder->TryGet<core::RoutineRunner>() : nullptr;
    if (!routines) return;
    helpers::KrelRandom random;
    const float delay = firstTime ? random.RangeFloat(kFirstDelayFrom, kFirstDelayTo) : random.RangeFloat(kLaterDelayFrom, kLaterDelayTo);
    routines->StartRoutine(UpdateEffectsAfter(Owner().Handle(), delay), true);
}

int DailyLoginDayView::FlashEffect() const { return static_cast<int>(skills::EffectPathIndex::DailyLoginFlash); }
int DailyLoginWeekendView::FlashEffect() const { return static_cast<int>(skills::EffectPathIndex::DailyLoginFlashWeekend); }

// The two effects follow separate flags. In stack-up mode on day 5 with day 3 unclaimed, tile 3
// flashes without the run-around; tile 5 has the run-around and flashes only while unclaimed.
void DailyLoginDayView::UpdateEffects() {
    if (firstTime) {
        // Cleared before anything is made, so a missing binder or effect is not tried again on
        // each enable.
        firstTime = false;
        const platform::inject::InjectionBinder* binder = features::ViewBinder(*this);
        runAround = features::SpawnParticleRunAroundFx(binder, Owner());
        if (runAround) runAround->Setup(bound, 1.0f, 2, true);
        if (binder != nullptr)
            if (platform::engine::SceneObject* made = ui::InstantiateUIFx(*binder, FlashEffect(), Owner(), kFlashDepthOffset, true)) {
                ui::KeepWithHolder(*made);
                flash = ui::FirstParticleSystem(*made);
            }
    }
    if (runAround) {
        if (today)
            runAround->Play();
        else
            runAround->Stop();
    }
    if (auto* particles = platform::ui::parts::ComponentOf<platform::render::ParticleSystem>(flash)) {
        if (canClaim)
            particles->Play(true);
        else
            particles->Stop(true);
    }
}

// Works out the tile's flags from the sheet and the clock. Starting the effects is left to
// UpdateEffects, which reads `today` and `canClaim` after the delay.
void DailyLoginDayView::Show(const userdata::DailyLoginGift& shown, userdata::DailyLoginData& sheet, const DailyLoginClock& clock) {
    Owner().SetActive(true);
    gift = shown;
    const bool claimed = IsClaimedReward(sheet, day);
    // IsClaimable alone is not enough: in stack-up mode it is true for every day reached, claimed
    // ones included.
    canClaim = !claimed && DailyLoginUtils::IsClaimable(clock, sheet, day);
    SetShown(wg_canClaim, canClaim);
    SetShown(wg_claimed, claimed);
    SetShown(wg_now, false);
    today = DailyLoginUtils::IsTodayReward(clock, sheet, day);
    SetShown(wg_today, today);
    // A tile just claimed stops flashing at once instead of at its next enable. Before the first
    // UpdateEffects there is no flash yet, hence the check.
    if (auto* particles = platform::ui::parts::ComponentOf<platform::render::ParticleSystem>(flash); particles && claimed)
        particles->Stop(true);
    SetText(lb_day, fmt::format("[b]{0}[/b]", day));
    // The sheet's record is copied into the configuration's gift type because that type has the
    // conversion to an item that ShowGift needs.
    const config::DailyLoginGift row{gift.day, gift.rewardType, gift.configId, gift.quantity};
    ShowGift(sp_icon, lb_name, row.ParseToItemInfo(), 75.0f, 5.0f);
}

void DailyLoginDayView::Hide() { Owner().SetActive(false); }

template <class S, class... Args>
void DailyLoginPopup::Dispatch(Args&&... args) {
    // Without a binder or a bound signal the dispatch is silently dropped, so a tap then has no
    // effect.
    if (const platform::inject::InjectionBinder* binder = features::ViewBinder(*this))
        if (const auto signal = binder->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

// Builds the tile list once, in day order; UpdateData later relies on index i being day i + 1.
void DailyLoginPopup::OnPopupAwake() {
    links.Resolve(Owner());
    all = TilesUnder(dayTable);
    const std::vector<DailyLoginDayView*> weekends = TilesUnder(weekendTable);
    // The positions are final indexes and must ascend, so that a later insert does not shift an
    // earlier weekend tile. With 24 day tiles, the first goes to index 6 (day 7), the next to 13
    // (day 14), and so on to 27 (day 28). With too few day tiles the index is capped and the tile
    // goes to the end.
    for (size_t i = 0; i < weekends.size() && i < std::size(kWeekendPositions); ++i) {
        const auto at = static_cast<size_t>(kWeekendPositions[i]);
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(at, all.size())), weekends[i]);
    }
    // Numbering has to wait until the weekend tiles are in place, or the days after them would be
    // off.
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->day = static_cast<int32_t>(i) + 1;
        all[i]->claim = [this](int32_t day) { Dispatch<ClaimDailyLoginRewardSignal>(day); };
    }
    SetText(lb_bonus, "X2 " + av::LocalizationText::GetString("REWARD", true));
    if (const platform::inject::InjectionBinder* binder = features::ViewBinder(*this))
        if (platform::engine::SceneObject* button = btn_bonus.Get())
            if (platform::engine::SceneObject* glow = ui::InstantiateUIFx(
                    *binder, static_cast<int>(skills::EffectPathIndex::BtnX2DailyReward), *button, kBonusEffectDepthOffset, true))
                ui::KeepWithHolder(*glow);
    OnClick(btn_close, [this] { Hide(); });
    OnClick(btn_bonus, [this] { AskForBonus(); });
}

void DailyLoginPopup::Show(ui::ShowPopupNotifyParameter shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    UpdateData();
    UpdateButtonBonus();
    // Zero makes the next Update write the countdown at once instead of a second later.
    time = 0.0f;
}

void DailyLoginPopup::UpdateData() {
    userdata::DailyLoginData* sheet = CurrentSheet(features::ViewBinder(*this));
    if (sheet == nullptr) return;
    // One clock serves all tiles, so they agree on the day even if midnight passes during the
    // loop.
    const DailyLoginClock clock = ClockOf(features::ViewBinder(*this));
    for (size_t i = 0; i < all.size(); ++i) {
        // Tiles beyond the sheet's gifts are hidden; a compacted sheet has no gifts, so all of
        // them are.
        if (i < sheet->rewards.size())
            all[i]->Show(sheet->rewards[i], *sheet, clock);
        else
            all[i]->Hide();
    }
}

void DailyLoginPopup::UpdateButtonBonus() {
    userdata::DailyLoginData* sheet = CurrentSheet(features::ViewBinder(*this));
    if (sheet == nullptr) return;
    // The current day can run past the sheet, so day 31 is looked up as day 28.
    const int32_t today = std::min(DailyLoginUtils::GetCurrentDay(ClockOf(features::ViewBinder(*this)), *sheet), kSheetDays);
    SetShown(btn_bonus, !IsClaimedBonusReward(*sheet, today));
}

void DailyLoginPopup::AskForBonus() {
    dungeon::ShowConfirmPopupParameter confirm;
    confirm.content = av::LocalizationText::GetString("DAILYLOGIN_WATCH_ADS_BONUS_REWARD", true);
    confirm.btnLefttext = av::LocalizationText::GetString("BTN_NO", true);
    confirm.btnRightText = av::LocalizationText::GetString("BTN_WATCH", true);
    confirm.enableClose = false;
    confirm.enableBack = true;
    // The sheet and the day are read when the button is pressed, since midnight may pass while the
    // question is open. The day goes out uncapped, so day 30 is sent as 30. The action captures
    // this popup, which must still exist then.
    confirm.btnRightAction = [this] {
        userdata::DailyLoginData* sheet = CurrentSheet(features::ViewBinder(*this));
        if (sheet != nullptr)
            Dispatch<ClaimDailyLoginBonusRewardSignal>(DailyLoginUtils::GetCurrentDay(ClockOf(features::ViewBinder(*this)), *sheet));
    };
    Dispatch<dungeon::ShowConfirmPopupSignal>(std::move(confirm));
}

void DailyLoginPopup::WriteCountdown() {
    SetText(lb_countdown, av::LocalizationText::GetString("TIME_NEXT_DAY", true) + ": " +
                              helpers::TimeUtils::TimeToStringHmFormat(helpers::TimeUtils::TimeToNextDayInSecond(), true));
}

// Rewrites the countdown about once per DELAY. With frames of 0.4 s the timer goes 1.0, 0.6, 0.2,
// -0.2 and the text is written on the third frame. The overshoot is dropped, which does not add up
// in the text because it is computed afresh from the clock.
void DailyLoginPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    if (time > 0.0f) time -= deltaTime;
    if (time > 0.0f) return;
    WriteCountdown();
    time = DELAY;
}

void DailyLoginPopup::Hide() {
    BasePopup::Hide();
    // The callback is swapped for an empty one before it runs, so a second Hide cannot continue
    // the queue twice, and a callback that shows this popup again can store a new parameter.
    if (const auto next = std::exchange(parameter.onContinueQueue, [] {})) next();
}

void DailyLoginPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimDailyLoginRewardSuccessSignal>();
    onBonusClaimed = binder.TryGet<OnClaimDailyLoginBonusRewardSuccessSignal>();
}

// Needs Inject to have run first; a signal that was not bound is skipped. The listeners hold the
// view by reference, so they must be removed before the view goes away.
void DailyLoginPopupMediator::OnRegister() {
    DailyLoginPopup& view = GetView();
    if (onClaimed) {
        const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.UpdateData(); });
        // Each removal keeps its own shared pointer, so the signal still exists when the listener
        // is taken off.
        removals.push_back([signal = onClaimed, handle] { signal->RemoveListener(handle); });
    }
    if (onBonusClaimed) {
        const core::ListenerHandle handle = onBonusClaimed->AddListener([&view] { view.UpdateButtonBonus(); });
        removals.push_back([signal = onBonusClaimed, handle] { signal->RemoveListener(handle); });
    }
}

void DailyLoginPopupMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Clearing keeps a second OnRemove from removing the same listeners again and releases the
    // signals.
    removals.clear();
}

// The binder is kept by reference and must outlive the command.
ShowDailyLoginPopupCmd::ShowDailyLoginPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowDailyLoginPopupCmd::Execute(ui::ShowPopupNotifyParameter parameter) {
    // The popup is shown before the analytics are looked up, so it opens even without them.
    GetInstance<DailyLoginPopup>().Show(std::move(parameter));
    const auto metric = binder.TryGet<::services::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    // One reading is used for both calls, so the screen's report and its timing start at the same
    // moment; without a time source it is 0.
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::mission_login, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::mission_login, now);
}

namespace {

// Shared by both tile kinds, since the weekend tile has the same fields. It only records the
// links; OnViewAwake resolves them against the tile's object.
void LinkDayView(DailyLoginDayView& tile, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(tile.links, fields,
                     {{"sp_icon", &tile.sp_icon}, {"lb_day", &tile.lb_day}, {"lb_name", &tile.lb_name},
                      {"wg_claimed", &tile.wg_claimed}, {"wg_canClaim", &tile.wg_canClaim}, {"wg_now", &tile.wg_now},
                      {"wg_today", &tile.wg_today}});
}

}  // namespace

void RegisterDailyLoginComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DailyLoginPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DailyLoginPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"btn_close", &p.btn_close}, {"btn_bonus", &p.btn_bonus}, {"lb_bonus", &p.lb_bonus},
                          {"lb_countdown", &p.lb_countdown}, {"dayTable", &p.dayTable}, {"weekendTable", &p.weekendTable}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("DailyLoginDayView", [](SceneObject& object, const ComponentFields& fields) {
        LinkDayView(object.AddComponent<DailyLoginDayView>(), fields);
    });
    // Registered apart from the day tile only so that the object gets the subclass, whose
    // FlashEffect picks the weekend flash.
    registry.Register("DailyLoginWeekendView", [](SceneObject& object, const ComponentFields& fields) {
        LinkDayView(object.AddComponent<DailyLoginWeekendView>(), fields);
    });
}

}  // namespace dailylogin
