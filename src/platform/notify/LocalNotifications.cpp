/*
 * Keeps a list of reminders in memory and mirrors it to a JSON file. Scheduling and cancelling end
 * in Write, as does a restore that finds a file, and each write saves the whole list with the last
 * id given out. Restore has to run before the first Send or CancelAll, since either one overwrites
 * what the last run left.
 */
#include "platform/notify/LocalNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/LogSink.h"
#include "platform/engine/PersistentFolder.h"

namespace platform::notify {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const ScheduledNotification& n) {
    // Each inner pair starts with a string, so the JSON library reads the braces as an object and
    // not as an array.
    return Json{{"id", n.id}, {"dueAtMs", n.dueAtMs}, {"periodMs", n.periodMs}, {"title", n.title}, {"message", n.message}};
}

ScheduledNotification FromJson(const Json& j) {
    ScheduledNotification n;
    n.id = j.at("id").get<int>();
    n.dueAtMs = j.at("dueAtMs").get<int64_t>();
    n.periodMs = j.at("periodMs").get<int64_t>();
    n.title = j.at("title").get<std::string>();
    n.message = j.at("message").get<std::string>();
    return n;
}

}  // namespace

LocalNotifications::LocalNotifications(std::shared_ptr<engine::PersistentFolder> folder, Clock nowMs)
    : folder_(std::move(folder)), nowMs_(std::move(nowMs)) {}

void LocalNotifications::Restore() {
    if (folder_ == nullptr || !folder_->Exists(kFileName)) return;
    const auto text = folder_->ReadText(kFileName);
    try {
        const Json file = Json::parse(text.Value());
        // The larger value wins, so an id already given out in this run is not given out again.
        lastId_ = std::max(lastId_, file.at("lastId").get<int>());
        const int64_t now = nowMs_();
        for (const Json& entry : file.at("pending")) {
            ScheduledNotification n = FromJson(entry);
            if (n.dueAtMs > now) {
                pending_.push_back(std::move(n));
                continue;
            }
            Log().Write(LogSink::Level::Info, fmt::format("Local notification due while away: {0} \"{1}\"", n.id, n.title));
            if (n.periodMs > 0) {
                // Jumps over all missed periods at once to the first due time after now. Due at
                // 1000 with period 300 and now 1700: (700 / 300 + 1) * 300 = 900, so it is next
                // due at 1900. Due exactly now moves on by one period.
                n.dueAtMs += ((now - n.dueAtMs) / n.periodMs + 1) * n.periodMs;
                pending_.push_back(std::move(n));
            }
        }
    } catch (const std::exception& failure) {
        // Entries read before the failure are dropped too, so no half of a schedule is kept.
        pending_.clear();
        Log().Write(LogSink::Level::Error, fmt::format("notify: {0} does not read ({1}); it is replaced", kFileName, failure.what()));
    }
    Write();
}

void LocalNotifications::CancelAll() {
    pending_.clear();
    Write();
}

int LocalNotifications::Send(int64_t delayMs, std::string_view title, std::string_view message, const NotificationStyle&) {
    return Schedule(delayMs, 0, title, message);
}

int LocalNotifications::SendRepeating(int64_t delayMs, int64_t periodMs, std::string_view title, std::string_view message,
                                      const NotificationStyle&) {
    return Schedule(delayMs, std::max<int64_t>(periodMs, 0), title, message);
}

int LocalNotifications::Schedule(int64_t delayMs, int64_t periodMs, std::string_view title, std::string_view message) {
    ScheduledNotification n;
    n.id = ++lastId_;
    // A negative delay counts as due at once.
    n.dueAtMs = nowMs_() + std::max<int64_t>(delayMs, 0);
    n.periodMs = periodMs;
    n.title = std::string(title);
    n.message = std::string(message);
    pending_.push_back(std::move(n));
    Write();
    return lastId_;
}

void LocalNotifications::Write() const {
    if (folder_ == nullptr) return;
    // An explicit array makes an empty schedule come out as [] and not as null.
    Json pending = Json::array();
    for (const ScheduledNotification& n : pending_) pending.push_back(ToJson(n));
    const Json file{{"lastId", lastId_}, {"pending", std::move(pending)}};
    const auto written = folder_->WriteTextAtomic(kFileName, file.dump(1));
    if (!written.Ok())
        Log().Write(LogSink::Level::Error, fmt::format("notify: {0} could not be written: {1}", kFileName, written.ErrorMessage()));
}

}  // namespace platform::notify
