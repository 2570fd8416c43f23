#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4002 {

// Monster 4002's slam: the melee skill, its animation played at another
// speed inside a window of the skill's clock.
class Monster4002Skill1 : public DefaultMeleeSkill {
public:
    struct SkillInfo : AnimationSpeedWindowInfo {
        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4002Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast at the normal animation speed.
    void OnCast(skills::Character& caster) override;
    // The melee finish, then the normal animation speed.
    void OnFinish(skills::Character& caster) override;
    // The melee interruption, then the normal animation speed.
    void Interrupt() override;
    // The melee update, then the window: animSpeed from its start, the
    // normal speed again from its end.
    void OnUpdate(float dt) override;

    const SkillInfo& Info() const { return info; }
    OneShotWindow::State AdjustAnimSpdState() const { return adjustAnimSpd.Current(); }

private:
    void RestoreAnimationSpeed();

    SkillInfo info;
    AnimationSpeedWindow adjustAnimSpd;
};

}  // namespace skills::Monster4002
