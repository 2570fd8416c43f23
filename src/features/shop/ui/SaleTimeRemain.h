#pragma once

#include <cstdint>
#include <string>

namespace features {

// A timed sale's countdown from the seconds left: hours, minutes and
// seconds under a day, with the days from one day up, and the sale's end
// at 0 or less. The numbers carry no leading zeros.
std::string SaleTimeRemainText(int64_t secondsLeft);

}  // namespace features
