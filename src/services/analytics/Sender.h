#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cloud {
class AnalyticsSink;
enum class AnalyticsResult;
}

namespace services {

class CustomEventData;
enum class MetricName : int32_t;
enum class NewMetricName : int32_t;

// One destination of the analytics events.
class Target {
public:
    virtual ~Target() = default;
    virtual void Receive(std::string_view eventName, const CustomEventData& bag) = 0;
};

// The hosted analytics service's form of an event: "PlayerProgression.
// UseHpPotionInDungeonMode" is renamed "PlayerProgression.UseHpPotion", every
// "." of a name becomes "_", and each entry becomes one typed parameter in
// the bag's order: integers as 64-bit integers, reals as doubles, texts as
// they are, booleans as "True" or "False". A value of a kind it cannot
// convert is logged and the event skipped here; an absent value throws, so
// the targets after it do not get the event.
class CloudAnalyticsTarget final : public Target {
public:
    explicit CloudAnalyticsTarget(std::shared_ptr<platform::cloud::AnalyticsSink> sink) : sink_(std::move(sink)) {}
    void Receive(std::string_view eventName, const CustomEventData& bag) override;

private:
    std::shared_ptr<platform::cloud::AnalyticsSink> sink_;
};

// The same class under the hosted service's own name.
using FirebaseTarget = CloudAnalyticsTarget;

// The engine's analytics service: the name unchanged, dots kept, and the
// bag as its custom event's dictionary (booleans as "True" or "False", the
// dictionary's only text form of them); its answer is not looked at.
class EngineAnalyticsTarget final : public Target {
public:
    explicit EngineAnalyticsTarget(std::shared_ptr<platform::cloud::AnalyticsSink> sink) : sink_(std::move(sink)) {}
    void Receive(std::string_view eventName, const CustomEventData& bag) override;
    // The same, with the service's answer; none without a sink.
    std::optional<platform::cloud::AnalyticsResult> CustomEvent(std::string_view eventName, const CustomEventData& bag);

private:
    std::shared_ptr<platform::cloud::AnalyticsSink> sink_;
};

// Hands every event to its targets in the order they were added, all with
// the same bag; a target's exception leaves Send. When switched off, no
// event goes anywhere.
class Sender {
public:
    // Null targets are ignored.
    void AddTarget(std::unique_ptr<Target> target);
    void ClearTargets() { targets_.clear(); }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    void Send(std::string_view eventName, const CustomEventData& bag);
    // Under the catalogue's text of a first-generation name (dotted) or
    // the name of a second-generation one.
    void Send(MetricName name, const CustomEventData& bag);
    void Send(NewMetricName name, const CustomEventData& bag);
    // An event for one destination alone: the engine's targets (with the
    // first one's answer; none without one) or the hosted service's. Off,
    // they send nothing either.
    std::optional<platform::cloud::AnalyticsResult> SendToEngineOnly(std::string_view eventName,
                                                                     const CustomEventData& bag);
    void SendToHostedOnly(std::string_view eventName, const CustomEventData& bag);
    // The log line of the engine's answer to an event sent to it alone: the
    // name, the answer and the bag, separated by blanks.
    static std::string EngineAnswerLine(std::string_view eventName, platform::cloud::AnalyticsResult answer,
                                        const CustomEventData& bag);

private:
    std::vector<std::unique_ptr<Target>> targets_;
    bool enabled_ = true;
};

}  // namespace services
