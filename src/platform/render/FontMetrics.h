#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/engine/Vector2.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

class TtfFonts;

// The size text takes when drawn, measured with SDL2_ttf in DejaVu Sans
// whether the game runs windowed or headless (it needs no display), so
// layouts come out the same in both. Every device draws text as it is
// measured here.
class FontMetrics {
public:
    // Where fonts-dejavu-core puts DejaVu Sans.
    static std::filesystem::path DefaultFontFolder();
    // Fails when a face of DejaVu Sans is missing from the folder, naming
    // the file.
    static engine::Result<std::unique_ptr<FontMetrics>> Open(const std::filesystem::path& folder = DefaultFontFolder());
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // The width of the widest line and the height of all lines, outline
    // included. A size below 1 pixel throws platform::Error.
    engine::Vector2 Measure(std::string_view text, const TextStyle& style) const;
    engine::Vector2 Measure(std::span<const TextRun> runs, const TextStyle& style) const;

    // The faces themselves, for the devices that draw with them.
    TtfFonts& Fonts() const { return *fonts_; }
    // How many faces are open, each at a size and an outline width: a face
    // opens on its first use.
    std::size_t OpenFaceCount() const;

private:
    explicit FontMetrics(std::unique_ptr<TtfFonts> fonts);

    std::unique_ptr<TtfFonts> fonts_;
};

}  // namespace platform::render
