#include "dungeon/ui/HUDConfigInScene.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void HUDConfigInScene::Init(platform::engine::SceneObject& uiCameraObject) {
    hudRoot = uiCameraObject.OwnerScene().CreateObject(kHudRootName, &uiCameraObject).Handle();
}

}  // namespace dungeon
