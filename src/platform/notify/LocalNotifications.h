#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class PersistentFolder;
}

namespace platform::notify {

// How a reminder shows on a device: the application's icon, a small icon
// and its colour (RGBA; 0 is clear).
struct NotificationStyle {
    std::string largeIcon = "app_icon";
    std::string smallIcon = "bell";
    uint32_t color = 0;
};

// A reminder waiting to be shown: when (milliseconds since the epoch), how
// often again (0: once), and its texts.
struct ScheduledNotification {
    int id = 0;
    int64_t dueAtMs = 0;
    int64_t periodMs = 0;
    std::string title;
    std::string message;
};

// The application's local reminders. This machine shows nothing on its
// desktop: the schedule is kept, listed and cancelled, and written to
// notifications.json in the data folder (when one is given) so that the next
// start can log which reminders fell due while the game was away. Ids are
// positive and rise from 1 across runs.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    using Clock = std::function<int64_t()>;

    // `folder` may be null: the schedule is then only recorded. `nowMs` is
    // the wall clock in milliseconds since the epoch.
    LocalNotifications(std::shared_ptr<engine::PersistentFolder> folder, Clock nowMs);

    // Reads the schedule the last run left and logs each reminder due by
    // now, once ("Local notification due while away: ..."); the ids go on
    // from the file's. A file that does not read is logged and replaced.
    void Restore();

    void CancelAll();
    int Send(int64_t delayMs, std::string_view title, std::string_view message, const NotificationStyle& style);
    int SendRepeating(int64_t delayMs, int64_t periodMs, std::string_view title, std::string_view message,
                      const NotificationStyle& style);

    const std::vector<ScheduledNotification>& Pending() const { return pending_; }

private:
    int Schedule(int64_t delayMs, int64_t periodMs, std::string_view title, std::string_view message);
    void Write() const;

    std::shared_ptr<engine::PersistentFolder> folder_;
    Clock nowMs_;
    std::vector<ScheduledNotification> pending_;
    int lastId_ = 0;
};

}  // namespace platform::notify
