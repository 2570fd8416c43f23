#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace skills::Monster2000001 {

// The 0-based positions named by a comma-separated list of 1-based numbers
// ("2, 1" gives 1, 0). Entries that are not whole numbers are skipped.
std::vector<int32_t> ParseOneBasedList(std::string_view text);

}  // namespace skills::Monster2000001
