#pragma once

#include <cstdint>
#include <string>

namespace features {

// The event countdowns' text: `endText` once nothing remains, hours,
// minutes and seconds (`shortKey`) under one whole day, else days too
// (`longKey`).
std::string RemainingTimeText(int64_t remainingSeconds, const std::string& endText,
                              const char* shortKey = "XMAS_LOGIN_TIME_REMAIN_SHORT",
                              const char* longKey = "XMAS_LOGIN_TIME_REMAIN_LONG");

}  // namespace features
