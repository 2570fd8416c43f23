#include "battle/BattleComponents.h"

#include "battle/ForceEntityLayer.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/effects/EffectComponents.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/BehitVfxConfigData.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/SkillKindComponents.h"

namespace battle {

void RegisterBattleComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ForceEntityLayer",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          object.AddComponent<ForceEntityLayer>().layerName = fields.String("layerName", "");
                      });
    RegisterDamageComponents(registry);
    RegisterEffectComponents(registry);
    RegisterMovementComponents(registry);
    RegisterColliderConfigData(registry);
    RegisterPresentationComponents(registry);
    RegisterBehitVfxComponents(registry);
    RegisterMonsterPoolComponents(registry);
    skills::RegisterSkillRecordComponents(registry);
    skills::RegisterSkillKindComponents(registry);
    // The battle camera's settings come with the map's camera template.
    platform::camera::RegisterCameraComponents(registry);
}

}  // namespace battle
