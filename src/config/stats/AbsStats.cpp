/*
 * Stores stat values under attribute names so that they can be passed between stat objects.
 * MapDictionary sets the role, TARGET or SOURCE, and starts an empty mapping; AddTransferData
 * files values by that role, and the getters read them back.
 */
#include "config/stats/AbsStats.h"

#include <utility>

namespace config {

using helpers::TransferDataParameterType;
using helpers::TransferType;

// The role must be set and the mapping replaced before Properties2Map runs, because
// AddTransferData depends on both. A new Mapping, not a cleared one, leaves other holders of the
// old pointer untouched.
void AbsStats::MapDictionary(TransferDataParameterType type) {
    transferDataParameterType = type;
    mapping_ = std::make_shared<Mapping>();
    Properties2Map();
}

void AbsStats::AddTransferData(const std::string& attributeName, TransferType type, StatValue value, bool isMain) {
    if (!mapping_) mapping_ = std::make_shared<Mapping>();
    // A target keeps main values only; others are dropped.
    if (transferDataParameterType == TransferDataParameterType::TARGET) {
        if (isMain) mapping_->mainValue.Set(attributeName, std::move(value));
    } else if (transferDataParameterType == TransferDataParameterType::SOURCE) {
        TransferRequest request{attributeName, type};
        auto& requests = mapping_->properties2TransferType;
        bool listed = false;
        // Keeps requests unique and in first-seen order, while the data takes the latest value:
        // adding one request with 5 and then 7 lists it once and stores 7.
        for (const auto& existing : requests) listed = listed || existing == request;
        if (!listed) requests.push_back(request);
        mapping_->properties2Data.insert_or_assign(std::move(request), std::move(value));
    }
}

const std::vector<TransferRequest>& AbsStats::GetRequestList() const {
    // The static empty list gives the returned reference something lasting to refer to when there
    // is no mapping.
    static const std::vector<TransferRequest> none;
    return mapping_ ? mapping_->properties2TransferType : none;
}

std::optional<StatValue> AbsStats::GetMainValue(std::string_view attributeName) const {
    if (!mapping_) return std::nullopt;
    if (const StatValue* value = mapping_->mainValue.Find(attributeName)) return *value;
    return std::nullopt;
}

std::optional<StatValue> AbsStats::GetObjectData(const TransferRequest& request) const {
    if (!mapping_) return std::nullopt;
    auto found = mapping_->properties2Data.find(request);
    if (found == mapping_->properties2Data.end()) return std::nullopt;
    return found->second;
}

// For the four arithmetic types a zero or a text is not valid: PLUS with 0 fails, with -3 passes.
bool AbsStats::IsValid(TransferType type, const StatValue& value) {
    switch (type) {
        case TransferType::PLUS:
        case TransferType::MINUS:
        case TransferType::PLUS_PERCENT:
        case TransferType::MINUS_PERCENT:
            if (const auto* number = std::get_if<double>(&value)) return *number != 0.0;
            if (const auto* whole = std::get_if<int32_t>(&value)) return *whole != 0;
            return false;
        case TransferType::STRING:
            if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
            return false;
        default:
            return true;
    }
}

}  // namespace config
