#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Result.h"

// LZMA-alone streams (".lzma"): a 13-byte header, then the coded data.
//   byte 0      the properties byte, (pb * 5 + lp) * 9 + lc
//   bytes 1-4   the dictionary size, little-endian
//   bytes 5-12  the uncompressed length, 64-bit little-endian (all FF: not
//               known, the data then ends with an end marker)
namespace platform::lzma {

inline constexpr std::size_t kHeaderSize = 13;
// What one stream may decode to, and what its decoder may allocate.
inline constexpr std::size_t kMaxDecodedSize = 16u * 1024u * 1024u;
inline constexpr uint64_t kDecoderMemoryLimit = 64u * 1024u * 1024u;

// The stream of `input`: lc 3, lp 0, pb 2, a 2 MiB dictionary, 128 fast
// bytes, the bt4 match finder, the length in the header and no end marker.
std::vector<uint8_t> EncodeAlone(std::span<const uint8_t> input);

// The bytes of a stream, ours or the standard tool's (length FF x 8 and an
// end marker). Fails with "input .lzma is too short" under 5 bytes, "Can't
// Read 1" under 13, "Decompressed size {0} exceeds the limit {1}" when the
// stated length or the output grows past `maxOutput`, and a message naming
// the fault for corrupt or truncated data.
engine::Result<std::vector<uint8_t>> DecodeAlone(std::span<const uint8_t> stream, std::size_t maxOutput = kMaxDecodedSize);

}  // namespace platform::lzma
