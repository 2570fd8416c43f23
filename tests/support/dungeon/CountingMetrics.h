#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A counting fake of a quest metric port (achievements, daily quests, the
// campaign): every update is added to the counter of its metric and
// cookies, saturating rather than wrapping round.
template <class Port>
class CountingMetrics final : public Port {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        int32_t& counter = counters[{metricId, cookies}];
        counter = static_cast<int32_t>(std::clamp<int64_t>(int64_t{counter} + value, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
        updates.push_back({metricId, value, cookies});
    }

    // The sum of the updates of the metric with exactly these cookies.
    int32_t Count(int32_t metricId, const std::vector<std::string>& cookies = {}) const {
        const auto found = counters.find({metricId, cookies});
        return found == counters.end() ? 0 : found->second;
    }

    struct Update {
        int32_t metricId;
        int32_t value;
        std::vector<std::string> cookies;
    };
    std::vector<Update> updates;

private:
    std::map<std::pair<int32_t, std::vector<std::string>>, int32_t> counters;
};

}  // namespace test_support
