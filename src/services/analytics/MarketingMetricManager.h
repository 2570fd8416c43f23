#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>


namespace services {

// The player milestones reported once each as marketing events.
enum class MarketingMetricType : int32_t { PvP_Battle = 0, Daily_Login_Claimed = 1, LevelUp = 2 };

// The milestone thresholds of the marketing events, read once, at the first
// question, from the remote text "mmp" (a comma list whose i-th entry is the
// threshold of type i) and kept until the game ends. One instance,
// registered in core::Service at start-up.
class MarketingMetricManager final {
public:
    static constexpr std::string_view kParametersKey = "mmp";
    static constexpr std::string_view kDefaultParameters = "434,126,25";
    // No counter reaches it.
    static constexpr int32_t kNever = 2147483647;

    // One threshold: a decimal text that does not parse gives 0.
    struct MetricParameters {
        explicit MetricParameters(int32_t value) : IntValue(value) {}
        explicit MetricParameters(std::string_view text);
        int32_t IntValue = 0;
    };

    // The remote text, or none when the remote configuration is not there.
    using ParametersSource = std::function<std::optional<std::string>()>;

    explicit MarketingMetricManager(ParametersSource parameters) : parameters(std::move(parameters)) {}

    // The threshold of a type; kNever for a type without one.
    int32_t GetIntParameter(MarketingMetricType type);
    void CheckAndInitData();
    void InitData();
    void InitDefaultData();

private:
    ParametersSource parameters;
    std::map<int32_t, MetricParameters> thresholds;
    bool inited = false;
};

}  // namespace services
