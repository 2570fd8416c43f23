#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/records/CompressedSections.h"

// The codec of the compressed sections: a record's JSON text to a short
// printable text and back. No call catches an error: invalid Base64, a
// stream shorter than its header or corrupt data reach the caller.
namespace KavZip {

using userdata::ZipLibrary;

class IZip {
public:
    virtual ~IZip() = default;
    virtual std::vector<uint8_t> Compress(std::string_view text) const = 0;
    virtual std::string Decompress(std::span<const uint8_t> byteArray) const = 0;
    virtual ZipLibrary GetZipLibrary() const = 0;
};

// The UTF-8 text as an LZMA-alone stream with the fixed settings of every
// stored section; decoding is capped at 16 MiB.
class LzmaAdapter : public IZip {
public:
    std::vector<uint8_t> Compress(std::string_view text) const override;
    std::string Decompress(std::span<const uint8_t> byteArray) const override;
    ZipLibrary GetZipLibrary() const override { return ZipLibrary::Lzma; }
};

// A gzip stream of the text; nothing selects it.
class DefaultZip : public IZip {
public:
    std::vector<uint8_t> Compress(std::string_view text) const override;
    std::string Decompress(std::span<const uint8_t> byteArray) const override;
    ZipLibrary GetZipLibrary() const override { return ZipLibrary::GZip; }
};

// The facade the sections use; it always codes with LZMA.
class Zip {
public:
    static std::string CompressToString(std::string_view text);
    static std::vector<uint8_t> Compress(std::string_view text);
    static std::string Decompress(std::string_view compressedText);
    static std::string Decompress(std::span<const uint8_t> byteArray);
    static ZipLibrary GetZipLibrary();
    static std::unique_ptr<IZip> GetZip();
};

}  // namespace KavZip
