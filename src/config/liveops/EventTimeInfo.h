#pragma once

#include <string>

#include "config/registry/TableMaps.h"
#include "helpers/DateTime.h"

namespace config {

// An event window row: two UTC date-and-time texts.
struct EventTimeInfo {
    std::string startTime;
    std::string endTime;

    static const FieldTable<EventTimeInfo>& JsonFields();

    // The texts by the general date-and-time reader; a text it cannot read
    // throws core::FormatError.
    helpers::DateTime GetStartTime() const;
    helpers::DateTime GetEndTime() const;
};

// The window of a war event, with the event's id.
struct EventWarInfo : EventTimeInfo {
    std::string id;

    static const FieldTable<EventWarInfo>& JsonFields();
};

// The window of an invasion event, with the event's id.
struct DemonInvasionInfo : EventTimeInfo {
    std::string id;

    static const FieldTable<DemonInvasionInfo>& JsonFields();
};

}  // namespace config
