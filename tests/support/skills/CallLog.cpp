/*
 * Filters the log by prefix; rfind from position 0 matches only at an entry's very start.
 */
#include "support/skills/CallLog.h"

namespace skills::testing {

std::vector<std::string> CallLog::Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& entry : entries) {
        if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
    }
    return found;
}

}  // namespace skills::testing
