#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "config/registry/TableMaps.h"
#include "config/stats/StatKind.h"
#include "config/stats/TransferRequest.h"
#include "helpers/TransferType.h"

namespace config {

// A stat value: a number (a double for every stat of the stat block) or, for
// requests of type STRING, a text.
using StatValue = std::variant<double, int32_t, std::string>;

// The base of every stat record (stat blocks, hero and monster rows,
// equipment and pet stat data). Each record names its values by stat key and
// registers them through AddTransferData when it is mapped for a merge: as
// the source (its requests and their values), as the target (its main
// values) or as the result. The mapping containers are shared by copies, as
// a record's clone shares them; MapDictionary gives the record fresh ones.
class AbsStats {
public:
    virtual ~AbsStats() = default;

    // Sets the role, replaces the containers by fresh empty ones, then
    // registers every stat (Properties2Map).
    void MapDictionary(helpers::TransferDataParameterType type);

    // As a target with isMain, the main value of the key is set; as a source,
    // the request is appended unless an equal one is listed, and its value
    // set. As a result, nothing.
    virtual void AddTransferData(const std::string& attributeName, helpers::TransferType type, StatValue value,
                                 bool isMain);
    // Registers every stat of the record through AddTransferData.
    virtual void Properties2Map() = 0;

    // The role of the last mapping.
    helpers::TransferDataParameterType MappedRole() const { return transferDataParameterType; }
    // The requests in registration order.
    const std::vector<TransferRequest>& GetRequestList() const;
    // The main value of a key, or none.
    std::optional<StatValue> GetMainValue(std::string_view attributeName) const;
    // The source value of a request, or none.
    std::optional<StatValue> GetObjectData(const TransferRequest& request) const;

    // Whether a source value takes part in a transfer of that type: a number
    // other than 0 for the arithmetic types, a non-empty text for STRING, any
    // value otherwise.
    static bool IsValid(helpers::TransferType type, const StatValue& value);

protected:
    // Registers each stat of the record's StatFields under its stat key as a
    // PLUS value.
    template <class Record>
    void RegisterStats(const Record& record, bool isMain) {
        for (const auto& field : Record::StatFields()) {
            AddTransferData(StatKey(field.kind), helpers::TransferType::PLUS, record.*field.member, isMain);
        }
    }

private:
    struct Mapping {
        OrderedMap<StatValue> mainValue;
        std::vector<TransferRequest> properties2TransferType;
        std::unordered_map<TransferRequest, StatValue, TransferRequestHash> properties2Data;
    };

    helpers::TransferDataParameterType transferDataParameterType = helpers::TransferDataParameterType::SOURCE;
    // Made by the first MapDictionary; copies of the record share it.
    std::shared_ptr<Mapping> mapping_;
};

}  // namespace config
