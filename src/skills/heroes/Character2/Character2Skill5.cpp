/*
 * Turns one ranged damage frame into a rain of projectiles. The first such frame added is kept as
 * a template; at the cast it is cloned a random number of times, and each clone goes on the
 * timeline with its own time, velocity and launch point. Two maps keyed by the clone's address
 * hold the plan until its projectile is created, when position and velocity are applied. The
 * template has to be added before the cast, and the landing offsets filled before the planning
 * that draws from them.
 */
#include "skills/heroes/Character2/Character2Skill5.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/DLog.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Character2 {

namespace {

bool IsRangedDamage(const EventFrame& ef) {
    return ef.Type() == EventType::Damage && ef.Damage() != nullptr &&
           ef.Damage()->ProjectileType() == ProjectileType::Ranger;
}

}  // namespace

const platform::json::FieldTable<Character2Skill5::Info>& Character2Skill5::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character2Skill5.Info")
                                  .Field("numberOfProjectile", &Info::numberOfProjectile)
                                  .Field("frame", &Info::frame)
                                  .Field("velocity", &Info::velocity)
                                  .Field("centerOffset", &Info::centerOffset)
                                  .Field("amplitude", &Info::amplitude)
                                  .Field("density", &Info::density);
    return table;
}

Character2Skill5::Character2Skill5(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Character2Skill5::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // Only the first match is taken. Later ranged damage frames, and frames of other kinds, go on
    // the timeline as usual.
    if (sampleEventFrame == nullptr && eventFrame != nullptr && IsRangedDamage(*eventFrame)) {
        sampleEventFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Character2Skill5::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    caster.QueueAnimation("Idle");
    int32_t density = info.density;
    if (density < 1) {
        core::DLog::LogError(fmt::format("Skill '{0}': its rain density {1} is below 1; it rains on one point",
                                         SkillData().SkillConfig()->skillStatsId, density));
        density = 1;
    }
    pos.clear();
    // A single point sits at the centre; handling it apart also avoids dividing by density - 1 = 0
    // below.
    if (density == 1) {
        pos.push_back(0.0f);
    } else {
        // The offsets include both ends of the band: amplitude 6 with density 4 gives a step of 2
        // and the offsets -3, -1, 1 and 3.
        const float step = info.amplitude / static_cast<float>(density - 1);
        for (int32_t i = 0; i < density; ++i) pos.push_back(-info.amplitude / 2.0f + step * static_cast<float>(i));
    }
    // Working copy that drops use up, while pos stays whole for the draws after every point has
    // been taken.
    posToFill = pos;
    PlanRain(caster);
}

void Character2Skill5::PlanRain(skills::Character& caster) {
    if (sampleEventFrame == nullptr) return;
    if (info.numberOfProjectile.size() < 2 || info.frame.size() < 2 || info.velocity.size() < 2) {
        core::DLog::LogError(fmt::format("Skill '{0}': its numberOfProjectile, frame and velocity need two entries "
                                         "each; it rains nothing",
                                         SkillData().SkillConfig()->skillStatsId));
        return;
    }
    BattleRandom& draws = Environment().BattleRandom();
    // The maximum is excluded, so the pair 5 and 8 gives 5, 6 or 7 drops, and equal entries do not
    // give a fixed count through an included maximum.
    const int32_t n = draws.RandomRangeInteger(info.numberOfProjectile[0], info.numberOfProjectile[1]);
    const bool facingLeft = caster.FacingDirection() < 0.0f;
    const helpers::FrameAndSecondsConverter frames(30.0f);
    for (int32_t i = 0; i < n; ++i) {
        // Frames become seconds at 30 a second, so a drawn frame of 45 fires at 1.5 seconds.
        const float at = frames.FramesToSeconds(draws.RandomRangeInteger(info.frame[0], info.frame[1]));
        float vx = draws.RandomRange(info.velocity[0].x, info.velocity[1].x);
        const float vy = draws.RandomRange(info.velocity[0].y, info.velocity[1].y);
        // Velocities are configured for a hero facing right. Mirroring comes before the velocity
        // is stored, so the clone, its launch point and the map agree.
        if (facingLeft) vx = -vx;
        std::unique_ptr<EventFrame> drop = EventFrame::CloneFromOtherDamageWithRangerProjectile(*sampleEventFrame);
        drop->SetFrame(at);
        Required(dynamic_cast<RangerDamage*>(drop->Damage()), "ranged damage").SetRangerProjectileVelocity({vx, vy});
        // The address is taken before the move empties drop. It identifies the frame later, when
        // its projectile appears.
        const EventFrame* planned = drop.get();
        DefaultRangerSkill::AddEventFrame(std::move(drop));
        projectilePositionByEventFrame[planned] = RandomPosition(vx, vy);
        projectileVelocityByEventFrame[planned] = {vx, vy};
    }
}

Vector2 Character2Skill5::RandomPosition(float vx, float vy) {
    BattleRandom& draws = Environment().BattleRandom();
    float x0 = 0.0f;
    if (!posToFill.empty()) {
        // The size is an excluded maximum, so the index stays in range. Erasing the drawn offset
        // keeps it from being drawn again until the rest are used.
        const auto at = static_cast<std::size_t>(draws.RandomRangeInteger(0, static_cast<int32_t>(posToFill.size())));
        x0 = posToFill[at];
        posToFill.erase(posToFill.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (!pos.empty()) {
        x0 = pos[static_cast<std::size_t>(draws.RandomRangeInteger(0, static_cast<int32_t>(pos.size())))];
    }
    ++counter;
    float lead = 0.0f;
    if (vy != 0.0f) {
        // Horizontal shift that lets a straight flight cross the pivot's height at the landing
        // point. With vx 4, vy -8 and a height of 6, the fall takes 0.75 seconds and covers 3, so
        // the lead is -3 and the drop starts 3 behind its point.
        lead = std::fabs(vx) * info.centerOffset.y / vy;
    } else if (!reportedLevelRain) {
        reportedLevelRain = true;
        core::DLog::LogError(fmt::format("Skill '{0}': a rain drop with no vertical speed is not led to its point",
                                         SkillData().SkillConfig()->skillStatsId));
    }
    Vector2 c{lead + info.centerOffset.x, info.centerOffset.y};
    // Lead and centre offset are mirrored together for a hero facing left. The landing offset x0
    // is not, as its band is symmetric about the centre.
    if (Required(Character(), "character").FacingDirection() < 0.0f) c.x = -c.x;
    return CenterPivot() + Vector2{x0, 0.0f} + c;
}

Vector2 Character2Skill5::CenterPivot() {
    const Vector3 at = Required(Character(), "character").Position();
    return {at.x, at.y};
}

void Character2Skill5::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const EventFrame& ef = SkillUtils::GetEventFrameOfProjectile(projectile);
    const auto planned = projectilePositionByEventFrame.find(&ef);
    // Projectiles of frames outside the plan keep the placement the ranged skill gave them.
    if (planned == projectilePositionByEventFrame.end()) return;
    projectile.SetPosition({planned->second.x, planned->second.y, 0.0f});
    // Both maps are filled together for each drop, so a frame found in the first is also in the
    // second.
    const Vector2 velocity = projectileVelocityByEventFrame.at(&ef);
    projectile.SetVelocity({velocity.x, velocity.y, 0.0f});
}

}  // namespace skills::Character2
