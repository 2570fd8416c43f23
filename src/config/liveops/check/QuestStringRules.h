#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentRules.h"
#include "config/shop/check/ItemReferences.h"

namespace config {

// A finding unless the quest states exactly one properties string of five
// non-empty "label=value" tokens parted by single spaces: the tables keep a
// quest's last rule only, and the rule engine counts the progress of one.
void ExpectOneQuestString(Findings& findings, const std::string& where,
                          const std::optional<std::vector<std::string>>& properties);

// ExpectOneQuestString and the reward kind and id of every quest of a
// dictionary (rows with `properties`, `rewardType` and `rewardValue`).
template <class Quest>
void ExpectQuestRows(Findings& findings, const char* dictionary, const OrderedMap<Quest>& quests,
                     ConfigManager& configs) {
    for (const auto& [key, quest] : quests) {
        const auto where = fmt::format("{0} row '{1}'", dictionary, key);
        ExpectOneQuestString(findings, where, quest.properties);
        ExpectItemExists(findings, where, quest.rewardType, quest.rewardValue, configs);
    }
}

}  // namespace config
