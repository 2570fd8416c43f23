#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace platform::cloud {

// One parameter of an analytics event.
struct AnalyticsParam {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

// The parameters of a custom event, by name.
using ParamDictionary = json::OrderedMap<std::variant<int64_t, double, std::string>>;

enum class AnalyticsResult { Ok, NotInitialized, InvalidData, TooManyItems };

// Where the game's analytics events go. Nothing is sent off the machine.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParam> params) = 0;
    virtual AnalyticsResult CustomEvent(std::string_view name, const ParamDictionary& params) = 0;
};

// Drops every event.
class NullSink final : public AnalyticsSink {
public:
    void LogEvent(std::string_view, std::span<const AnalyticsParam>) override {}
    AnalyticsResult CustomEvent(std::string_view, const ParamDictionary&) override { return AnalyticsResult::Ok; }
};

// Keeps every event for a test to read; custom events answer as it is told.
class RecordingSink final : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
        bool custom = false;
    };

    void LogEvent(std::string_view name, std::span<const AnalyticsParam> params) override;
    AnalyticsResult CustomEvent(std::string_view name, const ParamDictionary& params) override;

    const std::vector<Event>& Events() const { return events_; }
    void SetCustomEventResult(AnalyticsResult result) { customResult_ = result; }

private:
    std::vector<Event> events_;
    AnalyticsResult customResult_ = AnalyticsResult::Ok;
};

// The default: one JSON object a line in "analytics.jsonl" of the data
// folder ({"event": name, "params": {...}}, "custom": true for custom
// events). Past kRotateBytes the file is renamed "analytics.1.jsonl"
// (replacing the one before) and a new one started. A line that cannot be
// written is dropped: analytics never stops the game.
class JsonLinesSink final : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kRotateBytes = 8u * 1024u * 1024u;

    explicit JsonLinesSink(std::filesystem::path folder, std::uintmax_t rotateBytes = kRotateBytes);

    void LogEvent(std::string_view name, std::span<const AnalyticsParam> params) override;
    AnalyticsResult CustomEvent(std::string_view name, const ParamDictionary& params) override;

private:
    void Write(const std::string& line);

    std::filesystem::path folder_;
    std::uintmax_t rotateBytes_;
};

}  // namespace platform::cloud
