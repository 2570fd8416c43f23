/*
 * Steers the caster toward one target for as long as the skill updates, adding a sine offset to
 * the vertical step. The cast draws the sine's height and period and picks the target; each update
 * then checks that the target is alive and moves the caster by one step. The target is kept as an
 * id, not a pointer, and looked up anew each time, so a fighter that has left the world simply
 * ends the movement.
 */
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"

#include <cmath>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/FieldTable.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster3005 {

namespace {

constexpr float kTwoPi = 6.2831855f;

// One of `density` evenly spaced values from low to high.
float DrawBetween(Environment& environment, float low, float high, int32_t density) {
    // The range is passed as its centre and full width: 2 to 4 becomes 3 and 2.
    return SkillUtils::RandomAmplitude(environment.BattleRandom(), (low + high) * 0.5f, high - low, density);
}

}  // namespace

const platform::json::FieldTable<Monster3005ChaseSkill::SkillInfo>& Monster3005ChaseSkill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster3005ChaseSkill.SkillInfo")
                                  .Field("speed", &SkillInfo::speed)
                                  .Field("minAmplitude", &SkillInfo::minAmplitude)
                                  .Field("maxAmplitude", &SkillInfo::maxAmplitude)
                                  .Field("minPeriod", &SkillInfo::minPeriod)
                                  .Field("maxPeriod", &SkillInfo::maxPeriod)
                                  .Field("randomDensity", &SkillInfo::randomDensity);
    return table;
}

Monster3005ChaseSkill::Monster3005ChaseSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    info = DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

void Monster3005ChaseSkill::ReleaseCast() { DefaultMeleeSkill::ReleaseCast(); }

void Monster3005ChaseSkill::RestartCast(const Dependencies& d) {
    // The base restart has to run first, since the extras decoded next are those of the record it
    // switches to.
    DefaultMeleeSkill::RestartCast(d);
    DecodeSkillExtrasInto(info, Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    // With no id, IsTargetValid fails, so no step is taken toward the previous cast's target
    // before OnCast picks a new one.
    targetId.reset();
    amplitude = 0.0f;
    period = 0.0f;
}

void Monster3005ChaseSkill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    CacheData();
    FindTarget();
}

void Monster3005ChaseSkill::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (IsTargetValid()) ProcessMove(dt);
}

void Monster3005ChaseSkill::CacheData() {
    // Both draws come from the shared battle random, so swapping them, or moving them behind the
    // target search, would change the results of the same random sequence.
    amplitude = DrawBetween(Environment(), info.minAmplitude, info.maxAmplitude, info.randomDensity);
    period = DrawBetween(Environment(), info.minPeriod, info.maxPeriod, info.randomDensity);
}

void Monster3005ChaseSkill::FindTarget() {
    std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), *Caster(), kTargetSearchRadius, AutoFindTargetMode::Random, 1);
    // With nobody found the id is the caster's own, so there is a target id after every cast.
    targetId = found.empty() ? Caster()->Id() : found.front()->Id();
    // The next search lists in this one's room.
    platform::memory::GiveBackList(found);
}

bool Monster3005ChaseSkill::IsTargetValid() const {
    // The id is tested before it is dereferenced; ProcessMove relies on this check and reads the
    // id without its own.
    if (!targetId || EntityWorld() == nullptr) return false;
    core::Entity* entity = EntityWorld()->GetEntity(*targetId);
    const auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    return health != nullptr && health->IsAlive();
}

void Monster3005ChaseSkill::ProcessMove(float dt) {
    skills::Character* target = Environment().FindCharacter(*targetId);
    if (target == nullptr) return;
    skills::Character& caster = *Caster();
    Vector3 toTarget = target->Position() - caster.Position();
    toTarget.z = 0.0f;
    const Vector3 d = toTarget.Normalized();
    // A target straight above or below (x of 0) turns the caster to the right.
    if (d.x < 0.0f) {
        caster.SetFacingDirectionToLeft();
    } else {
        caster.SetFacingDirectionToRight();
    }
    float wobble = 0.0f;
    // A period of 0 would divide by zero below and spoil the caster's position.
    if (period != 0.0f) {
        const float t = Elapsed();
        // Only the sine's change since the last step is added, because DisplaceBy is relative;
        // adding the full sine each time would pile up. With amplitude 1, period 2 and d.y -1, a
        // step from 0 to 0.5 s adds sin(pi/2) - sin(0) = 1. The factor d.y means that a purely
        // horizontal chase does not wobble.
        wobble = -d.y * (std::sin(kTwoPi * t / period) - std::sin(kTwoPi * (t - dt) / period)) * amplitude;
    }
    caster.DisplaceBy({d.x * info.speed * dt, d.y * info.speed * dt + wobble, 0.0f});
}

}  // namespace skills::Monster3005
