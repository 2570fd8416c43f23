/*
 * Draws a scene's interface over the world and, for frames that are not drawn, fits label text
 * alone. Draw walks the scene afresh to gather cameras and widgets, then has each camera filter,
 * sort and draw the widgets on its layers. LayOut takes another path: it keeps its cameras and
 * labels between calls and gathers them again when the scene's component version moves. The
 * gathered lists hold plain pointers into the scene and own nothing. DrawFrame ties the passes
 * together, letting world, interface and developer GUI share one device frame.
 */
#include "platform/ui/UiDrawPass.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/Label.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/DevGui.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace {

// Room the layout pass gathers into from its first gathering on: for a
// battle's interface at its busiest.
constexpr std::size_t kLabelRoom = 512;
// A starting capacity, not a limit: a ninth view makes the vector grow.
constexpr std::size_t kInterfaceViewRoom = 8;

// An inactive object ends the walk for its whole subtree. A camera counts only when both
// components on the object are enabled, so later code can read its view without checking again.
void CollectDrawnCameras(const engine::SceneObject& object, std::vector<const UiCamera*>& cameras) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* camera = object.GetComponent<UiCamera>(); camera != nullptr && camera->Enabled()) {
        if (const auto* view = object.GetComponent<engine::Camera>(); view != nullptr && view->Enabled()) {
            cameras.push_back(camera);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectDrawnCameras(*object.GetChild(i), cameras);
}

void CollectDrawnWidgets(const engine::SceneObject& object, std::vector<Widget*>& widgets) {
    if (!object.ActiveInHierarchy()) return;
    const std::size_t first = widgets.size();
    object.AppendComponents(widgets);
    // The vector is shared by the whole walk, so only the tail this object added is filtered. With
    // 10 widgets gathered and 3 appended, first is 10 and the earlier ten are not tested again.
    widgets.erase(std::remove_if(widgets.begin() + static_cast<std::ptrdiff_t>(first), widgets.end(),
                                 [](const Widget* widget) { return !widget->Enabled(); }),
                  widgets.end());
    for (int i = 0; i < object.ChildCount(); ++i) CollectDrawnWidgets(*object.GetChild(i), widgets);
}

// The world rectangle on the device, y down, as the camera projects it.
engine::Rect ProjectedRect(const engine::Camera& camera, const engine::Rect& world, const render::RenderDevice& device) {
    // Only two opposite corners are projected, which describes the rectangle fully as long as the
    // view keeps its sides parallel to the screen's.
    const engine::Vector3 low = camera.WorldToViewportPoint({world.x, world.y, 0.0f});
    const engine::Vector3 high = camera.WorldToViewportPoint({world.XMax(), world.YMax(), 0.0f});
    const float width = static_cast<float>(device.Width());
    const float height = static_cast<float>(device.Height());
    const engine::Rect& on = camera.rect;
    const float left = (on.x + low.x * on.width) * width;
    const float right = (on.x + high.x * on.width) * width;
    // Viewport y grows upwards and device y downwards, so the high edge becomes the top. On a
    // device 1000 pixels high with a full camera rect, edges at 0.25 and 0.75 give bottom 750 and
    // top 250, a box 500 high.
    const float top = (1.0f - (on.y + high.y * on.height)) * height;
    const float bottom = (1.0f - (on.y + low.y * on.height)) * height;
    // The minimum and the absolute difference keep the size from going negative if the projection
    // swaps the edges.
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

// An empty result is meaningful: handed to SetClip, it lifts the clip left by the widget drawn
// before.
std::optional<engine::Rect> SoftClipOf(const Widget& widget, const engine::Camera& camera,
                                       const render::RenderDevice& device) {
    const Panel* panel = SoftClippingPanel(widget.Owner());
    if (panel == nullptr) return std::nullopt;
    return ProjectedRect(camera, panel->WorldClipRect(), device);
}

// A frame of the world pass that stays open for the interface: the frame's
// end waits for the caller.
class OpenFrameDevice final : public render::RenderDevice {
public:
    explicit OpenFrameDevice(render::RenderDevice& device) : device_(device) {}

    int Width() const override { return device_.Width(); }
    int Height() const override { return device_.Height(); }
    void BeginFrame(engine::Color clear) override { device_.BeginFrame(clear); }
    void FillRect(const engine::Rect& rect, engine::Color color) override { device_.FillRect(rect, color); }
    void DrawRect(const engine::Rect& rect, engine::Color color) override { device_.DrawRect(rect, color); }
    void FillCircle(engine::Vector2 center, float radius, engine::Color color) override {
        device_.FillCircle(center, radius, color);
    }
    void DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) override {
        device_.DrawLine(from, to, color);
    }
    void DrawText(std::span<const render::TextRun> runs, const engine::Rect& box,
                  const render::TextStyle& style) override {
        device_.DrawText(runs, box, style);
    }
    void DrawImage(const render::ArtImage& image, const render::ImageQuad& quad, engine::Color tint,
                   render::ImageBlend blend) override {
        device_.DrawImage(image, quad, tint, blend);
    }
    void SetClip(const std::optional<engine::Rect>& clip) override { device_.SetClip(clip); }
    // The world pass's end of frame stops here, while its beginning is forwarded. DrawFrame ends
    // the frame on the wrapped device itself.
    void EndFrame() override {}
    engine::Result<void> SavePng(const std::filesystem::path& path) override { return device_.SavePng(path); }

private:
    render::RenderDevice& device_;
};

// Tests for destroyed rather than inactive objects, so hidden sprites are reached too. The
// lookup's result is dropped, as the call is made for what it leaves in the library.
void PrepareSprites(const engine::SceneObject& object, render::ArtLibrary& art) {
    if (object.IsDestroyed()) return;
    if (const auto* sprite = object.GetComponent<Sprite>(); sprite != nullptr && sprite->atlas != nullptr)
        art.FindJoined({"ui", sprite->atlas->Name(), sprite->spriteName});
    for (int i = 0; i < object.ChildCount(); ++i) PrepareSprites(*object.GetChild(i), art);
}

}  // namespace

void UiDrawPass::PrepareArt(const engine::Scene& scene) {
    if (art_ == nullptr) return;
    if (scene.ObjectCount() == preparedObjects_ && art_->Scale() == preparedScale_) return;
    // Noted only once there is a library, so calls made before SetArt do not use up the first
    // preparation.
    preparedObjects_ = scene.ObjectCount();
    preparedScale_ = art_->Scale();
    for (int i = 0; i < scene.RootCount(); ++i) PrepareSprites(*scene.GetRoot(i), *art_);
}

void UiDrawPass::Collect(const engine::Scene& scene) {
    // Clearing keeps the vector's capacity, so later frames reuse its memory.
    cameras_.clear();
    for (int i = 0; i < scene.RootCount(); ++i) CollectDrawnCameras(*scene.GetRoot(i), cameras_);
    // By depth, cameras of one depth in scene order: an insertion sort, which
    // keeps that order without the buffer std::stable_sort takes each frame.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        const UiCamera* moving = cameras_[i];
        std::size_t j = i;
        // The strict comparison stops at an equal depth, which keeps scene order. Depths 2, 0, 2,
        // 1 become 0, 2, 2, 1 and then 0, 1, 2, 2, with the two cameras of depth 2 never changing
        // places.
        for (; j > 0 && moving->GetCamera().depth < cameras_[j - 1]->GetCamera().depth; --j) cameras_[j] = cameras_[j - 1];
        cameras_[j] = moving;
    }
    seen_.clear();
    for (int i = 0; i < scene.RootCount(); ++i) CollectDrawnWidgets(*scene.GetRoot(i), seen_);
}

// Rebuilds widgets_ for one camera and leaves seen_ whole, since the next camera may draw other
// layers or the same widgets again.
void UiDrawPass::OrderFor(const UiCamera& camera) {
    const engine::Camera& view = camera.GetCamera();
    widgets_.clear();
    for (Widget* widget : seen_) {
        if (view.DrawsLayer(widget->Owner().Layer()))
            widgets_.push_back({std::make_tuple(widget->PanelDepth(), widget->depth, widget->Owner().Id()), widget});
    }
    // Tuples compare from the left: (0, 5, 9), (1, 0, 3), (0, 5, 4) sort to (0, 5, 4), (0, 5, 9),
    // (1, 0, 3). The object id settles ties between objects, which std::sort alone would leave in
    // no fixed order.
    std::sort(widgets_.begin(), widgets_.end(), [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
}

float UiDrawPass::FitIfShown(Widget& widget) {
    const float alpha = widget.FinalAlpha();
    if (alpha <= 0.0f) return alpha;
    if (auto* label = dynamic_cast<Label*>(&widget); label != nullptr && fonts_ != nullptr) label->Fit(*fonts_);
    return alpha;
}

void UiDrawPass::Draw(const engine::Scene& scene, render::RenderDevice& device) {
    Collect(scene);
    for (const UiCamera* camera : cameras_) DrawCamera(*camera, device);
    // Lifts the last widget's clip, which would otherwise cut whatever is drawn next, such as the
    // developer GUI.
    device.SetClip(std::nullopt);
}

uint32_t UiDrawPass::LayersDrawn() const {
    uint32_t layers = 0;
    for (const InterfaceView& pair : interfaceViews_) {
        // The enabled states are read at each call because the gathered list holds disabled views
        // too. Both components share an object, so the view's check covers its activity for both.
        // Masks 0110 and 1000 combine to 1110.
        if (pair.view->IsActiveAndEnabled() && pair.camera->Enabled()) layers |= pair.view->cullingMask;
    }
    return layers;
}

void UiDrawPass::LayOut(const engine::Scene& scene) {
    // A label's fit depends on itself alone, so neither the cameras' nor the
    // widgets' drawing order matters here, and only labels are looked at.
    if (fonts_ == nullptr) return;
    const bool gathered = labelsOf_ != scene.ComponentSetVersion();
    if (gathered) {
        interfaceViews_.clear();
        // The popups' cameras come as their first popups show.
        interfaceViews_.reserve(kInterfaceViewRoom);
        for (const engine::Camera* view : scene.Cameras()) {
            if (const auto* camera = view->Owner().GetComponent<UiCamera>()) interfaceViews_.push_back({view, camera});
        }
        labels_.clear();
        // The reference battle's holds up to 256 labels, banners and
        // floating texts coming and going.
        labels_.reserve(kLabelRoom);
        scene.AppendComponentsOfType(labels_);
        labelsOf_ = scene.ComponentSetVersion();
        // Picking from them then takes no memory, however many show; grown
        // as labels_ grows, so no more often.
        activeLabels_.reserve(labels_.capacity());
    }
    const uint32_t layers = LayersDrawn();
    if (layers == 0) return;
    if (const uint64_t activity = Label::ActivityChanges(); gathered || activeAt_ != activity) {
        activeLabels_.clear();
        for (Label* label : labels_) {
            if (label->IsActiveAndEnabled()) activeLabels_.push_back(label);
        }
        activeAt_ = activity;
    }
    for (Label* label : activeLabels_) {
        // A fit that would change nothing needs no walk up for the alpha.
        if (label->FitIsCurrent()) continue;
        const int layer = label->Owner().Layer();
        // The shift binds before the mask: with layers 1110, layer 2 gives 1 and layer 0 gives 0.
        // This cheap test comes first, so labels on undrawn layers skip the alpha's walk up the
        // parents.
        if ((layers >> layer & 1u) != 0 && label->FinalAlpha() > 0.0f) label->Fit(*fonts_);
    }
}

void UiDrawPass::DrawCamera(const UiCamera& camera, render::RenderDevice& device) {
    OrderFor(camera);
    const engine::Camera& view = camera.GetCamera();
    // The projected height of a one-unit square is the pixels per unit. Edges at viewport heights
    // 0.5 and 0.6 on 1000 pixels give 100, wherever the camera stands.
    const UiDrawContext context{device, fonts_, ProjectedRect(view, {0.0f, 0.0f, 1.0f, 1.0f}, device).height, art_};
    for (const Ordered& ordered : widgets_) {
        Widget& widget = *ordered.widget;
        // Must come before WorldRect is read below, since fitting can resize a label and the box
        // drawn has to be the fitted one.
        const float alpha = FitIfShown(widget);
        if (alpha <= 0.0f) continue;
        device.SetClip(SoftClipOf(widget, view, device));
        widget.Draw(context, ProjectedRect(view, widget.WorldRect(), device), alpha);
    }
}

void DrawFrame(render::WorldDrawPass& world, UiDrawPass& interface, const engine::Scene& scene,
               render::RenderDevice& device, const DevGui* devGui) {
    // Only the world draws through the wrapper. The interface and the GUI then paint over it on
    // the device directly, and the single EndFrame has to stay last.
    OpenFrameDevice open(device);
    world.Draw(scene, open);
    interface.Draw(scene, device);
    if (devGui != nullptr) devGui->Draw(device);
    device.EndFrame();
}

}  // namespace platform::ui
