/*
 * Gathers a model's head pivot, renderers and flashable materials in one walk over its object
 * tree, then reads, swaps and flashes those materials. On() is the way in: it makes sure Init has
 * run before the cache is used. The flashable list is derived from the renderers' current slots,
 * so it is rebuilt whenever SetMaterials changes them. Flashes need UseFlashStyles first, and the
 * calls that may start or end one finish with FollowFlash, so that Update runs just while a flash
 * plays.
 */
#include "battle/view/CharacterObjectCaching.h"

#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"

namespace battle {

CharacterObjectCaching& CharacterObjectCaching::On(platform::engine::SceneObject& model) {
    auto* found = model.GetComponent<CharacterObjectCaching>();
    CharacterObjectCaching& cache = found ? *found : model.AddComponent<CharacterObjectCaching>();
    if (!cache.IsInitialised()) cache.Init();
    return cache;
}

void CharacterObjectCaching::Init() {
    platform::engine::SceneObject& model = Owner();
    platform::engine::SceneObject* pivot = model.FindDeepChild(HEAD_PIVOT);
    headPivot = pivot ? pivot : &model;
    // Init may run again on the same model; without clearing, Collect would append each renderer a
    // second time.
    bodyRenderers.clear();
    weaponRenderers.clear();
    Collect(model, false);
    UpdateFlashableMaterials();
    initialised = true;
}

namespace {

// Counts slots over the whole tree, weapon included, which is the longest list GetMaterials can
// return.
std::size_t MaterialsUnder(const platform::engine::SceneObject& node) {
    std::size_t count = 0;
    if (const auto* renderer = node.GetComponent<platform::engine::Renderer>()) count += renderer->SharedMaterials().size();
    for (int i = 0; i < node.ChildCount(); ++i) count += MaterialsUnder(*node.GetChild(i));
    return count;
}

}  // namespace

void CharacterObjectCaching::KeepRoomForMaterialsOf(const platform::engine::SceneObject& model) {
    // The model's list and the renderer's that takes them.
    platform::memory::KeepSpareLists<Materials::value_type>(2, MaterialsUnder(model));
}

void CharacterObjectCaching::UpdateFlashableMaterials() {
    flashable.clear();
    // The number of all renderers is part of the test for each material, so both lists must be
    // complete before the first one is checked.
    const std::size_t rendererCount = bodyRenderers.size() + weaponRenderers.size();
    const auto take = [&](platform::engine::Renderer& renderer) {
        for (const auto& material : renderer.SharedMaterials()) {
            if (material && IsFlashableMaterial(material->Name(), renderer.Owner().Name(), false, rendererCount)) {
                flashable.push_back(material);
            }
        }
    };
    for (const auto& renderer : bodyRenderers) take(*renderer);
    for (const auto& renderer : weaponRenderers) take(*renderer);
}

void CharacterObjectCaching::Collect(const platform::engine::SceneObject& node, bool underWeapon) {
    // The flag passes down to all descendants: with body > weapon > blade, the blade's renderer
    // goes to the weapon list though its own name differs. The node comes before its children,
    // which fixes the order GetMaterials and SetMaterials share.
    const bool weapon = underWeapon || node.Name() == WEAPON;
    if (auto renderer = node.GetSharedComponent<platform::engine::Renderer>()) {
        (weapon ? weaponRenderers : bodyRenderers).push_back(std::move(renderer));
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.GetChild(i), weapon);
}

platform::engine::SceneObject& CharacterObjectCaching::HeadPivot() const { return headPivot ? *headPivot : Owner(); }

platform::engine::Renderer* CharacterObjectCaching::MainRenderer() const {
    return bodyRenderers.empty() ? nullptr : bodyRenderers.front().get();
}

CharacterObjectCaching::Materials CharacterObjectCaching::GetMaterials(bool withWeapon) const {
    // In the room of a handed-back list that holds them all: lists of every
    // length are handed back, and the latest may be too short.
    std::size_t count = 0;
    for (const auto& renderer : bodyRenderers) count += renderer->SharedMaterials().size();
    if (withWeapon) {
        for (const auto& renderer : weaponRenderers) count += renderer->SharedMaterials().size();
    }
    Materials materials;
    platform::memory::MakeRoom(materials, count);
    for (const auto& renderer : bodyRenderers) {
        // Null slots are copied as well; skipping one would shift all later materials by a slot
        // when the list is handed back.
        for (const auto& material : renderer->SharedMaterials()) materials.push_back(material);
    }
    if (withWeapon) {
        for (const auto& renderer : weaponRenderers) {
            for (const auto& material : renderer->SharedMaterials()) materials.push_back(material);
        }
    }
    return materials;
}

void CharacterObjectCaching::SetMaterials(const Materials& materials, bool withWeapon) {
    std::size_t next = 0;
    const auto giveBack = [&](platform::engine::Renderer& renderer) {
        Materials slots;
        platform::memory::MakeRoom(slots, renderer.SharedMaterials().size());
        slots.assign(renderer.SharedMaterials().begin(), renderer.SharedMaterials().end());
        for (auto& slot : slots) {
            // The position runs on across renderers. With slots of 2 and 1 and a list of two
            // materials, the first renderer takes both and the second keeps its own; surplus
            // materials are ignored. As the body comes first, a list taken with the weapon can
            // also be given back to the body alone.
            if (next < materials.size()) slot = materials[next++];
        }
        renderer.SetSharedMaterials(std::move(slots));
    };
    for (const auto& renderer : bodyRenderers) giveBack(*renderer);
    if (withWeapon) {
        for (const auto& renderer : weaponRenderers) giveBack(*renderer);
    }
    UpdateFlashableMaterials();
}

void CharacterObjectCaching::UseFlashStyles(const HUDConfig& styles) {
    hitFlash.emplace(styles);
    // The player just made knows nothing of an earlier DisableImmuneFlash, so the stored choice is
    // passed on.
    if (!immuneFlashEnabled) hitFlash->DisableImmuneFlash();
    FollowFlash();
}

void CharacterObjectCaching::SetHitFlash(FlashType type) {
    if (hitFlash) hitFlash->SetHitFlash(type, HitFlash::COLOR_KEY, HitFlash::VALUE_KEY);
    FollowFlash();
}

float CharacterObjectCaching::SetImmuneFlash() {
    if (!immuneFlashEnabled || !hitFlash) return 0.0f;
    const float duration = hitFlash->SetImmuneFlash(flashable);
    FollowFlash();
    return duration;
}

void CharacterObjectCaching::ForceFinishFlash() {
    if (hitFlash) hitFlash->ForceFinishFlash(flashable);
    FollowFlash();
}

void CharacterObjectCaching::ResetFlash() {
    // Leaves the frame hooks as they are, since a running flash still needs Update to reach its
    // end.
    if (hitFlash) hitFlash->ResetFlash(flashable);
}

void CharacterObjectCaching::DisableImmuneFlash() {
    // Remembered here too, because the styles may arrive only later.
    immuneFlashEnabled = false;
    if (hitFlash) hitFlash->DisableImmuneFlash();
}

void CharacterObjectCaching::Update(float deltaTime) {
    if (hitFlash) hitFlash->Advance(deltaTime, flashable);
    // Checked after the advance, so the step that ends the flash also takes the cache off the
    // per-frame lists.
    FollowFlash();
}

}  // namespace battle
