#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "features/tutorial/NpcRequest.h"
#include "features/tutorial/TutParameter.h"

namespace features {

class ITutorialGroup;

// One line of a dialog script: its step (the text id within the character
// and group), the speaker first, the other characters placed with it, and
// the wait before it shows.
struct DialogScriptLine {
    int32_t step;
    std::vector<NpcRequest> npcs;
    float delay = 0.0f;
};

// The lines of a script for the character, bound to the group: each line's
// text keys carry the group's id. Every call builds new lines.
std::vector<DialogTutParameter> BuildDialog(const ITutorialGroup& group, int32_t characterId,
                                            std::span<const DialogScriptLine> script);

// The first battle's family: before the move, before the attack and after
// the boss has appeared.
class AbsCharacterDialogTutorialGroup0 {
public:
    explicit AbsCharacterDialogTutorialGroup0(const ITutorialGroup& tutorialGroup) : tutorialGroup(tutorialGroup) {}
    virtual ~AbsCharacterDialogTutorialGroup0() = default;

    virtual std::vector<DialogTutParameter> DialogBeforeMove() const = 0;
    virtual std::vector<DialogTutParameter> DialogBeforeAttack() const = 0;
    virtual std::vector<DialogTutParameter> DialogAfterBossAppear() const = 0;

protected:
    const ITutorialGroup& tutorialGroup;
};

// The equipment family: the hub's greeting and the enhance lesson.
class AbsCharacterDialogTutorialGroup2 {
public:
    explicit AbsCharacterDialogTutorialGroup2(const ITutorialGroup& tutorialGroup) : tutorialGroup(tutorialGroup) {}
    virtual ~AbsCharacterDialogTutorialGroup2() = default;

    virtual std::vector<DialogTutParameter> DialogOnShowMain() const = 0;
    virtual std::vector<DialogTutParameter> DialogOnShowInventory() const = 0;
    virtual std::vector<DialogTutParameter> DialogAfterEnhanceEquipment() const = 0;

protected:
    const ITutorialGroup& tutorialGroup;
};

// The skills family.
class AbsCharacterDialogTutorialGroup3 {
public:
    explicit AbsCharacterDialogTutorialGroup3(const ITutorialGroup& tutorialGroup) : tutorialGroup(tutorialGroup) {}
    virtual ~AbsCharacterDialogTutorialGroup3() = default;

    virtual std::vector<DialogTutParameter> DialogOnShowSkillPopup() const = 0;
    virtual std::vector<DialogTutParameter> DialogAfterUpgradeSkill() const = 0;

protected:
    const ITutorialGroup& tutorialGroup;
};

// The mastery family.
class AbsCharacterDialogTutorialGroup4 {
public:
    explicit AbsCharacterDialogTutorialGroup4(const ITutorialGroup& tutorialGroup) : tutorialGroup(tutorialGroup) {}
    virtual ~AbsCharacterDialogTutorialGroup4() = default;

    virtual std::vector<DialogTutParameter> DialogOnShowInventory() const = 0;
    virtual std::vector<DialogTutParameter> DialogAfterTrainMastery() const = 0;

protected:
    const ITutorialGroup& tutorialGroup;
};

// The arena family.
class AbsCharacterDialogTutorialGroup5 {
public:
    explicit AbsCharacterDialogTutorialGroup5(const ITutorialGroup& tutorialGroup) : tutorialGroup(tutorialGroup) {}
    virtual ~AbsCharacterDialogTutorialGroup5() = default;

    virtual std::vector<DialogTutParameter> DialogOnShowMain() const = 0;
    virtual std::vector<DialogTutParameter> DialogOnShowChallengeMap() const = 0;

protected:
    const ITutorialGroup& tutorialGroup;
};

// The scripts of heroes of hero group 1 (character id 1). The first
// battle's script is the same for every hero.
class NewCharacter1DialogTutorialGroup0 final : public AbsCharacterDialogTutorialGroup0 {
public:
    using AbsCharacterDialogTutorialGroup0::AbsCharacterDialogTutorialGroup0;
    std::vector<DialogTutParameter> DialogBeforeMove() const override;
    std::vector<DialogTutParameter> DialogBeforeAttack() const override;
    std::vector<DialogTutParameter> DialogAfterBossAppear() const override;
};

class Character1DialogTutorialGroup2 final : public AbsCharacterDialogTutorialGroup2 {
public:
    using AbsCharacterDialogTutorialGroup2::AbsCharacterDialogTutorialGroup2;
    std::vector<DialogTutParameter> DialogOnShowMain() const override;
    std::vector<DialogTutParameter> DialogOnShowInventory() const override;
    std::vector<DialogTutParameter> DialogAfterEnhanceEquipment() const override;
};

class Character1DialogTutorialGroup3 final : public AbsCharacterDialogTutorialGroup3 {
public:
    using AbsCharacterDialogTutorialGroup3::AbsCharacterDialogTutorialGroup3;
    std::vector<DialogTutParameter> DialogOnShowSkillPopup() const override;
    std::vector<DialogTutParameter> DialogAfterUpgradeSkill() const override;
};

class Character1DialogTutorialGroup4 final : public AbsCharacterDialogTutorialGroup4 {
public:
    using AbsCharacterDialogTutorialGroup4::AbsCharacterDialogTutorialGroup4;
    std::vector<DialogTutParameter> DialogOnShowInventory() const override;
    std::vector<DialogTutParameter> DialogAfterTrainMastery() const override;
};

class Character1DialogTutorialGroup5 final : public AbsCharacterDialogTutorialGroup5 {
public:
    using AbsCharacterDialogTutorialGroup5::AbsCharacterDialogTutorialGroup5;
    std::vector<DialogTutParameter> DialogOnShowMain() const override;
    std::vector<DialogTutParameter> DialogOnShowChallengeMap() const override;
};

}  // namespace features
