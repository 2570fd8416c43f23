/*
 * Loads a template by path and hands it to the scene, passing a load error on as a failure.
 */
#include "platform/engine/scene/InstantiateTemplate.h"

#include <fmt/format.h>

#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace platform::engine {

Result<SceneObject*> InstantiateTemplate(AssetStore& assets, Scene& scene, std::string_view path, SceneObject* parent) {
    AssetResult loaded = assets.LoadAsset(path, AssetKind::Template);
    if (!loaded.Ok()) return Failure{loaded.ErrorMessage()};
    // A load can succeed and still hold no asset, so null is tested before the dereference below.
    if (!loaded.Value()) return Failure{fmt::format("Template '{0}' not found", path)};
    return scene.Instantiate(static_cast<const SceneTemplate&>(*loaded.Value()), parent);
}

}  // namespace platform::engine
