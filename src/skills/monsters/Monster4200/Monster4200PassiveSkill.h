#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultPassiveSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4200 {

// Monster 4200's rage: every hit the boss lands adds a stack (at most one
// per stackCooldown seconds); at `stack` stacks it rages for `duration`
// seconds, in which each of its hits deals an extra hit of the kept damage
// frame to the struck target; then it recovers for `cooldown` seconds
// before stacks count again. The stack count shows as the effect of the
// stack level, and a full stack as its own effect.
class Monster4200PassiveSkill : public DefaultPassiveSkill {
public:
    enum class State : int32_t { BuildUp = 0, Rage = 1, Recovery = 2 };

    struct SkillInfo {
        // Stacks needed for rage.
        int32_t stack = 0;
        // Seconds of rage.
        float duration = 0.0f;
        // Seconds of recovery.
        float cooldown = 0.0f;
        // The least seconds between two stacks.
        float stackCooldown = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4200PassiveSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // A damage frame is the rage hit (a later one replaces it); a
    // bone-following effect frame without the not-auto-spawn marker is the
    // next stack level's effect, one with it the full stack's; other frames
    // go to the passive skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The passive's handling, then the started effects are remembered.
    void OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) override;
    // The passive update, then the running state's timer.
    void OnUpdate(float dt) override;
    // Every hit of the caster: a stack while building up, the rage hit
    // while raging, nothing while recovering.
    void OnHitTargetEvent(skills::Character& target, DamageSource damageSource) override;
    bool ShouldPlayBeHitVfx(EventFrame&, Projectile&) override { return false; }

    int32_t GetMaxStack() const { return info.stack; }
    float GetStackCooldown() const { return info.stackCooldown; }
    float GetRageDuration() const { return info.duration; }
    float GetRecoveryDuration() const { return info.cooldown; }
    const EventFrame* GetEventFrame() const { return damageFrame.get(); }

    State CurrentState() const { return state; }
    int32_t CurrentStack() const { return currentStack; }
    // Seconds left of the running timer; -1 while none runs.
    float Remaining() const { return duration; }
    // The effects the display started and still holds.
    const std::vector<Ancient::HeldEffect>& ShownEffects() const { return vfxFollowBones; }

private:
    // The kept damage frame's hit on the target, through its health.
    void DealRageHit(skills::Character& target);
    // Ends the shown effects, then shows the current stack's level (and the
    // full stack's) on the next update.
    void RefreshDisplay();
    void ShowOnNextUpdate(const EventFrame& bone);

    SkillInfo info;
    std::unique_ptr<EventFrame> damageFrame;
    std::vector<std::unique_ptr<EventFrame>> stackVfxFrames;
    std::unique_ptr<EventFrame> fullStackVfxFrame;
    // The effects the display started and still holds.
    std::vector<Ancient::HeldEffect> vfxFollowBones;
    State state = State::BuildUp;
    int32_t currentStack = 0;
    float duration = -1.0f;
};

}  // namespace skills::Monster4200
