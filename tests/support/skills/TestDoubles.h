#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/BattleObserver.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/Skill.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/status/TimedModifier.h"
#include "support/skills/CallLog.h"

namespace skills::testing {

// A skill configuration of fixed values.
class FixedSkillConfig : public Skill::Config {
public:
    FixedSkillConfig(float duration, float channelingDuration, bool isActiveSkill = true)
        : duration(duration), channelingDuration(channelingDuration), isActiveSkill(isActiveSkill) {}
    float Duration() const override { return duration; }
    float ChannelingDuration() const override { return channelingDuration; }
    bool IsActiveSkill() const override { return isActiveSkill; }

private:
    float duration;
    float channelingDuration;
    bool isActiveSkill;
};

// A skill factory defined per id by lambdas.
class LambdaSkillFactory : public SkillFactory {
public:
    using Maker = std::function<std::shared_ptr<Skill>()>;

    void Define(const std::string& skillId, Maker maker) { makers[skillId] = std::move(maker); }
    // Fails for an id never defined.
    std::shared_ptr<Skill> Create(const std::string& skillId) override;
    int Created() const { return created; }

private:
    std::map<std::string, Maker> makers;
    int created = 0;
};

// A buff factory answering a lambda; refuses every buff until given one.
class LambdaBuffFactory : public BuffFactory {
public:
    using Maker = std::function<std::shared_ptr<Modifier>(const EventFrame&, Character&, Character&)>;

    void Use(Maker value) { maker = std::move(value); }
    bool Create(const EventFrame& ef, Character& caster, Character& target, const SkillBuffPower& power,
                std::shared_ptr<Modifier>& modifier) override;

private:
    Maker maker;
};

// Records every spawn request; calls back at once with no scene object,
// unless a maker gives the monsters' objects, and later, when callbacks are
// held until CallBack().
class RecordingMonsterSpawner : public MonsterSpawner {
public:
    using MonsterMaker = std::function<platform::engine::SceneObject*(const std::string& id, float x, float y)>;

    explicit RecordingMonsterSpawner(std::shared_ptr<CallLog> log) : log(std::move(log)) {}
    void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) override;
    void MakeMonstersWith(MonsterMaker maker) { monsterMaker = std::move(maker); }
    void HoldCallbacks(bool hold) { holdCallbacks = hold; }
    // Runs the held callbacks, in request order.
    void CallBack();

private:
    struct Held {
        platform::engine::SceneObject* monster;
        OnSpawnSuccess callback;
    };

    std::shared_ptr<CallLog> log;
    MonsterMaker monsterMaker;
    bool holdCallbacks = false;
    std::vector<Held> held;
};

// Records the cast notices; a listener list for the second kind.
class RecordingBattleObserver : public BattleObserver {
public:
    explicit RecordingBattleObserver(std::shared_ptr<CallLog> log) : log(std::move(log)) {}
    void NotifyCastSkill(int32_t entityId, const std::string& skillId, Skill& skill) override;
    void NotifyCastSkill(int32_t entityId, const std::string& skillId) override;
    void NotifySkillChannelingFinish(int32_t entityId, const std::string& skillId) override;
    CastSkillListeners& OnCastSkill() override { return listeners; }
    // The first notice then fails, as a faulty listener would.
    void FailOnNotify(bool fail) { failOnNotify = fail; }

private:
    std::shared_ptr<CallLog> log;
    CastSkillListeners listeners;
    bool failOnNotify = false;
};

// A modifier of any kind whose every call goes to the call log as
// "<label> <call>".
class RecordingModifier : public TimedModifier {
public:
    RecordingModifier(ModifierType type, float duration, bool isBuff, std::string label, std::shared_ptr<CallLog> log)
        : type(type), duration(duration), isBuff(isBuff), label(std::move(label)), log(std::move(log)) {}

    ModifierType Type() const override { return type; }
    float Duration() const override { return duration; }
    bool IsBuff() const override { return isBuff; }
    void Update(float dt) override;
    void OnReplaceOtherModifiers(Character& character, std::span<const std::shared_ptr<Modifier>> others) override;
    void OnBeReplaced(Character& character) override;
    void OnAttach(Character& character) override;
    void OnDetach(Character& character) override;
    void OnTargetTakingDamage(float damage) override;
    void OnCreateAsBuffFromSkill(Skill& parentSkill) override;
    void OnCharacterDeath(Character& deadCharacter) override;
    const std::string& Label() const { return label; }

private:
    ModifierType type;
    float duration;
    bool isBuff;
    std::string label;
    std::shared_ptr<CallLog> log;
};

// A passive trigger whose every call goes to the call log.
class RecordingTrigger : public EventTrigger {
public:
    RecordingTrigger(std::string label, std::shared_ptr<CallLog> log) : label(std::move(label)), log(std::move(log)) {}

    void OnCreated(Skill& s) override;
    void OnUpdate(float dt) override;
    void OnBeHit(Character* byCaster) override;
    void OnHitTarget(Character& target, DamageSource source) override;
    void OnProjectileLaunch(Skill& bySkill) override;
    void OnEventFrameAdd(EventFrame& ef) override;
    void OnSkillCasted(Skill& skill) override;
    void OnInterrupt() override;

private:
    std::string label;
    std::shared_ptr<CallLog> log;
};

// A runner of any kind whose updates and interruptions go to the call log.
class RecordingRunner : public SkillRunner {
public:
    RecordingRunner(std::string label, std::shared_ptr<CallLog> log) : label(std::move(label)), log(std::move(log)) {}
    void Update(float dt) override;
    void Interrupt() override;

private:
    std::string label;
    std::shared_ptr<CallLog> log;
};

// A frame handler from lambdas, for registering a frame kind in a test.
class LambdaFrameHandler : public EventFrameHandler {
public:
    using Action = std::function<void(Skill&, EventFrame&)>;

    explicit LambdaFrameHandler(Action handle, Action prepareAtCast = nullptr)
        : handle(std::move(handle)), prepareAtCast(std::move(prepareAtCast)) {}
    void PrepareAtCast(Skill& skill, EventFrame& frame) override {
        if (prepareAtCast) prepareAtCast(skill, frame);
    }
    void Handle(Skill& skill, EventFrame& frame) override { handle(skill, frame); }

private:
    Action handle;
    Action prepareAtCast;
};

}  // namespace skills::testing
