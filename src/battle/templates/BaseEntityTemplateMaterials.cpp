/*
 * Gives a fighter its own copy of a material, either the one named after its group and sub id or a
 * common base material. ApplyIndividualMaterial chooses the path, loads the material and passes it
 * to SetMaterial, which clones it for each of the fighter's material slots and can carry the old
 * texture over. The entity needs its CachingComponent first. A failure is logged and thrown on to
 * the caller.
 */
#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "battle/templates/BaseEntityTemplate.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/SpareNames.h"
#include "platform/memory/ThreadSpares.h"

namespace battle {

namespace {

// Both ends count: a fighter in group 9000 or 9999 keeps the materials its model came with.
constexpr int32_t kFirstGroupWithSharedMaterials = 9000;
constexpr int32_t kLastGroupWithSharedMaterials = 9999;
// The order matters when the old texture is read: the first name with a bound texture wins.
constexpr const char* kTextureNames[] = {"_MainTex", "_basetexture"};

CachingComponent& FighterCachingOf(core::Entity& entity) {
    auto* caching = entity.GetComponent<CachingComponent>();
    if (!caching) throw core::NullReferenceError("The fighter has no CachingComponent");
    return *caching;
}

// A material of ours has the texture property once a texture is bound.
bool HasBoundTexture(const platform::engine::Material& material, const char* name) {
    return !material.GetTexture(name).empty();
}

}  // namespace

// A null renderer or one without an owner counts as not skinned and gets the plain material.
std::string_view BaseEntityTemplate::GetBaseMaterial(const platform::engine::Renderer* renderer) const {
    // Our skinned meshes are the models a skeleton animates.
    const bool skinned = renderer && renderer->HasOwner() &&
                         renderer->Owner().GetComponent<platform::anim::SkeletonAnimation>() != nullptr;
    return skinned ? "Materials/InGame/Mat_character_3d" : "Materials/InGame/Mat_character";
}

// format_to_n stops at the end of the buffer but reports the length the whole text would have had,
// so the smaller value keeps size_ inside the buffer. Group 12 with sub id 3 gives
// Materials/Individual/Mat_12_3.
BaseEntityTemplate::MaterialPath::MaterialPath(int32_t groupId, int32_t subId) {
    const auto written = fmt::format_to_n(chars_.data(), chars_.size(), "Materials/Individual/Mat_{0}_{1}", groupId, subId);
    size_ = std::min(written.size, chars_.size());
}

// By default no model counts as recycled; BaseMonsterTemplate answers from the model's pool item.
bool BaseEntityTemplate::IsRecycledPoolObject(const platform::engine::SceneObject&) const { return false; }

void BaseEntityTemplate::ApplyIndividualMaterial(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    try {
        const int32_t groupId = args.heroData->GroupId();
        auto* mediator = entity.GetComponent<CharacterMediatorComponent>();
        const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
        // A recycled model keeps the materials it already wears. A missing mediator or model is no
        // error here: the material is applied as usual.
        if (model && IsRecycledPoolObject(*model)) return;
        if (groupId >= kFirstGroupWithSharedMaterials && groupId <= kLastGroupWithSharedMaterials) return;
        CachingComponent& caching = FighterCachingOf(entity);
        const MaterialPath path = GetIndividualMaterial(groupId, args.heroData->SubId(), caching.GetRenderer());
        std::shared_ptr<const platform::engine::Material> material;
        LoadMaterial(material, path.View());
        if (!material) throw core::NullReferenceError(fmt::format("Material '{0}' is not loaded", path.View()));
        SetMaterial(entity, *material, true, false);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        throw;
    }
}

BaseEntityTemplate::MaterialPath BaseEntityTemplate::GetIndividualMaterial(
    int32_t groupId, int32_t subId, const platform::engine::Renderer* renderer) const {
    // Asked for at every monster spawn, and most have none.
    const MaterialPath individual(groupId, subId);
    // The lookup serves only to learn whether the material exists. The path is what is returned,
    // and LoadMaterial asks for the material by it afterwards.
    if (services.materials && services.materials(individual.View())) return individual;
    return MaterialPath(GetBaseMaterial(renderer));
}

// Fills only an empty pointer, so a material the caller already holds is kept. Without a loader
// the pointer stays null, which ApplyIndividualMaterial turns into an error.
void BaseEntityTemplate::LoadMaterial(std::shared_ptr<const platform::engine::Material>& material,
                                      std::string_view path) const {
    if (material || !services.materials) return;
    material = services.materials(path);
}

void BaseEntityTemplate::SetMaterial(core::Entity& entity, const platform::engine::Material& loaded,
                                     bool reApplyTexture, bool updateWeapon) {
    CachingComponent& caching = FighterCachingOf(entity);
    CharacterObjectCaching::Materials materials = caching.GetMaterials(updateWeapon);
    for (auto& slot : materials) {
        // Each fighter's own copy, in the memory an ended fighter's left.
        auto replacement = platform::memory::MakeRecycled<platform::engine::Material>(loaded);
        // A long name takes the room of a handed-back text.
        replacement->SetName(platform::memory::TakeNameText(slot ? slot->Name() : loaded.Name()));
        // An empty slot has no texture to carry over, so its clone keeps the loaded material's
        // own.
        if (reApplyTexture && slot) {
            // The slot's own material lives on until the slot is replaced below.
            const std::string* texture = nullptr;
            for (const char* name : kTextureNames) {
                if (HasBoundTexture(*slot, name)) {
                    texture = &slot->GetTexture(name);
                    break;
                }
            }
            if (texture) {
                for (const char* name : kTextureNames) {
                    // Only names already bound on the clone are overwritten, so a texture can
                    // change its name: one found under _MainTex ends up under _basetexture if that
                    // is the one the clone uses.
                    if (HasBoundTexture(*replacement, name)) replacement->SetTexture(name, *texture);
                }
            }
        }
        slot = std::move(replacement);
    }
    // The loop changed only the local list; this call passes the new materials to the fighter, so
    // the list can be given back only afterwards.
    caching.SetMeterials(materials, true, updateWeapon);
    platform::memory::GiveBackList(materials);
}

}  // namespace battle
