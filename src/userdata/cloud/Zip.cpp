/*
 * Turns text into compressed bytes, or into Base64 text of those bytes, and back again; the public
 * calls end in the adapter that GetZip supplies.
 */
#include "userdata/cloud/Base64.h"
#include "userdata/cloud/KavZip.h"

namespace KavZip {

std::string Zip::CompressToString(std::string_view text) { return userdata::cloud::EncodeBase64(Compress(text)); }

std::vector<uint8_t> Zip::Compress(std::string_view text) { return GetZip()->Compress(text); }

std::string Zip::Decompress(std::string_view compressedText) { return Decompress(userdata::cloud::DecodeBase64(compressedText)); }

std::string Zip::Decompress(std::span<const uint8_t> byteArray) { return GetZip()->Decompress(byteArray); }

ZipLibrary Zip::GetZipLibrary() { return GetZip()->GetZipLibrary(); }

// A new adapter for each call, so no compression state carries over.
std::unique_ptr<IZip> Zip::GetZip() { return std::make_unique<LzmaAdapter>(); }

}  // namespace KavZip
