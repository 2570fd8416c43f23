#include "platform/lzma/Gzip.h"
#include "userdata/cloud/KavZip.h"

namespace KavZip {

std::vector<uint8_t> DefaultZip::Compress(std::string_view text) const {
    return platform::lzma::EncodeGzip({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string DefaultZip::Decompress(std::span<const uint8_t> byteArray) const {
    // Throws platform::Error with the decompressor's message when it fails.
    const std::vector<uint8_t> bytes = platform::lzma::DecodeGzip(byteArray).Value();
    return {bytes.begin(), bytes.end()};
}

}  // namespace KavZip
