#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/liveevents/calendar/FirstAnniversaryLoginDayView.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "services/liveevents/EventSignals.h"
#include "ui/badges/AbsButtonNofity.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// A day card of the login event.
class EventLoginDayView final : public FirstAnniversaryLoginDayView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventLoginDayView";
};

// The login event's calendar: a card a day of the table, the title and the
// time left in the war event's window.
class EventLoginPopup final : public LoginCalendarPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventLoginPopup";

    std::string_view TypeName() const override { return "EventLoginPopup"; }
    void Refresh() { UpdateData(); }

protected:
    // The calendar's glow.
    std::optional<int> OpeningEffect() const override;
    const char* DayTemplatePath() const override { return EventLoginDayView::kTemplatePath; }
    int32_t DayCount(const platform::inject::InjectionBinder& binder) const override;
    std::unique_ptr<ILoginDayLogic> MakeDayLogic(const platform::inject::InjectionBinder& binder) const override;
    std::string Title(const platform::inject::InjectionBinder& binder) const override;
    std::vector<config::LoginRewardInfo> Rows(const platform::inject::InjectionBinder& binder) const override;
    std::optional<helpers::DateTime> PeriodEnd(const platform::inject::InjectionBinder& binder) const override;
};

class EventLoginPopupMediator final : public LoginCalendarMediator<EventLoginPopup, OnClaimEventLoginRewardSuccessSignal> {};

// The mark on the event list's login-event button: a day waits.
class MainSceneEventLoginNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

void RegisterEventLoginComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
