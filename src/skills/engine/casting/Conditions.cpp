/*
 * Answers yes-or-no questions about a fighter or its charge store, reading the current state at
 * each test. The character conditions hold a reference, so the character must outlive them, and
 * the null check runs once, at construction.
 */
#include "skills/engine/casting/Conditions.h"

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/Character.h"

namespace skills {

namespace {

// Checks the pointer before it is dereferenced, so the reference members can be bound straight
// from the initializer lists.
const Character& Required(const Character* character) {
    core::NotNullReference::Check(character, "Character");
    return *character;
}

}  // namespace

AncientHasEnoughChargeCondition::AncientHasEnoughChargeCondition(std::string skillId, AncientChargeLookup findCharges)
    : skillId(std::move(skillId)), findCharges(std::move(findCharges)) {}

bool AncientHasEnoughChargeCondition::IsMeet() const {
    // Looked up again at each test; a missing lookup, store or record counts as not met.
    AncientChargeContainer* charges = findCharges ? findCharges() : nullptr;
    AncientCharge* charge = nullptr;
    if (!charges || !charges->TryGetCharge(skillId, charge)) return false;
    return charge->usedCharge < charge->maxCharge;
}

CharacterInTheAir::CharacterInTheAir(const Character* character) : character(Required(character)) {}

bool CharacterInTheAir::IsMeet() const { return character.IsInTheAir(); }

CharacterOnGround::CharacterOnGround(const Character* character) : character(Required(character)) {}

bool CharacterOnGround::IsMeet() const { return character.IsOnGround(); }

}  // namespace skills
