#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace platform::ui {

class Atlas;
class AtlasLibrary;
struct AtlasSprite;

// A widget that shows a sprite of an atlas: simple (stretched over the
// box), sliced (its border kept) or filled (only a share of it, from one
// side), flipped, tinted by the widget's colour, or grey. A sprite its atlas
// lacks draws a magenta box and is logged once.
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    static constexpr engine::Color kMissingColor{1.0f, 0.0f, 1.0f, 1.0f};

    // Shared: one atlas, kept by the library that loaded it, serves every sprite of it.
    std::shared_ptr<const Atlas> atlas;
    std::string spriteName;
    // The atlases the sprite was made from (the library outlives its sprites).
    const AtlasLibrary* library = nullptr;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    // The share shown, 0 to 1; a horizontal fill grows from the left, a
    // vertical one from the bottom (the other side when inverted or flipped).
    float fillAmount = 1.0f;
    bool invert = false;
    Flip flip = Flip::Nothing;
    bool grey = false;

    // Shows another sprite: from its atlas when the atlas holds it, otherwise
    // from the first atlas of the library holding it (as a template naming no
    // atlas does); when none does, the atlas stays and the box is magenta.
    // The name is copied into the room of the last one: a cell shown again
    // and again with another item takes no memory for it.
    void ChangeSprite(std::string_view name);
    // Null when the atlas is missing or lacks the sprite.
    const AtlasSprite* Find() const;
    // The part of the box that is drawn, in the same space as the box (y up).
    engine::Rect FilledRect(const engine::Rect& box) const;
    // The drawn colour: the sprite's, tinted, greyed, with the alpha.
    engine::Color DrawnColor(float drawnAlpha) const;

    engine::Vector2 NativeSize() const override;
    void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const override;

private:
    mutable bool reportedNoAtlas_ = false;  // a sprite without an atlas is logged once
};

}  // namespace platform::ui
