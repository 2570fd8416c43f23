/*
 * Swaps manual clocks in for the game's; the wall time is set before they are installed, so no
 * reader sees an unset clock.
 */
#include "support/config/ManualClockScope.h"

#include "helpers/DateTimeText.h"
#include "helpers/TimeUtils.h"

namespace test_support {

ManualClockScope::ManualClockScope(std::string_view utcNow) {
    Set(utcNow);
    helpers::TimeUtils::SetClocks(&wall_, &realTime_);
}

ManualClockScope::~ManualClockScope() { helpers::TimeUtils::SetClocks(nullptr, nullptr); }

void ManualClockScope::Set(std::string_view utcNow) {
    wall_.SetUnixMs(helpers::DateTimeText::ParseGeneral(utcNow).MillisecondsSince1970());
}

}  // namespace test_support
