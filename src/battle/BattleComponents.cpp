/*
 * Fills a component registry with the names that templates may use, each tied to a function that
 * adds the component to a scene object. RegisterBattleComponents enters two names itself and hands
 * the same registry to the registration functions of the battle, skill and camera modules.
 * RegisterFighterModelComponents registers physics, animation, routine, pool and audio-visual
 * components and ends by calling RegisterBattleComponents, so a caller of the full list need not
 * call the shorter one as well.
 */
#include "battle/BattleComponents.h"

#include "av/AvComponents.h"
#include "battle/ForceEntityLayer.h"
#include "battle/camera/MonsterIndicatorView.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/effects/EffectComponents.h"
#include "battle/fighter/SceneRenderMaterial.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/BehitVfxConfigData.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "core/pool/GameObjectItem.h"
#include "core/routines/Timer.h"
#include "platform/anim/AnimComponents.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/SkillKindComponents.h"

namespace battle {

void RegisterBattleComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ForceEntityLayer",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          // AddComponent returns the new component by reference, so its layer name
                          // is filled in from the template's fields right after it is added.
                          object.AddComponent<ForceEntityLayer>().layerName = fields.String("layerName", "");
                      });
    // Takes nothing from the template, which is why the fields parameter has no name.
    registry.Register("MonsterIndicatorView", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<MonsterIndicatorView>();
    });
    // From here on each module enters its own names; a component new to one of them needs no
    // change here.
    RegisterDamageComponents(registry);
    RegisterEffectComponents(registry);
    RegisterMovementComponents(registry);
    RegisterColliderConfigData(registry);
    RegisterBehitVfxComponents(registry);
    RegisterMonsterPoolComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterSceneMaterialComponents(registry);
    skills::RegisterSkillRecordComponents(registry);
    skills::RegisterSkillKindComponents(registry);
    // The battle camera's settings come with the map's camera template.
    platform::camera::RegisterCameraComponents(registry);
}

void RegisterFighterModelComponents(platform::engine::ComponentRegistry& registry, platform::engine::AssetStore& assets) {
    platform::physics::RegisterPhysicsComponents(registry);
    platform::anim::RegisterAnimComponents(registry, assets);
    core::RegisterRoutineComponents(registry);
    core::pool::RegisterPoolComponents(registry);
    av::RegisterComponents(registry);
    // Brings in the battle, skill and camera sets through one call, so a set added there reaches
    // fighter models too.
    RegisterBattleComponents(registry);
}

}  // namespace battle
