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

// Decoding either refuses with a message or gives at most the cap, and what
// it gives re-encodes to itself.
template <typename Decode, typename Encode>
void CheckCodec(std::span<const std::uint8_t> input, Decode decode, Encode encode) {
    const auto decoded = decode(input, kCap);
    if (!decoded.Ok()) {
        fuzz::Expect(!decoded.ErrorMessage().empty(), "a refusal says why");
        return;
    }
    fuzz::Expect(decoded.Value().size() <= kCap, "output within the cap");
    const auto again = decode(encode(decoded.Value()), kCap);
    fuzz::Expect(again.Ok() && again.Value() == decoded.Value(), "output re-encodes to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    CheckCodec(input, platform::lzma::DecodeAlone, platform::lzma::EncodeAlone);
    CheckCodec(input, platform::lzma::DecodeGzip, platform::lzma::EncodeGzip);
    return 0;
}
