#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/notification/Notification.h"

namespace features {

// A reminder schedule's source for trying the reminders out (developer
// builds): each reminder falls a number of seconds set by hand after now,
// the unspent points and the day's length are set by hand too, and now is
// the game clock's or a fixed moment. It saves nothing.
class TestInfo final : public Notification::Info {
public:
    // Made by the developer scene's reminder panel (developer builds); null
    // in the others.
    static std::shared_ptr<TestInfo> instance;

    // Whether the schedule reads this source rather than the game's; a
    // scheduler made later (the game's start-up after the developer scene)
    // takes the choice too.
    bool inUse = false;
    // Puts the scheduler on the source chosen, keeping the game's own while
    // this one is in use.
    void ApplyTo(Notification& scheduler);

    int64_t staminaInSeconds = 0;
    int64_t nextDayInSeconds = 0;
    int64_t vendorInSeconds = 0;
    int64_t vodInSeconds = 0;
    int32_t unspentSkillPoints = 0;
    int64_t dayInMillis = Notification::kDayInMillis;
    bool fixedCurrentTime = false;
    int64_t currentTimeInSeconds = 0;

    int64_t StaminaIsFullAt() override { return After(staminaInSeconds); }
    int64_t NextDayAt() override { return After(nextDayInSeconds); }
    int32_t UnspentSkillPoints() override { return unspentSkillPoints; }
    int64_t LastTimeNotifyUnspentSkillPoints() override { return 0; }
    void SaveLastTimeNotifyUnspentSkillPoints() override {}
    int64_t VendorShopIsRefreshedAt() override { return After(vendorInSeconds); }
    int64_t VodPointIsFullAt() override { return After(vodInSeconds); }
    void SaveIdCounter(int32_t) override {}
    int64_t CurrentTimeInMillis() override;
    void SaveListOfNotificationIds(const std::vector<int32_t>*) override {}
    int64_t DayInMillis() override { return dayInMillis; }

private:
    int64_t After(int64_t seconds) { return CurrentTimeInMillis() + seconds * 1000; }

    std::shared_ptr<Notification::Info> gameInfo;
};

}  // namespace features
