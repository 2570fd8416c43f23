/*
 * Measures text by running the same TtfFonts layout that drawing uses, but with no box and no
 * glyph sink, so just the size comes back.
 */
#include "platform/render/FontMetrics.h"

#include "platform/render/sdl/TtfFonts.h"

namespace platform::render {

std::filesystem::path FontMetrics::DefaultFontFolder() { return "/usr/share/fonts/truetype/dejavu"; }

engine::Result<std::unique_ptr<FontMetrics>> FontMetrics::Open(const std::filesystem::path& folder) {
    auto fonts = TtfFonts::Open(folder);
    if (!fonts.Ok()) return engine::Failure{fonts.ErrorMessage()};
    return std::unique_ptr<FontMetrics>(new FontMetrics(std::move(fonts).Value()));
}

FontMetrics::FontMetrics(std::unique_ptr<TtfFonts> fonts) : fonts_(std::move(fonts)) {}

// Defined here, where TtfFonts is a complete type, as deleting it through the unique_ptr requires.
FontMetrics::~FontMetrics() = default;

std::size_t FontMetrics::OpenFaceCount() const { return fonts_->OpenCount(); }

engine::Vector2 FontMetrics::Measure(std::string_view text, const TextStyle& style) const {
    // Holds its own copy of the text and must live until the call below returns, since the span
    // points at it.
    const TextRun run{std::string(text)};
    return Measure(std::span<const TextRun>(&run, 1), style);
}

engine::Vector2 FontMetrics::Measure(std::span<const TextRun> runs, const TextStyle& style) const {
    return fonts_->LayOut(runs, style, nullptr, nullptr);
}

}  // namespace platform::render
