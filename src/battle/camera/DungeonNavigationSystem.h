#pragma once

#include "battle/camera/MonsterNavigatorComponent.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

// The off-screen arrows of monsters and drops (layer 19), over the entities
// with a MonsterNavigatorComponent. The arrows' placement comes with the
// arrow views; until then a pass leaves the navigators as they are.
class DungeonNavigationSystem final
    : public core::ComponentProcessingSystem<DungeonNavigationSystem, MonsterNavigatorComponent> {
public:
    explicit DungeonNavigationSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity&, MonsterNavigatorComponent&, float) {}
};

}  // namespace battle
