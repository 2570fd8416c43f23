/*
 * Shared working parts of passive triggers: late binding to the caster, guarded stat and effect
 * access, and a single teardown. Bind takes the holder and its stats, registers End with the
 * hosting skill, then lets the derived trigger set itself up in OnBind. Helpers that use the
 * holder directly need a successful Bind first, while the stat helpers fall back to neutral values
 * when there are no stats. End runs once and closes the trigger for good, so a later Bind fails.
 */
#include "skills/engine/triggers/PassiveEventTrigger.h"

#include <exception>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/Skill.h"
#include "skills/engine/status/ModifierVfxManager.h"

namespace skills {

PassiveEventTrigger::PassiveEventTrigger(Skill& skill, TriggerDependencies dependencies)
    : hostingSkill(skill),
      world(dependencies.world),
      environment(skill.GetEnvironment()),
      modifierConfigs(std::move(dependencies.modifierConfigs)) {}

// Listeners capture the trigger, so they must go before it does. OnEnd is not run from here, as a
// derived override is no longer reachable in a base destructor.
PassiveEventTrigger::~PassiveEventTrigger() { Unlisten(); }

bool PassiveEventTrigger::Bind() {
    if (ended) return false;
    if (bound) return true;
    // Leaves bound unset, so a later call tries again once there is a caster.
    if (!hostingSkill.Caster()) return false;
    bound = true;
    holder = hostingSkill.Caster();
    holderId = holder->Id();
    stats = world.StatsOf(*holder);
    hostingSkill.UnlistenAtPreFinish([this] { End(); });
    OnBind();
    return true;
}

void PassiveEventTrigger::End() {
    if (ended) return;
    // Set before the teardown, so a nested or second call returns at once and stat changes are
    // given back only once.
    ended = true;
    Unlisten();
    if (!bound) return;
    OnEnd();
    EndEffects();
}

void PassiveEventTrigger::Unlisten() {
    if (damageListener) world.UnlistenOnEntityTakeHpChange(damageListener);
    if (dashEndListener && holderId) world.UnlistenToDashEnd(*holderId, dashEndListener);
    // Cleared handles turn the destructor's pass after End into a no-op.
    damageListener = {};
    dashEndListener = {};
}

const TriggerConfig* PassiveEventTrigger::FindConfig(TriggerType triggerType, ModifierConfigType kind) const {
    if (!modifierConfigs) return nullptr;
    const TriggerConfig* found = nullptr;
    for (const TriggerConfig& config : *modifierConfigs) {
        // The search runs on after a match, so a later duplicate replaces an earlier one. The
        // pointer leads into the shared list, which this trigger keeps alive.
        if (config.triggerType == triggerType && config.modifierType == kind) found = &config;
    }
    return found;
}

const WeaponPassiveSkillConfig* PassiveEventTrigger::FindWeaponConfig(TriggerType triggerType,
                                                                      ModifierConfigType kind) const {
    const TriggerConfig* config = FindConfig(triggerType, kind);
    return config && config->weaponPassiveSkillConfig ? &*config->weaponPassiveSkillConfig : nullptr;
}

// The limit is inclusive: after a cast at 10 s with a 5 s cooldown, 15 s passes.
bool PassiveEventTrigger::CooldownAllows(float cooldown) const { return world.GameTime() - lastTimeCast >= cooldown; }

void PassiveEventTrigger::MarkCast() { lastTimeCast = world.GameTime(); }

bool PassiveEventTrigger::Chance(float rate) { return environment.BattleRandom().RandomHit(rate); }

float PassiveEventTrigger::Base(FighterStat stat) const { return stats ? stats->Base(stat) : 0.0f; }

float PassiveEventTrigger::Current(FighterStat stat) const { return stats ? stats->Current(stat) : 0.0f; }

void PassiveEventTrigger::AddStat(StatChanges& changes, FighterStat stat, float amount) {
    if (stats) changes.Add(*stats, stat, amount);
}

// With 30 of 120 health the share is 0.25, below a threshold of 0.3. The fallback of 1 keeps
// thresholds up to 1 from firing without stats.
float PassiveEventTrigger::HealthShare() const {
    if (!stats) return 1.0f;
    return world.CurHealth(*holder) / stats->Current(FighterStat::MaxHealth);
}

void StatChanges::Add(FighterStats& stats, FighterStat stat, float amount) {
    // The id is stored with the stats that issued it, so those stats must outlive the entry until
    // RemoveAll.
    changes.emplace_back(&stats, stats.AddChange(stat, amount));
}

void StatChanges::RemoveAll() {
    for (auto& [stats, id] : changes) stats->RemoveChange(id);
    changes.clear();
}

void PassiveEventTrigger::MakeEffectManager() {
    if (ModifierVfxTarget* target = world.VfxTargetOf(*holder)) {
        vfx = std::make_unique<ModifierVfxManager>(*target, world.Effects());
    }
}

void PassiveEventTrigger::PlayEffect(EffectPathIndex index) {
    if (vfx) vfx->AddVfx(index);
}

void PassiveEventTrigger::UpdateEffects(float dt) {
    if (vfx) vfx->Update(dt);
}

void PassiveEventTrigger::EndEffects() {
    if (vfx) vfx->End();
}

void PassiveEventTrigger::PlaySound(const std::string& path) {
    if (path.empty()) return;
    try {
        environment.PlaySfx(*EventFrame::OfSfx(0.0f, path, 1.0f));
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

platform::engine::SceneObject* PassiveEventTrigger::SpawnEffect(EffectPathIndex index, Vector3 position) {
    try {
        const std::string& path = world.Effects().GetEffectPath(index);
        if (path.empty()) return nullptr;
        return world.SpawnEffect(path, position);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
        return nullptr;
    }
}

void PassiveEventTrigger::FindIcon(ModifierVisualType type) { icon = world.GetModifierVisualInfo(*holder, type); }

void PassiveEventTrigger::ShowRemaining(float seconds) {
    if (icon) icon->UpdateRemainingTime(seconds);
}

// The world reports hits on any fighter, so the listener must check the target itself. Only one
// handle is kept: a second call would overwrite the first, which could then not be unlistened.
void PassiveEventTrigger::ListenToDamageTaken(std::function<void(const ResolvedHit&)> listener) {
    damageListener = world.ListenOnEntityTakeHpChange(std::move(listener));
}

void PassiveEventTrigger::ListenToDashEnd(std::function<void()> listener) {
    dashEndListener = world.ListenToDashEnd(*holder, std::move(listener));
}

// Started at 1 s with steps of 0.4, it leaves 0.6, then 0.2, and returns true on the third step.
// Later calls return false until the next Start.
bool TimedBonus::CountDown(float dt) {
    if (!running) return false;
    remaining -= dt;
    if (remaining > 0.0f) return false;
    running = false;
    return true;
}

void BuffRelay::Remember(EventFrame& ef) {
    if (ef.Type() != EventType::Buff) return;
    // The frame is not owned and must stay alive until it is relayed.
    if (keep == Keep::Last || !remembered) remembered = &ef;
}

bool BuffRelay::RelayFrame(Skill& into, Buff* written) {
    // Null here means the buff was not of the requested record type; Relay has already ruled out a
    // missing frame.
    if (!written) {
        core::DLog::LogError(fmt::format("A passive cannot relay its buff frame: the frame holds a {0} buff",
                                         helpers::EnumToString(remembered->Buff()->Type())));
        return false;
    }
    auto relayed = EventFrame::CloneFromOtherBuff(*remembered);
    relayed->SetFrame(0.0f);
    into.AddEventFrame(std::move(relayed));
    return true;
}

}  // namespace skills
