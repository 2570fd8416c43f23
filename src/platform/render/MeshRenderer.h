#pragma once

#include <memory>
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Renderer.h"

namespace platform::render {

// An axis-aligned box in a mesh's own space.
struct Bounds {
    engine::Vector3 center{};
    engine::Vector3 size{};
};

// The shape a model part is drawn with: a name and its bounds. Meshes are
// shared between the parts and copies that draw them and never change.
struct Mesh {
    std::string name;
    Bounds bounds;
};

// Holds the mesh the MeshRenderer of its object draws.
class MeshFilter final : public engine::Component, public engine::CopyableComponent {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    void CopyTo(engine::SceneObject& copy) const override;
};

// Draws the mesh of its object's MeshFilter with its materials: a still
// object such as a copy of a model part.
class MeshRenderer final : public engine::Renderer {
public:
    using engine::Renderer::Renderer;

    void CopyTo(engine::SceneObject& copy) const override;
};

// Draws a part of an animated model: its own mesh with its materials.
class SkinnedMeshRenderer final : public engine::Renderer {
public:
    using engine::Renderer::Renderer;

    std::shared_ptr<const Mesh> sharedMesh;

    void CopyTo(engine::SceneObject& copy) const override;
};

}  // namespace platform::render
