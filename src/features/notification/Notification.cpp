/*
 * Schedules the reminders when the game goes away and clears them when it comes back. End turns
 * each target time into a delay from now, resolves the texts and hands them to the subclass's
 * Perform methods, collecting the ids they return; Start clears through the same subclass and
 * forgets those ids. A failure in one reminder does not stop the others.
 */
#include "features/notification/Notification.h"

#include <fmt/format.h>

#include <exception>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/notify/LocalNotifications.h"

namespace features {

namespace {

// Every step on its own: one that fails is logged and the next goes on.
template <class Step>
void GuardedStep(const char* what, Step&& step) {
    // Only exceptions derived from std::exception are caught; anything else would leave End before
    // the ids are saved.
    try {
        step();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Notification {0}: {1}", what, core::DescribeException(failure)));
    }
}

// The key is resolved while scheduling, so the device receives finished text and needs no running
// game to show it.
std::string Text(const std::string& key) { return av::LocalizationText::GetString(key, true); }

}  // namespace

Notification* Notification::instance = nullptr;

void Notification::Start() {
    core::DLog::Log("Notification Start");
    try {
        // The ids are forgotten only after the clearing succeeded; if it throws, they stay in the
        // list and the error is logged.
        PerformClearNotifications(idsOfNotificationInUsed);
        idsOfNotificationInUsed.clear();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Notification clear: {0}", failure.what()));
    }
}

void Notification::End() {
    // Leaving here schedules nothing and leaves the saved id list untouched.
    if (disabled) {
        core::DLog::Log("Notification End Disabled");
        return;
    }
    core::DLog::Log("Notification End");
    if (!info) return;
    Info& game = *info;
    GuardedStep("stamina", [&] {
        const int64_t delay = game.StaminaIsFullAt() - game.CurrentTimeInMillis();
        // A target already reached gives zero or less and is skipped. Stamina full in 30 minutes
        // gives a delay of 1,800,000.
        if (delay > 0)
            SendNotification(delay, "NOTIFICATION__CORE_LOOP__FULL_STAMINA_TITLE", "NOTIFICATION__CORE_LOOP__FULL_STAMINA_MESSAGE");
    });
    GuardedStep("daily gift", [&] {
        const int64_t delay = game.NextDayAt() - game.CurrentTimeInMillis();
        // The first one comes at the day change and then repeats daily: with two hours left in the
        // day, after 7,200,000 and then every 86,400,000 milliseconds.
        if (delay > 0)
            SendRepeatingNotification(delay, game.DayInMillis(), "NOTIFICATION__CORE_LOOP__DAILY_GIFT_TITLE",
                                      "NOTIFICATION__CORE_LOOP__DAILY_GIFT_MESSAGE");
    });
    GuardedStep("skill points", [&] {
        // Three points are the least that remind. The first reminder comes a full day after this
        // call, so a player who returns sooner has it cleared before it shows.
        if (game.UnspentSkillPoints() > 2)
            SendRepeatingNotification(game.DayInMillis(), game.DayInMillis(), "NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_TITLE",
                                      "NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_MESSAGE");
    });
    GuardedStep("vendor", [&] {
        const int64_t delay = game.VendorShopIsRefreshedAt() - game.CurrentTimeInMillis();
        if (delay > 0)
            SendNotification(delay, "NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_TITLE",
                             "NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_MESSAGE");
    });
    GuardedStep("video points", [&] {
        const int64_t delay = game.VodPointIsFullAt() - game.CurrentTimeInMillis();
        if (delay > 0)
            SendNotification(delay, "NOTIFICATION__SHOP_AND_IAP__FULL_VIDEO_POINT_TITLE",
                             "NOTIFICATION__SHOP_AND_IAP__FULL_VIDEO_POINT_MESSAGE");
    });
    GuardedStep("daily quest", [&] {
        // The same moment as the daily gift, but a step of its own with its own id, so either can
        // fail alone.
        const int64_t delay = game.NextDayAt() - game.CurrentTimeInMillis();
        if (delay > 0)
            SendRepeatingNotification(delay, game.DayInMillis(), "NOTIFICATION__FEATURE__DAILY_QUEST_TITLE",
                                      "NOTIFICATION__FEATURE__DAILY_QUEST_MESSAGE");
    });
    // Saved last, so the list holds the ids of the steps that succeeded.
    game.SaveListOfNotificationIds(&idsOfNotificationInUsed);
}

void Notification::SendNotification(int64_t delay, const std::string& titleKey, const std::string& messageKey) {
    // The id is added only after the send returns; a throw from the text lookup or the device
    // leaves the list unchanged.
    idsOfNotificationInUsed.push_back(PerformSendNotification(delay, Text(titleKey), Text(messageKey)));
}

void Notification::SendRepeatingNotification(int64_t delay, int64_t period, const std::string& titleKey,
                                             const std::string& messageKey) {
    idsOfNotificationInUsed.push_back(PerformSendRepeatingNotification(delay, period, Text(titleKey), Text(messageKey)));
}

// The ids are not needed: everything pending on the device is cancelled, including reminders this
// run did not schedule.
void DefaultNotification::PerformClearNotifications(const std::vector<int32_t>&) { device->CancelAll(); }

int32_t DefaultNotification::PerformSendNotification(int64_t delayInMillis, const std::string& title, const std::string& message) {
    return device->Send(delayInMillis, title, message, platform::notify::NotificationStyle{});
}

int32_t DefaultNotification::PerformSendRepeatingNotification(int64_t delayInMillis, int64_t periodInMillis,
                                                              const std::string& title, const std::string& message) {
    return device->SendRepeating(delayInMillis, periodInMillis, title, message, platform::notify::NotificationStyle{});
}

void DisableNotification::PerformClearNotifications(const std::vector<int32_t>&) {
    // Without a device there is nothing to cancel, and the call does nothing.
    if (device) device->CancelAll();
}

}  // namespace features
