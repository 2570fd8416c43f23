#pragma once

#include <cstdint>

#include "core/pool/GameObjectItem.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// The pooled-item component of a monster's scene object. The monster pool
// puts one on every copy of a pooled template (templates may also name
// "MonsterObjectItem" themselves). An action set during one battle life of
// the object runs once, at its next return; the count of returns after
// battle use tells the templates that the object's material was applied
// before.
class MonsterObjectItem : public core::pool::UndoableGameObjectItem {
public:
    // One more return after use in battle.
    void OnRecycled() { ++recycledCount; }
    bool IsRecycled() const { return recycledCount > 0; }
    int32_t RecycledCount() const { return recycledCount; }

    // The pool definition the object was made for, 0 for a copy the pool
    // did not make.
    int PoolDefinitionId() const { return poolDefinitionId; }
    void SetPoolDefinitionId(int id) { poolDefinitionId = id; }

private:
    int32_t recycledCount = 0;
    int poolDefinitionId = 0;
};

// Lets templates name "MonsterObjectItem" (no fields).
void RegisterMonsterPoolComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
