#include "battle/templates/pool/MonsterObjectItem.h"

#include "battle/templates/pool/MonsterPool.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

bool MonsterObjectItem::ReturnToPool(bool triggerRecord) {
    if (!pool || poolDefinitionId == 0) return false;
    pool->Return(this, triggerRecord);
    return true;
}

void RegisterMonsterPoolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MonsterObjectItem", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<MonsterObjectItem>();
    });
}

}  // namespace battle
