/*
 * Packs and unpacks gzip data in memory with zlib, growing the output block by block and trimming
 * it to what zlib really wrote. Encoding throws when the compressor cannot start, while decoding
 * returns a Failure and stops once the output passes the caller's limit.
 */
#include "platform/lzma/Gzip.h"

#include <zlib.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/Error.h"

namespace platform::lzma {

namespace {

// The zlib window bits that ask for a gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kBlock = 4096;

// zlib may leave `msg` null, as when inflate can make no progress because the input has run out;
// the fallback text covers that case.
std::string ZlibFault(const char* operation, int code, const z_stream& stream) {
    return fmt::format("gzip {0}: {1} (code {2})", operation, stream.msg ? stream.msg : "the stream ends before its data does",
                       code);
}

}  // namespace

std::vector<uint8_t> EncodeGzip(std::span<const uint8_t> input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("gzip encode: the compressor could not start");
    std::vector<uint8_t> out;
    std::size_t offset = 0;
    int code = Z_OK;
    do {
        // The input goes in blocks of 4096 bytes, the last one finishing.
        const std::size_t take = std::min(kBlock, input.size() - offset);
        // zlib's field is not const by default, but deflate only reads the input.
        stream.next_in = const_cast<Bytef*>(input.data() + offset);
        stream.avail_in = static_cast<uInt>(take);
        offset += take;
        // For 5000 bytes, 4096 go in with Z_NO_FLUSH and 904 with Z_FINISH. Empty input finishes
        // in the first round and still gives a complete gzip stream.
        const int flush = offset == input.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            const std::size_t written = out.size();
            out.resize(written + kBlock);
            stream.next_out = out.data() + written;
            stream.avail_out = static_cast<uInt>(kBlock);
            code = deflate(&stream, flush);
            // Cuts off the part of the block left unused. A completely filled block means deflate
            // may hold more output, so the inner loop calls it again before new input is given.
            out.resize(out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (code != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

engine::Result<std::vector<uint8_t>> DecodeGzip(std::span<const uint8_t> input, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return engine::Failure{"gzip decode: the decompressor could not start"};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::vector<uint8_t> out;
    for (;;) {
        // Asks for at most one byte beyond the limit, enough to prove an overrun. With a limit of
        // 10000 the rooms are 4096, 4096 and 1809. It is never zero, because earlier rounds ended
        // within the limit.
        const std::size_t room = std::min(kBlock, maxOutput + 1 - out.size());
        const std::size_t written = out.size();
        out.resize(written + room);
        stream.next_out = out.data() + written;
        stream.avail_out = static_cast<uInt>(room);
        const int code = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - stream.avail_out);
        // Tested before the end of the stream, so a stream that ends on the byte past the limit
        // fails too.
        if (out.size() > maxOutput) {
            inflateEnd(&stream);
            return engine::Failure{fmt::format("Decompressed size {0} exceeds the limit {1}", out.size(), maxOutput)};
        }
        if (code == Z_STREAM_END) break;
        if (code != Z_OK) {
            // The text is built before inflateEnd, while the stream's message may still be read.
            const std::string fault = ZlibFault("decode", code, stream);
            inflateEnd(&stream);
            return engine::Failure{fault};
        }
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace platform::lzma
