/*
 * Loads the HUD templates by path and builds the one live object the HUD hangs under. Init
 * instantiates the container in the camera object's own scene and keeps the result as a handle,
 * while the other templates stay shared data, not yet built. A failure on the way leaves by
 * exception, so once Init returns, each template field is set.
 */
#include "dungeon/ui/HUDConfigInScene.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

namespace {

HUDConfigInScene::Template LoadTemplate(platform::engine::AssetStore& assets, const char* path) {
    auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
    if (!loaded.Ok()) throw platform::Error(loaded.ErrorMessage());
    if (!loaded.Value()) throw platform::Error(fmt::format("HUD template '{0}' not found", path));
    // The cast is not checked at run time; it rests on having asked for AssetKind::Template above.
    return std::static_pointer_cast<const platform::engine::SceneTemplate>(loaded.Value());
}

}  // namespace

void HUDConfigInScene::Init(platform::engine::SceneObject& uiCameraObject, platform::engine::AssetStore& assets) {
    const Template container = LoadTemplate(assets, kHudContainerRootPath);
    auto made = uiCameraObject.OwnerScene().Instantiate(*container, &uiCameraObject);
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    SetHUDRoot(made.Value());
    hudParent = LoadTemplate(assets, kHudParentPath);
    damageText = LoadTemplate(assets, kSpawnDamageTextPath);
    effectText = LoadTemplate(assets, kSpawnEffectTextPath);
    smallHpBar = LoadTemplate(assets, kSmallHpBarPath);
    midHpBar = LoadTemplate(assets, kMidHpBarPath);
    characterName = LoadTemplate(assets, kCharacterNamePath);
    equipmentNotice = LoadTemplate(assets, kNotifyObtainEquipmentTextPath);
}

void HUDConfigInScene::SetHUDRoot(platform::engine::SceneObject* root) {
    // A null root clears the handle.
    hudRoot = root ? root->Handle() : platform::engine::ObjectHandle();
}

}  // namespace dungeon
