#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// The quests each metric touches (pointers into the table's rows): for every metric in text order and every
// rule id it lists, the quests whose rules carry that id (each quest once per
// id, in the order given), so a quest stands in a metric's list once per rule
// of the metric's group. A metric that lists no rule gets no entry.
template <class Quest, class Metric>
std::map<int32_t, std::vector<const Quest*>> BuildQuestMetricIndex(const OrderedMap<Metric>& metrics,
                                                            const std::vector<const Quest*>& quests) {
    std::map<int32_t, std::vector<const Quest*>> byRule;
    for (const Quest* quest : quests) {
        for (const int32_t id : quest->PropertyIds) {
            auto& holders = byRule[id];
            bool listed = false;
            for (const Quest* holder : holders) listed = listed || holder == quest;
            if (!listed) holders.push_back(quest);
        }
    }
    std::map<int32_t, std::vector<const Quest*>> index;
    for (const auto& [key, metric] : metrics) {
        for (const int32_t id : metric.PropertyIds()) {
            auto& list = index[metric.id];
            const auto holders = byRule.find(id);
            if (holders == byRule.end()) continue;
            list.insert(list.end(), holders->second.begin(), holders->second.end());
        }
    }
    return index;
}

}  // namespace config
