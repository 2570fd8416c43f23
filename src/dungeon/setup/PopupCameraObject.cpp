/*
 * Finds or makes the scene objects of popup cameras, puts template instances under them and
 * connects them to the battle's context. The lookup goes by root object name, derived from the
 * template path, so a camera that is already in the scene is reused and not made twice. No state
 * is kept here between calls; the scene is what remembers.
 */
#include "dungeon/setup/PopupCameraObject.h"

#include <fmt/format.h>

#include <string>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/View.h"

namespace dungeon {

namespace {

// The camera's template path; throws when the camera has none.
std::string_view PopupCameraTemplatePath(helpers::PopupCamera camera) {
    const std::string_view path = helpers::GetPopupCameraSetup(camera).templatePath;
    if (path.empty())
        throw platform::Error(fmt::format("{0} is no popup camera", helpers::EnumToString(camera)));
    return path;
}

}  // namespace

platform::engine::SceneObject* FoundPopupCameraObject(const platform::engine::Scene& scene, helpers::PopupCamera camera) {
    const std::string_view path = PopupCameraTemplatePath(camera);
    // Takes the text after the last slash: "A/B/Cam" gives "Cam". A path without a slash is used
    // whole, because npos + 1 wraps round to 0.
    return scene.FindRoot(path.substr(path.rfind('/') + 1));
}

platform::engine::SceneObject& PopupCameraObject(platform::engine::Scene& scene, core::ResourcesLoader& resources,
                                                 helpers::PopupCamera camera) {
    if (platform::engine::SceneObject* found = FoundPopupCameraObject(scene, camera)) return *found;
    return *platform::engine::InstantiateTemplate(resources.Assets(), scene, PopupCameraTemplatePath(camera)).Value();
}

platform::engine::SceneObject& InstantiateUnderPopupCamera(platform::engine::Scene& scene,
                                                           core::ResourcesLoader& resources,
                                                           helpers::PopupCamera camera, const char* templatePath) {
    platform::engine::SceneObject& parent = PopupCameraObject(scene, resources, camera);
    auto made = platform::engine::InstantiateTemplate(resources.Assets(), scene, templatePath, &parent);
    // A failed instantiation is turned into an exception here, before Value is read, so the
    // returned reference always names a made instance.
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    platform::engine::SceneObject& instance = *made.Value();
    // The layer is copied from the parent after the instance is made, replacing whatever layer the
    // template gave it.
    instance.SetLayer(parent.Layer(), true);
    return instance;
}

void ServeBattleViewsUnder(platform::engine::Scene& scene, platform::engine::SceneObject& camera) {
    // Makes repeated calls harmless: a camera that has a context view keeps it, and no second one
    // is added.
    if (camera.HasComponent<platform::inject::ContextView>()) return;
    // The battle's context is the one that holds the run's blackboard,
    // whichever scene context set the battle up.
    for (int i = 0; i < scene.RootCount(); ++i) {
        const auto* home = scene.GetRoot(i)->GetComponent<platform::inject::ContextView>();
        // Asks for the context's own binding, so a context that could merely reach the service
        // through another one does not match. The first matching root wins.
        if (home != nullptr && home->GetContext().Injection().HasOwnBinding<DungeonService>()) {
            camera.AddComponent<platform::inject::ContextView>(home->GetContext());
            return;
        }
    }
}

}  // namespace dungeon
