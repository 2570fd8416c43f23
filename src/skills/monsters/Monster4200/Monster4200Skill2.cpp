/*
 * Expands a handful of template frames into a full chain of strikes: on cast, each attack clones
 * the templates and gives the clones to the melee skill at times computed from its delays.
 * Templates must therefore be added before the cast, and a missing one merely leaves its part out
 * of the strikes. Animations are not frames; OnUpdate compares the elapsed time with the attack
 * list, using activationIndex both as the next attack to animate and as the mark that recovery has
 * begun.
 */
#include "skills/monsters/Monster4200/Monster4200Skill2.h"

#include <fmt/format.h>

#include <utility>

#include "core/Errors.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4200 {

namespace {

// Runs in the constructor's initialiser list, so a skill that names itself is refused before it
// exists. An empty id means no follow-up and is exempt from the comparison.
Monster4200Skill2::SkillInfo DecodeInfo(const SkillConfig& config) {
    auto info = DecodeSkillExtras<Monster4200Skill2::SkillInfo>(config.extras);
    if (!info.triggerSubSkill.empty() && info.triggerSubSkill == config.skillStatsId) {
        throw core::ArgumentError(fmt::format(
            "The triggerSubSkill of skill '{0}' names the skill itself, so every strike would cast it again",
            config.skillStatsId));
    }
    return info;
}

}  // namespace

const platform::json::FieldTable<Monster4200Skill2::AttackData>& Monster4200Skill2::AttackData::JsonFields() {
    static const auto table = platform::json::FieldTable<AttackData>("Monster4200Skill2.SkillInfo.AttackData")
                                  .Field("activationTime", &AttackData::activationTime)
                                  .Field("delayOut", &AttackData::delayOut)
                                  .Field("delayIn", &AttackData::delayIn)
                                  .Field("delayDamage", &AttackData::delayDamage)
                                  .Field("delayFx", &AttackData::delayFx)
                                  .Field("delayAnim", &AttackData::delayAnim)
                                  .Field("delayTrackTarget", &AttackData::delayTrackTarget);
    return table;
}

const platform::json::FieldTable<Monster4200Skill2::SkillInfo>& Monster4200Skill2::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4200Skill2.SkillInfo")
                                  .Field("atkAnim", &SkillInfo::atkAnim)
                                  .Field("recoveryAnim", &SkillInfo::recoveryAnim)
                                  .Field("recoveryTime", &SkillInfo::recoveryTime)
                                  .Field("triggerSubSkill", &SkillInfo::triggerSubSkill)
                                  .Field("attackDatas", &SkillInfo::attackDatas);
    return table;
}

Monster4200Skill2::Monster4200Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), info(DecodeInfo(Required(SkillData().SkillConfig().get(), "skillConfig"))) {}

void Monster4200Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr) {
        switch (eventFrame->Type()) {
            case EventType::Damage:
                damageFrame = std::move(eventFrame);
                return;
            case EventType::Vfx:
                // Only the first effect frame becomes the template; later ones leave the switch
                // and go to the melee skill with their own configured time.
                if (vfxFrame == nullptr) {
                    vfxFrame = std::move(eventFrame);
                    return;
                }
                break;
            case EventType::Teleport:
                // The mode has to be read before the frame is moved away. Each of the two slots
                // keeps the latest frame of its sort.
                if (Required(eventFrame->Teleport(), "Teleport").Mode() == TeleportMode::TargetPosition) {
                    teleportInFrame = std::move(eventFrame);
                } else {
                    teleportOutFrame = std::move(eventFrame);
                }
                return;
            default:
                break;
        }
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4200Skill2::OnCast(skills::Character& caster) {
    // Before the melee cast, so that it prepares the teleports among the
    // pending frames.
    for (const AttackData& attack : info.attackDatas) {
        ActivateTeleportOut(attack);
        ActivateTeleportIn(attack);
        ActivateDamage(attack);
        ActivateFX(attack);
    }
    DefaultMeleeSkill::OnCast(caster);
}

void Monster4200Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    skills::Character& caster = Required(Caster(), "caster");
    for (std::size_t i = 0; i < info.attackDatas.size(); ++i) {
        const AttackData& attack = info.attackDatas[i];
        // Only the attack at activationIndex may start, and the index advances inside the loop, so
        // one long update can start several due attacks. An attack that is not yet due holds back
        // all those after it in the list, even if their times are earlier.
        if (static_cast<std::size_t>(activationIndex) != i) continue;
        if (Elapsed() < attack.activationTime + attack.delayAnim) continue;
        caster.PlayAnimation(info.atkAnim);
        ++activationIndex;
    }
    // Setting the index to kRecoveryStarted plays the recovery once and drops attack animations
    // that have not started by then. This relies on the list holding fewer than 100 attacks, since
    // the index must stay below that mark until recovery and match no attack afterwards.
    if (activationIndex < kRecoveryStarted && Elapsed() >= info.recoveryTime) {
        caster.PlayAnimation(info.recoveryAnim);
        activationIndex = kRecoveryStarted;
    }
}

// Runs for each projectile, so castability is asked again every time; a follow-up that cannot be
// cast at that moment is skipped, not queued.
void Monster4200Skill2::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    if (info.triggerSubSkill.empty()) return;
    skills::Character& caster = Required(Caster(), "caster");
    if (caster.IsSkillCastable(info.triggerSubSkill)) caster.CastSkill(info.triggerSubSkill);
}

void Monster4200Skill2::ActivateTeleportOut(const AttackData& attack) {
    if (teleportOutFrame == nullptr) return;
    ScheduleCopy(EventFrame::CloneFromOtherTeleport(*teleportOutFrame),
                 attack.activationTime + attack.delayOut);
}

void Monster4200Skill2::ActivateTeleportIn(const AttackData& attack) {
    if (teleportInFrame == nullptr) return;
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherTeleport(*teleportInFrame);
    // Measured from the cast like the other scheduled times, not from the teleport itself. With an
    // activationTime of 2, delayTrackTarget 0.3 and delayIn 0.5, the target's position is read at
    // 2.3 and the jump follows at 2.5.
    const float track = attack.activationTime + attack.delayTrackTarget;
    skills::Teleport& teleport = Required(copy->Teleport(), "Teleport");
    // Both times are set on the clone before ScheduleCopy takes ownership of it, which leaves the
    // template unchanged for the next attack.
    teleport.SetNotificationFrame(track);
    teleport.SetFrameToTrackTargetPosition(track);
    ScheduleCopy(std::move(copy), attack.activationTime + attack.delayIn);
}

void Monster4200Skill2::ActivateDamage(const AttackData& attack) {
    if (damageFrame == nullptr) return;
    ScheduleCopy(EventFrame::CloneFromOtherDamageWithMeleeProjectile(*damageFrame),
                 attack.activationTime + attack.delayDamage);
}

void Monster4200Skill2::ActivateFX(const AttackData& attack) {
    if (vfxFrame == nullptr) return;
    ScheduleCopy(EventFrame::CloneFromOtherVfx(*vfxFrame), attack.activationTime + attack.delayFx);
}

// Overwrites the time cloned from the template, then calls the melee skill's AddEventFrame
// directly. Going through this class's override would store a damage or teleport clone as the new
// template, and it would never reach the timeline.
void Monster4200Skill2::ScheduleCopy(std::unique_ptr<EventFrame> copy, float at) {
    copy->SetFrame(at);
    DefaultMeleeSkill::AddEventFrame(std::move(copy));
}

}  // namespace skills::Monster4200
