#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/liveops/EventRows.h"
#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/liveevents/calendar/FirstAnniversaryLoginDayView.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class ILoginDayLogic;

// What every login calendar shows: its title, the time left in its period
// (redrawn every frame), a grid of day cards made when it first shows, each
// with the calendar's day logic, and the close button; the back key closes
// it too. Its opening effect, if any, sits behind its panels.
class LoginCalendarPopup : public dungeon::BasePopup {
public:
    static constexpr int kOpeningEffectDepthOffset = -3;

    platform::engine::ObjectHandle lb_title, lb_time, dayContainer, btn_close;
    dungeon::ControlLinks links;

    void Show();
    // The title and a card a row (the cards past the rows hidden).
    void UpdateData();
    // Reads the period's end again and writes the time label.
    void UpdateTime();
    void ExecuteBack() override { Hide(); }

    const std::vector<FirstAnniversaryLoginDayView*>& Days() const { return dayViews; }

    static void Link(LoginCalendarPopup& popup, const platform::engine::ComponentFields& fields);

protected:
    // The keys of the time label: over, under a day, a day or more.
    struct TimeTexts {
        const char* end;
        const char* shortForm;
        const char* longForm;
    };

    void Start() override;
    void Update(float deltaTime) override;

    // The effect number the popup wears from its first start; none by default.
    virtual std::optional<int> OpeningEffect() const { return std::nullopt; }
    virtual TimeTexts TimeKeys() const {
        return {"XMAS_LOGIN_TIME_REMAIN_END", "XMAS_LOGIN_TIME_REMAIN_SHORT", "XMAS_LOGIN_TIME_REMAIN_LONG"};
    }
    virtual const char* DayTemplatePath() const = 0;
    virtual int32_t DayCount(const platform::inject::InjectionBinder& binder) const = 0;
    virtual std::unique_ptr<ILoginDayLogic> MakeDayLogic(const platform::inject::InjectionBinder& binder) const = 0;
    virtual std::string Title(const platform::inject::InjectionBinder& binder) const = 0;
    virtual std::vector<config::LoginRewardInfo> Rows(const platform::inject::InjectionBinder& binder) const = 0;
    // None reads as over.
    virtual std::optional<helpers::DateTime> PeriodEnd(const platform::inject::InjectionBinder& binder) const = 0;

private:
    void OnPopupAwake() override;
    void MakeDays();
    void WriteTime();

    std::vector<FirstAnniversaryLoginDayView*> dayViews;
    bool daysMade = false;
    helpers::DateTime endTime;
};

// Redraws its screen (its UpdateData) at each dispatch of the signal: a
// calendar after each successful claim.
template <class Popup, class SuccessSignal>
class LoginCalendarMediator : public platform::inject::Mediator<Popup> {
public:
    void OnRegister() override {
        if (!claimSignal) return;
        Popup& view = this->GetView();
        const core::ListenerHandle handle = claimSignal->AddListener([&view] { view.UpdateData(); });
        removal = [signal = claimSignal, handle] { signal->RemoveListener(handle); };
    }
    void OnRemove() override {
        if (const auto remove = std::exchange(removal, nullptr)) remove();
    }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override { claimSignal = binder.TryGet<SuccessSignal>(); }

private:
    std::shared_ptr<SuccessSignal> claimSignal;
    std::function<void()> removal;
};

}  // namespace features
