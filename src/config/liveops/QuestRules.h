#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/TableMaps.h"
#include "helpers/EnumNames.h"

// The progress rules of quests, achievements and campaign quests: each quest
// states its rules as "properties" strings of five tokens, and each metric of
// the quest rule engine lists the rules of its property group.
//
// A properties string is split at every single space (two spaces in a row
// make an empty token); each token is "label=value", the labels unread:
//   1. the rule's group (a decimal integer)
//   2. the cookies, split at ";" with empty pieces dropped
//   3. the activation rule (the text before "=") and its value (an integer)
//   4. the initial value (an integer)
//   5. the tags, split at ";": read and dropped, but the token must be there
// for example "g=4 c=4005 gt=30 i=0 t=daily".
namespace config {

// How a rule compares the progress with its activation value.
enum class ActRule : int32_t { gt = 0 };

constexpr auto EnumNames(ActRule) {
    return helpers::MakeEnumNames<ActRule>("ActRule", {{ActRule::gt, "gt"}});
}

// One progress rule. Its id is the id of the quest that states it.
struct PropertyItem {
    int32_t id = 0;
    std::vector<std::string> cookies;
    // An ActRule member name.
    std::string activationRule;
    int32_t activationValue = 0;
    int32_t initValue = 0;

    static const FieldTable<PropertyItem>& JsonFields();

    // The exact member; another name throws core::FormatError.
    ActRule ActivationRule() const;
    int32_t Group() const { return group_; }
    void SetGroup(int32_t group) { group_ = group; }

private:
    int32_t group_ = 0;
};

// A metric of the rule engine and the ids of the rules it feeds.
struct MetricItem {
    int32_t id = 0;
    int32_t propertyGroup = 0;

    static const FieldTable<MetricItem>& JsonFields();

    void AddPropertyId(int32_t id);
    // A new copy each call.
    std::vector<int32_t> PropertyIds() const { return propertyIds_; }

private:
    std::vector<int32_t> propertyIds_;
};

// The rules of one quest, one per properties string, in their order.
struct QuestRules {
    std::vector<int32_t> PropertyIds;
    std::vector<PropertyItem> PropertyItems;
};

// Logs the error being handled as a failure to read `part` of the string:
// "Error parsing '<part>' for property '<string>'.\nError message:\n<message>\n<stack trace>".
void LogPropertyParseError(std::string_view part, std::string_view properties);

// Runs `read` and answers its result; an error it throws is logged by
// LogPropertyParseError and thrown again.
template <class Read>
auto Try(std::string_view part, std::string_view properties, Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (...) {
        LogPropertyParseError(part, properties);
        throw;
    }
}

// The rules of quest `questId`, each carrying that id. Absent strings, or a
// string off the grammar (through Try), throw.
QuestRules ParsePropertiesStrings(int32_t questId, const std::optional<std::vector<std::string>>& properties);

// Appends the rule's id to every metric of its group, in text order.
template <class Metric>
void AddRuleToMetrics(OrderedMap<Metric>& metrics, const PropertyItem& rule) {
    for (auto&& [key, metric] : metrics) {
        if (metric.propertyGroup == rule.Group()) metric.AddPropertyId(rule.id);
    }
}

}  // namespace config
