#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace platform::render {
class ShapeRenderer;
}

namespace platform::ui {

// A window of the interface onto the models placed under it (hero and pet
// previews): the shapes of its active descendants are drawn with the
// interface, at the widget's place among the other widgets, so screens and
// backgrounds drawn over the world do not hide them. The farthest shape (the
// greatest z) is drawn first, then by sorting order, then the earliest made.
class ModelView : public Widget {
public:
    void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const override;

private:
    void Collect(const engine::SceneObject& object) const;

    mutable std::vector<const render::ShapeRenderer*> shapes_;
};

}  // namespace platform::ui
