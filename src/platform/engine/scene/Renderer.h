#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/ObjectCopy.h"

namespace platform::engine {

// The part of an object that is drawn, with its material slots. A copy of
// the object draws with the same (shared) materials. The render layer draws
// it and extends it with shapes.
class Renderer : public Component, public CopyableComponent {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    Renderer() = default;
    explicit Renderer(Materials materials) : materials_(std::move(materials)) {}

    const Materials& SharedMaterials() const { return materials_; }
    // The list replaced goes back to the thread's spares, for the next
    // owner that builds a list of materials (see TakeSpareList).
    void SetSharedMaterials(Materials materials);
    // Gives the slot a copy of its material that this renderer alone draws,
    // so changing it (a texture offset, a colour) leaves other objects as they
    // are, and answers it. Null for a slot that does not exist or is empty.
    Material* OwnMaterial(std::size_t slot);

    void CopyTo(SceneObject& copy) const override;

private:
    Materials materials_;
};

}  // namespace platform::engine
