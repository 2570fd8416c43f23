/*
 * Fills a login calendar from what its subclass supplies: the cards' template, count and logic,
 * the title, the rows and the period's end. Show makes the cards the first time, then reads the
 * end and redraws the labels and cards. Between showings Update keeps the time label running from
 * the stored end, and UpdateData can be called alone to redraw the title and cards.
 */
#include "features/liveevents/calendar/LoginCalendarPopup.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/BinderSignals.h"
#include "features/liveevents/calendar/CountdownText.h"
#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"

namespace features {

void LoginCalendarPopup::Link(LoginCalendarPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_title", &popup.lb_title}, {"lb_time", &popup.lb_time}, {"dayContainer", &popup.dayContainer},
                      {"btn_close", &popup.btn_close}});
    popup.smoothTween = fields.Bool("smoothTween", false);
}

void LoginCalendarPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
}

// The effect hangs under the popup's own object. With no effect number or no binder, the popup
// opens without one.
void LoginCalendarPopup::Start() {
    const std::optional<int> effect = OpeningEffect();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (!effect || binder == nullptr) return;
    if (platform::engine::SceneObject* made = ui::InstantiateUIFx(*binder, *effect, Owner(), kOpeningEffectDepthOffset, false))
        ui::KeepWithHolder(*made);
}

void LoginCalendarPopup::MakeDays() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    platform::engine::SceneObject* grid = dayContainer.Get();
    if (binder == nullptr || grid == nullptr) return;
    // Set only once the binder and the grid are both found, so a showing that lacked either tries
    // again the next time.
    daysMade = true;
    for (int32_t i = 0; i < DayCount(*binder); ++i) {
        auto& day = InstantiateViewUnder<FirstAnniversaryLoginDayView>(*binder, DayTemplatePath(), *grid);
        day.Owner().SetName("Day" + std::to_string(i + 1));
        // The card gets its logic here, before UpdateData first shows it a row. Its place in
        // dayViews is also the index of its row.
        day.Init(MakeDayLogic(*binder));
        dayViews.push_back(&day);
    }
}

void LoginCalendarPopup::Show() {
    Owner().SetActive(true);
    if (!daysMade) MakeDays();
    UpdateTime();
    UpdateData();
}

void LoginCalendarPopup::UpdateData() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    platform::ui::parts::SetText(lb_title, Title(*binder));
    const std::vector<config::LoginRewardInfo> rows = Rows(*binder);
    // Cards and rows are matched by index: with 7 cards and 5 rows, cards 0 to 4 are shown and 5
    // and 6 hidden. Rows past the last card are not drawn.
    for (size_t i = 0; i < dayViews.size(); ++i) {
        if (i < rows.size())
            dayViews[i]->Show(rows[i]);
        else
            dayViews[i]->Hide();
    }
    // Laid out last, once it is settled which cards are hidden.
    if (platform::engine::SceneObject* grid = dayContainer.Get())
        if (auto* layout = grid->GetComponent<platform::ui::Layout>()) layout->Reposition();
}

void LoginCalendarPopup::UpdateTime() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const std::optional<helpers::DateTime> end = binder ? PeriodEnd(*binder) : std::nullopt;
    // The smallest date stands for no period, which leaves the remaining time far below zero.
    endTime = end ? *end : helpers::DateTime::MinValue();
    WriteTime();
}

void LoginCalendarPopup::WriteTime() {
    const int64_t remaining = endTime.SecondsSince1970() - helpers::TimeUtils::CurrentTime().SecondsSince1970();
    const TimeTexts keys = TimeKeys();
    platform::ui::parts::SetText(
        lb_time, RemainingTimeText(remaining, av::LocalizationText::GetString(keys.end, true), keys.shortForm, keys.longForm));
}

// Only the text is redrawn each frame. The end stays as the last UpdateTime read it, so a changed
// period shows after the next call.
void LoginCalendarPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    WriteTime();
}

}  // namespace features
