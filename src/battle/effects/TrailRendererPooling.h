#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace platform::render {
class TrailRenderer;
}

namespace battle {

// Clears the trails of a reused effect, so it does not draw the trail of its
// previous life: the trail renderers below the object (inactive ones too)
// are collected when it is made, and cleared each time it becomes active.
class TrailRendererPooling : public platform::engine::Component {
public:
    const std::vector<std::weak_ptr<platform::render::TrailRenderer>>& TrailRenderers() const { return trailRenderers; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<std::weak_ptr<platform::render::TrailRenderer>> trailRenderers;
};

}  // namespace battle
