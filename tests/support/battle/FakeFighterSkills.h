#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "battle/input/FighterSkillLookup.h"

namespace test_support {

// The skill slots and skill-character states of test fighters, by entity id.
// A fighter without a state set has no skill component; a slot without an id
// holds nothing; a failing fighter's slot lookups throw.
class FakeFighterSkills final : public battle::FighterSkillLookup {
public:
    using CharacterState = skills::Character::CharacterState;

    void SetSlot(int32_t entityId, int32_t skillOrder, std::string skillId) {
        slots_[{entityId, skillOrder}] = std::move(skillId);
    }
    void SetState(int32_t entityId, CharacterState state) { states_[entityId] = state; }
    void SetFailing(int32_t entityId) { failing_[entityId] = true; }

    std::string GetSkillId(const core::Entity& entity, int32_t skillOrder) const override;
    std::optional<CharacterState> SkillCharacterState(const core::Entity& entity) const override;

private:
    std::map<std::pair<int32_t, int32_t>, std::string> slots_;
    std::map<int32_t, CharacterState> states_;
    std::map<int32_t, bool> failing_;
};

}  // namespace test_support
