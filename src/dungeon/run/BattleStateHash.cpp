/*
 * Condenses the state of a running battle into hashes that can be compared step by step.
 * HashBattleState makes one hash for the battle-wide state and one per active entity, then folds
 * them into a total; the line writers turn the result into text. When two totals differ, the
 * separate hashes show whether the battle part or a certain entity differs. Values are fed in a
 * fixed order, so adding, removing or reordering an Add changes the hashes and makes them
 * incomparable with those recorded before. The hashing only reads the battle.
 */
#include "dungeon/run/BattleStateHash.h"

#include <charconv>
#include <string_view>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/AIEnums.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/buffs/AbsAIBuff.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/model/Gate.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StateHasher.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/status/Modifier.h"

namespace dungeon {
namespace {

// Tells AddSkills which modifiers have no times to hash.
bool IsKnock(skills::ModifierType type) {
    return type == skills::ModifierType::Knockback || type == skills::ModifierType::Knockdown;
}

void AddVector(StateHasher& hasher, const platform::engine::Vector3& v) { hasher.Add(v.x, v.y, v.z); }

void AddVector(StateHasher& hasher, const platform::engine::Vector2& v) { hasher.Add(v.x, v.y); }

// Each part starts with its own mark, so a part that is absent never reads
// as the next part's values.
enum class Part : uint32_t {
    // The marks themselves are hashed, so a new part belongs at the end: inserting one earlier
    // would renumber the later marks and change the hashes of entities that have those parts.
    Body = 1,
    Movement,
    Health,
    Status,
    StateMachine,
    Skills,
    AI,
    AIBuffs,
    Projectile,
};

void AddBody(StateHasher& hasher, const battle::CharacterMediatorComponent& body) {
    hasher.Add(static_cast<uint32_t>(Part::Body));
    AddVector(hasher, body.Position());
    hasher.Add(body.Direction());
}

void AddMovement(StateHasher& hasher, const battle::MovementComponent& movement) {
    hasher.Add(static_cast<uint32_t>(Part::Movement));
    AddVector(hasher, movement.velocity);
    hasher.Add(movement.Direction, movement.GetMoveState(), movement.MinimumAccessLevel(), movement.RunSpeed());
    hasher.Add(movement.dashRemaining, movement.frameDelayToApplyGravity);
    hasher.Add(movement.isDash, movement.isDashJump, movement.canDashJump, movement.isApplyGravity);
    hasher.Add(movement.Enable(), movement.Movable());
    // The running request: which kind, at which level, and how long it still drives the velocity.
    const battle::AbsRequest* request = movement.CurrentRequest();
    // The flag is hashed even without a request, so an idle mover and one with a request differ
    // from this value on, and what follows can't be mistaken for request data.
    hasher.Add(request != nullptr);
    if (request) hasher.Add(request->Priority(), request->GetAccessLevel(), request->Remaining());
}

void AddHealth(StateHasher& hasher, const battle::HealthComponent& health) {
    hasher.Add(static_cast<uint32_t>(Part::Health));
    hasher.Add(health.CurHealth(), health.MaxHealth(), health.CurDef(), health.CurMagicResist());
    hasher.Add(health.CurDamageReduction(), health.CurMagicDamageBarrier(), health.DodgeChance());
    hasher.Add(health.SuicideCountdown(), health.IsBeatable(), health.HasPendingDamage(), health.deathReason);
}

void AddStatus(StateHasher& hasher, const battle::CharacterStatusComponent& status) {
    hasher.Add(static_cast<uint32_t>(Part::Status));
    // Having no status is hashed as -1, so it still leaves a value. Both branches are int64_t to
    // give the conditional one type whatever the enum's own type is.
    hasher.Add(status.CurStatus ? static_cast<int64_t>(status.CurStatus->CharacterStatus()) : int64_t{-1});
    // Only a death status has a reason and a countdown to add. The cast gives null for other
    // statuses and for no status at all, so no separate null test is needed.
    if (const auto* death = dynamic_cast<const battle::DeathStatus*>(status.CurStatus.get())) {
        hasher.Add(death->Reason(), death->TimeRemaining());
    }
}

void AddStateMachine(StateHasher& hasher, const battle::CharacterStateMachineComponent& machine) {
    hasher.Add(static_cast<uint32_t>(Part::StateMachine));
    hasher.Add(machine.enable);
    // The name is only asked for when a state machine exists; without one an empty name stands in,
    // so the number of values added stays the same.
    hasher.Add(machine.heroStateMachine ? machine.GetCurrentStateName() : std::string_view{});
}

// Marked for each projectile and not once for the list, which separates the projectiles of a skill
// from one another and from the skill that follows.
void AddProjectile(StateHasher& hasher, const skills::Projectile& projectile) {
    hasher.Add(static_cast<uint32_t>(Part::Projectile));
    AddVector(hasher, projectile.Position());
    AddVector(hasher, projectile.Velocity());
    hasher.Add(projectile.Rotation(), projectile.AgeInSeconds(), projectile.IsDestroyed(),
               projectile.IsEnabledCollision());
}

void AddSkills(StateHasher& hasher, const skills::SkillComponent& skills) {
    hasher.Add(static_cast<uint32_t>(Part::Skills));
    const skills::Character& character = skills.Character();
    hasher.Add(skills.enableUpdate, character.State(), character.IsChanneling());
    // The clip decides when a move's hit frames come.
    hasher.Add(character.CurrentAnimationName(), character.GetAnimationSpeed());
    // Cooldowns, ongoing skills and modifiers are hashed in the order the character holds them, so
    // two characters with the same entries in another order may hash differently.
    for (const auto& entry : character.GetSkillCastingRequirements()) {
        hasher.Add(entry.skillId);
        // The id is already in the hash at this point, so a skill without a requirement still
        // leaves a trace.
        if (!entry.requirement) continue;
        hasher.Add(entry.requirement->IsEnabled(), entry.requirement->GetRemaining(),
                   entry.requirement->GetDuration());
    }
    for (const auto& skill : character.GetOngoingSkills()) {
        // Empty slots are skipped without a mark, so a list with a null entry hashes like the same
        // list without it; the same holds for projectiles and modifiers below.
        if (!skill) continue;
        hasher.Add(skill->Elapsed(), skill->Duration(), skill->ChannelingDuration(), skill->IsInterrupted());
        for (const auto& projectile : skill->Projectiles()) {
            if (projectile) AddProjectile(hasher, *projectile);
        }
    }
    for (const auto& modifier : character.GetListModifiers()) {
        if (!modifier) continue;
        hasher.Add(modifier->Name(), modifier->Type());
        // A knock lasts until its push or its fall ends: it has no time to read.
        if (!IsKnock(modifier->Type())) hasher.Add(modifier->Duration(), modifier->TimeRemaining());
    }
}

void AddAI(StateHasher& hasher, const battle::NewMonsterAIComponent& ai) {
    hasher.Add(static_cast<uint32_t>(Part::AI));
    // Targets are hashed by id and never by address, since addresses change from one run to the
    // next and would make equal battles look different. No target is -1.
    hasher.Add(ai.enable, ai.IsRemoved(), ai.currentTarget ? ai.currentTarget->Id() : int32_t{-1});
    hasher.Add(ai.lifeTime, ai.timeUpdateTarget, ai.timeToUpdateAction, ai.timeToResetCooldown);
    hasher.Add(ai.lastUpdateTime, ai.cooldownUseSkill, ai.timeEnable);
    for (const battle::AIFlag flag : ai.flags) hasher.Add(flag);
    // Only the id tells which action is current; its details come with the full action list below.
    hasher.Add(ai.currentAction ? ai.currentAction->id : int32_t{-1});
    // Every action is hashed, not just the current one, so a waiting action whose timers drift
    // shows up before it is chosen.
    for (const auto& action : ai.Actions()) {
        if (!action) continue;
        hasher.Add(action->id, action->StateText(), action->point, action->startupTime);
        hasher.Add(action->timeToFinishRecovery, action->damageTaken, action->time, action->isInterupt);
    }
}

void AddAIBuffs(StateHasher& hasher, const battle::AIBuffComponent& buffs) {
    hasher.Add(static_cast<uint32_t>(Part::AIBuffs));
    for (const auto& buff : buffs.Buffs()) {
        if (!buff) continue;
        hasher.Add(buff->GetName(), buff->duration, buff->value, buff->HasExcute());
    }
}

void AddGate(StateHasher& hasher, const Gate& gate) {
    hasher.Add(gate.IsOpened(), gate.IsClosed(), gate.IsOpening(), gate.IsClosing(), gate.IsSealed());
}

// The evaluation result is common to stages; the rest of the progress is added by AddProgressOf,
// which is also used for stage activators.
void AddStage(StateHasher& hasher, const Stage& stage) {
    hasher.Add(stage.EvaluationResult());
    AddProgressOf(stage, hasher);
}

}  // namespace

// Starts a fresh hasher for each entity, so the result depends on that entity alone and a
// difference in one doesn't spread to the hashes of the others. A missing component adds nothing,
// not even its mark; gaining or losing one therefore changes the values fed in. The component
// order here is part of the hash.
uint64_t HashEntityState(const core::Entity& entity) {
    StateHasher hasher;
    hasher.Add(entity.Id(), entity.Group(), entity.Tag(), entity.IsEnabled(), entity.DeletingState());
    if (const auto* body = entity.GetComponent<battle::CharacterMediatorComponent>()) AddBody(hasher, *body);
    if (const auto* movement = entity.GetComponent<battle::MovementComponent>()) AddMovement(hasher, *movement);
    if (const auto* health = entity.GetComponent<battle::HealthComponent>()) AddHealth(hasher, *health);
    if (const auto* status = entity.GetComponent<battle::CharacterStatusComponent>()) AddStatus(hasher, *status);
    if (const auto* machine = entity.GetComponent<battle::CharacterStateMachineComponent>()) {
        AddStateMachine(hasher, *machine);
    }
    if (const auto* skills = entity.GetComponent<skills::SkillComponent>()) AddSkills(hasher, *skills);
    if (const auto* ai = entity.GetComponent<battle::NewMonsterAIComponent>()) AddAI(hasher, *ai);
    if (const auto* buffs = entity.GetComponent<battle::AIBuffComponent>()) AddAIBuffs(hasher, *buffs);
    return hasher.Value();
}

// Either pointer may be null and its part is then left out; with both null the result is the value
// of an unused hasher.
uint64_t HashDungeonState(const Dungeon* dungeon, const SpawnedMonsterList* tickets) {
    StateHasher hasher;
    if (dungeon) {
        hasher.Add(dungeon->IsStarted(), dungeon->Result(), dungeon->CurrentStageOrder());
        // Stages, gates and activators are walked by index, which gives the same order on each
        // call for the same dungeon.
        for (std::size_t i = 0; i < dungeon->StageCount(); ++i) AddStage(hasher, dungeon->StageAt(i));
        for (std::size_t i = 0; i < dungeon->GateCount(); ++i) AddGate(hasher, dungeon->GateAt(i));
        for (std::size_t i = 0; i < dungeon->StageActivatorCount(); ++i) {
            const StageActivator& activator = dungeon->StageActivatorAt(i);
            hasher.Add(activator.IsActive());
            AddProgressOf(activator, hasher);
        }
    }
    if (tickets) {
        hasher.Add(tickets->LastTicketId(), tickets->CurrentStageOrder());
        for (const auto& [stageOrder, monsters] : tickets->SpawnedMonstersByStage()) {
            // The stage order goes in ahead of its monsters, so the same tickets under another
            // stage give other input, and a stage with an empty list still counts.
            hasher.Add(stageOrder);
            for (const SpawnedMonster& monster : monsters) {
                hasher.Add(monster.TicketId(), monster.IsSpawned(), monster.IsBeatable(), monster.IsFailed());
            }
        }
    }
    return hasher.Value();
}

// Overwrites all three fields of `out`, so the same object can be reused for each step; clearing
// the vector keeps its capacity and spares an allocation.
void HashBattleState(const BattleField& field, const Dungeon* dungeon, const SpawnedMonsterList* tickets,
                     BattleStateHash& out) {
    StateHasher battle;
    battle.Add(field.Seed(), field.random.Count(), field.frame.GetCurrentFrame());
    for (const auto& [id, cooldown] : field.skillCooldownManager.Cooldowns()) {
        battle.Add(id, cooldown.originalCooldown, cooldown.currentCooldown);
    }
    // The dungeon's state enters as one finished hash, so a change there shows in the battle hash
    // and through it in the total.
    battle.Add(HashDungeonState(dungeon, tickets));
    out.battle = battle.Value();

    out.entities.clear();
    StateHasher total;
    // The total begins with the battle hash, so it also moves when no entity has changed.
    total.Add(out.battle);
    // Without a world the entity list stays empty and the total covers the battle hash alone.
    if (field.entityWorld) {
        for (const core::Entity* entity : field.entityWorld->EntityManager().ActiveEntities()) {
            // Each entity is hashed once, and the same value goes into the list and into the
            // total, so the listed hashes are the ones the total was made from. The id is added
            // with it to tie the hash to its entity.
            const EntityStateHash share{entity->Id(), HashEntityState(*entity)};
            out.entities.push_back(share);
            total.Add(share.id, share.hash);
        }
    }
    out.total = total.Value();
}

namespace {

void AppendDecimal(std::string& out, int64_t value) {
    // The longest int64_t, the lowest negative one, takes 20 characters with its sign, so the
    // conversion always fits and its error code needs no test. to_chars writes no terminating
    // zero, hence the append by length.
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

// Sixteen lowercase hex digits, leading zeros kept.
void AppendHex16(std::string& out, uint64_t value) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    char digits[16];
    // Filled from the right, as each turn takes the lowest four bits: 0x1f puts f in digit 15, 1
    // in digit 14 and zeros in the rest. The fixed width keeps the columns of successive lines
    // aligned.
    for (int i = 15; i >= 0; --i) {
        digits[i] = kDigits[value & 0xF];
        value >>= 4;
    }
    out.append(digits, sizeof digits);
}

}  // namespace

// Step 12 with total 0x1f, battle 0xa and an entity 7 of hash 0xff gives "12 000000000000001f
// battle:000000000000000a 7:00000000000000ff". The entities keep the order of the hash's list and
// no line break is added.
void WriteStateHashLine(int64_t step, const BattleStateHash& hash, std::string& line) {
    // Replaces the old content but normally keeps the string's memory, so a caller writing a line
    // each step can pass the same string again.
    line.clear();
    AppendDecimal(line, step);
    line += ' ';
    AppendHex16(line, hash.total);
    line += " battle:";
    AppendHex16(line, hash.battle);
    for (const EntityStateHash& entity : hash.entities) {
        line += ' ';
        AppendDecimal(line, entity.id);
        line += ':';
        AppendHex16(line, entity.hash);
    }
}

// For single use: it builds a new string on each call, where WriteStateHashLine fills one the
// caller keeps.
std::string StateHashLine(int64_t step, const BattleStateHash& hash) {
    std::string line;
    WriteStateHashLine(step, hash, line);
    return line;
}

}  // namespace dungeon
