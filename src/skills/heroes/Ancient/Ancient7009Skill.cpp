/*
 * Splits one damage frame into a row of timed shots and sets each created projectile on a sine
 * wave. The constructor decodes the settings from the skill config's extras; AddEventFrame uses
 * the count and interval, OnProjectileCreated the wave ranges. The up or down side is a member of
 * the skill, so the alternation runs on from one volley into the next.
 */
#include "skills/heroes/Ancient/Ancient7009Skill.h"

#include <cmath>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Ancient {

namespace {

constexpr float kTwoPi = 6.2831855f;

// One of `density` evenly spaced values from low to high.
float DrawBetween(Environment& environment, float low, float high, int32_t density) {
    // The range is handed over as centre and width: low 1 and high 3 become 2 and 2.
    return SkillUtils::RandomAmplitude(environment.BattleRandom(), (low + high) * 0.5f, high - low, density);
}

}  // namespace

const platform::json::FieldTable<Ancient7009Skill::SkillInfo>& Ancient7009Skill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Ancient7009Skill.SkillInfo")
                                  .Field("minAmplitude", &SkillInfo::minAmplitude)
                                  .Field("maxAmplitude", &SkillInfo::maxAmplitude)
                                  .Field("minPeriod", &SkillInfo::minPeriod)
                                  .Field("maxPeriod", &SkillInfo::maxPeriod)
                                  .Field("randomDensity", &SkillInfo::randomDensity)
                                  .Field("projectileCount", &SkillInfo::projectileCount)
                                  .Field("interval", &SkillInfo::interval);
    return table;
}

void Ancient7009Skill::CurveTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    // The starting height is taken at the first step, since the constructor is given no position.
    if (!inited) {
        inited = true;
        originPos = currentPosition;
    }
    elapsed += dt;
    // With a period of 2, an elapsed time of 0.5 gives the sine of a quarter turn, 1, so the shot
    // is a full amplitude off its starting height.
    const float wave = period != 0.0f ? std::sin(elapsed * kTwoPi / period) : 0.0f;
    // Height is worked out from originPos, not from the current y, so the offsets of earlier steps
    // do not add up.
    projectile.SetPosition(
        {currentPosition.x, originPos.y + wave * amplitude * static_cast<float>(directionFactor), currentPosition.z});
}

Ancient7009Skill::Ancient7009Skill(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {
    info = DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

void Ancient7009Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame == nullptr || eventFrame->Type() != EventType::Damage) {
        DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
        return;
    }
    // The count is a float: 2.5 gives i = 0, 1 and 2, so three shots. At 0 or less the damage
    // frame is dropped without any shot.
    for (int i = 0; static_cast<float>(i) < info.projectileCount; ++i) {
        std::unique_ptr<EventFrame> shot = EventFrame::CloneFromOtherDamageWithRangerProjectile(*eventFrame);
        // A frame at 1.0 with an interval of 0.2 gives shots at 1.0, 1.2 and 1.4. They go straight
        // to the base, so they are not split again.
        shot->SetFrame(eventFrame->Frame() + static_cast<float>(i) * info.interval);
        DefaultRangerSkill::AddEventFrame(std::move(shot));
    }
}

void Ancient7009Skill::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const float amplitude = DrawBetween(Environment(), info.minAmplitude, info.maxAmplitude, info.randomDensity);
    const float period = DrawBetween(Environment(), info.minPeriod, info.maxPeriod, info.randomDensity);
    const int directionFactor = projectileUpDownDirection == Direction::Right ? 1 : -1;
    // Flipped only after the factor was read, so the first shot gets 1 and the second -1.
    projectileUpDownDirection = projectileUpDownDirection == Direction::Right ? Direction::Left : Direction::Right;
    projectile.SetTrajectory(std::make_unique<CurveTrajectory>(amplitude, period, directionFactor));
}

}  // namespace skills::Ancient
