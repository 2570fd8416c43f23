#include "battle/templates/pool/MonsterObjectItem.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

void MonsterObjectItem::OnReturn() {
    if (undoAction) {
        // Cleared first: an action that fails still runs only once.
        const std::function<void()> action = std::move(undoAction);
        undoAction = nullptr;
        action();
    }
    GameObjectItem::OnReturn();
}

void RegisterMonsterPoolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MonsterObjectItem", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<MonsterObjectItem>();
    });
}

}  // namespace battle
