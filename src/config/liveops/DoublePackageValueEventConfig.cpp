/*
 * Decides whether the double package value event runs by dates or by weekdays and hands out the
 * window row for that mode. The rows stay as mapped: mode and times are kept as text, and the mode
 * text is parsed when asked for.
 */
#include "config/liveops/DoublePackageValueEventConfig.h"

#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<DoublePackageValueModeRow>& DoublePackageValueModeRow::JsonFields() {
    static const auto fields = FieldTable<DoublePackageValueModeRow>("Config").Field("mode", &DoublePackageValueModeRow::mode);
    return fields;
}

DoublePackageValueMode DoublePackageValueModeRow::Mode() const {
    // Parsed on each call, so a misspelt mode does not stop the table from loading but throws once
    // GetMode reaches it.
    return helpers::EnumParseUtils::ParseStrict<DoublePackageValueMode>(mode);
}

const FieldTable<DoublePackageValueEventInfo>& DoublePackageValueEventInfo::JsonFields() {
    using S = DoublePackageValueEventInfo;
    static const auto fields = FieldTable<S>("DoublePackageValueEventInfo")
                                   .Field("id", &S::id)
                                   .Field("startTime", &S::startTime)
                                   .Field("endTime", &S::endTime);
    return fields;
}

DoublePackageValueEventConfig::DoublePackageValueEventConfig() = default;
DoublePackageValueEventConfig::~DoublePackageValueEventConfig() = default;

const TableType& DoublePackageValueEventConfig::Type() {
    static const TableType type = MakeTableType<DoublePackageValueEventConfig>("DoublePackageValueEventConfig");
    return type;
}

const FieldTable<DoublePackageValueEventConfig>& DoublePackageValueEventConfig::JsonFields() {
    using S = DoublePackageValueEventConfig;
    static const auto fields = FieldTable<S>("DoublePackageValueEventConfig")
                                   .Field("config", &S::config)
                                   .Field("info", &S::info)
                                   .Field("weekly", &S::weekly);
    return fields;
}

DoublePackageValueMode DoublePackageValueEventConfig::GetMode() const {
    // The emptiness test has to come first, as there is no first row to read otherwise. Rows after
    // the first have no effect.
    return config.Empty() ? Mode::Time : config.begin()->second.Mode();
}

const DoublePackageValueEventInfo* DoublePackageValueEventConfig::GetInfo(Mode mode) const {
    // Any mode other than Weekly reads the dated rows. There is no fallback between the two:
    // Weekly without weekly rows gives null even when dated rows exist. The pointer refers to the
    // table's own row, so callers must not delete it or keep it past the table.
    const auto& rows = mode == Mode::Weekly ? weekly : info;
    return rows.Empty() ? nullptr : &rows.begin()->second;
}

}  // namespace config
