#include "dungeon/setup/PopupCameraObject.h"

#include <fmt/format.h>

#include <string>

#include "core/subsystems/ResourcesLoader.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

platform::engine::SceneObject& PopupCameraObject(platform::engine::Scene& scene, core::ResourcesLoader& resources,
                                                 helpers::PopupCamera camera) {
    const std::string_view path = helpers::GetPopupCameraSetup(camera).templatePath;
    if (path.empty())
        throw platform::Error(fmt::format("{0} is no popup camera", helpers::EnumToString(camera)));
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (platform::engine::SceneObject* found = scene.FindRoot(name)) return *found;
    return *platform::engine::InstantiateTemplate(resources.Assets(), scene, path).Value();
}

}  // namespace dungeon
