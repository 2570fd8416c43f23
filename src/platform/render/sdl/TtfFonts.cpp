/*
 * Opens the DejaVu faces from bytes held in memory, caches a font for each size, face and outline
 * width asked for, and lays out styled runs with them. Open loads the faces at the default size,
 * and Font adds other combinations on demand. LayOut first has MeasureLines fill the shared line
 * widths, then derives the text's size and walks the runs a second time to hand placed glyphs to
 * the sink. Both walks must decode the text and pick faces in the same way, or the glyphs would
 * not fit the measured lines.
 */
#include "platform/render/sdl/TtfFonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/TextUtf8.h"
#include "platform/WholeFile.h"

namespace platform::render {
namespace {

// The order must match FaceIndex: regular, italic, bold, bold italic.
constexpr std::array<const char*, 4> kDejaVuFaces = {"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-Bold.ttf",
                                                     "DejaVuSans-BoldOblique.ttf"};
constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Bold counts 2 and italic 1, so bold italic is face 3.
int FaceIndex(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }

// The code point starting at `at`, moving `at` past it; a malformed sequence
// reads as one replacement character per byte.
uint32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const std::optional<Utf8Letter> letter = DecodeUtf8(text, at);
    at += letter ? letter->bytes : 1;
    return letter ? letter->point : kReplacementCharacter;
}

// A glyph whose metrics cannot be had takes no room, so measuring and drawing both go on without
// it.
int GlyphAdvance(TTF_Font& font, uint32_t codepoint) {
    int advance = 0;
    if (TTF_GlyphMetrics32(&font, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return advance;
}

// With 100 pixels of room, steps 0, 1 and 2 give 0, 50 and 100. Room is negative when the text is
// larger than the box, and centred text then sticks out equally on both sides.
float AlignedOffset(float room, int alignment) { return room * 0.5f * static_cast<float>(alignment); }

int AlignmentSteps(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 1 : 2;
}

int AlignmentSteps(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 1 : 2;
}

}  // namespace

engine::Result<std::unique_ptr<TtfFonts>> TtfFonts::Open(const std::filesystem::path& folder) {
    if (TTF_Init() != 0) return engine::Failure{fmt::format("Cannot start the font system: {0}", TTF_GetError())};
    // From here on the object owns the font system: an early return below destroys it, which
    // closes the faces opened so far and calls TTF_Quit.
    std::unique_ptr<TtfFonts> fonts(new TtfFonts(folder));
    for (int face = 0; face < static_cast<int>(kDejaVuFaces.size()); ++face) {
        const std::filesystem::path file = folder / kDejaVuFaces[static_cast<std::size_t>(face)];
        std::optional<std::string> bytes = ReadWholeFile(file);
        // Stored before OpenFace, which reads the face's bytes from faceFiles_.
        if (bytes) fonts->faceFiles_[static_cast<std::size_t>(face)] = std::move(*bytes);
        // Moving the text out leaves the optional engaged, so the message below can still tell an
        // unreadable file from one that SDL2_ttf refused.
        TTF_Font* font = bytes ? fonts->OpenFace(face, TextStyle{}.fontSize) : nullptr;
        if (font == nullptr) {
            return engine::Failure{fmt::format("The font '{0}' cannot be opened ({1}); it comes with the package "
                                               "fonts-dejavu-core",
                                               file.string(), bytes ? TTF_GetError() : "the file cannot be read")};
        }
        // Line widths are plain sums of single glyph advances, so kerning has to be off here and
        // in Font.
        TTF_SetFontKerning(font, 0);
        fonts->fonts_.push_back({TextStyle{}.fontSize, face, 0, font});
    }
    return fonts;
}

// The source points into faceFiles_ without copying, so those strings must not change while a font
// is open. The 1 hands the source to SDL2_ttf, which closes it with the font, or at once when
// opening fails.
TTF_Font* TtfFonts::OpenFace(int face, int size) const {
    const std::string& bytes = faceFiles_[static_cast<std::size_t>(face)];
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return source ? TTF_OpenFontRW(source, 1, size) : nullptr;
}

TtfFonts::~TtfFonts() {
    // The fonts must close before TTF_Quit; the bytes they read from are members and go after this
    // body.
    for (const OpenFont& open : fonts_) TTF_CloseFont(open.font);
    TTF_Quit();
}

TTF_Font& TtfFonts::Font(int size, bool bold, bool italic, int outlineWidth) {
    if (size < 1) throw Error(fmt::format("Text cannot be set at size {0}: sizes are whole pixels from 1", size));
    const int face = FaceIndex(bold, italic);
    // Negative widths count as 0, so they share the cache entry of the font without an outline.
    const int outline = std::max(outlineWidth, 0);
    for (const OpenFont& open : fonts_) {
        if (open.size == size && open.face == face && open.outlineWidth == outline) return *open.font;
    }
    TTF_Font* font = OpenFace(face, size);
    if (font == nullptr) {
        const std::filesystem::path file = folder_ / kDejaVuFaces[static_cast<std::size_t>(face)];
        throw Error(fmt::format("The font '{0}' cannot be opened at size {1}: {2}", file.string(), size, TTF_GetError()));
    }
    TTF_SetFontKerning(font, 0);
    TTF_SetFontOutline(font, outline);
    // Callers hold references to the TTF_Font itself, not to this entry, so they stay valid when
    // the vector grows.
    fonts_.push_back({size, face, outline, font});
    return *font;
}

void TtfFonts::MeasureLines(std::span<const TextRun> runs, const TextStyle& style) {
    // There is one line from the start, so empty text is still a line high, and a '\n' at the end
    // adds an empty line.
    lineWidths_.assign(1, 0);
    for (const TextRun& run : runs) {
        TTF_Font& font = Font(style.fontSize, style.bold || run.bold, style.italic || run.italic);
        for (std::size_t at = 0; at < run.text.size();) {
            const uint32_t codepoint = NextCodepoint(run.text, at);
            if (codepoint == '\n') {
                lineWidths_.push_back(0);
            } else {
                lineWidths_.back() += GlyphAdvance(font, codepoint);
            }
        }
    }
}

engine::Vector2 TtfFonts::LayOut(std::span<const TextRun> runs, const TextStyle& style, const engine::Rect* box,
                                 GlyphSink* sink) {
    MeasureLines(runs, style);
    const int outline = std::max(style.outlineWidth, 0);
    // The regular face sets the height of every line, even where runs are bold or italic.
    const int lineHeight = TTF_FontLineSkip(&Font(style.fontSize, false, false));
    const int widest = *std::max_element(lineWidths_.begin(), lineWidths_.end());
    // The outline adds its width on both sides of the whole text, not per line: widths 30 and 50
    // with a line height of 20 and an outline of 2 give 54 by 44.
    const engine::Vector2 size{static_cast<float>(widest + 2 * outline),
                               static_cast<float>(static_cast<int>(lineWidths_.size()) * lineHeight + 2 * outline)};
    if (sink == nullptr) return size;

    const engine::Rect area = box ? *box : engine::Rect{0.0f, 0.0f, size.x, size.y};
    // A text 44 high in a box 100 high, set in the middle, has 56 of room and starts 28 below the
    // box's top, plus the outline.
    const float top = area.y + AlignedOffset(area.height - size.y, AlignmentSteps(style.vertical)) +
                      static_cast<float>(outline);
    const int horizontal = AlignmentSteps(style.horizontal);
    // Each line is aligned by its own width: in an area 54 wide with an outline of 2, a centred
    // line of 30 leaves 20 of room and starts at 10 + 2 = 12. The cast drops the fraction, so
    // glyphs sit on whole pixels.
    auto lineStart = [&](std::size_t line) {
        const float room = area.width - static_cast<float>(lineWidths_[line] + 2 * outline);
        return static_cast<int>(area.x + AlignedOffset(room, horizontal)) + outline;
    };
    std::size_t line = 0;
    PlacedGlyph glyph;
    glyph.x = lineStart(0);
    glyph.y = static_cast<int>(top);
    glyph.lineHeight = lineHeight;
    for (const TextRun& run : runs) {
        const bool bold = style.bold || run.bold;
        const bool italic = style.italic || run.italic;
        glyph.run = &run;
        glyph.font = &Font(style.fontSize, bold, italic);
        glyph.outlineFont = outline > 0 ? &Font(style.fontSize, bold, italic, outline) : nullptr;
        for (std::size_t at = 0; at < run.text.size();) {
            glyph.codepoint = NextCodepoint(run.text, at);
            // A line break moves the pen and is not handed to the sink; the index stays within
            // lineWidths_ because MeasureLines added an entry for the same '\n'.
            if (glyph.codepoint == '\n') {
                ++line;
                glyph.x = lineStart(line);
                glyph.y += lineHeight;
                continue;
            }
            glyph.advance = GlyphAdvance(*glyph.font, glyph.codepoint);
            sink->Place(glyph);
            glyph.x += glyph.advance;
        }
    }
    return size;
}

}  // namespace platform::render
