/*
 * Delivers one named event and its bag of variant values to the registered targets, each of which
 * converts the values to the three types a sink accepts: 64-bit integer, double or text. The two
 * targets differ in strictness: the hosted one sends a complete event or nothing, while the engine
 * one leaves absent values out and sends the rest. Sender owns the targets and reaches them
 * through the common interface, or by their concrete type when an event is meant for one service
 * alone. The bag is only read, so each target converts it afresh.
 */
#include "services/analytics/Sender.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DLog.h"
#include "platform/cloud/AnalyticsSink.h"
#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"

namespace services {

namespace {

using SinkValue = std::variant<int64_t, double, std::string>;

constexpr std::string_view kRenamedEvent = "PlayerProgression.UseHpPotionInDungeonMode";
constexpr std::string_view kHostedName = "PlayerProgression.UseHpPotion";

// The rename compares the dotted name, so it has to come before the dots are replaced.
// "PlayerProgression.UseHpPotionInDungeonMode" leaves as "PlayerProgression_UseHpPotion".
std::string HostedName(std::string_view eventName) {
    std::string name(eventName == kRenamedEvent ? kHostedName : eventName);
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

std::string BooleanText(bool value) { return value ? "True" : "False"; }

// The hosted parameter of a value; none for a kind it has no parameter for.
std::optional<SinkValue> HostedValue(const std::string& key, const EventValue& value) {
    // The branch is picked per held type at compile time, with three outcomes: a value, nullopt
    // for a kind without a branch, or an exception for monostate. A uint64_t has no branch here,
    // unlike in EngineValue, and gives nullopt. The key serves only the exception's text.
    return std::visit(
        [&key](const auto& v) -> std::optional<SinkValue> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                throw std::invalid_argument(fmt::format("The analytics parameter '{0}' has no value", key));
            else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                return SinkValue(static_cast<int64_t>(v));
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                return SinkValue(static_cast<double>(v));
            else if constexpr (std::is_same_v<V, bool>)
                return SinkValue(BooleanText(v));
            else if constexpr (std::is_same_v<V, std::string>)
                return SinkValue(v);
            else
                return std::nullopt;
        },
        value);
}

// The engine dictionary's value; none for an absent value.
std::optional<SinkValue> EngineValue(const EventValue& value) {
    // A uint64_t stays a number only while it fits int64_t: 9223372036854775807 is sent as an
    // integer, 9223372036854775808 as its decimal text, since the cast would turn it negative. The
    // last branch hands the value over unchanged, so a new kind in the variant must convert to
    // SinkValue or need its own branch.
    return std::visit(
        [](const auto& v) -> std::optional<SinkValue> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                return SinkValue(static_cast<int64_t>(v));
            else if constexpr (std::is_same_v<V, uint64_t>)
                return v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                           ? SinkValue(static_cast<int64_t>(v))
                           : SinkValue(std::to_string(v));
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                return SinkValue(static_cast<double>(v));
            else if constexpr (std::is_same_v<V, bool>)
                return SinkValue(BooleanText(v));
            else
                return SinkValue(v);
        },
        value);
}

}  // namespace

void CloudAnalyticsTarget::Receive(std::string_view eventName, const CustomEventData& bag) {
    // Parameters are gathered first and handed over only after the whole bag has converted, so the
    // sink never gets a partial event.
    std::vector<platform::cloud::AnalyticsParam> params;
    params.reserve(bag.Count());
    bool convertible = true;
    bag.ForEach([&](const std::string& key, const EventValue& value) {
        // The walk goes on after a failure, and this skips the remaining entries: only the first
        // unconvertible value is logged, and an absent value behind it no longer throws.
        if (!convertible) return;
        std::optional<SinkValue> hosted = HostedValue(key, value);
        if (!hosted) {
            core::DLog::LogError(
                fmt::format("Missing conversion logic for value of type: {0}", EventValueTypeName(value)));
            convertible = false;
            return;
        }
        params.push_back({key, std::move(*hosted)});
    });
    // The sink is tested last, so conversion errors are logged or thrown even without one.
    if (convertible && sink_) sink_->LogEvent(HostedName(eventName), params);
}

void EngineAnalyticsTarget::Receive(std::string_view eventName, const CustomEventData& bag) {
    CustomEvent(eventName, bag);
}

std::optional<platform::cloud::AnalyticsResult> EngineAnalyticsTarget::CustomEvent(std::string_view eventName,
                                                                                    const CustomEventData& bag) {
    platform::cloud::ParamDictionary dictionary;
    bag.ForEach([&dictionary](const std::string& key, const EventValue& value) {
        // An absent value leaves its key out of the dictionary instead of stopping the event.
        if (std::optional<SinkValue> converted = EngineValue(value)) dictionary.Set(key, std::move(*converted));
    });
    if (!sink_) return std::nullopt;
    return sink_->CustomEvent(eventName, dictionary);
}

void Sender::AddTarget(std::unique_ptr<Target> target) {
    // Dropping null here lets the sending loops dereference every target unchecked.
    if (target) targets_.push_back(std::move(target));
}

void Sender::Send(std::string_view eventName, const CustomEventData& bag) {
    if (!enabled_) return;
    for (const auto& target : targets_) target->Receive(eventName, bag);
}

std::optional<platform::cloud::AnalyticsResult> Sender::SendToEngineOnly(std::string_view eventName,
                                                                         const CustomEventData& bag) {
    if (!enabled_) return std::nullopt;
    std::optional<platform::cloud::AnalyticsResult> answer;
    // The loop does not stop at the first answer: every engine target gets the event. A target
    // without a sink answers nullopt, which does not count, so with a sinkless first target and a
    // second one answering Ok the result is Ok.
    for (const auto& target : targets_)
        if (auto* engine = dynamic_cast<EngineAnalyticsTarget*>(target.get())) {
            const auto result = engine->CustomEvent(eventName, bag);
            if (!answer) answer = result;
        }
    return answer;
}

namespace {

std::string_view ResultName(platform::cloud::AnalyticsResult result) {
    // Without a default label, compilers can warn when an enumerator is added but not listed; a
    // value outside the cases falls through to "Unknown".
    switch (result) {
        case platform::cloud::AnalyticsResult::Ok: return "Ok";
        case platform::cloud::AnalyticsResult::NotInitialized: return "NotInitialized";
        case platform::cloud::AnalyticsResult::InvalidData: return "InvalidData";
        case platform::cloud::AnalyticsResult::TooManyItems: return "TooManyItems";
    }
    return "Unknown";
}

}  // namespace

std::string Sender::EngineAnswerLine(std::string_view eventName, platform::cloud::AnalyticsResult answer,
                                     const CustomEventData& bag) {
    return fmt::format("{0} {1} {2}", eventName, ResultName(answer), bag.Json());
}

void Sender::SendToHostedOnly(std::string_view eventName, const CustomEventData& bag) {
    if (!enabled_) return;
    // Goes through Receive, so the renaming, the dot replacement and the conversion rules apply as
    // in Send.
    for (const auto& target : targets_)
        if (auto* hosted = dynamic_cast<CloudAnalyticsTarget*>(target.get())) hosted->Receive(eventName, bag);
}

// The name is resolved before the string overload tests enabled_, so the lookup runs even when
// sending is off.
void Sender::Send(MetricName name, const CustomEventData& bag) { Send(MetricNameMethods::Value(name), bag); }

void Sender::Send(NewMetricName name, const CustomEventData& bag) { Send(helpers::EnumToString(name), bag); }

}  // namespace services
