/*
 * Finds the look of the weapon a hero wears, loads and instantiates an effect, and builds the
 * small object tree that carries a copy of the weapon mesh and that effect through the scene. A
 * copy goes through Build, AttachEffect, then movement and growth, and finally Release; steps that
 * need the outer container skip their work while it is missing. Scene objects are held as handles
 * and resolved at each use, so one the scene has destroyed reads as null. The remaining functions
 * are stateless arithmetic on vectors, angles and scales.
 */
#include "skills/heroes/Character1Skill6WeaponCopy.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "av/effects/ParticleRotation.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/enums/EquipmentEnums.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/pool/GameObjectItem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "skills/engine/Environment.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace skills::character1_skill6 {

using platform::engine::SceneObject;

// Follows a chain from entity to cached template arguments, saved hero, worn equipment and
// inventory; a missing link anywhere ends in 0. The dynamic_cast rejects casters whose arguments
// are not those of a main character.
int32_t WornWeaponVisualId(core::EntityWorld* entityWorld, int32_t casterId) {
    core::Entity* caster = entityWorld != nullptr ? entityWorld->GetEntity(casterId) : nullptr;
    const auto* cached = caster != nullptr ? caster->GetComponent<battle::CacheTemplateArgsComponent>() : nullptr;
    const auto* hero = cached != nullptr ? dynamic_cast<const battle::MainCharacterTemplateArgs*>(cached->args.get())
                                         : nullptr;
    if (hero == nullptr || !hero->MainCharacterData) return 0;
    userdata::MainCharacterData& saved = *hero->MainCharacterData;
    userdata::CharacterEquippedEquipmentData* worn = saved.GetCharacterEquippedEquipmentData();
    userdata::InventoryData* inventory = saved.GetInventoryData();
    if (worn == nullptr || inventory == nullptr) return 0;
    // The worn slot yields only a collect id; the inventory record found under it holds the
    // configuration id with the visual.
    const int32_t collectId =
        worn->GetEquipppedEquipmentCollectId(config::EquipmentType::WEAPON, config::SlotType::DEFAULT);
    const userdata::EquipmentCollectData* weapon = inventory->GetEquipmentCollectData(collectId);
    return weapon != nullptr ? weapon->GetEquipmentConfigId().visualId : 0;
}

SceneObject* CasterPart(const SceneObject* casterObject, std::string_view name) {
    return casterObject != nullptr ? casterObject->FindChild(name) : nullptr;
}

void RequestEffect(Environment& environment, const std::string& path, std::weak_ptr<const void> alive,
                   std::function<void(SceneObject& vfx)> onSpawned) {
    // The path and `alive` are captured by value because this may run after RequestEffect has
    // returned. The environment is captured by reference, so it must exist for as long as `alive`
    // has not expired.
    auto spawn = [&environment, path, alive, onSpawned = std::move(onSpawned)]() {
        // Tested at delivery, not at the request: the owner can disappear while the load is
        // pending, and onSpawned may point into it.
        if (alive.expired()) return;
        SceneObject* vfx = environment.InstantiateSceneObject(path);
        if (vfx == nullptr) {
            core::DLog::LogError("Character1Skill6: no effect could be made from '" + path + "'");
            return;
        }
        onSpawned(*vfx);
    };
    core::ResourcesLoader* loader = environment.ResourcesLoader();
    if (loader == nullptr) {
        spawn();
        return;
    }
    // The delivered asset is ignored, because the instance is made from the path; a failure shows
    // up there as a null instance and is logged.
    loader->Load(core::LoadAssetRequest(path, [spawn](std::shared_ptr<const platform::engine::Asset>) { spawn(); }));
}

float TurnAboutZ(float from, float to, float t) {
    const float factor = std::clamp(t, 0.0f, 1.0f);
    // Brings the difference into [-180, 180] so the turn takes the short way. From 350 to 10 the
    // raw difference is -340, which becomes 20, and t = 0.5 gives 360. The result is not wrapped
    // back below 360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * factor;
}

Vector2 UnitOrZero(Vector2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? Vector2{v.x / length, v.y / length} : Vector2{};
}

// Results lie between -180 and 180: straight up gives 90, straight down -90.
float AngleInDegrees(Vector2 v) {
    return static_cast<float>(std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * 57.29577951308232);
}

Vector3 GrownScale(Vector3 from, Vector3 to, float elapsed, float duration) {
    // A duration of zero or less takes the final scale directly, which also avoids dividing by
    // zero.
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

WeaponCopyObjects::~WeaponCopyObjects() { Release(); }

// Call this once per Release: the handles are overwritten without destroying the objects they
// referred to.
void WeaponCopyObjects::Build(Environment& env, const SceneObject& effect, const SceneObject* weaponPart,
                              Vector2 spawnPos, Vector3 scale, float weaponTurnZ) {
    environment = &env;
    platform::engine::Scene& scene = effect.OwnerScene();
    SceneObject& weapon = scene.CreateObject("vfxWeapon");
    weapon.GetTransform().SetLocalScale(scale);
    Vector3 meshCenter{};
    const auto* part =
        weaponPart != nullptr ? weaponPart->GetComponent<platform::render::SkinnedMeshRenderer>() : nullptr;
    if (part != nullptr) {
        weapon.AddComponent<platform::render::MeshRenderer>(part->SharedMaterials());
        weapon.AddComponent<platform::render::MeshFilter>().sharedMesh = part->sharedMesh;
        if (part->sharedMesh) meshCenter = part->sharedMesh->bounds.center;
    }
    SceneObject& weaponContainer = scene.CreateObject("vfxWeaponContainer");
    weapon.SetParent(&weaponContainer, false);
    // Puts the centre of the mesh bounds on the container's origin, so that turning the container
    // spins the weapon about its middle. The centre is multiplied by the scale because a local
    // position is not affected by the object's own scale: centre x 2 at scale 0.5 needs a shift of
    // -1.
    weapon.GetTransform().SetLocalPosition({-meshCenter.x * scale.x, -meshCenter.y * scale.y, 0.0f});

    SceneObject& container = scene.CreateObject("vfxContainer");
    container.GetTransform().SetPosition({spawnPos.x, spawnPos.y, 0.0f});
    weaponContainer.SetParent(&container, false);
    weaponContainer.GetTransform().SetLocalRotationZ(weaponTurnZ);
    weaponContainer.GetTransform().SetLocalPosition({});

    vfxWeapon = weapon.Handle();
    vfxWeaponContainer = weaponContainer.Handle();
    vfxContainer = container.Handle();
}

void WeaponCopyObjects::AttachEffect(SceneObject& effect, Vector3 scale, bool flip) {
    SceneObject* container = vfxContainer.Get();
    // Without a container the effect is neither changed nor recorded, so Release will not recycle
    // it.
    if (container == nullptr) return;
    effect.SetParent(container, false);
    effect.GetTransform().SetLocalPosition({});
    effect.GetTransform().SetLocalScale(scale);
    auto* rotation = effect.GetComponent<av::ParticleRotation>();
    if (flip && rotation != nullptr) rotation->Flip();
    // Read after the flip, and the undo action follows the same order: it sets this rotation first
    // and flips second. The other way round, the assignment would overwrite whatever Flip did to
    // the rotation.
    const Vector3 originalRotation = effect.GetTransform().LocalEulerAngles();
    if (auto* item = effect.GetComponent<core::pool::UndoableGameObjectItem>()) {
        // Captures a handle and plain values instead of `this`, since the pool may run the action
        // after this object is gone.
        item->SetUndoAction([handle = effect.Handle(), originalRotation, flip]() {
            SceneObject* object = handle.Get();
            if (object == nullptr) return;
            object->SetParent(nullptr);
            object->GetTransform().SetLocalEulerAngles(originalRotation);
            auto* particleRotation = object->GetComponent<av::ParticleRotation>();
            if (flip && particleRotation != nullptr) particleRotation->Flip();
        });
    }
    vfx = effect.Handle();
}

void WeaponCopyObjects::MoveBy(Vector2 offset) {
    SceneObject* container = vfxContainer.Get();
    if (container == nullptr) return;
    const Vector3 at = container->GetTransform().Position();
    container->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
}

void WeaponCopyObjects::Release() {
    if (environment == nullptr) return;
    // An effect that went back by itself (its life ran out) has left the
    // container already and is not returned twice.
    SceneObject* effect = vfx.Get();
    // An exception from recycling must not keep the container from being destroyed below, nor
    // escape through the destructor, which would end the program.
    try {
        // The parent is tested for null separately because an unparented effect and a destroyed
        // container would otherwise compare equal.
        if (effect != nullptr && effect->Parent() != nullptr && effect->Parent() == vfxContainer.Get()) {
            environment->RecycleVfx(*effect);
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    vfx = {};
    // Comes after recycling because destroying the container takes its remaining children along.
    if (SceneObject* container = vfxContainer.Get()) SceneObject::Destroy(*container);
    vfxContainer = {};
    vfxWeaponContainer = {};
    vfxWeapon = {};
}

void CopyGrowth::Update(float dt, bool appeared, WeaponCopyObjects& objects, Vector3 from, Vector3 to,
                        float duration) {
    SceneObject* container = objects.Container();
    // Once set, this stays set, so growth goes on even if a later call passes `appeared` as false.
    if (appeared && container != nullptr) isScaling = true;
    // The step that passes the duration still runs and is clamped to the final scale. With
    // duration 0.1 and dt 0.04 the updates reach 0.04, 0.08 and 0.12, and the fourth returns here.
    if (!isScaling || elapsedScale > duration) return;
    elapsedScale += dt;
    if (container != nullptr) container->GetTransform().SetLocalScale(GrownScale(from, to, elapsedScale, duration));
}

}  // namespace skills::character1_skill6
