#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/engine/triggers/TriggerWorld.h"

namespace skills {

class Environment;
class ModifierVfxManager;

// What every trigger of a skill is made with: the battle it reacts in and
// the modifier configurations of its hosting skill.
struct TriggerDependencies {
    TriggerWorld& world;
    // Shared: every trigger of a weapon reads the one list of the configuration.
    std::shared_ptr<const std::vector<TriggerConfig>> modifierConfigs;
};

// The stat changes a trigger keeps in force; each is given back exactly.
class StatChanges {
public:
    StatChanges() = default;
    StatChanges(const StatChanges&) = delete;
    StatChanges& operator=(const StatChanges&) = delete;

    void Add(FighterStats& stats, FighterStat stat, float amount);
    void RemoveAll();
    bool Empty() const { return changes.empty(); }

private:
    std::vector<std::pair<FighterStats*, StatChangeId>> changes;
};

// The mechanics passive triggers share. A trigger binds late: it takes its
// holder (the hosting skill's caster), the holder's stats, its effect
// manager and icon, and its configuration record the first time its update
// or its event comes. Cooldowns run on the scaled game clock; chances draw
// from the battle's generator, one draw per test. Whatever a trigger holds
// (listeners, stat bonuses, effects) it gives up when its hosting skill is
// interrupted or ends.
class PassiveEventTrigger : public EventTrigger {
public:
    PassiveEventTrigger(Skill& skill, TriggerDependencies dependencies);
    ~PassiveEventTrigger() override;

    void OnCreated(Skill&) override {}
    void OnUpdate(float) override {}
    void OnBeHit(Character*) override {}
    void OnHitTarget(Character&, DamageSource) override {}
    void OnProjectileLaunch(Skill&) override {}
    void OnEventFrameAdd(EventFrame&) override {}
    void OnSkillCasted(Skill&) override {}
    void OnInterrupt() override { End(); }

    Character* Holder() const { return holder; }

protected:
    // Binds once; false when the hosting skill has no caster yet or the
    // trigger ended.
    bool Bind();
    bool IsBound() const { return bound && !ended; }
    // After the holder is taken: look up the configuration, effects, icon
    // and listeners the trigger needs.
    virtual void OnBind() {}
    // Gives back the trigger's stat changes; listeners and effects are
    // released by End itself.
    virtual void OnEnd() {}
    void End();

    // The last modifier configuration of the hosting skill of that event and
    // kind, or none.
    const TriggerConfig* FindConfig(TriggerType triggerType, ModifierConfigType kind) const;
    // The weapon passive record of that configuration, or none.
    const WeaponPassiveSkillConfig* FindWeaponConfig(TriggerType triggerType, ModifierConfigType kind) const;

    bool CooldownAllows(float cooldown) const;
    void MarkCast();
    // One battle draw in [0, 1]: passes when it is at most rate.
    bool Chance(float rate);

    // The holder's stat without changes, and with them; 0 without stats.
    float Base(FighterStat stat) const;
    float Current(FighterStat stat) const;
    // Puts a change on the holder's stat, kept in changes; nothing without
    // stats.
    void AddStat(StatChanges& changes, FighterStat stat, float amount);
    // Current over maximum health; full without stats.
    float HealthShare() const;

    // Effects on the holder through its effect manager; nothing without one.
    void MakeEffectManager();
    void PlayEffect(EffectPathIndex index);
    void UpdateEffects(float dt);
    void EndEffects();
    // A sound frame at 0 s and speed 1; a failure is logged and swallowed.
    void PlaySound(const std::string& path);
    // An effect of the table at the position; a failure is logged and
    // swallowed. None when the path is empty or the spawn failed.
    platform::engine::SceneObject* SpawnEffect(EffectPathIndex index, Vector3 position);

    void FindIcon(ModifierVisualType type);
    void ShowRemaining(float seconds);

    void ListenToDamageTaken(std::function<void(const ResolvedHit&)> listener);
    void ListenToDashEnd(std::function<void()> listener);

    Skill& hostingSkill;
    TriggerWorld& world;
    Environment& environment;
    Character* holder = nullptr;
    FighterStats* stats = nullptr;

private:
    // Kept for letting go of the holder's dash ends, which may happen while
    // the holder is being destroyed.
    std::optional<int32_t> holderId;
    void Unlisten();

    // Shared: every trigger of a weapon reads the one list of the configuration.
    std::shared_ptr<const std::vector<TriggerConfig>> modifierConfigs;
    std::unique_ptr<ModifierVfxManager> vfx;
    StatusIcon* icon = nullptr;
    float lastTimeCast = 0.0f;
    bool bound = false;
    bool ended = false;
    core::ListenerHandle damageListener;
    core::ListenerHandle dashEndListener;
};

// A countdown of a trigger's timed bonus. A duration of 0 or less ends at
// the next countdown.
class TimedBonus {
public:
    bool Running() const { return running; }
    float Remaining() const { return remaining; }
    void Start(float duration) {
        remaining = duration;
        running = true;
    }
    void Stop() {
        remaining = 0.0f;
        running = false;
    }
    // Lowers the remaining time while it runs; true in the step that ends it.
    bool CountDown(float dt);

private:
    float remaining = 0.0f;
    bool running = false;
};

// A buff frame a trigger remembers from its hosting skill and relays: a new
// frame at time 0 sharing the remembered frame's buff, whose values the
// trigger writes first, added to a skill that then applies it.
class BuffRelay {
public:
    enum class Keep { First, Last };

    explicit BuffRelay(Keep keep) : keep(keep) {}

    // Remembers the frame when it is a buff frame, by the kept rule.
    void Remember(EventFrame& ef);
    bool HasFrame() const { return remembered != nullptr; }
    // Writes into the shared buff of record type Record, then adds the new
    // frame to the skill. A buff of another type is logged and not relayed;
    // false then, or without a remembered frame.
    template <class Record>
    bool Relay(Skill& into, const std::function<void(Record&)>& write);

private:
    bool RelayFrame(Skill& into, Buff* written);

    Keep keep;
    EventFrame* remembered = nullptr;
};

template <class Record>
bool BuffRelay::Relay(Skill& into, const std::function<void(Record&)>& write) {
    if (!remembered) return false;
    auto* buff = dynamic_cast<Record*>(remembered->Buff());
    if (buff) write(*buff);
    return RelayFrame(into, buff);
}

}  // namespace skills
