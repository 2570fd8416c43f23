/*
 * Ends a dash in one of two ways, by the hitbox's hit or by the clock reaching dmgDuration, and
 * both lead to SkipToDamagePhase. The flag hited is shared by the two paths, so whichever comes
 * first shuts out the other. The frame remembered in AddEventFrame identifies the dash hitbox,
 * both for the hit test and for suppressing its be-hit effect.
 */
#include "skills/monsters/Monster75004/Monster75004Skill2.h"

#include "core/Dbug.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster75004 {

const platform::json::FieldTable<Monster75004Skill2::Info>& Monster75004Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75004Skill2.Info")
                                  .Field("dmgAnimName", &Info::dmgAnimName)
                                  .Field("dmgDuration", &Info::dmgDuration);
    return table;
}

Monster75004Skill2::Monster75004Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75004Skill2::AddEventFrame(std::unique_ptr<EventFrame> frame) {
    if (eventFrame == nullptr && frame != nullptr && frame->Type() == EventType::Damage) eventFrame = frame.get();
    DefaultMeleeSkill::AddEventFrame(std::move(frame));
}

void Monster75004Skill2::OnProjectileHitTargets(Projectile& projectile,
                                                std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargets(projectile, hitTargets);
    // The latch is set even for an empty hit list; the caster then stays at its own position and
    // nothing is drawn.
    if (hited || &SkillUtils::GetEventFrameOfProjectile(projectile) != eventFrame) return;
    core::Dbug::Log("OnProjectileHitTargets");
    hited = true;
    const skills::Character& caster = *Caster();
    Vector3 pos = caster.Position();
    if (!hitTargets.empty()) {
        // The draw is used directly as an index, so its upper bound has to be exclusive: three
        // targets need 0, 1 or 2. Only x is taken from the target; a caster at x 2 drawing a
        // target at x 5 keeps its y and z.
        const int32_t drawn =
            Environment().BattleRandom().RandomRangeInteger(0, static_cast<int32_t>(hitTargets.size()));
        pos.x = hitTargets[static_cast<std::size_t>(drawn)]->Position().x;
    }
    SkipToDamagePhase(pos);
}

void Monster75004Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // Timeout path for a dash that has not hit: the damage phase starts where the caster stands.
    if (hited || Elapsed() < info.dmgDuration) return;
    hited = true;
    SkipToDamagePhase(Caster()->Position());
}

bool Monster75004Skill2::ShouldPlayBeHitVfx(EventFrame& frame, Projectile&) { return &frame != eventFrame; }

// The dash is stopped before the position is set, so it does not carry the caster on from there.
// Both paths leave the clock at dmgDuration: a hit at 0.3 with dmgDuration 0.8 jumps to 0.8, and a
// timeout noticed at 0.83 returns to it.
void Monster75004Skill2::SkipToDamagePhase(Vector3 pos) {
    skills::Character& caster = *Caster();
    caster.StopDash();
    caster.SetPosition(pos);
    caster.PlayAnimation(info.dmgAnimName);
    AdjustElapsedTo(info.dmgDuration);
}

}  // namespace skills::Monster75004
