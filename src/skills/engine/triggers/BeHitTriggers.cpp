/*
 * Turns hits on the holder into stat bonuses, a blast, a reflected hit or a magic block. Hits
 * arrive by two routes: the OnBeHit() hook, and a damage listener registered in OnBind that hands
 * over the resolved hit with its crit flag, type and health change. Listener handlers first check
 * that the hit was on the holder. Cooldowns are marked only after the tests that may refuse the
 * hit's chance or cooldown, and timed stat bonuses are counted down in OnUpdate() and undone in
 * OnEnd().
 */
#include "skills/engine/triggers/BeHitTriggers.h"

#include <array>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/FindingFilter.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/status/ModifierType.h"

namespace skills {

namespace {

// Compares ids, so a resolved hit on another character is dropped by the handlers.
bool OnHolder(const ResolvedHit& hit, const Character& holder) { return hit.targetId == holder.Id(); }

}  // namespace

void BeCritDmgReductionBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnBeHit, ModifierConfigType::BeCritDmgReductionBuff);
    MakeEffectManager();
    FindIcon(ModifierVisualType::HardMuscle);
    ListenToDamageTaken([this](const ResolvedHit& hit) { OnHitTaken(hit); });
}

void BeCritDmgReductionBuffEventTrigger::OnHitTaken(const ResolvedHit& hit) {
    if (!config || !OnHolder(hit, *holder) || !hit.isCrit || !CooldownAllows(config->cooldown)) return;
    MarkCast();
    // Read before Start(), which would make the bonus count as running. It keeps a second critical
    // hit from adding the reduction again on top of the first.
    const bool running = bonus.Running();
    bonus.Start(config->duration);
    if (running || !stats) return;
    AddStat(reduction, FighterStat::DamageReduction, config->scalePower);
    PlayEffect(EffectPathIndex::HardMuscleFx);
}

void BeCritDmgReductionBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    if (!bonus.Running()) return;
    if (bonus.CountDown(dt)) {
        OnEnd();
        return;
    }
    ShowRemaining(bonus.Remaining());
}

void BeCritDmgReductionBuffEventTrigger::OnEnd() {
    // The recorded change must go when the time ends, or the next critical hit would add a second
    // reduction to it.
    reduction.RemoveAll();
    bonus.Stop();
}

void BeHitDefBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnBeHit, ModifierConfigType::BeHitDefBuff);
    MakeEffectManager();
    FindIcon(ModifierVisualType::Endurance);
}

void BeHitDefBuffEventTrigger::OnBeHit(Character*) {
    if (!IsBound() || !config) return;
    // The restart comes before the stack test, so a hit at the limit still prolongs the bonus.
    bonus.Start(config->duration);
    if (stack >= config->stack || !stats) return;
    stack += 1;
    // Each stack is a share of the base defence, so stacks don't compound: base 100, scalePower
    // 0.05 and a limit of 3 give 5, 10 and at most 15.
    AddStat(defStacks, FighterStat::Def, Base(FighterStat::Def) * config->scalePower);
    // Played for the first stack only. OnEnd() sets the count back to 0, so a new run plays it
    // again.
    if (stack == 1) PlayEffect(EffectPathIndex::EnduranceFx);
}

void BeHitDefBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    if (!bonus.Running()) return;
    if (bonus.CountDown(dt)) {
        OnEnd();
        EndEffects();
        return;
    }
    ShowRemaining(bonus.Remaining());
}

void BeHitDefBuffEventTrigger::OnEnd() {
    defStacks.RemoveAll();
    // Must be reset together with the stat changes: a count left at the limit would refuse stacks
    // after the bonus has ended.
    stack = 0;
    bonus.Stop();
}

void BeHitBlastWaveEventTrigger::OnBind() {
    const TriggerConfig* found = FindConfig(TriggerType::OnBeHit, ModifierConfigType::CastBlastWave);
    // Points into the configuration that was found, so that configuration must outlive this use.
    // It is null when the entry lacks its blast wave part.
    config = found && found->beHitBlastWaveConfig ? &*found->beHitBlastWaveConfig : nullptr;
}

void BeHitBlastWaveEventTrigger::OnBeHit(Character*) {
    if (!Bind() || !config) return;
    if (!Chance(config->successRate) || !CooldownAllows(config->cooldown)) return;
    // Reached only when both the draw and the cooldown agree, so a failed draw does not start the
    // cooldown.
    MarkCast();
    const Vector3 position = holder->Position();
    const Vector3 centre{position.x + config->offset.x, position.y + config->offset.y, position.z};
    static constexpr std::array filter{FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe};
    const std::vector<Character*> targets = environment.FindCharactersWithIn(*holder, centre, config->size, filter);
    // Worked out before the loop, so the targets get the same amount even if a hit changes the
    // holder's attack: 1.5 times 200 is 300 for each.
    const float damage = config->scalePower * Current(FighterStat::Attack);
    for (Character* target : targets) {
        // Comes before the immunity test, so a damage-immune target is still told of the hit but
        // receives no damage or knockback.
        target->OnBeHit(holder, false);
        if (target->HasOngoingModifierOfType(ModifierType::DamageImmune)) continue;
        TriggerHit hit;
        hit.caster = holder;
        hit.damage = damage;
        hit.position = centre;
        hit.size = config->size;
        // Crowd control immunity does not skip the target; it travels with the hit, and the damage
        // is still sent.
        hit.isCcImmune = target->HasOngoingModifierOfType(ModifierType::CcImmune);
        hit.knockback = TriggerHit::Knockback{1.0f, config->knockbackDashDistance, config->knockbackDashDuration,
                                              config->knockbackLevel};
        world.ReceiveDamage(*target, hit);
    }
    PlaySound(config->sfxPath);
    SpawnEffect(EffectPathIndex::BlastWave, centre);
}

void TakenDamageReflectEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnBeHit, ModifierConfigType::CastReflectAttack);
    MakeEffectManager();
    ListenToDamageTaken([this](const ResolvedHit& hit) { OnHitTaken(hit); });
}

void TakenDamageReflectEventTrigger::OnUpdate(float dt) {
    if (Bind()) UpdateEffects(dt);
}

void TakenDamageReflectEventTrigger::OnHitTaken(const ResolvedHit& hit) {
    if (!config || !OnHolder(hit, *holder) || !hit.caster || !hit.target) return;
    if (hit.isHealer || !hit.dealtSuccessfully) return;
    // The cooldown is tested first, so no chance is drawn while it runs.
    if (!CooldownAllows(config->cooldown) || !Chance(config->successRate)) return;
    // Marked before the health and immunity tests below, so a hit that ends there without a
    // reflection still uses the cooldown.
    MarkCast();
    Character& attacker = *hit.caster;
    // Nothing is reflected once the holder or the attacker has no health left.
    if (!stats || world.CurHealth(*holder) <= 0.0f || world.CurHealth(attacker) <= 0.0f) return;
    if (attacker.HasOngoingModifierOfType(ModifierType::DamageImmune)) return;
    TriggerHit reflected;
    reflected.type = hit.damageType;
    reflected.caster = holder;
    // Based on the health change the hit really made, not on its raw damage: 80 with scalePower
    // 0.25 gives 20. The damage type stays that of the hit.
    reflected.damage = hit.finalHealthChange * config->scalePower;
    world.ReceiveDamage(attacker, reflected);
    PlayEffect(EffectPathIndex::ReflectAttackFx);
}

void BeMagicHitMagicDamageBlockBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnBeHit, ModifierConfigType::CastMagicDamageBlockBuff);
    MakeEffectManager();
    ListenToDamageTaken([this](const ResolvedHit& hit) { OnHitTaken(hit); });
}

void BeMagicHitMagicDamageBlockBuffEventTrigger::OnUpdate(float dt) {
    if (Bind()) UpdateEffects(dt);
}

void BeMagicHitMagicDamageBlockBuffEventTrigger::OnHitTaken(const ResolvedHit& hit) {
    if (!config || !OnHolder(hit, *holder) || !hit.caster || !hit.target) return;
    // The name before :: is looked up among namespaces and types only, so config:: means the
    // namespace here despite the member config.
    if (hit.damageType != config::DamageType::Magical || hit.isHealer || !hit.dealtSuccessfully) return;
    if (!CooldownAllows(config->cooldown) || !Chance(config->successRate)) return;
    MarkCast();
    const float duration = config->duration;
    const float rawPower = config->rawPower;
    relay.Relay<MagicDamageBlockBuff>(hostingSkill, [&](MagicDamageBlockBuff& buff) {
        buff.SetDuration(duration);
        // The block's strength is the flat rawPower, not a share of a stat.
        buff.Values().bonus = rawPower;
    });
    PlayEffect(EffectPathIndex::MagicBarrierFx);
}

}  // namespace skills
