#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/frames/PresentationParts.h"

namespace core {
class ResourcesLoader;
}

namespace platform::engine {
class ComponentRegistry;
class Material;
class Renderer;
}  // namespace platform::engine

namespace battle {

// A scene material as skills carry it.
class SceneRenderMaterial final : public skills::RenderMaterial {
public:
    // A null material throws core::NullReferenceError.
    explicit SceneRenderMaterial(std::shared_ptr<platform::engine::Material> material);

    const std::shared_ptr<platform::engine::Material>& Material() const { return material; }

private:
    std::shared_ptr<platform::engine::Material> material;
};

// The material resource at the path, loaded at once: a text asset holding a
// JSON object with "name" and optionally "floats" (property -> number) and
// "textures" (property -> texture path). Fails with "Material '{0}' could not
// be loaded: {1}" when the loader cannot give it or its text is not such an
// object.
std::shared_ptr<const skills::RenderMaterial> LoadSceneRenderMaterial(core::ResourcesLoader& loader,
                                                                      const std::string& path);
// The same resource as the scene's material; none when the loader has no
// resource at the path. One that is not a material fails as above.
std::shared_ptr<const platform::engine::Material> FindSceneMaterial(core::ResourcesLoader& loader,
                                                                    std::string_view path);

// The materials of the renderer on the same scene object, slot by slot, as
// skills swap them. A material that is not a scene material fails with
// "Only scene materials can be drawn"; without a renderer on the object the
// slots are empty and setting fails with "The object has no renderer".
class SceneRendererMaterials final : public skills::RendererMaterials {
public:
    Materials GetMaterials() const override;
    void SetMaterials(Materials materials) override;

private:
    platform::engine::Renderer* FindRenderer() const;
};

// Lets templates name "SceneRendererMaterials" (no fields) on the parts of a
// fighter's view whose materials skills swap.
void RegisterSceneMaterialComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
