/*
 * Does the part of opening a popup that needs no popup type: it gathers the services, then makes
 * the template's object under the chosen interface camera. BaseShowPopupCmd::GetInstance calls
 * MakePopupObject when no living instance is bound, then finds the component and binds it.
 */
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"

namespace dungeon {

PopupServices PopupServices::Of(const platform::inject::InjectionBinder& binder) {
    // The scene and loader come from the binder passed in, but instances are kept in the binder
    // that DungeonService holds, which may be a different one.
    auto* board = binder.Get<DungeonService>().get();
    return PopupServices{binder.Get<platform::engine::Scene>().get(), binder.Get<core::ResourcesLoader>().get(),
                         board != nullptr ? board->GetInjectionBinder() : nullptr};
}

void SetPopupCameraActive(const PopupServices& services, helpers::PopupCamera camera, bool active) {
    PopupCameraObject(*services.scene, *services.resources, camera).SetActive(active);
}

platform::engine::SceneObject& MakePopupObject(const PopupServices& services, std::string_view path,
                                               helpers::PopupCamera camera, bool setChildLayer) {
    // Returns before any camera is looked up or made; setChildLayer has no effect here and the
    // popup keeps its template's layer.
    if (camera == helpers::PopupCamera::NONE) {
        platform::engine::SceneObject& popup =
            *platform::engine::InstantiateTemplate(services.resources->Assets(), *services.scene, path).Value();
        popup.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        return popup;
    }
    // The camera template's root is the interface root its popups stand under.
    platform::engine::SceneObject& cameraObject = PopupCameraObject(*services.scene, *services.resources, camera);
    ServeBattleViewsUnder(*services.scene, cameraObject);
    platform::engine::SceneObject& popup =
        *platform::engine::InstantiateTemplate(services.resources->Assets(), *services.scene, path, &cameraObject)
             .Value();
    if (setChildLayer) popup.SetLayer(cameraObject.Layer(), true);
    popup.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return popup;
}

}  // namespace dungeon
