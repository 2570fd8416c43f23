#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/memory/ObjectList.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Widget.h"

namespace platform::render {
class FontMetrics;
}

namespace platform::ui {

// A widget that writes a text in DejaVu Sans: markup for bold, italic,
// struck and coloured stretches (see Markup.h), an outline in every
// direction, a vertical gradient, and a way of fitting its box.
class Label : public Widget {
public:
    enum class Overflow {
        ShrinkContent,  // the font shrinks until the text fits the box
        ClampContent,   // the text keeps its size and may overflow the box
        ResizeFreely,   // the box takes the text's size
        ResizeHeight,   // the box keeps its width and takes the text's height
    };

    std::string text;
    bool supportMarkup = true;
    int fontSize = 16;
    bool bold = false;
    bool italic = false;
    render::HorizontalAlignment horizontal = render::HorizontalAlignment::Center;
    render::VerticalAlignment vertical = render::VerticalAlignment::Middle;
    Overflow overflow = Overflow::ClampContent;
    int outlineWidth = 0;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Where the outline sits beside the text, in UI units (x to the right, y
    // up); at zero it rims the text evenly.
    engine::Vector2 outlineOffset{};
    // The colour the text fades to at the bottom of each line.
    std::optional<engine::Color> gradientBottom;
    // Lines kept when clamping; 0 keeps every line.
    int maxLines = 0;

    // The runs as they are drawn, in the label's colour where no tag colours
    // them. Parsed once per text: kept until the text, the colour, the markup
    // switch or the line limit change.
    std::span<const render::TextRun> Runs() const;
    // The style at a font size.
    render::TextStyle Style(int size) const;
    // The size the text takes at the label's font size.
    engine::Vector2 PrintedSize(const render::FontMetrics& fonts) const;
    // The font size it is drawn at after its overflow rule, resizing the box
    // for the resizing rules. Measured again only when the runs, the style,
    // the rule or (for shrinking) the box changed since the last fit.
    int Fit(const render::FontMetrics& fonts);
    // Whether a Fit now would change nothing: the runs were parsed from the
    // present text, measured with the present style and rule, and the box is
    // as the rule left it. Reads only, so a pass can skip the labels it holds
    // true for without asking whether they show.
    bool FitIsCurrent() const;

    engine::Vector2 NativeSize() const override;
    void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const override;

    // Moves, in every scene, each time a label becomes active and enabled or
    // stops being so (its OnEnable and OnDisable), so a list of the labels
    // that are stands while this and the scene's component set are unmoved.
    static std::uint64_t ActivityChanges();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the runs were parsed from; runs_ holds them.
    struct ParsedFrom {
        std::string text;
        engine::Color color;
        bool supportMarkup = true;
        int maxLines = 0;

        friend bool operator==(const ParsedFrom&, const ParsedFrom&) = default;
    };
    // What the last fit measured; its results stand while these are the same.
    struct FittedFrom {
        std::uint64_t runsVersion = 0;
        render::TextStyle style;
        Overflow overflow = Overflow::ClampContent;
        float boxWidth = 0.0f;  // shrinking only
        float boxHeight = 0.0f;

        friend bool operator==(const FittedFrom&, const FittedFrom&) = default;
    };

    bool RunsAreCurrent() const;
    FittedFrom FitInputs() const;
    bool BoxIsFitted() const;
    void KeepLines(memory::ObjectList<render::TextRun>& runs) const;
    engine::Vector2 MeasuredFit(const render::FontMetrics& fonts, int& size) const;

    mutable std::optional<ParsedFrom> parsedFrom_;
    // In size-class blocks: floating texts are made faster than they end,
    // and a new label's first runs take the room of any ended list of their
    // size rather than a system allocation each.
    mutable memory::ObjectList<render::TextRun> runs_;
    // The runs faded by the drawn alpha.
    mutable memory::ObjectList<render::TextRun> drawnRuns_;
    mutable std::uint64_t runsVersion_ = 0;  // counts the parses
    std::optional<FittedFrom> fittedFrom_;
    mutable int drawnSize_ = 0;  // after the last fit
    engine::Vector2 printed_{};
};

}  // namespace platform::ui
