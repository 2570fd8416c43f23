#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/input/ActionType.h"

namespace core {
class Entity;
}

namespace battle {

// Which input action each of the hero's on-screen controls sends, for one
// run. The buttons send the mapped action on press and the action after it on
// release. Only the recorded hero's own changes are taken: a copy of a skill
// on another fighter (an opponent's, in the arena) leaves the mapping alone.
class InputMappingDataManager {
public:
    // The skill buttons, in slot order: three skills, the ultimate, two
    // ancient skills.
    static constexpr int32_t kSkillSlots = 6;

    // Records the hero whose controls are mapped.
    void SetMain(const core::Entity& entity);

    ActionType GetInputAttack() const { return inputAttack; }
    ActionType GetInputDash() const { return inputDash; }
    // The slot's action for 0..5; CAST_SKILL10 for any other index.
    ActionType GetInputSkill(int32_t inputIndex) const;

    // Each change is taken only from the recorded hero; the skill change only
    // for a slot 0..5.
    void SetInputAttack(const core::Entity& entity, ActionType actionType);
    void SetInputDash(const core::Entity& entity, ActionType actionType);
    void SetInputSkill(const core::Entity& entity, int32_t inputIndex, ActionType actionType);

private:
    bool IsMain(const core::Entity& entity) const;
    static bool IsSkillSlot(int32_t inputIndex) { return inputIndex >= 0 && inputIndex < kSkillSlots; }

    ActionType inputAttack = ActionType::ATTACK;
    ActionType inputDash = ActionType::DASH;
    std::array<ActionType, kSkillSlots> inputCastSkill = {
        ActionType::CAST_SKILL1, ActionType::CAST_SKILL2,          ActionType::CAST_SKILL3,
        ActionType::CAST_SKILL4, ActionType::CAST_SKILL_ANCIENT_1, ActionType::CAST_SKILL_ANCIENT_2,
    };
    // The hero's entity id: entity objects are reused once their entity
    // leaves the world, so the id is what names the hero.
    std::optional<int32_t> main;
};

}  // namespace battle
