#pragma once

#include <optional>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"

namespace platform::render {

// A stretch of text drawn one way: what a label's markup parses into
// ("[b]", "[i]", "[s]", "[RRGGBBAA]"). Bold and italic add to the style's.
struct TextRun {
    std::string text;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool bold = false;
    bool italic = false;
    bool strike = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a whole text is set: in DejaVu Sans at a size in pixels, lines split
// at '\n', each line placed in the box by the alignments.
struct TextStyle {
    int fontSize = 16;
    bool bold = false;
    bool italic = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    // Drawn round every glyph, this many pixels wide; none at 0. The text
    // measures that much more on every side.
    int outlineWidth = 0;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The outline drawn this many pixels beside the text (x to the right, y
    // down), as a shadow; it does not change what the text measures.
    engine::Vector2 outlineOffset{};
    // A vertical gradient: each run's colour at the top of a line fading to
    // this colour at its bottom.
    std::optional<engine::Color> gradientBottom;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace platform::render
