#pragma once

#include <functional>
#include <string>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/casting/AncientChargeContainer.h"
#include "skills/engine/casting/Condition.h"

namespace skills {

class Character;

// The hero-control view of a fighter, as far as casting needs it.
class JumpChargeHolder {
public:
    virtual ~JumpChargeHolder() = default;
    // At least one jump charge left.
    virtual bool HasEnoughJumpCharge() const = 0;
};

// The skill's ancient charge record has a charge left.
class AncientHasEnoughChargeCondition : public Condition {
public:
    AncientHasEnoughChargeCondition(std::string skillId, AncientChargeLookup findCharges);

    bool IsMeet() const override;
    std::string Reason() const override { return "Ancient item does not have enough jump charge"; }

private:
    std::string skillId;
    AncientChargeLookup findCharges;
};

class CharacterInTheAir : public Condition {
public:
    // Fails with "Character is null" without a character.
    explicit CharacterInTheAir(const Character* character);

    bool IsMeet() const override;
    std::string Reason() const override { return "Char is not in the air"; }

private:
    const Character& character;
};

class CharacterOnGround : public Condition {
public:
    // Fails with "Character is null" without a character.
    explicit CharacterOnGround(const Character* character);

    bool IsMeet() const override;
    std::string Reason() const override { return "Char is not on ground"; }

private:
    const Character& character;
};

class HeroHasEnoughJumpChargeCondition : public Condition {
public:
    explicit HeroHasEnoughJumpChargeCondition(const JumpChargeHolder& hero) : hero(hero) {}

    bool IsMeet() const override { return hero.HasEnoughJumpCharge(); }
    std::string Reason() const override { return "Hero does not have enough jump charge"; }

private:
    const JumpChargeHolder& hero;
};

// The main character, found once when the condition is made, is alive. A
// monster has one per skill: made in the memory an ended monster's left.
class MainCharacterIsAliveCondition : public Condition,
                                      public platform::memory::RecycledObject<MainCharacterIsAliveCondition> {
public:
    // mainCharacterIsAlive asks the main character's health; empty when the
    // battle had no main character at construction, which never meets.
    explicit MainCharacterIsAliveCondition(std::function<bool()> mainCharacterIsAlive)
        : mainCharacterIsAlive(std::move(mainCharacterIsAlive)) {}

    bool IsMeet() const override { return mainCharacterIsAlive && mainCharacterIsAlive(); }
    std::string Reason() const override { return "Main char is not alive"; }

private:
    std::function<bool()> mainCharacterIsAlive;
};

}  // namespace skills
