/*
 * Answers a state machine's questions about one fighter: whether a move is open to it, where it
 * stands and faces, and how hard it hits. Unlocks are asked afresh with the hero's ids and level
 * on each call, while the charges are counted here: they are consumed one by one and stay spent
 * until RecoverCharge refills them.
 */
#include "battle/movement/CharacterJump.h"

#include "battle/damage/AttackComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/Character.h"

namespace battle {

// Both counts start full. maxJumpAttack1Charge takes its default of 1 before
// remainingJumpAttack1Charge reads it, because it is declared first.
CharacterJump::CharacterJump(core::Entity& entity, int32_t maxJumpCharge, HeroLevel hero,
                             const BasicMoveUnlocks& unlocks)
    : jumpCharge(maxJumpCharge),
      maxJumpCharge(maxJumpCharge),
      entity(entity),
      hero(hero),
      unlocks(unlocks),
      remainingJumpAttack1Charge(maxJumpAttack1Charge) {}

// After this JumpOrder is 0 again; with 2 charges at most, one consumed jump makes it 1.
void CharacterJump::RecoverCharge() {
    jumpCharge = maxJumpCharge;
    remainingJumpAttack1Charge = maxJumpAttack1Charge;
}

platform::engine::Vector3 CharacterJump::Position() const {
    return entity.GetComponent<CharacterMediatorComponent>()->Position();
}

Direction CharacterJump::FacingDirection() const {
    return entity.GetComponent<CharacterMediatorComponent>()->Direction();
}

const std::string& CharacterJump::Group() const { return entity.Group(); }

int32_t CharacterJump::GetAttackPower() const {
    const auto* attack = entity.GetComponent<AttackComponent>();
    return attack ? static_cast<int32_t>(attack->CurAttackDamage()) : 0;
}

void CharacterJump::FaceOppositeDirection() {
    auto& mediator = *entity.GetComponent<CharacterMediatorComponent>();
    // Both directions must turn: FacingDirection reads the mediator's, while the stick handling
    // starts from the movement's.
    mediator.UpdateDirection(DirectionMethods::Opposite(mediator.Direction()));
    auto& movement = *entity.GetComponent<MovementComponent>();
    movement.Direction = DirectionMethods::Opposite(movement.Direction);
}

bool CharacterJump::IsComboAttack2Available() const {
    return unlocks.IsComboAttack2Available(hero.groupId, hero.subId, hero.level);
}

bool CharacterJump::IsComboAttack3Available() const {
    return unlocks.IsComboAttack3Available(hero.groupId, hero.subId, hero.level);
}

bool CharacterJump::IsComboAttack4Available() const {
    return unlocks.IsComboAttack4Available(hero.groupId, hero.subId, hero.level);
}

bool CharacterJump::IsDashAttackAvailable() const {
    return unlocks.IsDashAttackAvailable(hero.groupId, hero.subId, hero.level);
}

// The unlock alone is not enough: with one charge, the attack is open once until RecoverCharge.
bool CharacterJump::IsJumpAttack1Available() const {
    return unlocks.IsJumpAttack1Available(hero.groupId, hero.subId, hero.level) && remainingJumpAttack1Charge > 0;
}

bool CharacterJump::IsJumpAttack2Available() const {
    return unlocks.IsJumpAttack2Available(hero.groupId, hero.subId, hero.level);
}

bool CharacterJump::IsDashAvailable() const { return unlocks.IsDashAvailable(hero.groupId, hero.subId, hero.level); }

bool CharacterJump::IsJumpAvailable() const { return !skillCharacter || skillCharacter->IsJumpable(); }

}  // namespace battle
