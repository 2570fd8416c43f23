#pragma once

#include <array>
#include <memory>
#include <string>

#include "support/battle/control/ControlRig.h"
#include "support/skills/SkillTestWorld.h"

namespace battle::testing {

// What a channelled test skill allows while the fighter channels it.
struct ChannelledSkillShape {
    float duration = 1.0f;
    float channelingDuration = 1.0f;
    bool interruptible = false;
    bool moveable = false;
    bool jumpable = false;
    // Seconds after the cast in which the skill state ignores input.
    std::array<float, 2> inputIgnoreWindow{0.0f, 0.0f};
};

// A test skill that channels for a while and answers the channelling
// queries from its shape.
class ChannelledSkill final : public skills::testing::TestSkill {
public:
    ChannelledSkill(skills::testing::SkillTestWorld& world, const ChannelledSkillShape& shape, std::string name)
        : TestSkill(world, shape.duration, shape.channelingDuration, std::move(name)), shape_(shape) {
        SetMoveable(shape.moveable);
        SetJumpable(shape.jumpable);
    }

    bool IsInterruptibleWhileChanneling() const override { return shape_.interruptible; }
    std::array<float, 2> InputIgnoreWindow() const override { return shape_.inputIgnoreWindow; }

private:
    ChannelledSkillShape shape_;
};

// Makes the id castable on the rig's character; each cast starts a
// channelled skill of that shape and is logged as
// "character.CastSkill(<id>)".
inline void DefineChannelledSkill(ControlRig& rig, const std::string& skillId, const ChannelledSkillShape& shape) {
    rig.world.factory->Define(skillId, [&rig, skillId, shape] {
        rig.log.Add("character.CastSkill(" + skillId + ")");
        return std::make_shared<ChannelledSkill>(rig.world, shape, skillId);
    });
    skills::testing::SkillTestWorld::AllowCasting(*rig.character, skillId);
}

}  // namespace battle::testing
