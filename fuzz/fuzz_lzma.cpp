// The section streams: any bytes are refused with a message or decode to at
// most the cap, as LZMA-alone and as gzip, and whatever decodes comes back
// unchanged through our own encoder.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "platform/lzma/Gzip.h"
#include "platform/lzma/LzmaAlone.h"

namespace {

// Small enough that the limit is reached often.
constexpr std::size_t kCap = 64u * 1024u;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);

    const auto lzma = platform::lzma::DecodeAlone(input, kCap);
    if (lzma.Ok()) {
        fuzz::Expect(lzma.Value().size() <= kCap, "LZMA output within the cap");
        const auto again = platform::lzma::DecodeAlone(platform::lzma::EncodeAlone(lzma.Value()), kCap);
        fuzz::Expect(again.Ok() && again.Value() == lzma.Value(), "LZMA output re-encodes to itself");
    } else {
        fuzz::Expect(!lzma.ErrorMessage().empty(), "an LZMA refusal says why");
    }

    const auto gzip = platform::lzma::DecodeGzip(input, kCap);
    if (gzip.Ok()) {
        fuzz::Expect(gzip.Value().size() <= kCap, "gzip output within the cap");
        const auto again = platform::lzma::DecodeGzip(platform::lzma::EncodeGzip(gzip.Value()), kCap);
        fuzz::Expect(again.Ok() && again.Value() == gzip.Value(), "gzip output re-encodes to itself");
    } else {
        fuzz::Expect(!gzip.ErrorMessage().empty(), "a gzip refusal says why");
    }
    return 0;
}
