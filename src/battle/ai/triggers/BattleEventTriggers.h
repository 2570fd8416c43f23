#pragma once

#include <string>

#include "battle/ai/triggers/AbsTrigger.h"
#include "skills/engine/status/ModifierType.h"

// The triggers that answer the battle's events: what the target does or
// suffers, what happens to the fighter, fighters of a hero group spawning
// or dying.
namespace battle {

// When the target reports entityAction (a hero skill cast): a rate draw,
// then pointDeduct. Each new target gets a callback at the next evaluation.
class AfterPlayerActionTrigger final : public TunedTrigger<AfterPlayerActionTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, AfterPlayerActionTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float deltaTime, float& point) override;

    EntityAction entityAction = EntityAction::CastSkill;
    float rate = 0.0f;
    float pointDeduct = 0.0f;

private:
    bool hasRegister = false;
};

// When the target casts skillId: a rate draw, then pointDeduct.
class AfterTargetCastSkillTrigger final : public TunedTrigger<AfterTargetCastSkillTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, AfterTargetCastSkillTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float, float&) override {}

    std::string skillId;
    float rate = 0.0f;
    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

// When a modifier of the kind is attached to the target while the own
// action is enabled: a rate draw, then pointDeduct.
class OnTargetBeAttachModifierTrigger final : public TunedTrigger<OnTargetBeAttachModifierTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnTargetBeAttachModifierTrigger>& Fields();
    bool IsTrigger() override { return OwnActionEnabled(); }
    void OnTrigger(float, float&) override {}

    float rate = 0.0f;
    float pointDeduct = 0.0f;
    skills::ModifierType modifier = skills::ModifierType::Attack;

protected:
    void Subscribe() override;
};

// When attachTimesRequireInTime modifiers of the kind reach the fighter
// within timeThreshold seconds of the first: a rate draw, then pointDeduct.
class OnAttachModifierTrigger final : public TunedTrigger<OnAttachModifierTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnAttachModifierTrigger>& Fields();
    bool IsTrigger() override { return OwnActionEnabled(); }
    void OnTrigger(float deltaTime, float& point) override;

    float rate = 0.0f;
    float pointDeduct = 0.0f;
    int32_t attachTimesRequireInTime = 1;
    float timeThreshold = 1.0f;
    skills::ModifierType modifier = skills::ModifierType::Attack;

protected:
    void Subscribe() override;

private:
    // Seconds left in the counting window.
    float t = 0.0f;
    int32_t count = 0;
};

// When a fighter of the hero group entityGroupId is built: pointDeduct.
class OnEntitySpawnTrigger final : public TunedTrigger<OnEntitySpawnTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnEntitySpawnTrigger>& Fields();
    bool IsTrigger() override { return OwnActionEnabled(); }
    void OnTrigger(float, float&) override {}

    int32_t entityGroupId = 1;
    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

// When a fighter of the hero group entityGroupId dies: pointDeduct.
class OnEntityDeathTrigger final : public TunedTrigger<OnEntityDeathTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, OnEntityDeathTrigger>& Fields();
    bool IsTrigger() override { return OwnActionEnabled(); }
    void OnTrigger(float, float&) override {}

    int32_t entityGroupId = 1;
    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

}  // namespace battle
