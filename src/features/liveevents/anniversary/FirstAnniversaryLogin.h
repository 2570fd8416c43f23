#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/liveevents/calendar/AnniversaryButtonNotify.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "features/liveevents/calendar/LoginCalendarRecord.h"
#include "helpers/DateTime.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace services {
class Metric;
}

namespace features {

// The anniversary calendar's record.
struct FirstAnniversaryLoginRecord : LoginCalendarRecord<userdata::FirstAnniversaryLoginData> {};

// A day card of the anniversary calendar, under the switchboard's answers.
class FirstAnniversaryLoginDayLogic final
    : public LoginCalendarDayLogic<userdata::FirstAnniversaryLoginData, FirstAnniversaryEventUtilities> {
public:
    using LoginCalendarDayLogic::LoginCalendarDayLogic;
};

// What the anniversary calendar's claim uses.
struct FirstAnniversaryLoginServices {
    std::shared_ptr<const FirstAnniversaryEventUtilities> switchboard;
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnClaimFirstAnniversaryLoginRewardSuccessSignal> onClaimed;
    std::shared_ptr<services::Metric> metric;
    EventSources sources;

    static FirstAnniversaryLoginServices Of(const platform::inject::InjectionBinder& binder);
    // Grants the day's reward of the hero's bracket ("Reward.FirstAnniversaryLogin",
    // with the popup; equipment as random equipment cards); false without a
    // row.
    bool GrantDay(const userdata::FirstAnniversaryLoginData& data, int32_t day) const;
};

// Claims a day of the anniversary calendar: only the next day in order
// while the switchboard lets the calendar be claimed, and only with a reward
// row in the hero's bracket; anything else is logged and changes nothing.
// The record is logged as type-hinted JSON before the grant; the claim of
// days 1 to 7 is reported with the streak after it.
class ClaimFirstAnniversaryLoginRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimFirstAnniversaryLoginRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimFirstAnniversaryLoginRewardCmd(FirstAnniversaryLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t day) override;

private:
    FirstAnniversaryLoginServices services;
};

// The anniversary calendar: a card a day of the level-1 sheet, showing the
// bracket the record was started in, and the time left in the period.
class FirstAnniversaryLoginPopup final : public LoginCalendarPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/FirstAnniversaryLoginPopup";
    static constexpr const char* kDayTemplatePath = "GUIPrefabs/Event/FirstAnniversaryLoginDayView";

    std::string_view TypeName() const override { return "FirstAnniversaryLoginPopup"; }

protected:
    const char* DayTemplatePath() const override { return kDayTemplatePath; }
    TimeTexts TimeKeys() const override;
    int32_t DayCount(const platform::inject::InjectionBinder& binder) const override;
    std::unique_ptr<ILoginDayLogic> MakeDayLogic(const platform::inject::InjectionBinder& binder) const override;
    std::string Title(const platform::inject::InjectionBinder& binder) const override;
    std::vector<config::LoginRewardInfo> Rows(const platform::inject::InjectionBinder& binder) const override;
    std::optional<helpers::DateTime> PeriodEnd(const platform::inject::InjectionBinder& binder) const override;
};

class FirstAnniversaryLoginPopupMediator final
    : public LoginCalendarMediator<FirstAnniversaryLoginPopup, OnClaimFirstAnniversaryLoginRewardSuccessSignal> {};

class ShowFirstAnniversaryLoginPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return FirstAnniversaryLoginPopup::kTemplatePath; }
    void Execute() override { GetInstance<FirstAnniversaryLoginPopup>().Show(); }
};

// The mark on the anniversary login button: a day can be claimed.
class MainSceneFirstAnniversaryLoginNotify final : public AnniversaryButtonNotify {
public:
    bool IsNotify() override;
};

}  // namespace features
