#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/scene/Color.h"

namespace platform::engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace platform::render {

class ArtLibrary;
class ParticleArtDrawer;
class ParticleSystem;
class RenderDevice;
class ShapeArtDrawer;
class ShapeRenderer;
class TrailRenderer;

// Draws one frame of the scene: every enabled camera on an active object,
// the lowest depth first, draws the enabled shape renderers on active
// objects of the layers it draws, the farthest (greatest z) first, then by
// sorting order, then in creation order. A camera projects each shape at its
// own depth onto the whole device (the device's aspect, not the camera's
// pixel size), from its drawn position (shakes move the picture); a
// perspective camera leaves out what is not in front of it. With art, a
// shape whose art is there is drawn as its art, in its place in the order,
// and the enabled particle effects and trails with art draw their pictures
// there too (by their art's sorting order).
class WorldDrawPass {
public:
    WorldDrawPass();
    ~WorldDrawPass();
    WorldDrawPass(const WorldDrawPass&) = delete;
    WorldDrawPass& operator=(const WorldDrawPass&) = delete;

    // The colour of a frame where nothing is drawn.
    static constexpr engine::Color kBackground{24.0f / 255.0f, 24.0f / 255.0f, 32.0f / 255.0f, 1.0f};

    // Between BeginFrame and EndFrame, which it calls. After the first frames
    // a scene of the same size allocates nothing.
    void Draw(const engine::Scene& scene, RenderDevice& device);
    // The art shapes are drawn with, which must outlive the pass; none
    // draws every shape as its box.
    void SetArt(ArtLibrary* library);
    // Rasterises, at the device's scale, the art of every shape the scene
    // holds, shown or hidden, so no frame does it when a shape first shows.
    // Looks again only when the scene's number of objects or the device's
    // height has changed since it last did.
    void PrepareArt(const engine::Scene& scene, const RenderDevice& device);

private:
    // One of the three things drawn; the others null.
    struct Placed {
        const ShapeRenderer* shape;
        const ParticleSystem* particles;
        const TrailRenderer* trail;
        float z;
        int sortingOrder;
        uint64_t created;  // the object's id
    };

    void Collect(const engine::SceneObject& object);
    void Prepare(const engine::SceneObject& object);
    void DrawCamera(const engine::Camera& camera, RenderDevice& device);

    std::vector<const engine::Camera*> cameras_;
    std::vector<const ShapeRenderer*> shapes_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<const TrailRenderer*> trails_;
    std::vector<Placed> placed_;
    std::unique_ptr<ShapeArtDrawer> artDrawer_;
    std::unique_ptr<ParticleArtDrawer> particleDrawer_;
    // The scene's object count and the device's height when art was last prepared.
    std::size_t preparedObjects_ = 0;
    int preparedHeight_ = 0;
};

}  // namespace platform::render
