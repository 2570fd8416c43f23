#pragma once

#include <memory>

#include "battle/ai/buffs/AbsAIBuff.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"

// The five AI buffs: two bonuses on the fighter, three changes to another
// action of the same fighter.
namespace battle {

// A movement-speed bonus that lasts until it is told to finish.
class AIMovementSpeedModifier final : public skills::MovementSpeedModifier {
public:
    using MovementSpeedModifier::MovementSpeedModifier;
    bool IsFinish() const override { return isFinish; }
    void ForceExit() { isFinish = true; }

    bool isFinish = false;
};

// An attack bonus of value percent while the buff runs.
class AIDamageBuff final : public TunedAIBuff<AIDamageBuff> {
public:
    static constexpr std::string_view kName = "AIDamageBuff";

    // An attack bonus that lasts until it is told to finish.
    class AIDamageModifier final : public skills::AttackModifier {
    public:
        using AttackModifier::AttackModifier;
        bool IsFinish() const override { return isFinish; }
        void ForceExit() { isFinish = true; }

        bool isFinish = false;
    };

    using TunedAIBuff::TunedAIBuff;
    static const RecordTunables<AIBuffConfig, AIDamageBuff>& Fields();
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override;

    const AIDamageModifier* Modifier() const { return attackModifier.get(); }

private:
    std::shared_ptr<AIDamageModifier> attackModifier;
};

// A movement-speed bonus of value percent while the buff runs.
class AIMovementSpeedBuff final : public TunedAIBuff<AIMovementSpeedBuff> {
public:
    static constexpr std::string_view kName = "AIMovementSpeedBuff";

    using TunedAIBuff::TunedAIBuff;
    static const RecordTunables<AIBuffConfig, AIMovementSpeedBuff>& Fields();
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override;

    const AIMovementSpeedModifier* Modifier() const { return movementSpeedModifier.get(); }

private:
    std::shared_ptr<AIMovementSpeedModifier> movementSpeedModifier;
};

// Lowers the points of the action actionId by value percent of its last
// drawn starting points, while they are above 0.
class AIPointReduceBuff final : public TunedAIBuff<AIPointReduceBuff> {
public:
    static constexpr std::string_view kName = "AIPointReduceBuff";

    using TunedAIBuff::TunedAIBuff;
    static const RecordTunables<AIBuffConfig, AIPointReduceBuff>& Fields();
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override {}

    ActionName action = static_cast<ActionName>(0);
    int32_t actionId = 0;
};

// Gives the action actionId new starting points.
class AIResetPointBuff final : public TunedAIBuff<AIResetPointBuff> {
public:
    static constexpr std::string_view kName = "AIResetPointBuff";

    using TunedAIBuff::TunedAIBuff;
    static const RecordTunables<AIBuffConfig, AIResetPointBuff>& Fields();
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override {}

    ActionName action = static_cast<ActionName>(0);
    int32_t actionId = 0;
};

// Adds cooldown seconds to the local cooldown of the action actionId.
class AIIncreaseLocalCooldownBuff final : public TunedAIBuff<AIIncreaseLocalCooldownBuff> {
public:
    static constexpr std::string_view kName = "AIIncreaseLocalCooldownBuff";

    using TunedAIBuff::TunedAIBuff;
    static const RecordTunables<AIBuffConfig, AIIncreaseLocalCooldownBuff>& Fields();
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override {}

    ActionName action = static_cast<ActionName>(0);
    int32_t actionId = 0;
    // Seconds.
    float cooldown = 0.0f;
};

// The buff of the record's kind with its tunables copied; none for a kind
// without a class.
std::shared_ptr<AbsAIBuff> CreateAIBuff(NewMonsterAIComponent& aiComponent, const AIBuffConfig& config,
                                        const AIBattleServices& services);

}  // namespace battle
