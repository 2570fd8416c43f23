/*
 * Fires salvos around a spot fixed when the skill is cast. AddEventFrame keeps two damage frames
 * as templates, OnUpdate counts down to the next salvo, and Activate puts clones of both on the
 * base class's timeline. Each request for a direction then draws its own aim point near the spot.
 */
#include "skills/monsters/Monster9002/Monster9002Skill2.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster9002 {

const platform::json::FieldTable<Monster9002Skill2::Info>& Monster9002Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster9002Skill2.Info")
                                  .Field("activateTime", &Info::activateTime)
                                  .Field("interval", &Info::interval)
                                  .Field("waveCount", &Info::waveCount)
                                  .Field("offsetX", &Info::offsetX)
                                  .Field("rangeX", &Info::rangeX);
    return table;
}

Monster9002Skill2::Monster9002Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      interval(info.activateTime) {}

void Monster9002Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        if (defaultProjectile == nullptr) {
            defaultProjectile = std::move(eventFrame);
        } else if (effectProjectile == nullptr) {
            effectProjectile = std::move(eventFrame);
        }
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster9002Skill2::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    targetPos = TargetPosition(true);
}

void Monster9002Skill2::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    interval -= dt;
    if (interval <= 0.0f && waveIndex < info.waveCount) {
        // One field serves the first wait, activateTime, and the later ones. The overshoot is not
        // carried over: an interval of 0.5 with updates of 0.2 gives a salvo every 0.6 seconds.
        interval = info.interval;
        ++waveIndex;
        Activate();
    }
}

Vector2 Monster9002Skill2::DirectionTowardNearestTarget(Vector3 pivotPosition, bool) {
    const float centre = targetPos.x + info.offsetX;
    // With the spot at x 10, offsetX 1 and rangeX 4, the aim point falls between 9 and 13.
    const float x = Environment().BattleRandom().RandomRange(centre - info.rangeX / 2.0f, centre + info.rangeX / 2.0f);
    // Both z values are zeroed so that the x and y returned form the whole unit vector.
    const Vector3 toAim = Vector3{x, targetPos.y, 0.0f} - Vector3{pivotPosition.x, pivotPosition.y, 0.0f};
    const Vector3 direction = toAim.Normalized();
    return {direction.x, direction.y};
}

void Monster9002Skill2::Activate() {
    for (const EventFrame* frame : {defaultProjectile.get(), effectProjectile.get()}) {
        // The base class is called directly because this class's AddEventFrame would keep or drop
        // the clones. Cloning leaves the templates in place for the next salvo.
        if (frame != nullptr) DefaultRangerSkill::AddEventFrame(EventFrame::CloneFromOtherDamageWithRangerProjectile(*frame));
    }
}

}  // namespace skills::Monster9002
