/*
 * Checks that gzip encoding followed by decoding gives back the same bytes, and that decoding
 * reports an error when the output would pass a cap or the stream has lost its end.
 */
#include "platform/lzma/Gzip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace GAME_FILE_LOCAL {

using platform::lzma::DecodeGzip;
using platform::lzma::EncodeGzip;

TEST(GzipTest, RoundTripsAcrossBlockSizes) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{4096}, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> input(size);
        for (std::size_t i = 0; i < size; ++i) input[i] = static_cast<uint8_t>(i * 31 % 251);
        const auto decoded = DecodeGzip(EncodeGzip(input));
        ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
        EXPECT_EQ(decoded.Value(), input);
    }
}

TEST(GzipTest, RefusesTruncatedAndOversizedStreams) {
    const std::vector<uint8_t> input(50000, 'a');
    auto stream = EncodeGzip(input);
    const auto capped = DecodeGzip(stream, 1000);
    ASSERT_FALSE(capped.Ok());
    EXPECT_EQ(capped.ErrorMessage(), "Decompressed size 1001 exceeds the limit 1000");

    // The gzip trailer takes 8 bytes, so dropping 10 also cuts into the compressed data.
    stream.resize(stream.size() - 10);
    EXPECT_FALSE(DecodeGzip(stream).Ok());
}

}  // namespace GAME_FILE_LOCAL
