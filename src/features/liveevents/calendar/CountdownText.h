#pragma once

#include <cstdint>
#include <string>

namespace features {

// The event countdowns' text: `endText` once nothing remains, hours,
// minutes and seconds ("XMAS_LOGIN_TIME_REMAIN_SHORT") under one whole day,
// else days too ("XMAS_LOGIN_TIME_REMAIN_LONG").
std::string RemainingTimeText(int64_t remainingSeconds, const std::string& endText);

}  // namespace features
