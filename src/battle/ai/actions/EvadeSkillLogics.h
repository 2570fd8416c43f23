#pragma once

#include <cstdint>
#include <optional>

#include "battle/ai/TimerAction.h"
#include "battle/ai/config/FloatPair.h"

namespace core {
class Entity;
}

namespace battle {

class AIBattleContext;
class ICallBack;

// A dash routine an action plays through the fighter's controls: made at
// the action's awake, started at its first step, run each step until it
// asks to exit, and let go at the exit. The fighter and its target are kept
// by id, so a fighter that has left the battle is simply not there.
class AbsEvadeSkillLogic {
public:
    AbsEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self, const core::Entity* target,
                       PairView originalDuration);
    virtual ~AbsEvadeSkillLogic() = default;
    AbsEvadeSkillLogic(const AbsEvadeSkillLogic&) = delete;
    AbsEvadeSkillLogic& operator=(const AbsEvadeSkillLogic&) = delete;

    virtual void OnAwake() = 0;
    virtual void OnExcute() = 0;
    virtual void OnExcute(float deltaTime) = 0;
    virtual bool IsExit() const = 0;
    virtual void OnExit() = 0;

protected:
    ICallBack& GetInput() const;
    core::Entity* Self() const;
    core::Entity* Target() const;
    // Towards the target, or away from it turned back within edgeDistance
    // of the camera's bounds; the own facing at the target's x. An override
    // replaces the side before the edge rule.
    int32_t PickDirection(bool approach, float edgeDistance, std::optional<int32_t> overrideDirection) const;
    // randomDuration drawn in tenths of originalDuration, time from 0.
    void DrawDuration();
    // Counts the step towards the drawn duration; reaching it asks to exit.
    // A duration of 0 never ends the routine by time.
    void CountDuration(float deltaTime);

    const AIBattleContext& context;
    PairView originalDuration;
    float randomDuration = 0.0f;
    bool isExit = false;
    float time = 0.0f;

private:
    int32_t selfId;
    std::optional<int32_t> targetId;
};

// One dash with the stick held: the dash is pressed 0.05 s after the start
// and let go in the fifth step; the stick is held until the drawn duration
// has passed.
class DashEvadeSkillLogic final : public AbsEvadeSkillLogic {
public:
    static constexpr float kDashDelay = 0.05f;
    static constexpr int32_t kDashHoldSteps = 5;

    DashEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self, const core::Entity* target,
                        PairView originalDuration, bool isApproach, float distanceToEdgeChangeDirection);

    void SetDirection(int32_t direction) { overrideDirection = direction; }
    void OnAwake() override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    bool IsExit() const override { return isExit; }
    void OnExit() override;

private:
    bool isApproach;
    float distanceToEdgeChangeDirection;
    std::optional<int32_t> overrideDirection;
    int32_t direction = 0;
    int32_t count = 0;
    std::optional<TimerAction> timerAction;
};

// The stick held and two jump presses, 0.1 s and 0.2 s after the start: a
// jump and a second one in the air.
class DashJumpEvadeSkillLogic final : public AbsEvadeSkillLogic {
public:
    static constexpr float kJumpDelay = 0.1f;
    static constexpr float kSecondJumpDelay = 0.2f;

    DashJumpEvadeSkillLogic(const AIBattleContext& context, const core::Entity& self, const core::Entity* target,
                            PairView originalDuration, bool isApproach);

    void OnAwake() override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    bool IsExit() const override { return isExit; }
    void OnExit() override;

private:
    bool isApproach;
    std::optional<TimerAction> dash;
    std::optional<TimerAction> jump;
};

// The routine of a skill not worth dodging: does nothing and asks to exit
// at once.
class DefaultEvadeSkill final : public AbsEvadeSkillLogic {
public:
    using AbsEvadeSkillLogic::AbsEvadeSkillLogic;

    void OnAwake() override {}
    void OnExcute() override {}
    void OnExcute(float) override {}
    bool IsExit() const override { return true; }
    void OnExit() override {}
};

}  // namespace battle
