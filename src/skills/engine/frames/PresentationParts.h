#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// The render materials of a scene object's renderer, slot by slot. The
// render layer implements it on the objects that draw.
class RendererMaterials : public platform::engine::Component {
public:
    // Shared: a material comes from a frame, which keeps it too.
    using Materials = std::vector<std::shared_ptr<const RenderMaterial>>;

    virtual Materials GetMaterials() const = 0;
    virtual void SetMaterials(Materials materials) = 0;
};

// What a fighter's view keeps of its renderers: the materials it restores
// after a flash, and the flash itself. The battle view implements it on the
// fighter's scene object.
class CharacterMaterialCache : public platform::engine::Component {
public:
    // Reads the renderers' materials again after a swap.
    virtual void UpdateMaterials(bool includeInactive) = 0;
    virtual void ResetFlash() = 0;
};

}  // namespace skills
