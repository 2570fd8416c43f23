#pragma once

#include "core/ListenerHandle.h"
#include "skills/assembly/DefaultSkillFactory.h"

namespace core {
class BlackBoard;
class SystemManager;
}  // namespace core

namespace battle {

class DamageCalculationSystem;

// What skills ask of the running battle, answered by its blackboard and its
// damage system: whether the hero (blackboard entry MAIN_CHARACTER) is
// alive, and the deaths by an attacker the damage system raises. The damage
// system is looked up among the battle's systems when a skill listens, so
// the facts may be made before it; both the blackboard and the systems must
// outlive the facts.
class DamageBattleFacts final : public skills::DefaultSkillFactory::BattleFacts {
public:
    DamageBattleFacts(const core::BlackBoard& dungeonBlackBoard, const core::SystemManager& systems)
        : dungeonBlackBoard(dungeonBlackBoard), systems(systems) {}

    // False without a hero, when the hero is being deleted, has no health
    // left or is in its death status.
    bool IsMainCharacterAlive() override;
    // Called only for deaths whose attacker and victim both have a skill
    // character. Fails with "The battle has no damage system" before the
    // damage system is set.
    core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener listener) override;
    void UnListenToEntityDeathByAttacker(core::ListenerHandle handle) override;

private:
    DamageCalculationSystem& Damage() const;

    const core::BlackBoard& dungeonBlackBoard;
    const core::SystemManager& systems;
};

}  // namespace battle
