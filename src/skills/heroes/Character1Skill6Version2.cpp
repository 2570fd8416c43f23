/*
 * Sets copies of the caster's weapon on an arc around a centre point and flies them into that
 * centre one after another. The first OnUpdate plans it all: it generates the arc's points,
 * shuffles them with the battle's random source and gives each point a Tracker with its own
 * shifted timing. Later updates just advance the trackers, which request their effect, grow, wait,
 * fly and release themselves. Finishing or interrupting the skill releases them early.
 */
#include "skills/heroes/Character1Skill6Version2.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/DLog.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

namespace cs6 = character1_skill6;
using platform::engine::SceneObject;

namespace {

constexpr double kSkill6RadiansPerDegree = 0.017453292519943295;

// v turned clockwise by that many degrees.
Vector2 TurnedClockwise(Vector2 v, double degrees) {
    // Turning {-1, 0} by 90 degrees gives {0, 1}: left becomes up. The sums are done in double and
    // narrowed at the end.
    const double c = std::cos(degrees * kSkill6RadiansPerDegree);
    const double s = std::sin(degrees * kSkill6RadiansPerDegree);
    return {static_cast<float>(v.x * c + v.y * s), static_cast<float>(-v.x * s + v.y * c)};
}

}  // namespace

std::unique_ptr<Character1Skill6Version2Info> Character1Skill6Version2Info::Clone() const {
    auto copy = std::make_unique<Character1Skill6Version2Info>(*this);
    // The copy above brought the entries along; they are rebuilt with just the id and the path, so
    // any other field of an entry starts at its default.
    copy->weaponVfxInfos.clear();
    for (const WeaponVfxInfo2& entry : weaponVfxInfos) {
        WeaponVfxInfo2 fresh;
        fresh.visualId = entry.visualId;
        fresh.vfxPrefabPath = entry.vfxPrefabPath;
        copy->weaponVfxInfos.push_back(std::move(fresh));
    }
    return copy;
}

const platform::json::FieldTable<Character1Skill6Version2Info>& Character1Skill6Version2Info::JsonFields() {
    using I = Character1Skill6Version2Info;
    static const auto table = platform::json::FieldTable<I>("Character1Skill6Version2Info")
                                  .Field("weaponVfxInfos", &I::weaponVfxInfos)
                                  .Field("centerOffset", &I::centerOffset)
                                  .Field("radius", &I::radius)
                                  .Field("count", &I::count)
                                  .Field("angle", &I::angle)
                                  .Field("intervalInFrames", &I::intervalInFrames)
                                  .Field("appearFrame", &I::appearFrame)
                                  .Field("scaleDurationInFrames", &I::scaleDurationInFrames)
                                  .Field("scaleFrom", &I::scaleFrom)
                                  .Field("standbyDurationInFrames", &I::standbyDurationInFrames)
                                  .Field("flyDurationInFrame", &I::flyDurationInFrame)
                                  .Field("scaleTo", &I::scaleTo);
    return table;
}

// --- Tracker ---

Character1Skill6Version2::Tracker::Tracker(skills::Environment& environment, WeaponVfxInfo2 weaponVfxInfo,
                                           std::unique_ptr<Character1Skill6Version2Info> projectileMovementInfo,
                                           Vector2 casterPos, int32_t casterFacingDirection, Vector2 spawnPos,
                                           Vector2 centerPos, SceneObject* weapon)
    : environment(environment),
      weaponVfxInfo(std::move(weaponVfxInfo)),
      projectileMovementInfo(std::move(projectileMovementInfo)),
      casterPos(casterPos),
      spawnPos(spawnPos),
      centerPos(centerPos),
      weapon(weapon != nullptr ? weapon->Handle() : platform::engine::ObjectHandle{}) {
    // Both ends of the flight are known from the start, so the course is fixed here and does not
    // follow the caster.
    direction = cs6::UnitOrZero(centerPos - spawnPos);
    distance = (centerPos - spawnPos).Magnitude();
    // The parameter of the same name was moved from in the initializer list and is now null, so
    // the member has to be named through this.
    const float fly = this->projectileMovementInfo->FlyDurationInSeconds();
    speed = fly > 0.0f ? distance / fly : 0.0f;
}

void Character1Skill6Version2::Tracker::Update(float dt) {
    if (isFinish) return;
    const Character1Skill6Version2Info& timing = *projectileMovementInfo;
    const float appear = timing.AppearSeconds();
    const float grow = timing.ScaleDurationInSeconds();
    const float wait = timing.StandbyDurationInSeconds();
    const float fly = timing.FlyDurationInSeconds();
    elapsed += dt;
    if (!spawned && elapsed >= appear) {
        spawned = true;
        SpawnVfx();
    }
    growth.Update(dt, elapsed >= appear, objects, timing.scaleFrom, timing.scaleTo, grow);
    // With appear 0.2, grow 0.3 and wait 0.5 seconds, the flight starts at 1.0. There is no
    // turning stage, because the copy gets its final rotation on delivery.
    if (elapsed >= appear + grow + wait) {
        isFlying = true;
        elapsedFlying += dt;
        objects.MoveBy(direction * (speed * dt));
        // The flight ends by time, not by position. With a flight of no length the speed is 0 and
        // the copy is released in this same update.
        if (elapsedFlying >= fly) {
            objects.Release();
            isFinish = true;
        }
    }
}

void Character1Skill6Version2::Tracker::SpawnVfx() {
    cs6::RequestEffect(environment, weaponVfxInfo.vfxPrefabPath, alive,
                       [this](SceneObject& vfx) { OnVfxDelivered(vfx); });
}

void Character1Skill6Version2::Tracker::OnVfxDelivered(SceneObject& vfx) {
    const Character1Skill6Version2Info& timing = *projectileMovementInfo;
    // An effect delivered after the release must not build a new copy that no later update would
    // remove.
    if (isFinish) {
        environment.RecycleVfx(vfx);
        return;
    }
    // The side is judged from the copy's own place on the arc, not from the caster's facing, so
    // copies on opposite sides both point at the centre.
    const bool fromTheLeft = spawnPos.x < centerPos.x;
    objects.Build(environment, vfx, weapon.Get(), spawnPos, timing.scaleTo, fromTheLeft ? 90.0f : -90.0f);
    objects.AttachEffect(vfx, timing.scaleTo, fromTheLeft);
    SceneObject& container = *objects.Container();
    container.GetTransform().SetLocalScale(timing.scaleFrom);
    const float a = cs6::AngleInDegrees(centerPos - spawnPos);
    // 180 - a about the back axis is a - 180 about the forward one.
    container.GetTransform().SetLocalRotationZ(fromTheLeft ? a - 180.0f : a);
}

void Character1Skill6Version2::Tracker::Release() {
    objects.Release();
    isFinish = true;
}

// --- Skill ---

Character1Skill6Version2::Character1Skill6Version2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Character1Skill6Version2Info>(
          Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Character1Skill6Version2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // Planning belongs to the clock's start. The time is added even when no effect entry was
    // found, so the skill then goes on without copies instead of trying again.
    if (elapsed == 0.0f) PlanCopies();
    elapsed += dt;
    for (const auto& tracker : trackers) tracker->Update(dt);
}

void Character1Skill6Version2::PlanCopies() {
    skills::Character& caster = Required(Character(), "character");
    SceneObject* weapon = cs6::CasterPart(caster.SceneObject(), "polySurface3");
    const Vector3 at = caster.Position();
    const Vector2 casterPos{at.x, at.y};
    const int32_t visualId = cs6::WornWeaponVisualId(EntityWorld(), caster.Id());
    const int32_t facing = caster.FacingDirection() < 0.0f ? -1 : 1;
    // The offset is written for a caster facing left.
    const Vector2 center = casterPos + Vector2{facing < 0 ? info.centerOffset.x : -info.centerOffset.x,
                                               info.centerOffset.y};
    std::vector<Vector2> points = GenerateSpawnPos(center, info.radius, info.count, info.angle);
    BattleRandom& draws = Environment().BattleRandom();
    // Shuffled before the entry is looked up, so the battle's random source advances by the same
    // draws whether or not the weapon has an effect entry.
    helpers::Utils::Shuffle(points, [&draws](int32_t min, int32_t max) { return draws.RandomRangeInteger(min, max); });

    const WeaponVfxInfo2* entry = cs6::FindWeaponVfxInfo(info.weaponVfxInfos, visualId);
    if (entry == nullptr) {
        core::DLog::LogError("Character1Skill6Version2: Missing weapon vfx info of visual id: '" +
                             std::to_string(visualId) + "'");
        return;
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        std::unique_ptr<Character1Skill6Version2Info> timing = info.Clone();
        // With appearFrame 10 and an interval of 3, the copies appear at frames 10, 13 and 16. The
        // points are shuffled, so this order jumps about the arc. The shift goes into the
        // tracker's own clone and leaves info as decoded.
        timing->appearFrame += static_cast<int32_t>(k) * info.intervalInFrames;
        trackers.push_back(std::make_unique<Tracker>(Environment(), *entry, std::move(timing), casterPos, facing,
                                                     points[k], center, weapon));
    }
}

void Character1Skill6Version2::OnFinish(skills::Character& caster) {
    ReleaseTrackers();
    DefaultMeleeSkill::OnFinish(caster);
}

void Character1Skill6Version2::Interrupt() {
    ReleaseTrackers();
    DefaultMeleeSkill::Interrupt();
}

void Character1Skill6Version2::ReleaseTrackers() {
    // The trackers are kept in the list after release, so one still waiting for its effect can
    // hand it back.
    for (const auto& tracker : trackers) tracker->Release();
}

std::vector<Vector2> Character1Skill6Version2::GenerateSpawnPos(Vector2 center, float radius, int32_t count,
                                                               float angle) {
    std::vector<Vector2> points;
    // The rays have length 1, so every point lies exactly one radius from the centre, give or take
    // rounding.
    for (const Vector2 ray : GenerateNormalizedRays(count, angle)) points.push_back(center + ray * radius);
    return points;
}

std::vector<Vector2> Character1Skill6Version2::GenerateNormalizedRays(int32_t count, float angle) {
    // Centres the arc on straight up: an angle of 120 starts 30 degrees clockwise from left, and
    // with 3 rays the others stand at 90 and 150. An angle of 180 starts at left itself.
    const Vector2 first = TurnedClockwise({-1.0f, 0.0f}, (180.0 - angle) / 2.0);
    // The first ray is there whatever the count, so a count of 0 or less still gives one point.
    std::vector<Vector2> rays{first};
    for (int32_t i = 1; i < count; ++i) {
        // The loop is not entered for a count of 1, so the divisor is at least 1. Every ray is
        // turned from the first one, not from its neighbour, which keeps rounding errors from
        // adding up.
        rays.push_back(TurnedClockwise(first, static_cast<double>(angle) / (count - 1) * i));
    }
    return rays;
}

}  // namespace skills
