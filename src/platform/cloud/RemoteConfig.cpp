/*
 * Holds the game's remote switches as texts in three layers: registered defaults, fetched values
 * that wait, and active values. Fetch asks the server and stores its answer in the waiting layer,
 * Activate moves that layer into use, and GetValue looks in the active layer before the defaults.
 * A fetch alone therefore changes nothing the game reads. The local server reads its values afresh
 * from a JSON file each time it is asked.
 */
#include "platform/cloud/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/Json.h"

namespace platform::cloud {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    // The four-iterator form also compares lengths, so "tru" does not equal "true". Only the first
    // text is lowered; the second must already be in lower case. The cast keeps negative chars out
    // of tolower, where they are undefined.
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string AsText(const RemoteConfig::DefaultValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const int64_t* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

}  // namespace

bool ConfigValue::BooleanValue() const { return EqualsIgnoringCase(text_, "true") || text_ == "1"; }

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* const end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12x", " 12", "+12", the empty text
    // and values beyond 64 bits give 0.
    return error == std::errc() && stop == end ? value : 0;
}

void RemoteConfig::SetDefaults(const json::OrderedMap<DefaultValue>& defaults) {
    defaults_.Clear();
    for (const auto& [key, value] : defaults) defaults_.Set(key, AsText(value));
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    const std::string* found = active_.Find(key);
    if (!found) found = defaults_.Find(key);
    // The text is copied into the result, so a value already handed out does not change with a
    // later Activate or SetDefaults.
    return ConfigValue(found ? *found : std::string());
}

engine::Result<json::OrderedMap<std::string>> LocalRemoteConfigServer::Values() {
    json::OrderedMap<std::string> values;
    auto folder = engine::PersistentFolder::Open(folder_);
    if (!folder.Ok()) return engine::Failure{folder.ErrorMessage()};
    if (!folder.Value()->Exists(kFileName)) return values;
    const auto text = folder.Value()->ReadText(kFileName);
    if (!text.Ok()) return engine::Failure{text.ErrorMessage()};
    try {
        const json::Json tree = json::Parse(text.Value());
        // One bad entry fails the whole file, so the caller gets either the full set of values or
        // none.
        if (!tree.is_object()) return engine::Failure{fmt::format("{0} is not a JSON object", kFileName)};
        for (const auto& [key, value] : tree.items()) {
            if (value.is_string())
                values.Set(key, value.get<std::string>());
            else if (value.is_number() || value.is_boolean())
                values.Set(key, json::Dump(value));
            else
                return engine::Failure{fmt::format("{0}: the value of a key is not a text, number or switch", kFileName)};
        }
    } catch (const std::exception& error) {
        return engine::Failure{fmt::format("{0}: {1}", kFileName, error.what())};
    }
    return values;
}

void RemoteConfig::UseServer(RemoteConfigServer* server, engine::MainThreadQueue* queue, std::function<int64_t()> clockMs) {
    server_ = server;
    queue_ = queue;
    clockMs_ = std::move(clockMs);
}

int64_t RemoteConfig::Now() const {
    if (clockMs_) return clockMs_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void RemoteConfig::Fetch(int cacheAgeSeconds, FetchCallback done) {
    const auto answer = [this, done = std::move(done)](TaskStatus status) {
        if (!done) return;
        if (queue_)
            queue_->Post([done, status] { done(status); });
        else
            done(status);
    };
    if (!server_ || !queue_) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return answer(TaskStatus::Faulted);
    }
    const int64_t now = Now();
    // Only a successful fetch counts as fresh; after a failure the server is asked again at once.
    // With an age of 60 and a fetch at 1000000, calls up to 1059999 complete without asking.
    // Widening before the multiplication keeps large ages from overflowing int.
    if (info_.lastFetchStatus == LastFetchStatus::Success && now - info_.fetchTime < int64_t{cacheAgeSeconds} * 1000)
        return answer(TaskStatus::Completed);
    auto values = server_->Values();
    // Set for a failed request too, so fetchTime is the time of the last request to the server,
    // not of the last success.
    info_.fetchTime = now;
    if (!values.Ok()) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return answer(TaskStatus::Faulted);
    }
    info_.lastFetchStatus = LastFetchStatus::Success;
    // Replaces values still waiting from an earlier fetch. A failed fetch returns before this line
    // and leaves them ready for Activate.
    fetched_ = std::move(values).Value();
    answer(TaskStatus::Completed);
}

bool RemoteConfig::Activate() {
    if (!fetched_) return false;
    // The active values are replaced whole, not merged: a key the new set lacks falls back to its
    // default.
    active_ = std::move(*fetched_);
    // Moving from the map leaves the optional engaged, so without the reset a second Activate
    // would install the moved-from map and return true.
    fetched_.reset();
    return true;
}

}  // namespace platform::cloud
