/*
 * Drives the notification schedulers against a fake game state and reads back what is left pending
 * on the device. A test sets the fake's delays and points, calls End to schedule and Start to
 * clear, then compares the pending titles, due times and stored ids. Clock and fake share one
 * fixed instant, so due times can be compared exactly. The scheduler must be given its info before
 * either call, and the pending list is compared in order, so a change in scheduling order fails
 * here too.
 */
#include "features/notification/Notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/notify/LocalNotifications.h"
#include "support/core/LogCapture.h"

namespace features {
namespace GAME_FILE_LOCAL {

constexpr int64_t kNow = 1'780'358'370'000;  // 2026-06-01T23:59:30Z

// The game as the schedule reads it: each counter's time to full (0: full
// already), the unspent points, the time to the next midnight.
struct FakeInfo final : Notification::Info {
    // The 30'000 matches kNow, which lies 30 s before a UTC midnight; move one and the other has
    // to follow.
    int64_t staminaIn = 0, vendorIn = 0, videoPointsIn = 0, nextDayIn = 30'000;
    int32_t unspent = 0;
    bool staminaFails = false;
    // Starts as a value the scheduler is not expected to store, so an expectation on the saved ids
    // cannot pass unless a save took place.
    std::vector<int32_t> savedIds{-7};

    int64_t StaminaIsFullAt() override {
        if (staminaFails) throw std::runtime_error("no stamina record");
        return kNow + staminaIn;
    }
    int64_t NextDayAt() override { return kNow + nextDayIn; }
    int32_t UnspentSkillPoints() override { return unspent; }
    int64_t LastTimeNotifyUnspentSkillPoints() override { return 0; }
    void SaveLastTimeNotifyUnspentSkillPoints() override {}
    int64_t VendorShopIsRefreshedAt() override { return kNow + vendorIn; }
    int64_t VodPointIsFullAt() override { return kNow + videoPointsIn; }
    void SaveIdCounter(int32_t) override {}
    int64_t CurrentTimeInMillis() override { return kNow; }
    // A null list leaves the earlier ids as they were; a list that is there replaces them whole.
    void SaveListOfNotificationIds(const std::vector<int32_t>* ids) override {
        if (ids) savedIds = *ids;
    }
    int64_t DayInMillis() override { return Notification::kDayInMillis; }
};

// Members are built in the order they stand: the device has to come before the scheduler that
// takes it. SetInfo can wait for the constructor's body, when both info and scheduler exist.
struct ScheduleRig {
    ScheduleRig() { scheduler.SetInfo(info); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& n : device->Pending()) titles.push_back(n.title);
        return titles;
    }
    std::shared_ptr<platform::notify::LocalNotifications> device =
        std::make_shared<platform::notify::LocalNotifications>(nullptr, [] { return kNow; });
    std::shared_ptr<FakeInfo> info = std::make_shared<FakeInfo>();
    DefaultNotification scheduler{device};
};

// The titles are the localisation keys (no texts are loaded here).
TEST(NotificationScheduleTest, EachReminderOnItsOwnCondition) {
    struct Case {
        const char* what;
        int64_t staminaIn, vendorIn, videoPointsIn;
        int32_t unspent;
        std::vector<std::string> titles;
    };
    const std::string gift = "NOTIFICATION__CORE_LOOP__DAILY_GIFT_TITLE", quest = "NOTIFICATION__FEATURE__DAILY_QUEST_TITLE",
                      stamina = "NOTIFICATION__CORE_LOOP__FULL_STAMINA_TITLE",
                      points = "NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_TITLE",
                      vendor = "NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_TITLE",
                      video = "NOTIFICATION__SHOP_AND_IAP__FULL_VIDEO_POINT_TITLE";
    // A counter at 0 is already full and gets no reminder, while gift and quest come in every row.
    // Two unspent points stay silent and three are announced, which pins the threshold between
    // them.
    const Case cases[] = {
        {"all full, vendor due, two points", 0, 0, 0, 2, {gift, quest}},
        {"three points", 0, 0, 0, 3, {gift, points, quest}},
        {"every counter filling", 60'000, 120'000, 90'000, 5, {stamina, gift, points, vendor, video, quest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleRig rig;
        rig.info->staminaIn = c.staminaIn;
        rig.info->vendorIn = c.vendorIn;
        rig.info->videoPointsIn = c.videoPointsIn;
        rig.info->unspent = c.unspent;
        rig.scheduler.End();
        EXPECT_EQ(rig.Titles(), c.titles);
        // The ids handed to storage must be the ones the scheduler holds, since a later session
        // knows its notifications by the stored list alone.
        EXPECT_EQ(rig.info->savedIds, rig.scheduler.IdsInUse());
    }
}

// At 23:59:30 the daily gift and quest fall 30 s later and repeat daily;
// unspent points first remind a day later.
TEST(NotificationScheduleTest, DelaysFollowTheDayBoundary) {
    ScheduleRig rig;
    rig.info->unspent = 3;
    rig.scheduler.End();
    const auto& pending = rig.device->Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].dueAtMs, kNow + 30'000);
    EXPECT_EQ(pending[0].periodMs, Notification::kDayInMillis);
    // Entry 1 is the points reminder: with three points the order is gift, points, quest. It
    // counts a full day from now, not from midnight, so it falls 23 h 59 min 30 s after the gift.
    EXPECT_EQ(pending[1].dueAtMs, kNow + Notification::kDayInMillis);
    EXPECT_EQ(pending[2].dueAtMs, kNow + 30'000);
}

TEST(NotificationScheduleTest, SwitchedOffAPauseSchedulesNothingAndAResumeStillClears) {
    ScheduleRig rig;
    rig.scheduler.End();
    ASSERT_FALSE(rig.device->Pending().empty());
    // A copy, so that a save during the second End would show up as a difference.
    const std::vector<int32_t> saved = rig.info->savedIds;
    rig.scheduler.SetDisable(true);
    test_support::LogCapture log;
    rig.scheduler.End();
    // The two are the gift and quest from the first End; with all counters full and no points
    // nothing else was pending.
    EXPECT_EQ(rig.device->Pending().size(), 2u) << "nothing more scheduled";
    EXPECT_EQ(rig.info->savedIds, saved) << "the stored ids stay";
    // The scheduler is still disabled here: clearing must not depend on the switch.
    rig.scheduler.Start();
    EXPECT_TRUE(rig.device->Pending().empty());
    EXPECT_TRUE(rig.scheduler.IdsInUse().empty());
}

TEST(NotificationScheduleTest, AFailingStepIsLoggedAndTheOthersRun) {
    ScheduleRig rig;
    rig.info->staminaFails = true;
    test_support::LogCapture log;
    rig.scheduler.End();
    EXPECT_TRUE(log.HasError("no stamina record"));
    EXPECT_EQ(rig.device->Pending().size(), 2u);
}

TEST(NotificationScheduleTest, WithoutTheFeatureNothingIsEverScheduled) {
    auto device = std::make_shared<platform::notify::LocalNotifications>(nullptr, [] { return kNow; });
    device->Send(1000, "left from before", "m", {});
    DisableNotification scheduler(device);
    auto info = std::make_shared<FakeInfo>();
    // Would give the default scheduler a stamina reminder, so the empty list at the end comes from
    // the feature being off and not from a lack of anything to announce.
    info->staminaIn = 60'000;
    scheduler.SetInfo(info);
    scheduler.Start();
    scheduler.End();
    EXPECT_TRUE(device->Pending().empty());
    EXPECT_EQ(info->savedIds, (std::vector<int32_t>{-1, -1, -1})) << "stamina, daily gift, daily quest";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
