/*
 * Teaches the component registry how to build the boot and title components from scene data. Each
 * registered factory adds its component to the object and, for the views, ties field names from
 * the data to the view's members through its links. The names are the contract with the scene
 * content, so renaming one here without the content breaks the link.
 */
#include "app/boot/BootComponents.h"

#include "app/boot/GameInitController.h"
#include "app/boot/TitleSceneProgressbarView.h"
#include "app/boot/TitleSceneView.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace app {

void RegisterBootComponents(platform::engine::ComponentRegistry& registry, const BootServices& services) {
    // The services are captured by value, so the factory does not depend on the caller's
    // BootServices object staying alive.
    registry.Register("GameInitController", [services](platform::engine::SceneObject& object,
                                                       const platform::engine::ComponentFields&) {
        object.AddComponent<GameInitController>(services);
    });
    registry.Register("TitleSceneView", [services](platform::engine::SceneObject& object,
                                                   const platform::engine::ComponentFields& fields) {
        auto& view = object.AddComponent<TitleSceneView>(services);
        dungeon::LinkAll(view.links, fields,
                         {{"clickArea", &view.clickArea},
                          {"lb_text", &view.lb_text},
                          {"titleTween", &view.titleTween},
                          {"wg_loginMethod", &view.wg_loginMethod},
                          {"btn_loginGuest", &view.btn_loginGuest},
                          {"btn_loginGoogle", &view.btn_loginGoogle},
                          {"btn_loginFacebook", &view.btn_loginFacebook},
                          {"btn_setting", &view.btn_setting}});
    });
}

void RegisterTitleProgressBarComponent(platform::engine::ComponentRegistry& registry) {
    registry.Register("TitleSceneProgressbarView", [](platform::engine::SceneObject& object,
                                                      const platform::engine::ComponentFields& fields) {
        // This view takes no services here: its mediator hands them over later through Use. The
        // links recorded below are resolved when the view awakes.
        auto& view = object.AddComponent<TitleSceneProgressbarView>();
        dungeon::LinkAll(view.links, fields,
                         {{"lb_progress", &view.lb_progress},
                          {"lb_downloadConfig", &view.lb_downloadConfig},
                          {"progressBar", &view.progressBar}});
    });
}

}  // namespace app
