#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/control/states/ComboAttackState.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledFamily.h"

namespace skills {

class SkillConfig;

// One skill slot of a fighter: the skill id, the combo timing the hero state
// machine reads and the skill's configuration. Immutable.
class EquippedSkill {
public:
    EquippedSkill(std::string skillId, battle::ComboAttackState::IgnoreInputWindow ignoreInputWindow,
                  battle::ComboAttackState::AnimationFrame animationFrame, std::shared_ptr<const SkillConfig> sc)
        : skillId(std::move(skillId)), ignoreInputWindow(ignoreInputWindow), animationFrame(animationFrame),
          sc(std::move(sc)) {}

    const std::string& SkillId() const { return skillId; }
    const battle::ComboAttackState::IgnoreInputWindow& IgnoreInputWindow() const { return ignoreInputWindow; }
    const battle::ComboAttackState::AnimationFrame& AnimationFrame() const { return animationFrame; }
    // None for a slot made without a configuration.
    const SkillConfig* Sc() const { return sc.get(); }

private:
    std::string skillId;
    battle::ComboAttackState::IgnoreInputWindow ignoreInputWindow;
    battle::ComboAttackState::AnimationFrame animationFrame;
    // Shared with the fighter's template, which reads the same records.
    std::shared_ptr<const SkillConfig> sc;
};

// The skill slots a fighter's state machine and AI draw its attacks from:
// combo steps, dash, dash attack, jump, second jump, jump attacks, active and
// ancient skills. Slots are shared with whoever built them and never change.
//
// Skill orders: 1 to 99 address the active skills (list index order - 1),
// 100 and above the ancient skills (list index order % 100, so 100 is the
// first ancient, 101 the second); callers choose by order > 99.
//
// One per fighter, made in the memory an ended fighter's left; its active
// list is in a size-class block, as the fighters alive together each hold one.
class EquippedSkills : public platform::memory::RecycledObject<EquippedSkills> {
public:
    using Slot = std::shared_ptr<const EquippedSkill>;

    // A search result; its slot may only be read when found.
    class FindResult {
    public:
        FindResult(bool found, Slot eq) : found(found), eq(std::move(eq)) {}

        bool Found() const { return found; }
        // Fails with "Not found, cannot return EquipSkill" when not found.
        const EquippedSkill& Eq() const;

    private:
        bool found;
        Slot eq;
    };

    // Each fails on a null slot with its own message (see the .cpp).
    void AddCombo(Slot combo);
    void AddDash(Slot dash);
    void AddDashAtk(Slot dashAtk);
    void AddJump(Slot jump);
    void Add2ndJump(Slot jump);
    void AddJumpAtk(Slot jumpAtk);
    void AddActive(Slot active);
    // Room for `count` active slots, before they are added one by one.
    void ReserveActives(std::size_t count);
    void AddAncient(Slot ancient);
    // Replaces the active slot at the 0-based index; fails out of range.
    void ChangeActiveSkill(Slot active, int32_t index);

    // order 1 is the first step; fails with "Invalid order of {order}".
    const EquippedSkill& GetCombo(int32_t order) const;
    void CheckValidComboOrder(int32_t order) const;
    const EquippedSkill& GetJumpAtk(int32_t order) const;
    void CheckValidJumpOrder(int32_t order) const;
    // Fail with "<slot> has not been set" while empty.
    const EquippedSkill& GetDash() const;
    const EquippedSkill& GetDashAtk() const;
    const EquippedSkill& GetJump() const;
    const EquippedSkill& Get2ndJump() const;
    // The active at order - 1, the ancient at order % 100; out of range
    // fails with std::out_of_range.
    const EquippedSkill& GetActive(int32_t order) const;
    const EquippedSkill& GetAncient(int32_t order) const;

    int32_t GetActiveCount() const { return static_cast<int32_t>(actives.size()); }
    int32_t GetAncientCount() const { return static_cast<int32_t>(ancients.size()); }
    int32_t ComboCount() const { return static_cast<int32_t>(combos.size()); }
    int32_t JumpAtkCount() const { return static_cast<int32_t>(jumpAtks.size()); }

private:
    // In the room ended fighters' lists left.
    platform::memory::ObjectList<Slot> combos;
    Slot dash;
    Slot dashAtk;
    Slot jump;
    Slot secondJump;
    platform::memory::ObjectList<Slot> jumpAtks;
    platform::memory::ObjectList<Slot> actives;
    platform::memory::ObjectList<Slot> ancients;
};

}  // namespace skills
