#pragma once

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// The battle's HUD set-up for one run, kept on the battle blackboard under
// HUD_CONFIG_INSCENE: the object under which every fighter's HUD hangs.
// The HUD templates come with the fighter HUDs.
class HUDConfigInScene {
public:
    static constexpr const char* kHudRootName = "HUDContainerRoot";

    // Makes the HUD root as a child of the popup UI camera's object.
    void Init(platform::engine::SceneObject& uiCameraObject);

    platform::engine::SceneObject* HUDRoot() const { return hudRoot.Get(); }

private:
    platform::engine::ObjectHandle hudRoot;
};

}  // namespace dungeon
