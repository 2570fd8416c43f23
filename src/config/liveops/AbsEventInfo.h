#pragma once

#include <string>

#include "helpers/DateTime.h"

namespace config {

// The base of event windows whose start and end are date-and-time texts held
// by the derived row.
class AbsEventInfo {
public:
    virtual ~AbsEventInfo() = default;

    virtual const std::string& StartTimeText() const = 0;
    virtual const std::string& EndTimeText() const = 0;

    // The texts by the general date-and-time reader; a text it cannot read
    // throws core::FormatError.
    helpers::DateTime GetStartTime() const;
    helpers::DateTime GetEndTime() const;

protected:
    AbsEventInfo() = default;
    AbsEventInfo(const AbsEventInfo&) = default;
    AbsEventInfo& operator=(const AbsEventInfo&) = default;
};

}  // namespace config
