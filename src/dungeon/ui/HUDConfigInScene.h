#pragma once

#include <memory>

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class AssetStore;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

// The battle's HUD set-up for one run, kept on the battle blackboard under
// HUD_CONFIG_INSCENE: the object under which every fighter's HUD hangs and
// the HUD templates.
class HUDConfigInScene {
public:
    using Template = std::shared_ptr<const platform::engine::SceneTemplate>;

    static constexpr const char* kHudContainerRootPath = "GUIPrefabs/Dungeon/HUDContainerRoot";
    static constexpr const char* kHudParentPath = "GUIPrefabs/Dungeon/HUDParent";
    static constexpr const char* kSpawnDamageTextPath = "GUIPrefabs/Dungeon/SpawnDamageText";
    static constexpr const char* kSpawnEffectTextPath = "GUIPrefabs/Dungeon/SpawnEffectText";
    static constexpr const char* kSmallHpBarPath = "GUIPrefabs/Dungeon/SmallHpBar";
    static constexpr const char* kMidHpBarPath = "GUIPrefabs/Dungeon/MidHpBar";
    static constexpr const char* kCharacterNamePath = "GUIPrefabs/Dungeon/CharacterName";
    static constexpr const char* kNotifyObtainEquipmentTextPath = "GUIPrefabs/Dungeon/NotifyObtainEquipmentText";

    // Makes the HUD root from its template as a child of the popup UI
    // camera's object, then loads the other templates in order. A template
    // that is missing or broken throws platform::Error naming it.
    void Init(platform::engine::SceneObject& uiCameraObject, platform::engine::AssetStore& assets);

    platform::engine::SceneObject* HUDRoot() const { return hudRoot.Get(); }
    void SetHUDRoot(platform::engine::SceneObject* root);

    Template hudParent;
    Template damageText;
    Template effectText;
    Template smallHpBar;
    Template midHpBar;
    Template equipmentNotice;
    Template characterName;

private:
    platform::engine::ObjectHandle hudRoot;
};

}  // namespace dungeon
