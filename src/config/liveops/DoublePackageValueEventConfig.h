#pragma once

#include <cstdint>
#include <string>

#include "config/liveops/AbsEventInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/EnumNames.h"

namespace config {

// Whether the double-value event runs over dated windows or on weekdays.
enum class DoublePackageValueMode : int32_t { Time = 0, Weekly = 1 };

constexpr auto EnumNames(DoublePackageValueMode) {
    using E = DoublePackageValueMode;
    return helpers::MakeEnumNames<E>("Mode", {{E::Time, "Time"}, {E::Weekly, "Weekly"}});
}

// The row that picks the mode.
struct DoublePackageValueModeRow {
    // A mode member name.
    std::string mode;

    static const FieldTable<DoublePackageValueModeRow>& JsonFields();
    // The exact member; another name throws core::FormatError.
    DoublePackageValueMode Mode() const;
};

// A window of the event: UTC date-and-time texts in `info` rows, English
// weekday names ("Monday") in `weekly` rows.
struct DoublePackageValueEventInfo : AbsEventInfo {
    int32_t id = 0;
    std::string startTime;
    std::string endTime;

    static const FieldTable<DoublePackageValueEventInfo>& JsonFields();
    const std::string& StartTimeText() const override { return startTime; }
    const std::string& EndTimeText() const override { return endTime; }
};

// The shop's double package value event.
class DoublePackageValueEventConfig : public IConfig {
public:
    using Mode = DoublePackageValueMode;

    OrderedMap<DoublePackageValueModeRow> config;
    OrderedMap<DoublePackageValueEventInfo> info;
    OrderedMap<DoublePackageValueEventInfo> weekly;

    DoublePackageValueEventConfig();
    ~DoublePackageValueEventConfig() override;

    static const TableType& Type();
    static const FieldTable<DoublePackageValueEventConfig>& JsonFields();

    // The mode of the first `config` row; Time without one.
    Mode GetMode() const;
    // The first `weekly` row for Weekly, else the first `info` row; null
    // when that dictionary is empty.
    const DoublePackageValueEventInfo* GetInfo(Mode mode) const;
};

}  // namespace config
