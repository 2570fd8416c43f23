#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/check/ContentRules.h"

namespace config {

// A finding unless the quest states exactly one properties string of five
// non-empty "label=value" tokens parted by single spaces: the tables keep a
// quest's last rule only, and the rule engine counts the progress of one.
void ExpectOneQuestString(Findings& findings, const std::string& where,
                          const std::optional<std::vector<std::string>>& properties);

}  // namespace config
