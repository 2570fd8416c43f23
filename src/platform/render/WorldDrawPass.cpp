/*
 * Draws a whole scene as one frame. Draw walks the tree once to collect the active cameras,
 * shapes, particle systems and trails, then runs DrawCamera for each camera by rising depth, so
 * later cameras draw over earlier ones. DrawCamera sorts what its camera sees into one
 * back-to-front list, so that shapes and effects can cover each other. Art is optional: SetArt
 * supplies the library, PrepareArt may load pictures ahead of drawing, and without a library
 * shapes are drawn plain and effects are left out.
 */
#include "platform/render/WorldDrawPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Rect.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleArt.h"
#include "platform/render/ParticleArtDrawer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ShapeArtDrawer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldProjection.h"

namespace platform::render {

void WorldDrawPass::Draw(const engine::Scene& scene, RenderDevice& device) {
    // The lists hold bare pointers into the scene, so they are rebuilt for every frame.
    cameras_.clear();
    shapes_.clear();
    particles_.clear();
    trails_.clear();
    for (int i = 0; i < scene.RootCount(); ++i) Collect(*scene.GetRoot(i));
    // The walk meets objects in tree order; creation order breaks ties. The
    // orders are total, so a sort that needs no buffer keeps them.
    std::sort(cameras_.begin(), cameras_.end(), [](const engine::Camera* a, const engine::Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->Owner().Id() < b->Owner().Id();
    });
    // The scale belongs to the library, which the particle drawer shares, so this one call serves
    // both drawers.
    if (artDrawer_) artDrawer_->FitTo(device);
    device.BeginFrame(kBackground);
    for (const engine::Camera* camera : cameras_) DrawCamera(*camera, device);
    device.EndFrame();
}

WorldDrawPass::WorldDrawPass() = default;
WorldDrawPass::~WorldDrawPass() = default;

// Both drawers are made or dropped together, so a test of one answers for the other, as in
// PrepareArt. They draw from the caller's library, which must outlive its use here. Zeroing the
// counters makes the next PrepareArt walk a scene that has objects.
void WorldDrawPass::SetArt(ArtLibrary* library) {
    artDrawer_ = library != nullptr ? std::make_unique<ShapeArtDrawer>(*library) : nullptr;
    particleDrawer_ = library != nullptr ? std::make_unique<ParticleArtDrawer>(*library) : nullptr;
    preparedObjects_ = 0;
    preparedHeight_ = 0;
}

void WorldDrawPass::PrepareArt(const engine::Scene& scene, const RenderDevice& device) {
    if (!artDrawer_) return;
    // Cheap enough to call each frame: the tree is walked again only when the object count or the
    // device's height differs from the last walk.
    if (scene.ObjectCount() == preparedObjects_ && device.Height() == preparedHeight_) return;
    preparedObjects_ = scene.ObjectCount();
    preparedHeight_ = device.Height();
    artDrawer_->FitTo(device);
    for (int i = 0; i < scene.RootCount(); ++i) Prepare(*scene.GetRoot(i));
}

// Unlike Collect, this also goes through inactive objects and disabled components, so their
// pictures are ready when they are switched on.
void WorldDrawPass::Prepare(const engine::SceneObject& object) {
    if (object.IsDestroyed()) return;
    if (const auto* shape = object.GetComponent<ShapeRenderer>(); shape && shape->art) artDrawer_->Prepare(*shape);
    if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->art)
        particleDrawer_->Prepare(*system->art);
    if (const auto* trail = object.GetComponent<TrailRenderer>(); trail && trail->art) particleDrawer_->Prepare(*trail->art);
    for (int i = 0; i < object.ChildCount(); ++i) Prepare(*object.GetChild(i));
}

void WorldDrawPass::Collect(const engine::SceneObject& object) {
    // An inactive or destroyed object hides its whole subtree, while a disabled component below
    // hides only itself.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const auto* camera = object.GetComponent<engine::Camera>(); camera && camera->Enabled()) {
        cameras_.push_back(camera);
    }
    if (const auto* shape = object.GetComponent<ShapeRenderer>(); shape && shape->Enabled()) shapes_.push_back(shape);
    // Effects are listed only when there is a drawer and they have art, which lets DrawCamera use
    // particleDrawer_ and art without testing them.
    if (particleDrawer_) {
        if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->art && system->Enabled())
            particles_.push_back(system);
        if (const auto* trail = object.GetComponent<TrailRenderer>(); trail && trail->art && trail->Enabled())
            trails_.push_back(trail);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i));
}

void WorldDrawPass::DrawCamera(const engine::Camera& camera, RenderDevice& device) {
    // Filled anew for each camera, as each draws its own layers.
    placed_.clear();
    // An object at no depth (NaN) is nowhere: it would break the order.
    const auto place = [&](const engine::Component& drawn, const ShapeRenderer* shape, const ParticleSystem* particles,
                           const TrailRenderer* trail, int sortingOrder) {
        const engine::SceneObject& owner = drawn.Owner();
        const float z = drawn.GetTransform().Position().z;
        if (camera.DrawsLayer(owner.Layer()) && !std::isnan(z))
            placed_.push_back({shape, particles, trail, z, sortingOrder, owner.Id()});
    };
    for (const ShapeRenderer* shape : shapes_) place(*shape, shape, nullptr, nullptr, shape->sortingOrder);
    for (const ParticleSystem* system : particles_) place(*system, nullptr, system, nullptr, system->art->sortingOrder);
    for (const TrailRenderer* trail : trails_) place(*trail, nullptr, nullptr, trail, trail->art->sortingOrder);
    // Larger z is drawn first, so an object at z 2 covers one at z 5 whatever their sorting
    // orders; the order decides only between equal depths, and then the object created later lies
    // on top.
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Equal ids mean one object, whose entries are ranked by the sum below: a shape counts 0,
        // a particle system 1 and a trail 2.
        if (a.created != b.created) return a.created < b.created;
        // One object's shape, then its effect, then its trail.
        return (a.shape == nullptr) + (a.trail != nullptr) < (b.shape == nullptr) + (b.trail != nullptr);
    });
    for (const Placed& placed : placed_) {
        // Exactly one of an entry's three pointers is set, so past these two tests it must be a
        // shape.
        if (placed.particles != nullptr) {
            particleDrawer_->Draw(*placed.particles, camera, device);
            continue;
        }
        if (placed.trail != nullptr) {
            particleDrawer_->Draw(*placed.trail, camera, device);
            continue;
        }
        const ShapeRenderer& shape = *placed.shape;
        // Art that was handled, even out of view, also replaces the label. When a picture is
        // missing Draw returns false and the plain shape below is drawn.
        if (artDrawer_ && shape.art && artDrawer_->Draw(shape, camera, device)) continue;
        const engine::Transform& transform = shape.GetTransform();
        const auto projection = ProjectOnDevice(camera, transform.Position(), device);
        if (!projection) continue;
        const engine::Vector3 scale = transform.LossyScale();
        // The absolute value keeps the size positive for mirrored objects: width 2 at scale -1 and
        // 50 pixels per unit is 100 pixels.
        const engine::Vector2 size{std::abs(shape.size.x * scale.x) * projection->pixelsPerUnit,
                                   std::abs(shape.size.y * scale.y) * projection->pixelsPerUnit};
        const engine::Rect area = engine::Rect::Centered(projection->pixel, size);
        const engine::Color color = shape.DrawnColor();
        if (shape.shape == ShapeRenderer::Shape::Circle) {
            // The radius comes from the width alone, so a circle stays round when its height
            // differs; the label's box still uses both.
            device.FillCircle(projection->pixel, size.x * 0.5f, color);
        } else {
            device.FillRect(area, color);
        }
        if (!shape.label.text.empty()) {
            TextStyle style;
            // The label's size is in pixels and does not follow the projection, so text keeps its
            // size while the shape shrinks with distance. The style's defaults centre it in the
            // box.
            style.fontSize = shape.labelSize;
            device.DrawText(std::span<const TextRun>(&shape.label, 1), area, style);
        }
    }
}

}  // namespace platform::render
