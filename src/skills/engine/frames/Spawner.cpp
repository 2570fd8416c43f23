/*
 * Turns one summoning frame into timed requests for monsters. The constructor lays out the times,
 * Update takes out those that are due, and SpawnOne draws a point and passes the monster spawner a
 * callback that finishes the monster once its object exists. The runner holds references to the
 * skill, environment, spawner and frame, which have to outlive it, while the callback carries
 * copies. Places come from the battle's generator, so the order and number of draws affect
 * whatever draws after them.
 */
#include "skills/engine/frames/Spawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/SummonedMonster.h"

namespace skills {

namespace {

// One of n evenly spaced values from centre - span / 2 to centre + span / 2,
// by one battle draw. A density below 1 counts as 1: the centre.
float Draw(BattleRandom& random, int32_t density, float centre, float span) {
    const int32_t n = std::max(density, 1);
    // Drawn even when n is 1 and the result goes unused, so the density does not change how many
    // calls the generator gets. Returning before this line would shift the later draws.
    const int32_t index = random.RandomRangeInteger(0, n);
    if (n == 1) return centre;
    // Density 5 around centre 10 with span 4 gives the values 8, 9, 10, 11 and 12; index 3 picks
    // 11.
    return centre - span / 2.0f + span / static_cast<float>(n - 1) * static_cast<float>(index);
}

// When padding pushes low above high the result is high, whereas std::clamp has no defined result
// for such bounds.
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

// What a monster needs once it exists; copied, since the callback may come
// after the skill that asked for it ended.
struct MonsterSetUp {
    std::string monsterId;
    float y;
    bool jump;
    float spawnX;
    float destinationX;
    float durationReachMaxHeight;
    float durationLandGround;
    float height;
    float suicideAfterSeconds;

    void operator()(platform::engine::SceneObject* monster, int) const {
        if (!monster) return;
        auto& transform = monster->GetTransform();
        const Vector3 placed = transform.Position();
        // Only the height is replaced; x and z stay as the spawner placed them.
        transform.SetPosition({placed.x, y, placed.z});
        auto* summoned = monster->GetComponent<SummonedMonster>();
        // A monster without this part keeps its corrected height but gets no jump, mark or
        // countdown.
        if (!summoned) {
            core::DLog::LogError(
                fmt::format("Summoned monster '{0}' cannot be set up: its object has no summoned-monster part",
                            monsterId));
            return;
        }
        if (jump) {
            // The movement follows the answered facing, not the requested one, so a model that
            // forces its facing also jumps that way. Equal x values ask for right. The jump
            // distance is absolute because the direction is set separately.
            const int facing = summoned->UpdateDirection(destinationX < spawnX ? -1 : 1);
            summoned->SetMovementDirection(facing);
            summoned->QueueJump(std::fabs(spawnX - destinationX), durationReachMaxHeight, durationLandGround, height);
        }
        summoned->MarkSpawnedByOtherFighter();
        summoned->SetSuicideCountdown(suicideAfterSeconds);
    }
};

}  // namespace

Spawner::Spawner(Skill& skill, Environment& environment, MonsterSpawner& monsterSpawner, EventFrame& eventFrame)
    : skill(skill), environment(environment), monsterSpawner(monsterSpawner), eventFrame(eventFrame) {
    const skills::SpawnMonster& payload = *eventFrame.SpawnMonster();
    // A negative interval would schedule spawns before the first one: it
    // counts as none, every spawn coming at the delay.
    const float interval = std::max(payload.Interval(), 0.0f);
    for (int32_t i = 0; i < payload.MonsterCount(); ++i) {
        // Delay 0.5, interval 0.2 and three monsters give about 0.5, 0.7 and 0.9. A count of 0 or
        // less leaves the schedule empty.
        pendingFrames.push_back(payload.SpawnDelay() + static_cast<float>(i) * interval);
    }
}

void Spawner::Update(float dt) {
    elapsed += dt;
    // Going backwards keeps the indexes still to be visited valid after an erase. One long step
    // can make several spawns.
    for (auto i = static_cast<std::ptrdiff_t>(pendingFrames.size()) - 1; i >= 0; --i) {
        if (elapsed < pendingFrames[static_cast<std::size_t>(i)]) continue;
        // Removed before the spawn is made, so a spawn that throws is not asked for again on the
        // next Update.
        pendingFrames.erase(pendingFrames.begin() + i);
        SpawnOne();
    }
}

void Spawner::Interrupt() { pendingFrames.clear(); }

Spawner::SpawnPoint Spawner::ComputeSpawnPoint() {
    const skills::SpawnMonster& payload = *eventFrame.SpawnMonster();
    const Character& caster = *skill.Caster();
    // Offsets are given for a caster facing left.
    const float mirror = caster.FacingDirection() == static_cast<float>(Direction::Left) ? 1.0f : -1.0f;
    const Vector2 offset{payload.OffsetPosition().x * mirror, payload.OffsetPosition().y};
    Vector2 base{};
    switch (payload.CoordinateOrigin()) {
        case CoordinateOrigin::WorldPosition:
            // Here the offset is itself the world point, so it is not mirrored by the caster's
            // facing.
            base = payload.OffsetPosition();
            break;
        case CoordinateOrigin::MapCenterPosition: {
            // The middle of the unpadded map, put on the ground, so the y offset counts from
            // ground height.
            const Vector3 centre = environment.ClampPositionToGround(
                {(environment.MostLeftOfMap() + environment.MostRightOfMap()) * 0.5f, 0.0f, 0.0f});
            base = {centre.x + offset.x, centre.y + offset.y};
            break;
        }
        case CoordinateOrigin::CasterPosition: {
            const Vector3 position = caster.Position();
            base = {position.x + offset.x, position.y + offset.y};
            break;
        }
        default:
            // A projectile origin is resolved by the skill that builds the
            // frame; one left over counts from the world origin.
            break;
    }
    BattleRandom& random = environment.BattleRandom();
    // x is drawn before y; swapping the two lines would give other places for the same generator
    // state.
    const float rx = Draw(random, payload.XAxisDensity(), base.x, payload.XAxisAmplitude());
    const float ry = Draw(random, payload.YAxisDensity(), base.y, payload.YAxisAmplitude());
    const float left = environment.MostLeftOfMap() + payload.Padding();
    const float right = environment.MostRightOfMap() - payload.Padding();
    const bool jump = payload.OnSpawnMovementType() == OnSpawnMovementType::Jump;
    // A jumper starts at the base point and lands at the drawn x; any other monster starts at the
    // drawn x. With base 4 and a draw of 6 inside the bounds, that is 4 to 6 for a jump and 6 to 6
    // otherwise. Only x is clamped.
    return {Clamp(jump ? base.x : rx, left, right), ry, Clamp(rx, left, right)};
}

void Spawner::SpawnOne() {
    const skills::SpawnMonster& payload = *eventFrame.SpawnMonster();
    const SpawnPoint point = ComputeSpawnPoint();
    // The id is settled once and used both for the request and for the callback's error message.
    const std::string monsterId = SummonedMonsterId(payload, skill.Caster());
    monsterSpawner.Spawn(monsterId, point.spawnX, point.y,
                         MonsterSetUp{monsterId, point.y,
                                      payload.OnSpawnMovementType() == OnSpawnMovementType::Jump, point.spawnX,
                                      point.destinationX, payload.OnSpawnJumpDurationReachMaxHeight(),
                                      payload.OnSpawnJumpDurationLandGround(), payload.OnSpawnJumpHeight(),
                                      payload.SuicideAfterSeconds()});
}

}  // namespace skills
