#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dungeon {

// Reading a stage part's cookies by position. A missing cookie throws
// std::out_of_range "Cookie {index} is missing ({count} given)"; a cookie
// that is not wholly a decimal number throws core::FormatError naming it.
struct StageCookies {
    static const std::string& Text(const std::vector<std::string>& cookies, std::size_t index);
    static int32_t Integer(const std::vector<std::string>& cookies, std::size_t index);
    static float Decimal(const std::vector<std::string>& cookies, std::size_t index);
};

}  // namespace dungeon
