/*
 * Draws the shapes below a widget into the widget's box on the device. Each Draw collects the
 * shapes afresh from the object tree, sorts them back to front, and draws each as art if it can,
 * else as a plain circle or rectangle with its label. The shape list and the art drawer are
 * mutable members reused from one const Draw to the next, so two draws of the same view must not
 * overlap.
 */
#include "platform/ui/ModelView.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/engine/scene/SceneObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ShapeArtDrawer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {
namespace {

// The models' world onto the widget's box.
class BoxProjector final : public render::ArtProjector {
public:
    BoxProjector(const engine::Rect& world, const engine::Rect& device) : world_(world), device_(device) {}
    std::optional<render::Projection> Project(engine::Vector3 point) const override {
        // World y goes up and device y down, so the world's top edge lands on the box's y. With a
        // world 4 high and a box 200 high, a unit is 50 pixels, and a point 1 below the top lands
        // 50 pixels down.
        const float perUnitY = device_.height / world_.height;
        return render::Projection{{device_.x + (point.x - world_.x) * device_.width / world_.width,
                                   device_.y + (world_.YMax() - point.y) * perUnitY},
                                  perUnitY};
    }

private:
    engine::Rect world_;
    engine::Rect device_;
};

}  // namespace

// Defined here, where ShapeArtDrawer is a complete type; the header only declares it, and the
// unique_ptr must be able to delete it.
ModelView::ModelView() = default;
ModelView::~ModelView() = default;

// An inactive object drops its whole subtree, while a disabled renderer drops just its own shape
// and the children are still visited. Shapes are appended, so the caller clears the list first.
void ModelView::Collect(const engine::SceneObject& object) const {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const auto* shape = object.GetComponent<render::ShapeRenderer>(); shape && shape->Enabled()) {
        shapes_.push_back(shape);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i));
}

void ModelView::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    const engine::Rect world = WorldRect();
    // A window of no size shows nothing (and would divide by zero).
    if (!(world.width > 0.0f) || !(world.height > 0.0f)) return;
    shapes_.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) Collect(*Owner().GetChild(i));
    // The owner's id settles what z and sorting order leave equal; std::sort keeps no order among
    // equals, so overlapping shapes could otherwise change places between draws.
    std::sort(shapes_.begin(), shapes_.end(), [](const render::ShapeRenderer* a, const render::ShapeRenderer* b) {
        const float za = a->GetTransform().Position().z;
        const float zb = b->GetTransform().Position().z;
        if (za != zb) return za > zb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Owner().Id() < b->Owner().Id();
    });
    const float pixelsPerUnitX = deviceRect.width / world.width;
    const float pixelsPerUnitY = deviceRect.height / world.height;
    // The drawer is tied to one library, so it is rebuilt when the context brings another and
    // dropped when it brings none.
    if (context.art != artOf_) {
        artOf_ = context.art;
        artDrawer_ = context.art != nullptr ? std::make_unique<render::ShapeArtDrawer>(*context.art) : nullptr;
    }
    const BoxProjector projector(world, deviceRect);
    for (const render::ShapeRenderer* shape : shapes_) {
        // When the art drawer answers false, the shape falls through to the plain drawing below.
        if (artDrawer_ && shape->art && artDrawer_->Draw(*shape, projector, context.device, drawnAlpha)) continue;
        const engine::Transform& transform = shape->GetTransform();
        const engine::Vector3 position = transform.Position();
        if (std::isnan(position.z)) continue;
        const engine::Vector2 pixel{deviceRect.x + (position.x - world.x) * pixelsPerUnitX,
                                    deviceRect.y + (world.YMax() - position.y) * pixelsPerUnitY};
        const engine::Vector3 scale = transform.LossyScale();
        // A mirrored model has a negative scale, which must not give a negative size: size 2 at
        // scale -1.5 and 40 pixels per unit is 120 pixels.
        const engine::Vector2 size{std::abs(shape->size.x * scale.x) * pixelsPerUnitX,
                                   std::abs(shape->size.y * scale.y) * pixelsPerUnitY};
        engine::Color color = shape->DrawnColor();
        color.a *= drawnAlpha;
        if (shape->shape == render::ShapeRenderer::Shape::Circle) {
            context.device.FillCircle(pixel, size.x * 0.5f, color);
        } else {
            context.device.FillRect(engine::Rect::Centered(pixel, size), color);
        }
        if (!shape->label.text.empty()) {
            render::TextStyle style;
            style.fontSize = shape->labelSize;
            context.device.DrawText(std::span<const render::TextRun>(&shape->label, 1),
                                    engine::Rect::Centered(pixel, size), style);
        }
    }
}

}  // namespace platform::ui
