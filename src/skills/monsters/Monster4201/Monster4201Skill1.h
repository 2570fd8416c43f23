#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4201 {

// Monster 4201, the bomber: its attack lights a fuse of suicideTime
// seconds; when it burns down the bomber's effects end, it cannot be hit
// any more, its health bar hides and its body leaves at once on death. It
// dies when the skill ends, however it ends.
class Monster4201Skill1 : public DefaultMeleeSkill {
public:
    struct SkillInfo {
        // Seconds of the fuse; 0 runs none.
        float suicideTime = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The health bar shows again while more than this is left of the fuse.
    static constexpr float kShowBarAbove = 5.0f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4201Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast; the fuse is lit.
    void OnCast(skills::Character& caster) override;
    // The melee finish, the health bar back as it was, then the suicide.
    void OnFinish(skills::Character& caster) override;
    // The melee interruption, then the health bar back as it was.
    void Interrupt() override;
    // The melee update, then the fuse.
    void OnUpdate(float dt) override;
    DamageSource GetDamageSource() const override { return DamageSource::Skill; }

    // The suicide frame of the timeline, as the default skill handles it.
    using DefaultMeleeSkill::Suicide;
    // The caster dies (instant kill) and the skill is interrupted.
    void Suicide();

    const SkillInfo& Info() const { return info; }
    float ExplodeDelay() const { return explodeDelay; }

private:
    void SetDisplayHp(bool show);
    void BurnOut();

    SkillInfo info;
    int32_t casterId = -1;
    float explodeDelay = 0.0f;
    // The bar was hidden by this skill and not shown again since.
    bool hidBar = false;
};

}  // namespace skills::Monster4201
