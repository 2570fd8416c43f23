#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

// Groups the widgets under it: they draw and are hit in order of the panel's
// depth first, then their own. Its alpha multiplies theirs; a soft clip
// draws only the part of its subtree inside the clip region.
class Panel : public engine::Component {
public:
    enum class Clipping { None, ConstrainButDontClip, SoftClip };

    int depth = 0;
    float alpha = 1.0f;
    Clipping clipping = Clipping::None;
    // In the panel's own space, y up, centred on its object.
    engine::Rect clipRegion;
    // Moves the clip region (scroll views move it while they scroll).
    engine::Vector2 clipOffset;

    // The clip region in world space.
    engine::Rect WorldClipRect() const;
};

// The nearest panel on the object or above it that clips softly, which
// decides what of the object is drawn and can be touched; none when no
// panel above clips.
const Panel* SoftClippingPanel(const engine::SceneObject& object);

}  // namespace platform::ui
