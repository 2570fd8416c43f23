#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace av {

// The afterimage of a moving body: copies of `prefab` left behind at the
// owner's pose, drawn with `material`. It makes copies only once it is
// ready.
class DashShadow : public platform::engine::Component {
public:
    // The object copied for the afterimages, usually a hidden copy of the body.
    platform::engine::ObjectHandle prefab;
    // What the afterimages are drawn with; each afterimage draws its own
    // copy of it. None: they keep the prefab's materials.
    std::shared_ptr<platform::engine::Material> material;
    // In templates the prefab is named instead: the first descendant of the
    // owner with that name, looked up when the shadow awakes.
    std::string prefabName;

    void SetReady(bool value) { ready_ = value; }
    bool IsReady() const { return ready_; }

protected:
    void Awake() override;

    // A new root copy of the prefab, active, at the owner's world position,
    // rotation and scale; every material slot of its renderers holds
    // `drawnWith` when that is given. Null when the shadow is not ready or
    // the prefab is gone.
    platform::engine::SceneObject* SpawnCopy(const std::shared_ptr<platform::engine::Material>& drawnWith);

private:
    bool ready_ = false;
};

}  // namespace av
