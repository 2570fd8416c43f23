/*
 * Maps the two prompt tables, for rating and for saving the account, from JSON and answers their
 * settings. Each table keeps its rows under "info", though GetInfo reads just the first of them
 * through FirstOrZero.
 */
#include "config/liveops/PromptConfigs.h"

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// Returns a copy, so the result doesn't depend on the table's lifetime. With rows "a" and "b" in
// that text order, "a" is used and "b" has no effect; without rows, Row{} takes the zero member
// initializers.
template <class Row>
Row FirstOrZero(const OrderedMap<Row>& rows) {
    return rows.Empty() ? Row{} : rows.begin()->second;
}

}  // namespace

const FieldTable<AskForRateInfo>& AskForRateInfo::JsonFields() {
    using S = AskForRateInfo;
    static const auto fields = FieldTable<S>("AskForRateInfo")
                                   .Field("sessionTimeMinutes", &S::sessionTimeMinutes)
                                   .Field("cooldownMinutes", &S::cooldownMinutes);
    return fields;
}

const FieldTable<AskForSaveInfo>& AskForSaveInfo::JsonFields() {
    using S = AskForSaveInfo;
    static const auto fields = FieldTable<S>("AskForSaveInfo")
                                   .Field("sessionTimeMinutes", &S::sessionTimeMinutes)
                                   .Field("cooldownMinutes", &S::cooldownMinutes)
                                   .Field("reward", &S::reward);
    return fields;
}

AskForRateConfig::AskForRateConfig() = default;
AskForRateConfig::~AskForRateConfig() = default;

const TableType& AskForRateConfig::Type() {
    static const TableType type = MakeTableType<AskForRateConfig>("AskForRateConfig");
    return type;
}

const FieldTable<AskForRateConfig>& AskForRateConfig::JsonFields() {
    static const auto fields = FieldTable<AskForRateConfig>("AskForRateConfig").Field("info", &AskForRateConfig::info);
    return fields;
}

// A caller can't tell an empty table from a row of zeros: both give a session time and cooldown of
// 0, and neither throws.
AskForRateInfo AskForRateConfig::GetInfo() const { return FirstOrZero(info); }

AskForSaveConfig::AskForSaveConfig() = default;
AskForSaveConfig::~AskForSaveConfig() = default;

const TableType& AskForSaveConfig::Type() {
    static const TableType type = MakeTableType<AskForSaveConfig>("AskForSaveConfig");
    return type;
}

const FieldTable<AskForSaveConfig>& AskForSaveConfig::JsonFields() {
    static const auto fields = FieldTable<AskForSaveConfig>("AskForSaveConfig").Field("info", &AskForSaveConfig::info);
    return fields;
}

// Without a row the reward is 0 as well.
AskForSaveInfo AskForSaveConfig::GetInfo() const { return FirstOrZero(info); }

}  // namespace config
