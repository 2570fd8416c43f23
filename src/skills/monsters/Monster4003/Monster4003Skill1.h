#pragma once

#include <string>

#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"
#include "skills/monsters/OneShotWindow.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4003 {

// Monster 4003's leap: the melee skill playing an attack clip and then a
// recovery clip at set times of the skill's clock, its animation slowed (or
// sped up) inside a window of that clock.
class Monster4003Skill1 : public DefaultMeleeSkill {
public:
    struct SkillInfo {
        // Seconds of the skill's clock.
        float slowFrom = 0.0f;
        float slowTo = 0.0f;
        // The animation speed inside the slow window.
        float slowSpeed = 1.0f;
        // Seconds of the skill's clock.
        float attackTime = 0.0f;
        float recoveryTime = 0.0f;
        // Clip names; an empty one plays nothing.
        std::string attackAnim;
        std::string recoveryAnim;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4003Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast at the normal animation speed.
    void OnCast(skills::Character& caster) override;
    // The melee finish, then the normal animation speed.
    void OnFinish(skills::Character& caster) override;
    // The melee interruption, then the normal animation speed.
    void Interrupt() override;
    // The melee update; the attack clip at attackTime and the recovery clip
    // at recoveryTime; slowSpeed from slowFrom, the normal speed from slowTo.
    void OnUpdate(float dt) override;

    const SkillInfo& Info() const { return info; }
    OneShotWindow::State JumpState() const { return jump.Current(); }
    OneShotWindow::State SlowAnimState() const { return slowAnim.Current(); }

private:
    void RestoreAnimationSpeed();
    void PlayClip(const std::string& name);

    SkillInfo info;
    OneShotWindow jump;
    AnimationSpeedWindow slowAnim;
};

}  // namespace skills::Monster4003
