#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/LiveSerial.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class ResourcesLoader;
}

namespace platform::engine {
class Material;
class Renderer;
class TextAsset;
}  // namespace platform::engine

namespace skills {

// The material a material resource's text describes: a JSON object with
// "name", and optionally "floats" (property -> number) and "textures"
// (property -> texture path). Malformed text throws the JSON mapper's error.
platform::engine::Material ReadMaterialResource(const std::string& text);
// The material of a loaded material resource, decoded once per asset and
// shared read-only while the asset lives, so a fighter that swaps looks over
// and over reads the text once; a new asset at the path (a reload) is decoded
// afresh. A decode that fails keeps nothing and throws as above.
std::shared_ptr<const platform::engine::Material> DecodedMaterialResource(
    const std::shared_ptr<const platform::engine::TextAsset>& text);

// The looks of a fighter's view under a curse and a freeze: the component on
// the fighter's scene object that swaps the materials of its "body", "head"
// and "weapon" children and gives the first ones back. Each swapped-in
// material is a copy of the loaded one that keeps the base texture of the
// material it replaces, so the model keeps its texture under the new look.
// The materials in use before the first swap are remembered for the life of
// the object, so a restore always returns to them.
//
// A material resource is a text asset holding a JSON object: "name", and
// optionally "floats" (property -> number) and "textures" (property ->
// texture path).
class MaterialConfig : public platform::engine::Component {
public:
    // The resources of the looks: texts that last (the template's, shared
    // by its copies, or literals), as the component only reads them.
    // Not used by code: the resource of the view's own look.
    std::string_view originalMaterialPath;
    std::string_view cursedMaterialPath;
    std::string_view freezeMaterialPath;
    std::shared_ptr<platform::engine::Material> originalWeaponMaterial;
    std::shared_ptr<platform::engine::Material> originalBodyMaterial;
    std::shared_ptr<platform::engine::Material> originalHeadMaterial;
    // Renderers of the object's own children, found by FindRenderers; one
    // whose child is destroyed is forgotten and looked up again.
    platform::engine::Renderer* bodyRenderer = nullptr;
    platform::engine::Renderer* headRenderer = nullptr;
    platform::engine::Renderer* weaponRenderer = nullptr;
    // The shader property of the base texture.
    std::string_view baseTextureProperty = "_basetexture";

    // The loader the materials come through; the battle binds it when it
    // builds the fighter, and it outlives the component.
    void UseResourcesLoader(core::ResourcesLoader& loader) { resourcesLoader = &loader; }

    virtual void ChangeMaterialToCursed();
    virtual void ChangeMaterialToFreeze();
    virtual void ChangeMaterialToOriginal();

    // Looks up each renderer not found yet on its child object.
    void FindRenderers();
    // Remembers the originals not remembered yet, then requests the material
    // (a text that lasts, as the looks' paths above); when it arrives, body
    // and head, and the weapon when weaponAlso, draw their own copy of it. A
    // failed load is logged as "Error while load material of path <path>.
    // Detail: <error>"; any other failure is logged with its stack.
    void ChangeMaterial(std::string_view materialPath, bool weaponAlso);

private:
    // One part of the view: its renderer, the child it was found on, the
    // material remembered from before the first swap and whether it was.
    struct FoundRenderer {
        platform::engine::Renderer*& renderer;
        platform::engine::ObjectHandle& part;
        const char* childName;
        std::shared_ptr<platform::engine::Material>& original;
        bool& remembered;
    };

    std::array<FoundRenderer, 3> Renderers();
    void ForgetDestroyedRenderers();
    void ApplyLoadedMaterial(const platform::engine::Material& loaded, bool weaponAlso);

    core::ResourcesLoader* resourcesLoader = nullptr;
    // The children the renderers were found on.
    platform::engine::ObjectHandle bodyPart;
    platform::engine::ObjectHandle headPart;
    platform::engine::ObjectHandle weaponPart;
    // A part that drew nothing before the first swap is remembered too.
    bool bodyRemembered = false;
    bool headRemembered = false;
    bool weaponRemembered = false;
    // Found until the component ends: a load that arrives later changes
    // nothing.
    platform::engine::LiveSerial serial{this};
};

}  // namespace skills
