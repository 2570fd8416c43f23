/*
 * Stands in for the skill engine's collaborators. The factories answer through lambdas given by
 * the test, and the recording classes turn each overridden call into a line of text in a CallLog.
 * Since several doubles can share one log, its lines show the order of calls across objects, and
 * the exact wording matters to whoever compares them.
 */
#include "support/skills/TestDoubles.h"

#include <stdexcept>

#include <fmt/format.h>

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"

namespace skills::testing {

std::shared_ptr<Skill> LambdaSkillFactory::Create(const std::string& skillId) {
    const auto found = makers.find(skillId);
    if (found == makers.end()) throw std::invalid_argument("no test skill defined for id " + skillId);
    // Counted before the maker runs, so a maker that throws or returns null still counts, while an
    // unknown id does not.
    ++created;
    return found->second();
}

bool LambdaBuffFactory::Create(const EventFrame& ef, Character& caster, Character& target, const SkillBuffPower&,
                               std::shared_ptr<Modifier>& modifier) {
    // The output is assigned in either case, so a refused buff also clears a modifier the caller
    // passed in.
    modifier = maker ? maker(ef, caster, target) : nullptr;
    return modifier != nullptr;
}

void RecordingMonsterSpawner::Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) {
    log->Add(fmt::format("spawn {0} at {1} {2}", id, x, y));
    // The monster is made at the time of the request, even when its callback is held or there is
    // none.
    platform::engine::SceneObject* monster = monsterMaker ? monsterMaker(id, x, y) : nullptr;
    if (!onSpawnSuccess) return;
    if (holdCallbacks) {
        held.push_back({monster, std::move(onSpawnSuccess)});
        return;
    }
    onSpawnSuccess(monster, 0);
}

void RecordingMonsterSpawner::CallBack() {
    // Taking the list out first lets a callback request another spawn without disturbing this
    // loop. If callbacks are still being held, that new one waits for the next CallBack.
    std::vector<Held> due = std::move(held);
    held.clear();
    for (auto& [monster, callback] : due) callback(monster, 0);
}

void RecordingBattleObserver::NotifyCastSkill(int32_t entityId, const std::string& skillId, Skill&) {
    log->Add(fmt::format("observer cast {0} {1} with skill", entityId, skillId));
    // Thrown after logging, so the log shows the notice even when it fails.
    if (failOnNotify) throw std::runtime_error("listener failed");
}

void RecordingBattleObserver::NotifyCastSkill(int32_t entityId, const std::string& skillId) {
    log->Add(fmt::format("observer cast {0} {1}", entityId, skillId));
    // Listeners hear this overload only; the one that takes the skill just logs.
    listeners.Raise(entityId, skillId);
}

void RecordingBattleObserver::NotifySkillChannelingFinish(int32_t entityId, const std::string& skillId) {
    log->Add(fmt::format("observer channeling finish {0} {1}", entityId, skillId));
}

void RecordingModifier::Update(float dt) {
    // The base class runs first, so the line is added once its update has finished.
    TimedModifier::Update(dt);
    log->Add(label + " Update");
}

void RecordingModifier::OnReplaceOtherModifiers(Character&, std::span<const std::shared_ptr<Modifier>> others) {
    std::string names;
    for (const auto& other : others) {
        const auto* recording = dynamic_cast<const RecordingModifier*>(other.get());
        // Each name brings its own leading space: label A replacing B and C logs "A
        // OnReplaceOtherModifiers B C", and an empty list adds nothing.
        names += " " + (recording ? recording->Label() : other->Name());
    }
    log->Add(label + " OnReplaceOtherModifiers" + names);
}

void RecordingModifier::OnBeReplaced(Character&) { log->Add(label + " OnBeReplaced"); }

void RecordingModifier::OnAttach(Character&) { log->Add(label + " OnAttach"); }

void RecordingModifier::OnDetach(Character&) { log->Add(label + " OnDetach"); }

void RecordingModifier::OnTargetTakingDamage(float damage) {
    log->Add(fmt::format("{0} OnTargetTakingDamage {1}", label, damage));
}

void RecordingModifier::OnCreateAsBuffFromSkill(Skill&) { log->Add(label + " OnCreateAsBuffFromSkill"); }

void RecordingModifier::OnCharacterDeath(Character& deadCharacter) {
    log->Add(fmt::format("{0} OnCharacterDeath {1}", label, deadCharacter.Id()));
}

void RecordingTrigger::OnCreated(Skill&) { log->Add(label + " OnCreated"); }

void RecordingTrigger::OnUpdate(float) { log->Add(label + " OnUpdate"); }

void RecordingTrigger::OnBeHit(Character* byCaster) {
    // A hit without a caster is logged with id -1.
    log->Add(fmt::format("{0} OnBeHit {1}", label, byCaster ? byCaster->Id() : -1));
}

void RecordingTrigger::OnHitTarget(Character& target, DamageSource source) {
    log->Add(fmt::format("{0} OnHitTarget {1} {2}", label, target.Id(), static_cast<int32_t>(source)));
}

void RecordingTrigger::OnProjectileLaunch(Skill&) { log->Add(label + " OnProjectileLaunch"); }

void RecordingTrigger::OnEventFrameAdd(EventFrame& ef) {
    log->Add(fmt::format("{0} OnEventFrameAdd {1}", label, helpers::EnumToString(ef.Type())));
}

void RecordingTrigger::OnSkillCasted(Skill&) { log->Add(label + " OnSkillCasted"); }

void RecordingTrigger::OnInterrupt() { log->Add(label + " OnInterrupt"); }

// The time step is left out, so updates of different lengths log the same line. RecordingModifier
// uses this wording too, so distinct labels keep the two apart.
void RecordingRunner::Update(float) { log->Add(label + " Update"); }

void RecordingRunner::Interrupt() { log->Add(label + " Interrupt"); }

}  // namespace skills::testing
