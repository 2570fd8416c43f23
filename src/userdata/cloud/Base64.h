#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base64 of RFC 4648: the "+/" alphabet, "=" padding, one line.
namespace userdata::cloud {

std::string EncodeBase64(std::span<const uint8_t> bytes);

// Throws core::FormatError for a length that is not a multiple of 4, a
// character outside the alphabet, or padding anywhere but at the end.
std::vector<uint8_t> DecodeBase64(std::string_view text);

}  // namespace userdata::cloud
