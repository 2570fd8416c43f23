#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4200 {

// Monster 4200's chain of teleport strikes: each attack of the Info
// vanishes, reappears at the target, strikes and shows its effect at its own
// delays after its activation time, and plays the attack animation; the
// recovery animation closes the chain. Every hitbox of the strikes makes the
// boss cast a follow-up skill when one is named.
class Monster4200Skill2 : public DefaultMeleeSkill {
public:
    // One strike; every time is seconds after its activation time.
    struct AttackData {
        float activationTime = 0.0f;
        float delayOut = 0.0f;
        float delayIn = 0.0f;
        float delayDamage = 0.0f;
        float delayFx = 0.0f;
        float delayAnim = 0.0f;
        // When the reappearance reads the target's position (and is
        // announced).
        float delayTrackTarget = 0.0f;

        static const platform::json::FieldTable<AttackData>& JsonFields();
    };

    struct SkillInfo {
        std::string atkAnim;
        std::string recoveryAnim;
        float recoveryTime = 0.0f;
        // A skill id cast on every hitbox; empty for none.
        std::string triggerSubSkill;
        std::vector<AttackData> attackDatas;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // activationIndex once the recovery animation started.
    static constexpr int32_t kRecoveryStarted = 100;

    // Fails with core::ArgumentError when the extras are no SkillInfo, or
    // when triggerSubSkill names this skill itself (every strike would cast
    // it again, without end).
    explicit Monster4200Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The damage frame (a later one replaces it), the first effect frame and
    // the two teleport frames (to the target, and any other) are kept as
    // templates; other frames go to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // Every attack's copies go on the timeline, then the melee cast.
    void OnCast(skills::Character& caster) override;
    // The melee update, then the attack animations that are due, in list
    // order, and the recovery animation once it is due.
    void OnUpdate(float dt) override;
    // The follow-up skill, when one is named and the boss may cast it.
    void OnProjectileCreated(Projectile& projectile) override;

    void ActivateTeleportOut(const AttackData& attack);
    void ActivateTeleportIn(const AttackData& attack);
    void ActivateDamage(const AttackData& attack);
    void ActivateFX(const AttackData& attack);

    const SkillInfo& Info() const { return info; }
    int32_t ActivationIndex() const { return activationIndex; }

private:
    // The copy of a template at the time, through the melee skill.
    void ScheduleCopy(std::unique_ptr<EventFrame> copy, float at);

    SkillInfo info;
    std::unique_ptr<EventFrame> damageFrame;
    std::unique_ptr<EventFrame> vfxFrame;
    std::unique_ptr<EventFrame> teleportOutFrame;
    std::unique_ptr<EventFrame> teleportInFrame;
    int32_t activationIndex = 0;
};

}  // namespace skills::Monster4200
