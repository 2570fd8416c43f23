#pragma once

#include <cstdint>
#include <optional>

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementInfluenceByEnvironmentConfig.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

class FighterSkillLookup;

// The first system of a battle step (layer 1). For every fighter with a
// movement and a mediator: picks the moving request that runs, lets it
// drive the velocity, applies gravity, moves the character controller and
// detects landing. Requests posted before a step are acted on in it.
class MovementSystem final
    : public core::ComponentProcessingSystem<MovementSystem, MovementComponent, CharacterMediatorComponent> {
public:
    // The vertical speed given on landing and at the start of a dash.
    static constexpr float GROUND_VELOCITY_MAGIC_NUMBER = 0.0f;

    // Switched off until the dungeon turns it on (enableUpdate). A request
    // of the player's input runs while the fighter may move on its controls
    // (IsAvailableInputMove over its skills).
    MovementSystem(bool subscribeSimTime, const FighterSkillLookup& skills);

    void SetMoveementInfluenceByEnvironmentConfig(const MovementInfluenceByEnvironmentConfig& config) {
        movementInfluenceByEnvironmentConfig = config;
    }

    void Process() override;
    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, MovementComponent& m, CharacterMediatorComponent& c, float deltaTime);

    // Steps processed while enabled.
    int32_t Frame() const { return frame; }
    // The map's ground influence it was given; none without.
    const MovementInfluenceByEnvironmentConfig* Influence() const {
        return movementInfluenceByEnvironmentConfig ? &*movementInfluenceByEnvironmentConfig : nullptr;
    }

private:
    // Starts the best of the requests posted (there are some), if one may
    // replace the running request, and empties the queue.
    void ProcessMovingRequestQueue(core::Entity& entity, MovementComponent& m, const CharacterMediatorComponent& c);
    void CheckStatusAndRemoveRequest(core::Entity& entity, MovementComponent& m);
    // After a request influenced by the floor ended on the ground, a slide
    // follows on floors that carry the fighter on.
    void OnExitRequest(bool influencedRequest, MovementComponent& m, const CharacterMediatorComponent& c);
    void ApplyGravity(MovementComponent& m, const CharacterMediatorComponent& c, float deltaTime);
    void Move(MovementComponent& m, CharacterMediatorComponent& c, float deltaTime);
    void CheckGround(core::Entity& entity, MovementComponent& m, const CharacterMediatorComponent& c);
    std::optional<MovementInfluenceByEnvironmentConfig> movementInfluenceByEnvironmentConfig;
    const FighterSkillLookup& skills;
    int32_t frame = 0;
};

}  // namespace battle
