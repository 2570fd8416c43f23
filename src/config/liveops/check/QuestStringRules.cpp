/*
 * Checks the raw properties text of a quest by splitting it at single spaces, adding findings for
 * a wrong number of strings and for each malformed one.
 */
#include "config/liveops/check/QuestStringRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace config {

void ExpectOneQuestString(Findings& findings, const std::string& where,
                          const std::optional<std::vector<std::string>>& properties) {
    if (!properties) {
        findings.push_back(fmt::format("{0}: no properties", where));
        return;
    }
    if (properties->size() != 1) {
        findings.push_back(
            fmt::format("{0}: {1} properties strings; a quest keeps one rule", where, properties->size()));
    }
    for (const auto& text : *properties) {
        size_t tokens = 0;
        bool wellFormed = true;
        size_t start = 0;
        // The bound includes text.size(), so a trailing space yields an empty last token and empty
        // text yields one; both fail. In "a=1 b=2" the tokens start at 0 and 4, then start becomes
        // 8 and the loop ends.
        while (start <= text.size()) {
            const auto end = std::min(text.find(' ', start), text.size());
            const std::string_view token(text.data() + start, end - start);
            wellFormed = wellFormed && !token.empty() && token.find('=') != std::string_view::npos;
            ++tokens;
            start = end + 1;
        }
        if (tokens != 5 || !wellFormed) {
            findings.push_back(fmt::format(
                "{0}: properties '{1}' is not five label=value tokens parted by single spaces", where, text));
        }
    }
}

}  // namespace config
