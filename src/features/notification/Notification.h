#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::notify {
class LocalNotifications;
}

namespace features {

// The reminders the game leaves on the device while it is away: cancelled
// when it starts or comes back, scheduled again when it is paused or quit
// (stamina full, the daily gift, unspent skill points, the vendor's new
// offer, video points full, the daily quests). Switched off by the player,
// a pause schedules nothing; clearing still happens.
class Notification {
public:
    static constexpr int64_t kDayInMillis = 86'400'000;

    // What the schedule reads of the game; times in milliseconds since the
    // epoch.
    class Info {
    public:
        virtual ~Info() = default;
        virtual int64_t StaminaIsFullAt() = 0;
        virtual int64_t NextDayAt() = 0;
        virtual int32_t UnspentSkillPoints() = 0;
        virtual int64_t LastTimeNotifyUnspentSkillPoints() = 0;
        virtual void SaveLastTimeNotifyUnspentSkillPoints() = 0;
        virtual int64_t VendorShopIsRefreshedAt() = 0;
        virtual int64_t VodPointIsFullAt() = 0;
        virtual void SaveIdCounter(int32_t idCounter) = 0;
        virtual int64_t CurrentTimeInMillis() = 0;
        virtual void SaveListOfNotificationIds(const std::vector<int32_t>* ids) = 0;
        virtual int64_t DayInMillis() = 0;
    };

    virtual ~Notification() = default;

    // The scheduler made last.
    static Notification* instance;

    void SetInfo(std::shared_ptr<Info> source) { info = std::move(source); }
    const std::shared_ptr<Info>& GetInfo() const { return info; }
    void SetDisable(bool isDisabled) { disabled = isDisabled; }
    bool IsDisabled() const { return disabled; }
    // Clears every pending reminder of the application.
    void Start();
    // Schedules the six reminders, each on its own (a failing one is logged
    // and the next goes on), then saves the ids.
    void End();
    const std::vector<int32_t>& IdsInUse() const { return idsOfNotificationInUsed; }

protected:
    virtual void PerformClearNotifications(const std::vector<int32_t>& ids) = 0;
    virtual int32_t PerformSendNotification(int64_t delayInMillis, const std::string& title, const std::string& message) = 0;
    virtual int32_t PerformSendRepeatingNotification(int64_t delayInMillis, int64_t periodInMillis, const std::string& title,
                                                     const std::string& message) = 0;

private:
    void SendNotification(int64_t delay, const std::string& titleKey, const std::string& messageKey);
    void SendRepeatingNotification(int64_t delay, int64_t period, const std::string& titleKey, const std::string& messageKey);

    std::shared_ptr<Info> info;
    std::vector<int32_t> idsOfNotificationInUsed;
    bool disabled = false;
};

// Schedules on the device's local notifications.
class DefaultNotification final : public Notification {
public:
    explicit DefaultNotification(std::shared_ptr<platform::notify::LocalNotifications> device) : device(std::move(device)) {}

protected:
    void PerformClearNotifications(const std::vector<int32_t>& ids) override;
    int32_t PerformSendNotification(int64_t delayInMillis, const std::string& title, const std::string& message) override;
    int32_t PerformSendRepeatingNotification(int64_t delayInMillis, int64_t periodInMillis, const std::string& title,
                                             const std::string& message) override;

private:
    std::shared_ptr<platform::notify::LocalNotifications> device;
};

// For a player without the reminders feature: clears, never schedules (-1).
class DisableNotification final : public Notification {
public:
    explicit DisableNotification(std::shared_ptr<platform::notify::LocalNotifications> device) : device(std::move(device)) {}

protected:
    void PerformClearNotifications(const std::vector<int32_t>& ids) override;
    int32_t PerformSendNotification(int64_t, const std::string&, const std::string&) override { return -1; }
    int32_t PerformSendRepeatingNotification(int64_t, int64_t, const std::string&, const std::string&) override { return -1; }

private:
    std::shared_ptr<platform::notify::LocalNotifications> device;
};

}  // namespace features
