#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Widget.h"

namespace platform::render {
class ArtLibrary;
class ShapeArtDrawer;
class ShapeRenderer;
}  // namespace platform::render

namespace platform::ui {

// A window of the interface onto the models placed under it (hero and pet
// previews): the shapes of its active descendants are drawn with the
// interface, at the widget's place among the other widgets, so screens and
// backgrounds drawn over the world do not hide them. The farthest shape (the
// greatest z) is drawn first, then by sorting order, then the earliest made.
// With art, a shape whose art is there is drawn as its art.
class ModelView : public Widget {
public:
    ModelView();
    ~ModelView() override;

    void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const override;

private:
    void Collect(const engine::SceneObject& object) const;

    mutable std::vector<const render::ShapeRenderer*> shapes_;
    mutable std::unique_ptr<render::ShapeArtDrawer> artDrawer_;  // of the library last drawn with
    mutable const render::ArtLibrary* artOf_ = nullptr;
};

}  // namespace platform::ui
