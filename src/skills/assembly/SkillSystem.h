#pragma once

#include "core/ecs/EntitySystem.h"
#include "skills/assembly/SkillComponent.h"

namespace skills {

// Advances every fighter's skill character once per simulation step: its
// casting requirements, ongoing skills and modifiers. Registered in layer 4
// after the cooldown and state machine systems, so event frames fire after
// the state machines acted and before the damage system resolves their hits.
// Off until the dungeon's prepare step has finished.
//
// A fighter whose skill fails is logged with its id and the skill's, and
// that skill is interrupted; the other fighters still step.
class SkillSystem final : public core::ComponentProcessingSystem<SkillSystem, SkillComponent> {
public:
    explicit SkillSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) { enableUpdate = false; }

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, SkillComponent& skillComponent, float deltaTime);
};

}  // namespace skills
