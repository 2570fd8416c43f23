#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace core {
class Entity;
}

namespace battle {

// The reach of one hero skill, relative to its caster: the box's centre
// (x measured in the caster's facing direction), its width and height, and
// the kind of evasion it calls for.
struct SkillHitBoxInfo {
    platform::engine::Vector2 OffsetPos;
    platform::engine::Vector2 Size;
    int evadeType = 0;
};

// Whether a fighter stands in the reach of a skill its target cast. The
// boxes are known for the playable heroes' skills only.
class TargetSkillRangeLogic {
public:
    TargetSkillRangeLogic(const core::Entity& self, const core::Entity* taget) : self(&self), taget(taget) {}

    // The box of the skill id; none for a skill without one.
    static std::optional<SkillHitBoxInfo> GetSkillHitBoxInfo(std::string_view skillId);
    // The box placed at the caster, mirrored by its facing; only its
    // horizontal extent counts, edges included. False without a box or a
    // caster.
    bool IsInRangeSkill(const std::optional<SkillHitBoxInfo>& info) const;

private:
    const core::Entity* self;
    const core::Entity* taget;
};

}  // namespace battle
