// The four actions a skill's trigger rules can start: cast another skill,
// cast a projectile, move the skill's clock, spawn a monster.

#include <algorithm>

#include "battle/BattleUtils.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "fmt/format.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillTriggerController.h"

namespace skills {

namespace {

// A frame a rule anchors on its source projectile is placed from where that
// projectile is. A wall hit has no projectile: its frame stays as built.
bool IsAnchoredOnSourceProjectile(CoordinateOrigin anchor, const SkillTriggerData& triggerData) {
    // Both callers use this as the gate for OffsetFromSourceProjectile, which dereferences the
    // source projectile unchecked, so the null test has to stay part of the answer.
    return anchor == CoordinateOrigin::ProjectilePostion && triggerData.SourceProjectile() != nullptr;
}

// The order-th (1-based) frame configuration of the type, in configuration
// order; none for an order outside them.
const EventFrameConfig* ConfiguredFrameOfOrder(const SkillConfig& config, EventType type, int32_t order) {
    // Only frames of the asked type are counted, so frames of other types in between do not shift
    // the order. With three damage frames, order 1 gives frames[0], order 3 gives frames[2], and
    // orders 0 and 4 give null. The range is tested while order is still signed; a zero or
    // negative order cast first would wrap to a huge index.
    const std::vector<const EventFrameConfig*> frames = config.FindAllEventFrameConfigsOf(static_cast<int32_t>(type));
    if (order < 1 || order > static_cast<int32_t>(frames.size())) return nullptr;
    return frames[static_cast<std::size_t>(order - 1)];
}

// The (x, y) of the rule's source projectile plus the stored offset.
Vector2 OffsetFromSourceProjectile(const SkillTriggerData& triggerData, Vector2 storedOffset) {
    // The height axis z is dropped. A projectile at (3, 1) with a stored offset of (0.5, 2) gives
    // (3.5, 3).
    const Vector3 at = triggerData.SourceProjectile()->Position();
    return Vector2{at.x, at.y} + storedOffset;
}

}  // namespace

// Rules are carried out one after another in list order. The projectile and monster actions read
// Elapsed() at the moment they run, so where a clock adjustment stands in the list can change the
// time their frames get.
void DefaultSkill::OnTriggerEvents(const std::vector<SkillTriggerData>& triggerDatas) {
    for (const SkillTriggerData& triggerData : triggerDatas) {
        switch (triggerData.ModifierType()) {
            case records::ModifierType::CastSkill:
                // Passing true ends whatever the caster is channelling before the new skill is
                // pressed.
                CastSkill(Required(triggerData.ModifierConfig().castSkillConfig.get(), "castSkillConfig")
                              .skillOrder,
                          true);
                break;
            case records::ModifierType::CastProjectile:
                CastProjectile(triggerData);
                break;
            case records::ModifierType::AdjustTimeFrame:
                AdjustElapse(triggerData);
                break;
            case records::ModifierType::CastSpawnMonster:
                CastSpawnMonster(triggerData);
                break;
            default:
                break;
        }
    }
}

// Acts through the caster's input component rather than starting the skill directly: it presses
// the slot's button now and leaves the release to a routine. The entity is looked up by the
// caster's id, and everything needed is fetched before anything changes.
void DefaultSkill::CastSkill(int32_t skillOrder, bool interruptCurrentSkill) {
    skills::Character& caster = Required(character, "character");
    core::EntityWorld& world = Required(entityWorld, "entityWorld");
    core::Entity& entity = Required(world.GetEntity(caster.Id()), "caster entity");
    const EquippedSkills& equipped =
        Required(entity.GetComponent<SkillComponent>(), "skill component").GetEquippedSkills();
    battle::CharacterInput& input =
        *Required(entity.GetComponent<battle::CharacterInputComponent>(), "character input")
             .characterInput;

    // Slots count from 1, so with three active skills 1 to 3 pass while 0 and 4 are refused.
    if (skillOrder < 1 || skillOrder > equipped.GetActiveCount()) {
        // The content check refuses such a rule; a skill that still reaches
        // one says so once per cast and goes on without the press.
        if (std::find(reportedMissingSlots.begin(), reportedMissingSlots.end(), skillOrder) ==
            reportedMissingSlots.end()) {
            reportedMissingSlots.push_back(skillOrder);
            core::DLog::LogError(fmt::format("Skill {0} casts the skill in slot {1}, but its caster has {2} active skills",
                                             skillData.SkillConfig()->skillStatsId, skillOrder,
                                             equipped.GetActiveCount()));
        }
        return;
    }

    // Done only after the slot check, so a refused slot leaves the current skill running, and
    // before the press, so the old skill is interrupted first.
    if (interruptCurrentSkill) caster.InterruptSkill(caster.ShowChannelingSkillId());
    // Straight to the fighter's own input: the press is the skill's doing,
    // so no replay log hears of it.
    input.CastSkill(skillOrder, equipped.GetActive(skillOrder).SkillId());
    // The routine gets the world and the ids, not the entity or input found above, because those
    // may be gone by the time it resumes.
    Required(routineRunner, "routineRunner")
        .StartRoutine(WaitThenReleaseCastSkill(&world, caster.Id(), skillOrder), true);
}

core::Routine DefaultSkill::WaitThenReleaseCastSkill(core::EntityWorld* entityWorld,
                                                                         int32_t casterEntityId, int32_t skillOrder) {
    co_await core::WaitSeconds{kCastSkillReleaseDelay};
    // Looked up afresh after the wait, since the caster may have left the world meanwhile. A
    // missing entity or input component means there is no button left to release.
    core::Entity* entity = entityWorld->GetEntity(casterEntityId);
    if (entity == nullptr) co_return;
    if (auto* inputs = entity->GetComponent<battle::CharacterInputComponent>()) {
        inputs->characterInput->ReleaseCastSkill(skillOrder);
    }
}

void DefaultSkill::CastProjectile(const SkillTriggerData& triggerData) {
    const records::CastProjectileConfig& rule =
        Required(triggerData.ModifierConfig().castProjectileConfig.get(), "castProjectileConfig");
    // projectileOrder counts damage frames only, from 1. An order with no such frame ends the
    // action quietly, without a log line.
    const EventFrameConfig* configured =
        ConfiguredFrameOfOrder(*skillData.SkillConfig(), EventType::Damage, rule.projectileOrder);
    if (configured == nullptr) return;

    // One wave, unscaled by attack speed.
    std::unique_ptr<EventFrame> frame =
        Required(Required(character, "character").SkillFactory().get(), "skillFactory")
            .CreateDamageFrame(*configured, 1.0f, 0, 0.0f);
    // The delay counts from the moment the rule fires: at 1.2 on the skill's clock with a delay of
    // 0.3, the frame is set to 1.5.
    frame->SetFrame(Elapsed() + rule.delay);
    if (IsAnchoredOnSourceProjectile(rule.anchor, triggerData)) {
        // The projectile's position is read now, not when the delayed frame fires, so the spawn
        // point does not follow it. The sum is already an absolute point, so the anchor must
        // change to WorldPosition with it; keeping the old anchor would leave an absolute point
        // labelled as an offset.
        skills::Damage& damage = Required(frame->Damage(), "damage");
        damage.SetSpawnPosition(OffsetFromSourceProjectile(triggerData, damage.GetSpawnPosition()));
        damage.SetSpawnAnchor(CoordinateOrigin::WorldPosition);
    }
    // Ownership of the frame passes to the skill here, so it must be fully set up before this
    // call.
    AddEventFrame(std::move(frame));
}

void DefaultSkill::AdjustElapse(const SkillTriggerData& triggerData) {
    const records::AdjustTimeFrameConfig& rule =
        Required(triggerData.ModifierConfig().adjustTimeFrameConfig.get(), "adjustTimeFrameConfig");
    // With the clock at 2 and a rule value of 0.5, Add moves it to 2.5 and Set moves it to 0.5.
    // Other modes leave it alone.
    switch (rule.mode) {
        case ModifyValueMode::Add:
            AdjustElapsedTo(Elapsed() + rule.frame);
            break;
        case ModifyValueMode::Set:
            AdjustElapsedTo(rule.frame);
            break;
        default:
            break;
    }
}

void DefaultSkill::CastSpawnMonster(const SkillTriggerData& triggerData) {
    // The test is on the entity tagged as main character, which need not be this skill's caster.
    // Without a living one nothing is spawned.
    const core::Entity* hero = Required(entityWorld, "entityWorld")
                                   .TagManager()
                                   .GetEntity(battle::BattleUtils::MAIN_CHARACTER_TAG);
    if (hero == nullptr) return;
    // A missing health component counts as not alive, while a missing status component or current
    // status does not block the spawn. A Death status stops it even if health still reports alive.
    const auto* health = hero->GetComponent<battle::HealthComponent>();
    if (health == nullptr || !health->IsAlive()) return;
    const auto* status = hero->GetComponent<battle::CharacterStatusComponent>();
    if (status != nullptr && status->CurStatus != nullptr &&
        status->CurStatus->CharacterStatus() == battle::Status::Death) {
        return;
    }

    const records::CastSpawnMonsterConfig& rule =
        Required(triggerData.ModifierConfig().castSpawnMonsterConfig.get(), "castSpawnMonsterConfig");
    // spawnerOrder counts spawn-monster frames only, separately from the damage frames that
    // projectileOrder counts.
    const EventFrameConfig* configured =
        ConfiguredFrameOfOrder(*skillData.SkillConfig(), EventType::SpawnMonster, rule.spawnerOrder);
    if (configured == nullptr) return;

    // Unlike a cast projectile there is no delay: the frame is stamped with the current skill
    // time.
    std::unique_ptr<EventFrame> frame =
        Required(Required(character, "character").SkillFactory().get(), "skillFactory")
            .CreateSpawnMonsterFrame(*configured, Elapsed());
    // Same conversion as in CastProjectile: offset and origin change together, turning the stored
    // offset into a world point fixed at the projectile's present position.
    if (IsAnchoredOnSourceProjectile(rule.anchor, triggerData)) {
        skills::SpawnMonster& spawn = Required(frame->SpawnMonster(), "spawnMonster");
        spawn.SetOffsetPosition(OffsetFromSourceProjectile(triggerData, spawn.OffsetPosition()));
        spawn.SetCoordinateOrigin(CoordinateOrigin::WorldPosition);
    }
    AddEventFrame(std::move(frame));
}

}  // namespace skills
