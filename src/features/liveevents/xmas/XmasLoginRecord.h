#pragma once

#include "features/liveevents/calendar/LoginCalendarRecord.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

// The Christmas calendar's record.
struct XmasLoginRecord : LoginCalendarRecord<userdata::XmasLoginData> {};

}  // namespace features
