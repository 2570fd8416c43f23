/*
 * Takes a file's bytes in one read of the size the file system reports, then in pieces of up to
 * 4096 bytes until end of file.
 */
#include "platform/WholeFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Without a size the string starts empty and the loop below reads the whole file.
    std::string bytes(error ? 0 : static_cast<std::size_t>(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.get()));
    char more[4096];
    while (!std::ferror(in.get()) && !std::feof(in.get())) bytes.append(more, std::fread(more, 1, sizeof more, in.get()));
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

}  // namespace platform
