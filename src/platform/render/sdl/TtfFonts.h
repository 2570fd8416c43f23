#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Result.h"
#include "platform/engine/Vector2.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

// One glyph of a laid-out text, where it is drawn: its top left corner is
// the pen position on the line's top (the glyph pictures SDL2_ttf renders
// are a line high).
struct PlacedGlyph {
    const TextRun* run = nullptr;
    TTF_Font* font = nullptr;
    // The same face drawn with the style's outline width; null without one.
    TTF_Font* outlineFont = nullptr;
    uint32_t codepoint = 0;
    int x = 0;
    int y = 0;
    int advance = 0;
    int lineHeight = 0;
};

// Receives the glyphs of a text as it is laid out, in reading order.
class GlyphSink {
public:
    virtual void Place(const PlacedGlyph& glyph) = 0;

protected:
    ~GlyphSink() = default;
};

// The four faces of DejaVu Sans through SDL2_ttf, each file read once when
// they open and every size and outline width opened from its bytes on first
// use (no file is read again), and the one text layout that measuring and
// drawing share: glyph advances without kerning, lines split at '\n', each
// line as high as the face's line skip.
class TtfFonts {
public:
    // Fails when a face is missing or unreadable, naming its file.
    static engine::Result<std::unique_ptr<TtfFonts>> Open(const std::filesystem::path& folder);
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // Throws platform::Error for a size below 1 pixel.
    TTF_Font& Font(int size, bool bold, bool italic, int outlineWidth = 0);
    // How many faces are open, each at a size and an outline width.
    std::size_t OpenCount() const { return fonts_.size(); }

    // Lays the runs out in the box (at the origin without one), handing each
    // glyph to the sink when there is one, and answers the text's size.
    engine::Vector2 LayOut(std::span<const TextRun> runs, const TextStyle& style, const engine::Rect* box,
                           GlyphSink* sink);

private:
    struct OpenFont {
        int size;
        int face;  // bold * 2 + italic
        int outlineWidth;
        TTF_Font* font;
    };

    explicit TtfFonts(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The face at that size, read from its file's bytes; null when it cannot
    // be opened (TTF_GetError says why).
    TTF_Font* OpenFace(int face, int size) const;
    // The widths of the lines, in order, for the given runs.
    void MeasureLines(std::span<const TextRun> runs, const TextStyle& style);

    std::filesystem::path folder_;
    // Each face's file, read once: every size opens from these bytes, which
    // outlive the fonts opened from them.
    std::array<std::string, 4> faceFiles_;
    std::vector<OpenFont> fonts_;
    std::vector<int> lineWidths_;
};

}  // namespace platform::render
