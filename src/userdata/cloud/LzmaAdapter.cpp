#include "platform/lzma/LzmaAlone.h"
#include "userdata/cloud/KavZip.h"

namespace KavZip {

std::vector<uint8_t> LzmaAdapter::Compress(std::string_view text) const {
    return platform::lzma::EncodeAlone({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string LzmaAdapter::Decompress(std::span<const uint8_t> byteArray) const {
    // Throws platform::Error with the decoder's message when it fails.
    const std::vector<uint8_t> bytes = platform::lzma::DecodeAlone(byteArray).Value();
    return {bytes.begin(), bytes.end()};
}

}  // namespace KavZip
