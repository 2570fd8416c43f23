/*
 * Builds a complete PNG in memory and then writes it in one call: the rows are repacked with a
 * filter byte each, compressed as one zlib stream and wrapped in chunks behind the signature. The
 * file is opened only after the compression has succeeded, so a failure there leaves an existing
 * file untouched.
 */
#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace platform::render {
namespace {

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    // The highest byte goes first, as PNG stores its integers: 640 is appended as 00 00 02 80.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::vector<uint8_t>& out, std::string_view type, const uint8_t* data, std::size_t size) {
    AppendBigEndian(out, static_cast<uint32_t>(size));
    // The CRC leaves out the length, so it starts here. An index is kept, not a pointer, because
    // the inserts below may move the vector's storage.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string WritePngFile(const std::filesystem::path& path, int width, int height, const uint32_t* pixels,
                         int pitchBytes) {
    // Each row: filter type 0 (none), then its pixels as R, G, B, A.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> rows(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may be larger than width * 4, so the step is made on a byte
        // pointer and any padding at a row's end is skipped.
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * pitchBytes);
        uint8_t* out = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            // Shifting the value works in either byte order of the machine: 0x80FF4020 is written
            // as FF 40 20 80.
            const uint32_t argb = row[x];
            *out++ = static_cast<uint8_t>(argb >> 16);
            *out++ = static_cast<uint8_t>(argb >> 8);
            *out++ = static_cast<uint8_t>(argb);
            *out++ = static_cast<uint8_t>(argb >> 24);
        }
    }
    // This holds the buffer's capacity going into compress2 and the real length coming out, which
    // is why the IDAT chunk takes packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
        return "the pixels could not be compressed";

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(file, "IHDR", header.data(), header.size());
    AppendChunk(file, "IDAT", packed.data(), packedSize);
    AppendChunk(file, "IEND", nullptr, 0);

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return "the file could not be opened";
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing flushes what is still buffered, so a full disk may show only here. It is done even
    // after a short write, so the handle is always released.
    const bool closed = std::fclose(out) == 0;
    return written && closed ? std::string() : "the file could not be written";
}

}  // namespace platform::render
