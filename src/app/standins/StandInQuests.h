#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/standins/StandIns.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "ui/ports/QuestsPort.h"

namespace app {

// A metric port until its quest system lands: every update is added to the
// counter of its metric and cookies, and logged under the port's name.
template <class Port>
class StandInMetricCounters final : public Port {
public:
    explicit StandInMetricCounters(std::string name) : name(std::move(name)) {}

    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        // A counter saturates rather than wrapping round.
        int32_t& counter = counters[{metricId, cookies}];
        counter = static_cast<int32_t>(std::clamp<int64_t>(int64_t{counter} + value, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
        const int32_t total = counter;
        core::DLog::Log(fmt::format("{0} metric {1} [{2}] +{3} = {4}", name, metricId, fmt::join(cookies, ", "), value,
                                    total));
    }

    // The sum of the updates of the metric with exactly these cookies.
    int32_t Count(int32_t metricId, const std::vector<std::string>& cookies = {}) const {
        const auto found = counters.find({metricId, cookies});
        return found == counters.end() ? 0 : found->second;
    }

private:
    std::string name;
    std::map<std::pair<int32_t, std::vector<std::string>>, int32_t> counters;
};

using StandInAchievementLogic = StandInMetricCounters<dungeon::AchievementLogic>;
using StandInCampaignLogic = StandInMetricCounters<dungeon::CampaignLogic>;

// No achievement can be claimed until the quests land.
class StandInQuests final : public ui::QuestsPort {
public:
    bool IsAchievementClaimable(userdata::MainCharacterData&) override { return false; }
};

// Binds the quests' stand-ins: the achievements' and campaign's counters,
// and what the hub reads of the quests.
void BindStandInQuests(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
