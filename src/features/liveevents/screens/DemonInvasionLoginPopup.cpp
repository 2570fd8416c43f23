/*
 * Shows the invasion's login gifts as a grid of day rows with a countdown to the event's end. The
 * first Show builds the rows and later calls refill them, so the mediator can simply call Show
 * again when a claim succeeds. A row compares its day with the day reached and reads the pass and
 * the claimed marks from the invasion data. The hub badge asks DemonInvasionUtils directly and
 * does not need the popup.
 */
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/DemonItemPartView.h"
#include "features/liveevents/EventCountdown.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/liveevents/EventSignals.h"
#include "ui/badges/BadgeComponents.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// The calendar's event-coloured days: every pass gift, and the free gifts
// after the first five days.
constexpr int32_t kLastPlainDay = 5;

}  // namespace

// May be null, so callers check the part before they fill it.
DemonItemPartView* DemonLoginGiftDayView::Part(bool demon) const {
    return ComponentOf<DemonItemPartView>(demon ? item_demon : item_normal);
}

// Safe to repeat on the same row: both sides are shown or hidden anew from the gift, so nothing of
// an earlier gift's layout stays.
void DemonLoginGiftDayView::Show(const config::DemonInvasionLoginGift& gift, int32_t today,
                                 const userdata::DemonInvasionData& data) {
    Owner().SetActive(true);
    SetText(lb_day, av::LocalizedFormat("SUBSCRIPTION_DAILY", gift.day));
    // Days up to and including today count as reached: on day 4 the rows 1 to 4 are, whether or
    // not the earlier gifts were taken.
    const bool reached = today >= gift.day;
    const bool pass = data.GetUnlockDemonPass();
    const bool hasDemon = gift.HasSide(true);
    const bool hasFree = gift.HasSide(false);
    SetShown(item_demon, hasDemon);
    // The pass side needs both the day and the pass. On day 4 without the pass, the gift of day 3
    // is still shown but not as claimable.
    if (DemonItemPartView* part = Part(true); part && hasDemon)
        part->ShowGift(DemonItemType::DemonPass, gift.ParseToItemInfo(true), gift.day, gift.configIdDemon, reached && pass,
                       data.dailyGiftData.IsClaimedReward(gift.day, true), true, !pass);
    SetShown(item_normal, hasFree);
    // The free side needs only the day. Its event colour starts after the plain days: day 5 is
    // plain, day 6 coloured.
    if (DemonItemPartView* part = Part(false); part && hasFree)
        part->ShowGift(DemonItemType::Normal, gift.ParseToItemInfo(false), gift.day, gift.configIdFree, reached,
                       data.dailyGiftData.IsClaimedReward(gift.day, false), gift.day > kLastPlainDay, !pass);
}

// The links fill the handles, btn_close among them, so they are resolved before the click is
// attached.
void DemonInvasionLoginPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
}

// Makes as many rows as there are gifts at the time of the first Show. An entry whose template
// gives no row component is left out of the list, so the list can be shorter than the gifts.
void DemonInvasionLoginPopup::MakeRows(const platform::inject::InjectionBinder& binder) {
    platform::engine::SceneObject* grid = rowGrid.Get();
    if (grid == nullptr) return;
    const std::size_t count = DemonInvasionUtils::Of(binder).GetDailyGifts().size();
    for (std::size_t i = 0; i < count; ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(&binder, kRowTemplatePath, *grid);
        auto* row = made ? made->GetComponent<DemonLoginGiftDayView>() : nullptr;
        if (row == nullptr) continue;
        // Names count from 1: index 0 becomes "Day1".
        made->SetName("Day" + std::to_string(i + 1));
        rows.push_back(row);
    }
    platform::ui::parts::Relayout(rowGrid);
}

// Also the refresh after a claim. Without a binder or invasion data it stops early, with the popup
// already active.
void DemonInvasionLoginPopup::Show() {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    const DemonInvasionUtils invasion = DemonInvasionUtils::Of(*binder);
    endTime = invasion.GetEventEndTime();
    SetText(lb_title, av::LocalizationText::GetString(kTitleKey, true));
    // The flag drops before the rows are made, so a missing grid is not tried again on a later
    // Show.
    if (firstTime) {
        firstTime = false;
        MakeRows(*binder);
    }
    const userdata::DemonInvasionData* data = DemonInvasionUtils::GetData(*binder);
    if (data == nullptr) return;
    const std::vector<config::DemonInvasionLoginGift> gifts = invasion.GetDailyGifts();
    const int32_t today = invasion.GetDayReceivedGift();
    // The gifts are read anew while the rows stay, so the counts can differ: with 7 rows and 5
    // gifts the last two rows are hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < gifts.size())
            rows[i]->Show(gifts[i], today, *data);
        else
            rows[i]->Owner().SetActive(false);
    }
    // Fills the countdown at once instead of leaving the old text until the next frame.
    Update(0.0f);
}

void DemonInvasionLoginPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Whole seconds, cut toward zero: 1999 ms left gives 1. Past the end the value goes negative
    // and is passed on as it is.
    const int64_t left = (endTime.MillisecondsSince1970() - helpers::TimeUtils::CurrentTime().MillisecondsSince1970()) / 1000;
    SetText(lb_countdown, EventCountdownText(left, ""));
}

// Has to run before OnRegister, which adds no listener while the signal is null.
void DemonInvasionLoginMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimDailySuccessSignal>();
}

// The listener holds a plain reference to the view, so it must be removed before the view goes.
// The removal closure keeps its own share of the signal, which therefore still exists when
// OnRemove runs.
void DemonInvasionLoginMediator::OnRegister() {
    if (!onClaimed) return;
    DemonInvasionLoginPopup& view = GetView();
    const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.Show(); });
    removal = [signal = onClaimed, handle] { signal->RemoveListener(handle); };
}

// Clearing the closure makes a second call harmless and lets go of the signal.
void DemonInvasionLoginMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
}

// Without a binder or invasion data there is no mark.
bool MainSceneDemonInvasionLoginNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    if (binder == nullptr) return false;
    const userdata::DemonInvasionData* data = DemonInvasionUtils::GetData(*binder);
    return data != nullptr && DemonInvasionUtils::Of(*binder).IsValidTimeToClaim(*data);
}

void RegisterDemonInvasionLoginComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DemonLoginGiftDayView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<DemonLoginGiftDayView>();
        // The strings are the field names looked up in the template; they have to match it for the
        // handles to be linked.
        dungeon::LinkAll(row.links, fields,
                         {{"lb_day", &row.lb_day}, {"item_normal", &row.item_normal}, {"item_demon", &row.item_demon}});
    });
    registry.Register("DemonInvasionLoginPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DemonInvasionLoginPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"btn_close", &p.btn_close}, {"lb_title", &p.lb_title}, {"lb_countdown", &p.lb_countdown},
                          {"rowGrid", &p.rowGrid}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    ui::RegisterBadge<MainSceneDemonInvasionLoginNotify>(registry, "MainSceneDemonInvasionLoginNotify");
}

}  // namespace features
