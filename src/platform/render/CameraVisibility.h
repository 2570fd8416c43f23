#pragma once

#include "platform/memory/ObjectList.h"

namespace platform::engine {
class Camera;
class Renderer;
class Scene;
}  // namespace platform::engine

namespace platform::render {

// Which of a scene's cameras see a renderer: the enabled cameras on active
// objects, gathered once and then asked about any number of renderers.
class CameraVisibility {
public:
    // Gathers the scene's cameras now, reusing its buffer.
    void Collect(const engine::Scene& scene);

    // Whether the renderer is enabled on an object active in the hierarchy
    // and a gathered camera that draws the object's layer has some of it in
    // its view (in front of it, for a perspective camera). A shape spans its
    // size times the object's scale; any other renderer is a point.
    bool IsVisibleToAnyCamera(const engine::Renderer& renderer) const;

    static bool IsVisibleTo(const engine::Camera& camera, const engine::Renderer& renderer);

private:
    // Room for every camera of the scene; recycled when the owner ends, so
    // that the next battle's gathering takes the last one's room.
    memory::ObjectList<const engine::Camera*> cameras_;
};

}  // namespace platform::render
