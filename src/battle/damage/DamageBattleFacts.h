#pragma once

#include "core/ListenerHandle.h"
#include "skills/assembly/DefaultSkillFactory.h"

namespace core {
class BlackBoard;
}

namespace battle {

class DamageCalculationSystem;

// What skills ask of the running battle, answered by its blackboard and its
// damage system: whether the hero (blackboard entry MAIN_CHARACTER) is
// alive, and the deaths by an attacker the damage system raises. Both the
// blackboard and the system must outlive it.
class DamageBattleFacts final : public skills::DefaultSkillFactory::BattleFacts {
public:
    DamageBattleFacts(const core::BlackBoard& dungeonBlackBoard, DamageCalculationSystem& damage)
        : dungeonBlackBoard(dungeonBlackBoard), damage(damage) {}

    // False without a hero, when the hero is being deleted, has no health
    // left or is in its death status.
    bool IsMainCharacterAlive() override;
    // Called only for deaths whose attacker and victim both have a skill
    // character.
    core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener listener) override;
    void UnListenToEntityDeathByAttacker(core::ListenerHandle handle) override;

private:
    const core::BlackBoard& dungeonBlackBoard;
    DamageCalculationSystem& damage;
};

}  // namespace battle
