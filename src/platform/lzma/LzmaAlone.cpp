/*
 * Writes and reads LZMA-alone data: a properties byte, a four-byte dictionary size, an eight-byte
 * length, then the compressed bytes. The encoder builds that header by hand and runs liblzma's raw
 * encoder behind it, so the real length is stated. The decoder reads the length itself to apply
 * the output limit early, then hands the whole stream, header included, to liblzma. Encoding
 * faults are thrown and decoding faults are returned as a Failure.
 */
#include "platform/lzma/LzmaAlone.h"

#include <lzma.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Error.h"

namespace platform::lzma {

namespace {

// The dictionary size and the three bit counts go both into the coder's options and into the
// header. The two must agree, or a decoder would misread the data.
constexpr uint32_t kDictionarySize = 2u * 1024u * 1024u;
constexpr uint32_t kLiteralContextBits = 3;
constexpr uint32_t kLiteralPositionBits = 0;
constexpr uint32_t kPositionBits = 2;
constexpr uint32_t kFastBytes = 128;
// Eight 0xFF bytes in the length field: the stream does not state its length and must close with
// an end marker.
constexpr uint64_t kUnknownLength = std::numeric_limits<uint64_t>::max();
constexpr std::size_t kOutputBlock = 64u * 1024u;

// Ends the coder however the caller leaves.
class Coder {
public:
    Coder() = default;
    // A copy would share liblzma's internal state, and both destructors would free it.
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    // Also valid when the coder failed to start, because the stream begins as LZMA_STREAM_INIT.
    ~Coder() { lzma_end(&stream_); }
    lzma_stream* operator->() { return &stream_; }
    lzma_stream* get() { return &stream_; }

private:
    lzma_stream stream_ = LZMA_STREAM_INIT;
};

std::string CoderFault(const char* operation, lzma_ret code) {
    const char* reason = "unexpected coder state";
    switch (code) {
        case LZMA_MEM_ERROR: reason = "out of memory"; break;
        case LZMA_MEMLIMIT_ERROR: reason = "the stream needs more memory than the decoder may use"; break;
        case LZMA_FORMAT_ERROR: reason = "not an LZMA-alone stream"; break;
        case LZMA_OPTIONS_ERROR: reason = "unsupported stream properties"; break;
        case LZMA_DATA_ERROR: reason = "corrupt data"; break;
        case LZMA_BUF_ERROR: reason = "the stream ends before its data does"; break;
        default: break;
    }
    return fmt::format("LZMA {0}: {1} (code {2})", operation, reason, static_cast<int>(code));
}

std::string SizeOverLimit(uint64_t size, std::size_t limit) {
    return fmt::format("Decompressed size {0} exceeds the limit {1}", size, limit);
}

// Lowest byte first: the dictionary size 0x200000 in four bytes becomes 00 00 20 00.
void WriteLittleEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Goes from the last byte to the first, so the highest byte is shifted up furthest. 00 00 20 00
// gives 0x200000 again. At most eight bytes fit the result.
uint64_t ReadLittleEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

std::vector<uint8_t> EncodeAlone(std::span<const uint8_t> input) {
    lzma_options_lzma options{};
    // The preset fills every option; the assignments below then override some, so it has to come
    // first. It returns true on failure.
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) throw Error("LZMA encode: the default preset is not available");
    options.dict_size = kDictionarySize;
    options.lc = kLiteralContextBits;
    options.lp = kLiteralPositionBits;
    options.pb = kPositionBits;
    options.mode = LZMA_MODE_NORMAL;
    options.nice_len = kFastBytes;
    options.mf = LZMA_MF_BT4;
    options.ext_flags = 0;  // no end marker: the header holds the length
    // The LZMA1EXT filter is what makes `ext_flags` count; the plain LZMA1 filter would write an
    // end marker from the raw encoder. The second entry ends the list.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    Coder coder;
    if (const lzma_ret code = lzma_raw_encoder(coder.get(), filters); code != LZMA_OK) throw Error(CoderFault("encode", code));

    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + input.size() / 2 + 64);
    // Packs the three bit counts into one byte: (2 * 5 + 0) * 9 + 3 = 93.
    out.push_back(static_cast<uint8_t>((kPositionBits * 5 + kLiteralPositionBits) * 9 + kLiteralContextBits));
    WriteLittleEndian(out, kDictionarySize, 4);
    WriteLittleEndian(out, input.size(), 8);

    // Input is set once and liblzma advances it. Only the output window is renewed in each round,
    // since resizing may move the buffer.
    coder->next_in = input.data();
    coder->avail_in = input.size();
    for (;;) {
        const std::size_t written = out.size();
        out.resize(written + kOutputBlock);
        coder->next_out = out.data() + written;
        coder->avail_out = kOutputBlock;
        // All the input is already present, so LZMA_FINISH is passed from the first call on, and
        // liblzma requires it to stay so until the end.
        const lzma_ret code = lzma_code(coder.get(), LZMA_FINISH);
        out.resize(out.size() - coder->avail_out);
        if (code == LZMA_STREAM_END) return out;
        if (code != LZMA_OK) throw Error(CoderFault("encode", code));
    }
}

engine::Result<std::vector<uint8_t>> DecodeAlone(std::span<const uint8_t> stream, std::size_t maxOutput) {
    // Fewer than five bytes cannot hold the properties and the dictionary size; the next check
    // covers a header cut off in its length field. Both must pass before the length is read below.
    if (stream.size() < 5) return engine::Failure{"input .lzma is too short"};
    if (stream.size() < kHeaderSize) return engine::Failure{"Can't Read 1"};
    const uint64_t statedLength = ReadLittleEndian(stream.subspan(5, 8));
    // Refuses a stated length over the limit before a decoder is started or memory is reserved for
    // it.
    if (statedLength != kUnknownLength && statedLength > maxOutput) return engine::Failure{SizeOverLimit(statedLength, maxOutput)};

    Coder coder;
    if (const lzma_ret code = lzma_alone_decoder(coder.get(), kDecoderMemoryLimit); code != LZMA_OK)
        return engine::Failure{CoderFault("decode", code)};

    std::vector<uint8_t> out;
    // Bounded by the check above, so a header cannot make this reserve more than `maxOutput`.
    if (statedLength != kUnknownLength) out.reserve(statedLength);
    coder->next_in = stream.data();
    coder->avail_in = stream.size();
    for (;;) {
        // At most one byte past the limit is asked for, so an end-marker
        // stream that grows too large is stopped as soon as it passes it.
        const std::size_t room = std::min<std::size_t>(kOutputBlock, maxOutput + 1 - out.size());
        const std::size_t written = out.size();
        out.resize(written + room);
        coder->next_out = out.data() + written;
        coder->avail_out = room;
        const lzma_ret code = lzma_code(coder.get(), LZMA_FINISH);
        out.resize(out.size() - coder->avail_out);
        // Comes before the test for the end, so output over the limit is never returned as a
        // success.
        if (out.size() > maxOutput) return engine::Failure{SizeOverLimit(out.size(), maxOutput)};
        if (code == LZMA_STREAM_END) break;
        // A truncated stream ends here: once liblzma can make no more progress it answers
        // LZMA_BUF_ERROR, so the loop does not spin.
        if (code != LZMA_OK) return engine::Failure{CoderFault("decode", code)};
    }
    // A stream without a stated length has nothing to compare with and is accepted at its end
    // marker.
    if (statedLength != kUnknownLength && out.size() != statedLength)
        return engine::Failure{fmt::format("LZMA decode: the stream gave {0} bytes, its header states {1}", out.size(), statedLength)};
    return out;
}

}  // namespace platform::lzma
