/*
 * Answers dashes, casts, raid starts, wall contact and projectile launches. OnBind looks up the
 * configuration, and the event hooks then test for it before they act. The two buff triggers hand
 * a remembered buff frame to a skill through their relay, while the raid trigger changes the
 * holder's stats itself and must take them back in OnEnd(). The wall and shockwave triggers work
 * on a frame and report or launch through the hosting skill.
 */
#include "skills/engine/triggers/ActionTriggers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

void DashSpeedBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnDashEnd, ModifierConfigType::DashSpeedBuff);
    // The listener is registered only when a configuration was found, so OnDashEnd() can read
    // config without a null test.
    if (config) ListenToDashEnd([this] { OnDashEnd(); });
}

void DashSpeedBuffEventTrigger::OnDashEnd() {
    if (!CooldownAllows(config->cooldown)) return;
    MarkCast();
    const float duration = config->duration;
    const float bonus = config->scalePower;
    relay.Relay<MovementSpeedBuff>(hostingSkill, [&](MovementSpeedBuff& buff) {
        buff.SetDuration(duration);
        buff.Values().bonus = bonus;
    });
}

void CastSkillDamageBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnCastSkil, ModifierConfigType::CaskSkillDamageBuff);
    MakeEffectManager();
}

void CastSkillDamageBuffEventTrigger::OnUpdate(float dt) {
    if (Bind()) UpdateEffects(dt);
}

void CastSkillDamageBuffEventTrigger::OnSkillCasted(Skill& skill) {
    // This hook tests IsBound() and does not bind by itself: OnUpdate() does that, so a cast
    // before binding is ignored.
    if (!IsBound() || !config || !relay.HasFrame()) return;
    if (world.DamageSourceOf(skill) != DamageSource::Skill) return;
    const WeaponPassiveSkillConfig& values = *config;
    relay.Relay<SkillDamageBuff>(skill, [&](SkillDamageBuff& buff) {
        buff.SetDuration(values.duration);
        buff.Values().bonus = values.scalePower;
        buff.SetSuccessRate(values.successRate);
    });
    PlayEffect(EffectPathIndex::MagicArtFx);
}

void EnterRaidBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnEnterRaid, ModifierConfigType::EnterRaidBuff);
    FindIcon(ModifierVisualType::LegendaryHunter);
}

void EnterRaidBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    // isTriggered is not cleared when the bonus ends, so a later update in the same fight cannot
    // start it again.
    if (!isTriggered && world.IsRaidBossBattle()) {
        isTriggered = true;
        bonus.Start(config->duration);
        // The amount is a share of the base stat: a base attack of 200 with scalePower 0.1 adds
        // 20.
        AddStat(deltas, FighterStat::Attack, Base(FighterStat::Attack) * config->scalePower);
        AddStat(deltas, FighterStat::Def, Base(FighterStat::Def) * config->scalePower2);
    }
    if (!bonus.Running()) return;
    if (bonus.CountDown(dt)) {
        OnEnd();
        return;
    }
    ShowRemaining(bonus.Remaining());
}

void EnterRaidBuffEventTrigger::OnEnd() { deltas.RemoveAll(); }

// The reach is half the box's width plus its shift to the front: width 4 and relative x -1 give 2
// - (-1) = 3.
HitWallEventTrigger::HitWallEventTrigger(Skill& skill, TriggerDependencies dependencies, EventFrame& eventFrame,
                                         Vector2 meleeDimension, Vector2 meleeRelativePositionToCharacter)
    : PassiveEventTrigger(skill, std::move(dependencies)),
      eventFrame(eventFrame),
      projectileRadius(meleeDimension.x * 0.5f - meleeRelativePositionToCharacter.x) {}

void HitWallEventTrigger::OnSkillCasted(Skill& skill) {
    // Only the cast of its own skill binds it: the frame it watches is that
    // skill's.
    if (&skill != &hostingSkill || !Bind()) return;
    // The edges are read at the cast and kept for the updates that follow.
    mostLeft = environment.MostLeftOfMap();
    mostRight = environment.MostRightOfMap();
}

void HitWallEventTrigger::OnUpdate(float) {
    if (!IsBound() || isFinish) return;
    const float x = holder->Position().x;
    // The test is strict: with reach 3 and a left edge of -10, x = -7 is still inside, and x =
    // -7.5 reaches -10.5 and reports.
    if (x - projectileRadius < mostLeft) Report();
    if (x + projectileRadius > mostRight) Report();
}

void HitWallEventTrigger::Report() {
    // Set before the call, so IsFinish() is already true while the skill handles the wall.
    isFinish = true;
    hostingSkill.OnHitWall(eventFrame);
}

void ShockwaveEventTrigger::OnBind() {
    const TriggerConfig* found = FindConfig(TriggerType::OnComboDamageFrame, ModifierConfigType::CastShockwave);
    config = found && found->comboDamageFrameShockwaveConfig ? &*found->comboDamageFrameShockwaveConfig : nullptr;
}

void ShockwaveEventTrigger::OnProjectileLaunch(Skill& bySkill) {
    // The frame tested is the last one added to this trigger, not one taken from bySkill. The null
    // test must come first.
    if (!lastFrame || lastFrame->Type() != EventType::Damage ||
        lastFrame->Damage()->ProjectileType() != ProjectileType::Ranger) {
        return;
    }
    if (!Bind()) return;
    std::string skillId;
    if (!holder->SkillId(bySkill, skillId)) return;
    const std::vector<std::string> combos = world.ComboSkillIds(*holder);
    if (std::ranges::find(combos, skillId) == combos.end() || !config) return;
    // Drawn after the combo test, so launches of other skills use up no draw.
    if (!Chance(config->successRate)) return;
    PlaySound(config->sfxPath);
    // The launched projectiles join the skill, so they fly and hit.
    hostingSkill.AddProjectiles(hostingSkill.LaunchProjectiles(*lastFrame));
}

}  // namespace skills
