#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace platform::engine {
class Camera;
class Scene;
}  // namespace platform::engine

namespace platform::render {
class ArtLibrary;
class FontMetrics;
class RenderDevice;
class WorldDrawPass;
}  // namespace platform::render

namespace platform::ui {

class DevGui;
class Label;
class UiCamera;
class Widget;

// Draws the interface: each interface camera, the lowest depth first, draws
// the enabled widgets on active objects of the layers it draws, the lowest
// panel depth first, then widget depth, then the earliest made (the reverse
// of the order touches find them), each with its alpha times that of every
// widget and panel above it. A soft-clipping panel clips what is under it.
// Labels fit their text with the fonts before they are drawn.
class UiDrawPass {
public:
    explicit UiDrawPass(const render::FontMetrics* fonts = nullptr) : fonts_(fonts) {}

    // The art sprites are drawn as (data/art/ui/<atlas>/<sprite>.svg), which must
    // outlive the pass; none draws every sprite as its box.
    void SetArt(render::ArtLibrary* library) { art_ = library; }
    // Rasterises the pictures of every sprite the scene holds, shown or
    // hidden, at the art's scale, so no frame does it when a sprite first
    // shows. Looks again only when the scene's number of objects or the
    // art's scale has changed since it last did.
    void PrepareArt(const engine::Scene& scene);

    // Inside a frame the caller began and ends.
    void Draw(const engine::Scene& scene, render::RenderDevice& device);
    // What a frame does besides drawing, for a frame nobody sees: the labels
    // it would draw fit their text, as the interface reads their sizes
    // between frames.
    void LayOut(const engine::Scene& scene);

private:
    // A widget with its place in the drawing order, found once a frame (the
    // panel above it is a walk up its parents).
    struct Ordered {
        std::tuple<int, int, uint64_t> order;
        Widget* widget;
    };

    // The cameras that draw and the widgets they may draw.
    void Collect(const engine::Scene& scene);
    // The widgets the camera draws, in drawing order.
    void OrderFor(const UiCamera& camera);
    // The alpha the widget is drawn with; a label that shows (alpha above
    // zero) first fits its text.
    float FitIfShown(Widget& widget);
    void DrawCamera(const UiCamera& camera, render::RenderDevice& device);

    const render::FontMetrics* fonts_;
    render::ArtLibrary* art_ = nullptr;
    // The scene's object count and the art's scale when the art was last prepared.
    std::size_t preparedObjects_ = 0;
    float preparedScale_ = 0.0f;
    std::vector<const UiCamera*> cameras_;
    std::vector<Ordered> widgets_;
    std::vector<Widget*> seen_;
    // The layers some interface camera draws this frame, one bit each.
    uint32_t LayersDrawn() const;

    // The scene's cameras that have an interface camera on their object, each
    // with the first one there, and the scene's labels: gathered by LayOut
    // again when the scene's set of components is another than the one they
    // were gathered from.
    struct InterfaceView {
        const engine::Camera* view;
        const UiCamera* camera;
    };
    std::vector<InterfaceView> interfaceViews_;
    std::vector<Label*> labels_;
    uint64_t labelsOf_ = 0;  // no scene's set is named 0
    // Those of them active and enabled, in the same order: picked again when
    // labels_ is gathered again or Label::ActivityChanges has moved since, the
    // only ways a label starts or stops being active and enabled.
    std::vector<Label*> activeLabels_;
    uint64_t activeAt_ = 0;
};

// One frame of the world and the interface over it, and over both the
// developer GUI's last pass when one is given.
void DrawFrame(render::WorldDrawPass& world, UiDrawPass& interface, const engine::Scene& scene,
               render::RenderDevice& device, const DevGui* devGui = nullptr);

}  // namespace platform::ui
