#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace features {

// The live events' countdown: "XMAS_LOGIN_TIME_REMAIN_SHORT" with hours,
// minutes and seconds under a day, else "XMAS_LOGIN_TIME_REMAIN_LONG" with
// days too; at or past the end the text of `endKey`, or nothing when it is
// empty.
std::string EventCountdownText(int64_t secondsLeft, std::string_view endKey);

}  // namespace features
