/*
 * Carries materials between skills, which hold them as opaque RenderMaterial objects, and the
 * scene's renderer, which draws platform materials. They are wrapped on the way out and unwrapped
 * by a checked cast on the way in. The two loaders read the same kind of text resource and turn
 * any decoding error into one ArgumentError that names the path.
 */
#include "battle/fighter/SceneRenderMaterial.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/modifiers/MaterialConfig.h"

namespace battle {

SceneRenderMaterial::SceneRenderMaterial(std::shared_ptr<platform::engine::Material> material)
    : material(std::move(material)) {
    // The initializer has already moved from the parameter of the same name, so the check must
    // name the member through this; the bare name would be the emptied parameter.
    core::NotNullReference::Check(this->material, "material");
}

namespace {

// Marked noreturn so that the loaders may end in their catch blocks without a return value.
[[noreturn]] void ThrowNotAMaterial(std::string_view path, const std::exception& error) {
    throw core::ArgumentError(fmt::format("Material '{0}' could not be loaded: {1}", path, error.what()));
}

}  // namespace

std::shared_ptr<const skills::RenderMaterial> LoadSceneRenderMaterial(core::ResourcesLoader& loader,
                                                                      const std::string& path) {
    const auto text = loader.Load<platform::engine::TextAsset>(path);
    // Thrown before the try block; inside it, the catch would wrap this message a second time.
    if (!text) throw core::ArgumentError(fmt::format("Material '{0}' could not be loaded: {1}", path, "no such text"));
    try {
        // Each call decodes the text into a new material, so two loads of one path do not share an
        // object.
        return std::make_shared<const SceneRenderMaterial>(
            std::make_shared<platform::engine::Material>(skills::ReadMaterialResource(text->Text())));
    } catch (const std::exception& error) {
        ThrowNotAMaterial(path, error);
    }
}

std::shared_ptr<const platform::engine::Material> FindSceneMaterial(core::ResourcesLoader& loader,
                                                                    std::string_view path) {
    const auto text = loader.Load<platform::engine::TextAsset>(path);
    if (!text) return nullptr;
    try {
        // Passes the asset itself and not its text, and returns the material unwrapped and const,
        // so callers can read it but not change it.
        return skills::DecodedMaterialResource(text);
    } catch (const std::exception& error) {
        ThrowNotAMaterial(path, error);
    }
}

// Looked up at every call and not kept, so a renderer added later is found. A component not yet on
// an object has no owner and gives null.
platform::engine::Renderer* SceneRendererMaterials::FindRenderer() const {
    return HasOwner() ? Owner().GetComponent<platform::engine::Renderer>() : nullptr;
}

SceneRendererMaterials::Materials SceneRendererMaterials::GetMaterials() const {
    Materials materials;
    const platform::engine::Renderer* renderer = FindRenderer();
    if (renderer == nullptr) return materials;
    for (const auto& material : renderer->SharedMaterials()) {
        // An empty slot stays as null so that indexes match the renderer's: a, empty, b gives
        // three entries. The wrappers are new at each call, so compare what Material() returns and
        // not the wrapper pointers.
        materials.push_back(material ? std::make_shared<const SceneRenderMaterial>(material) : nullptr);
    }
    return materials;
}

void SceneRendererMaterials::SetMaterials(Materials materials) {
    platform::engine::Renderer* renderer = FindRenderer();
    if (renderer == nullptr) throw core::InvalidOperationError("The object has no renderer");
    // All slots are converted before the renderer is touched, so a foreign material in the second
    // of three slots throws and leaves the old materials in place.
    platform::engine::Renderer::Materials drawn;
    for (const auto& material : materials) {
        // Null is a valid empty slot and must be handled before the cast, which would also give
        // null and report it as a wrong type.
        if (!material) {
            drawn.push_back(nullptr);
            continue;
        }
        const auto* scene = dynamic_cast<const SceneRenderMaterial*>(material.get());
        if (scene == nullptr) throw core::ArgumentError("Only scene materials can be drawn");
        drawn.push_back(scene->Material());
    }
    renderer->SetSharedMaterials(std::move(drawn));
}

// The factory only adds the component. The renderer is sought on use, so the two may be added to
// the object in either order.
void RegisterSceneMaterialComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("SceneRendererMaterials",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
                          object.AddComponent<SceneRendererMaterials>();
                      });
}

}  // namespace battle
