/*
 * Reads a cookie by position as text, integer or float; both number readers go through Text, so
 * the bounds check comes before any parsing.
 */
#include "dungeon/stage/StageCookies.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/economy/drops/RateText.h"

namespace dungeon {

const std::string& StageCookies::Text(const std::vector<std::string>& cookies, std::size_t index) {
    // With 3 cookies, index 2 is the last one accepted.
    if (index >= cookies.size()) {
        throw std::out_of_range(fmt::format("Cookie {0} is missing ({1} given)", index, cookies.size()));
    }
    return cookies[index];
}

int32_t StageCookies::Integer(const std::vector<std::string>& cookies, std::size_t index) {
    return config::rate_text::ParseInt(Text(cookies, index));
}

float StageCookies::Decimal(const std::vector<std::string>& cookies, std::size_t index) {
    return config::rate_text::ParseFloat(Text(cookies, index));
}

}  // namespace dungeon
