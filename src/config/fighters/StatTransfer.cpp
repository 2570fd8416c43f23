/*
 * Applies the stat changes a source record requests to a result block, reading percentage bases
 * from a target block. All three are first mapped to attribute dictionaries, the requests then
 * rewrite entries of the result's dictionary, and the result finally reads its stats back from it.
 */
#include "config/fighters/StatTransfer.h"

#include <string>
#include <variant>

namespace config {
namespace {

using helpers::TransferType;

// A number as a double, or none for a text.
std::optional<double> Number(const StatValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* whole = std::get_if<int32_t>(&value)) return static_cast<double>(*whole);
    return std::nullopt;
}

// The entry combined with the source by the request's type; the entry keeps
// its kind (an integer entry stays an integer, its percentage truncated).
StatValue Combined(const StatValue& entry, const StatValue& target, const StatValue& source, TransferType type) {
    // Texts are settled before the number checks, which would turn them away.
    if (type == TransferType::STRING) {
        const auto* text = std::get_if<std::string>(&source);
        return text && !text->empty() ? StatValue(*text) : entry;
    }
    const auto entryNumber = Number(entry);
    const auto sourceNumber = Number(source);
    const auto targetNumber = Number(target);
    if (!entryNumber || !sourceNumber || !targetNumber) return entry;
    const bool whole = std::holds_alternative<int32_t>(entry);
    double change = 0;
    switch (type) {
        case TransferType::PLUS:
            change = *sourceNumber;
            break;
        case TransferType::MINUS:
            change = -*sourceNumber;
            break;
        case TransferType::PLUS_PERCENT:
            // The percentage is of the target's value, not of the entry being changed.
            change = *targetNumber * *sourceNumber / 100.0;
            break;
        case TransferType::MINUS_PERCENT:
            change = -(*targetNumber * *sourceNumber / 100.0);
            break;
        default:
            return entry;
    }
    // The change is truncated toward zero before it is added: with target 15 and source 10 percent
    // it is 1.5, so an entry of 10 becomes 11, or 9 for MINUS_PERCENT.
    if (whole) return StatValue(static_cast<int32_t>(std::get<int32_t>(entry) + static_cast<int32_t>(change)));
    return StatValue(*entryNumber + change);
}

}  // namespace

EntityAbilities& TransferData(EntityAbilities& result, const TransferParameter& parameter) {
    parameter.source.MapDictionary(helpers::TransferDataParameterType::SOURCE);
    parameter.target.MapDictionary(helpers::TransferDataParameterType::TARGET);
    result.MapDictionary(helpers::TransferDataParameterType::RET);
    // Must come after the target is mapped and before the reference to the result's map is taken,
    // since merging makes the result use the target's map.
    if (parameter.merge) result.SnapDictData(parameter.target);
    auto& entries = *result.valueWithAttributeName;
    // Requests on one attribute build on each other: an entry of 100 with PLUS 5 and then PLUS 3
    // ends at 108.
    for (const TransferRequest& request : parameter.source.GetRequestList()) {
        if (request.type == TransferType::SKILL) continue;
        const auto targetValue = parameter.target.GetMainValue(request.attributeName);
        StatValue* entry = entries.Find(request.attributeName);
        const auto sourceValue = parameter.source.GetObjectData(request);
        if (!targetValue || !entry || !sourceValue) continue;
        *entry = Combined(*entry, *targetValue, *sourceValue, request.type);
    }
    result.Map2Properties();
    return result;
}

}  // namespace config
