/*
 * Cuts a section's text into pieces and puts pieces back together, either as they are or after
 * decoding each one.
 */
#include "userdata/cloud/CompressorUtils.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/lzma/LzmaAlone.h"

namespace userdata::cloud {

std::vector<std::string> CompressorUtils::SplitRawData(std::string_view data, int32_t chuckSize) {
    if (chuckSize < 1) return data.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(data)};
    std::vector<std::string> pieces;
    const auto size = static_cast<std::size_t>(chuckSize);
    // With 45000 characters and a size of 20000 the starts are 0, 20000 and 40000, giving pieces
    // of 20000, 20000 and 5000. Empty text gives no pieces.
    for (std::size_t start = 0; start < data.size(); start += size) pieces.emplace_back(data.substr(start, size));
    return pieces;
}

std::string CompressorUtils::JoinSplittedData(const std::vector<std::string>& list) {
    std::string joined;
    for (const std::string& piece : list) joined += piece;
    return joined;
}

std::string CompressorUtils::DecompressSplittedData(const std::vector<std::string>& list) {
    std::string joined;
    for (const std::string& piece : list) {
        // Each piece is decoded by itself, so it must be a complete compressed text and not a
        // slice of a longer one. The sum is checked after each piece, which stops the loop before
        // later pieces are decoded.
        joined += KavZip::Zip::Decompress(std::string_view(piece));
        // Each piece is capped on its own; the section as a whole is too.
        if (joined.size() > platform::lzma::kMaxDecodedSize)
            throw platform::Error(
                fmt::format("Decompressed size {0} exceeds the limit {1}", joined.size(), platform::lzma::kMaxDecodedSize));
    }
    return joined;
}

}  // namespace userdata::cloud
