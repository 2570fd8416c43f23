#include "skills/engine/modifiers/MaterialConfig.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <vector>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "platform/json/JsonOperations.h"
#include "platform/json/Mapper.h"
#include "platform/json/OrderedMap.h"
#include "platform/memory/ThreadSpares.h"

namespace skills {

namespace {

using platform::engine::Material;
using platform::engine::Renderer;

// The text of a material resource.
struct MaterialResourceText {
    std::string name;
    platform::json::OrderedMap<float> floats;
    platform::json::OrderedMap<std::string> textures;

    static const platform::json::FieldTable<MaterialResourceText>& JsonFields() {
        static const auto table = platform::json::FieldTable<MaterialResourceText>("MaterialResourceText")
                                      .Field("name", &MaterialResourceText::name)
                                      .Field("floats", &MaterialResourceText::floats)
                                      .Field("textures", &MaterialResourceText::textures);
        return table;
    }

    Material ToMaterial() const {
        Material material(name);
        for (const auto& [property, value] : floats) material.SetFloat(property, value);
        for (const auto& [property, path] : textures) material.SetTexture(property, path);
        return material;
    }
};

// The material a renderer draws first; none for a renderer without one.
std::shared_ptr<Material> FirstMaterialDrawnBy(const Renderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    return materials.empty() ? nullptr : materials.front();
}

// Puts the material in the first slot; none empties a renderer that had a
// single slot, as it was before its first swap.
void DrawAsFirstMaterial(Renderer& renderer, std::shared_ptr<Material> material) {
    Renderer::Materials materials = renderer.SharedMaterials();
    if (materials.empty()) {
        if (material) materials.push_back(std::move(material));
    } else if (material) {
        materials.front() = std::move(material);
    } else {
        materials.erase(materials.begin());
    }
    renderer.SetSharedMaterials(std::move(materials));
}

// What a material load's answer needs: the path (for the log) and whether
// the weapon changes too. Fighters swap between the few looks of their
// templates at every freeze and curse, so each pair is kept for the thread
// and the answer's callbacks hold a pointer to it (and the component's
// serial), small enough to need no memory of their own. The path is one of
// the texts that last (see ChangeMaterial), so the pair holds it as it is.
struct MaterialLoad {
    std::string_view path;
    bool weaponAlso = false;
};

using MaterialLoads = std::deque<MaterialLoad, platform::memory::SizeClassAllocator<MaterialLoad>>;

const MaterialLoad& KeptMaterialLoad(std::string_view path, bool weaponAlso) {
    // Entries only grow; a deque keeps the returned ones where they are.
    thread_local platform::memory::ThreadLocalObject<MaterialLoads> kept;
    MaterialLoads* const found = kept.OfThisThread();
    if (found == nullptr) throw core::InvalidOperationError("A thread that has ended its kept objects changes no material");
    MaterialLoads& loads = *found;
    for (const MaterialLoad& load : loads) {
        if (load.weaponAlso == weaponAlso && load.path == path) return load;
    }
    return loads.emplace_back(MaterialLoad{path, weaponAlso});
}

}  // namespace

Material ReadMaterialResource(const std::string& text) {
    return platform::json::JsonDeserializationOperation(text).Act<MaterialResourceText>().ToMaterial();
}

std::shared_ptr<const Material> DecodedMaterialResource(const std::shared_ptr<const platform::engine::TextAsset>& text) {
    // One entry per material asset decoded; an asset that has gone leaves an
    // expired entry, dropped at the next decode (its address may be reused).
    struct Decoded {
        const platform::engine::TextAsset* asset;
        std::weak_ptr<const platform::engine::TextAsset> alive;
        std::shared_ptr<const Material> material;
    };
    static std::mutex guard;
    static std::vector<Decoded> decoded;
    const std::lock_guard lock(guard);
    for (const Decoded& entry : decoded) {
        if (entry.asset == text.get() && !entry.alive.expired()) return entry.material;
    }
    auto material = std::make_shared<const Material>(ReadMaterialResource(text->Text()));
    std::erase_if(decoded, [](const Decoded& entry) { return entry.alive.expired(); });
    decoded.push_back(Decoded{text.get(), text, material});
    return material;
}

void MaterialConfig::ChangeMaterialToCursed() {
    FindRenderers();
    ChangeMaterial(cursedMaterialPath, true);
}

void MaterialConfig::ChangeMaterialToFreeze() {
    FindRenderers();
    ChangeMaterial(freezeMaterialPath, true);
}

void MaterialConfig::ChangeMaterialToOriginal() {
    FindRenderers();
    // A part never swapped keeps what it draws.
    for (FoundRenderer found : Renderers()) {
        if (found.renderer && found.remembered) DrawAsFirstMaterial(*found.renderer, found.original);
    }
}

std::array<MaterialConfig::FoundRenderer, 3> MaterialConfig::Renderers() {
    return {FoundRenderer{bodyRenderer, bodyPart, "body", originalBodyMaterial, bodyRemembered},
            FoundRenderer{headRenderer, headPart, "head", originalHeadMaterial, headRemembered},
            FoundRenderer{weaponRenderer, weaponPart, "weapon", originalWeaponMaterial, weaponRemembered}};
}

void MaterialConfig::ForgetDestroyedRenderers() {
    for (FoundRenderer found : Renderers()) {
        if (found.renderer && !found.part.Alive()) found.renderer = nullptr;
    }
}

void MaterialConfig::FindRenderers() {
    ForgetDestroyedRenderers();
    for (FoundRenderer found : Renderers()) {
        if (found.renderer) continue;
        if (platform::engine::SceneObject* child = Owner().FindChild(found.childName)) {
            found.renderer = child->GetComponent<Renderer>();
            found.part = child->Handle();
        }
    }
}

void MaterialConfig::ChangeMaterial(std::string_view materialPath, bool weaponAlso) {
    for (FoundRenderer found : Renderers()) {
        if (!found.renderer || found.remembered) continue;
        found.original = FirstMaterialDrawnBy(*found.renderer);
        found.remembered = true;
    }
    try {
        if (!resourcesLoader) {
            throw core::InvalidOperationError(
                fmt::format("No resources loader is bound to the materials of '{0}'", Owner().Name()));
        }
        const MaterialLoad* load = &KeptMaterialLoad(materialPath, weaponAlso);
        resourcesLoader->Load(core::LoadAssetRequest(
            platform::memory::TakeSpareText(materialPath),
            [owner = serial.Serial(), load](std::shared_ptr<const platform::engine::Asset> asset) {
                MaterialConfig* config = platform::engine::LiveSerial::Find<MaterialConfig>(owner);
                if (!config) return;
                try {
                    const auto text = std::dynamic_pointer_cast<const platform::engine::TextAsset>(asset);
                    if (!text) throw core::ArgumentError(fmt::format("'{0}' is not a material", load->path));
                    config->ApplyLoadedMaterial(*DecodedMaterialResource(text), load->weaponAlso);
                } catch (const std::exception& error) {
                    core::DLog::LogError(
                        fmt::format("Error while load material of path {0}. Detail: {1}", load->path, error.what()));
                }
            },
            [load](const std::string& error) {
                core::DLog::LogError(
                    fmt::format("Error while load material of path {0}. Detail: {1}", load->path, error));
            },
            platform::engine::AssetKind::Text));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void MaterialConfig::ApplyLoadedMaterial(const Material& loaded, bool weaponAlso) {
    ForgetDestroyedRenderers();
    const auto drawCopy = [&](Renderer* renderer, const std::shared_ptr<Material>& original) {
        if (!renderer) return;
        auto copy = std::make_shared<Material>(loaded);
        if (original) copy->SetTexture(baseTextureProperty, original->GetTexture(baseTextureProperty));
        DrawAsFirstMaterial(*renderer, std::move(copy));
    };
    drawCopy(bodyRenderer, originalBodyMaterial);
    drawCopy(headRenderer, originalHeadMaterial);
    if (weaponAlso) drawCopy(weaponRenderer, originalWeaponMaterial);
}

}  // namespace skills
