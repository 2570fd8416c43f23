#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The text pieces of the economy tables' weighted lists ("RARE=30",
// "COMMON = 70"): a key, "=" and a number. Numbers use "." as the decimal
// point whatever the locale; a text that is not wholly one finite number
// fails with core::FormatError naming the text.
namespace config::rate_text {

// The text with every space removed.
std::string WithoutSpaces(std::string_view text);

// The first two parts of the text split at "=" (further parts are ignored);
// a text without "=" fails with core::FormatError.
std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view entry);

double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
// A fraction does not parse.
int32_t ParseInt(std::string_view text);

}  // namespace config::rate_text
