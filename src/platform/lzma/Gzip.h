#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/lzma/LzmaAlone.h"

// gzip streams (RFC 1952), the other codec a stored section may name.
namespace platform::lzma {

std::vector<uint8_t> EncodeGzip(std::span<const uint8_t> input);

// The bytes of one gzip stream; fails for corrupt or truncated data and with
// "Decompressed size {0} exceeds the limit {1}" when the output grows past
// `maxOutput`.
engine::Result<std::vector<uint8_t>> DecodeGzip(std::span<const uint8_t> stream, std::size_t maxOutput = kMaxDecodedSize);

}  // namespace platform::lzma
