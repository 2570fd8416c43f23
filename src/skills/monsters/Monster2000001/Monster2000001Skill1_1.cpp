/*
 * Turns fan patterns into waves of shots around the caster. AddEventFrame keeps incoming damage
 * frames as templates, OnCast picks the first pattern, and OnUpdate counts down to each wave and
 * puts timed copies of a template on the inherited timeline. What a copy needs later, its hold
 * time or its place, is noted under the copy's address and looked up when OnProjectileCreated or
 * OnAfterVfxPlayed reports it. GetWave has to run before SpawnProjectile, because it sets both the
 * current pattern and the directions.
 */
#include "skills/monsters/Monster2000001/Monster2000001Skill1_1.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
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
#include "skills/monsters/EffectTurning.h"
#include "skills/monsters/Monster2000001/IndexList.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// The direction of an angle turned counter-clockwise from straight up.
Vector2 DirectionOf(float degrees) { return {-std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)}; }

}  // namespace

const platform::json::FieldTable<Monster2000001Skill1_1::SpawnInfo>& Monster2000001Skill1_1::SpawnInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SpawnInfo>("Monster2000001Skill1_1.SpawnInfo")
                                  .Field("projectileIndex", &SpawnInfo::projectileIndex)
                                  .Field("projectileCount", &SpawnInfo::projectileCount)
                                  .Field("spawnCenter", &SpawnInfo::spawnCenter)
                                  .Field("spawnRadius", &SpawnInfo::spawnRadius)
                                  .Field("spawnAngle", &SpawnInfo::spawnAngle)
                                  .Field("initialAngle", &SpawnInfo::initialAngle)
                                  .Field("spawnMode", &SpawnInfo::spawnMode)
                                  .Field("spawnInterval", &SpawnInfo::spawnInterval)
                                  .Field("launchMode", &SpawnInfo::launchMode)
                                  .Field("delayLaunch", &SpawnInfo::delayLaunch)
                                  .Field("projectileSpeed", &SpawnInfo::projectileSpeed);
    return table;
}

const platform::json::FieldTable<Monster2000001Skill1_1::SkillInfo>& Monster2000001Skill1_1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster2000001Skill1_1.SkillInfo")
                                  .Field("starupTime", &SkillInfo::starupTime)
                                  .Field("waveCount", &SkillInfo::waveCount)
                                  .Field("waveInterval", &SkillInfo::waveInterval)
                                  .Field("delaySpawnProjectile", &SkillInfo::delaySpawnProjectile)
                                  .Field("spawnInfos", &SkillInfo::spawnInfos)
                                  .Field("spawnerPickingMode", &SkillInfo::spawnerPickingMode)
                                  .Field("spawnerList", &SkillInfo::spawnerList)
                                  .Field("initialAngleAmplitude", &SkillInfo::initialAngleAmplitude)
                                  .Field("initialAngleDensity", &SkillInfo::initialAngleDensity);
    return table;
}

std::vector<int32_t> Monster2000001Skill1_1::SkillInfo::GetSpawnerList() const { return ParseOneBasedList(spawnerList); }

// Reports the first problem found, testing for patterns, then the list, then the template numbers.
// In Random mode the list is not read, so its text does not matter.
std::optional<std::string> Monster2000001Skill1_1::ConfigurationFault(const SkillInfo& info, int32_t damageTemplates) {
    if (info.waveCount <= 0) return std::nullopt;
    if (info.spawnInfos.empty()) return "it fires waves, and there is no spawn pattern";
    if (info.spawnerPickingMode != SpawnerPickingMode::Random) {
        const std::vector<int32_t> pool = info.GetSpawnerList();
        if (pool.empty()) return fmt::format("its spawnerList '{0}' names no pattern", info.spawnerList);
        for (int32_t entry : pool) {
            // The sign is tested before the cast, since a negative entry would become a huge
            // unsigned number. Entries count from zero: with 3 patterns an entry of 3 is reported
            // as pattern 4 of 3.
            if (entry < 0 || static_cast<std::size_t>(entry) >= info.spawnInfos.size()) {
                return fmt::format("its spawnerList names pattern {0} of {1}", entry + 1, info.spawnInfos.size());
            }
        }
    }
    for (std::size_t i = 0; i < info.spawnInfos.size(); ++i) {
        const int32_t index = info.spawnInfos[i].projectileIndex;
        if (index < 1 || index > damageTemplates) {
            return fmt::format("pattern {0} uses damage template {1} of {2}", i + 1, index, damageTemplates);
        }
    }
    return std::nullopt;
}

// Members are initialised in declaration order: info first, which passes the config through
// Required before scaleTime dereferences it, and scaleTime before clipSpeed, which is built from
// it.
Monster2000001Skill1_1::Monster2000001Skill1_1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      scaleTime(SkillData().SkillConfig()->scaleTime),
      clipSpeed(scaleTime) {}

void Monster2000001Skill1_1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        // Arrival order gives a template its number: the first frame kept is projectileIndex 1.
        damageEventFrame.push_back(std::move(eventFrame));
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && vfxStartupEventFrame == nullptr) {
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            if (*marked == av::VfxType::Startup) vfxStartupEventFrame = std::move(eventFrame);
            return;
        }
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster2000001Skill1_1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    waveCount = 0;
    currentSpawnerIndex = 0;
    // The clip runs scaleTime times as fast, so its moments come sooner: a starupTime of 1.0 at
    // scaleTime 2 gives 0.5 seconds. waveInterval is not divided in this way.
    intervalWave = info.starupTime / scaleTime;
    if (info.spawnerPickingMode == SpawnerPickingMode::Random) {
        originalSpawnerList.clear();
        for (std::size_t i = 0; i < info.spawnInfos.size(); ++i) originalSpawnerList.push_back(static_cast<int32_t>(i));
    } else {
        originalSpawnerList = info.GetSpawnerList();
    }
    // RandomInList consumes this working copy; the original stays whole for refilling it.
    spawnerList = originalSpawnerList;
    // Drawn once per cast, so the waves share one random turn. It must precede GetWave, because
    // InitVelocities adds it to the angles.
    randomInitialAngle = SkillUtils::RandomAmplitude(Environment().BattleRandom(), 0.0f, info.initialAngleAmplitude,
                                                     info.initialAngleDensity);
    // The first wave's pattern is chosen now, whenever there is one to choose.
    if (!info.spawnInfos.empty() && !originalSpawnerList.empty()) GetWave();
    clipSpeed.Start(caster);
}

// IsChannelingFinish can already have restored the clip, so Restore may run more than once for one
// cast.
void Monster2000001Skill1_1::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    clipSpeed.Restore(Caster());
}

void Monster2000001Skill1_1::Interrupt() {
    DefaultRangerSkill::Interrupt();
    clipSpeed.Restore(Caster());
}

// Asking has a side effect: every true answer also restores the clip speed, which is why clipSpeed
// is mutable.
bool Monster2000001Skill1_1::IsChannelingFinish() const {
    const bool finished = DefaultRangerSkill::IsChannelingFinish();
    if (finished) clipSpeed.Restore(Caster());
    return finished;
}

// Chooses a pattern and rebuilds its directions together, so velocities matches the count
// SpawnProjectile is called for. currentSpawnInfo points into info.spawnInfos, so that vector must
// not change while the skill is in use.
void Monster2000001Skill1_1::GetWave() {
    const auto at = [this](int32_t entry) -> const SpawnInfo& {
        if (entry < 0 || static_cast<std::size_t>(entry) >= info.spawnInfos.size()) {
            throw core::ArgumentError(fmt::format("The fan pattern {0} is not among the {1} of the skill", entry + 1,
                                                  info.spawnInfos.size()));
        }
        return info.spawnInfos[static_cast<std::size_t>(entry)];
    };
    BattleRandom& random = Environment().BattleRandom();
    if (info.spawnerPickingMode == SpawnerPickingMode::RandomInList || info.spawnerPickingMode == SpawnerPickingMode::Sequential) {
        if (originalSpawnerList.empty()) throw core::ArgumentError("The fan pattern pool is empty");
    }
    switch (info.spawnerPickingMode) {
        case SpawnerPickingMode::RandomInList: {
            // Draws without replacement: with entries 0 and 2, two waves use both in some order
            // and the third refills the list. A pattern can still repeat across a refill.
            if (spawnerList.empty()) spawnerList = originalSpawnerList;
            const auto position =
                static_cast<std::size_t>(random.RandomRangeInteger(0, static_cast<int32_t>(spawnerList.size())));
            currentSpawnInfo = &at(spawnerList[position]);
            spawnerList.erase(spawnerList.begin() + static_cast<std::ptrdiff_t>(position));
            break;
        }
        case SpawnerPickingMode::Sequential:
            currentSpawnInfo = &at(originalSpawnerList[static_cast<std::size_t>(currentSpawnerIndex)]);
            currentSpawnerIndex = (currentSpawnerIndex + 1) % static_cast<int32_t>(originalSpawnerList.size());
            break;
        case SpawnerPickingMode::Random:
        default:
            if (info.spawnInfos.empty()) throw core::ArgumentError("The skill has no fan pattern");
            currentSpawnInfo = &at(random.RandomRangeInteger(0, static_cast<int32_t>(info.spawnInfos.size())));
            break;
    }
    InitVelocities();
}

void Monster2000001Skill1_1::InitVelocities() {
    velocities.clear();
    const SpawnInfo& fan = Required(currentSpawnInfo, "spawn pattern");
    // A lone shot goes straight up, whatever initialAngle and the random turn say.
    if (fan.projectileCount == 1) {
        velocities.push_back({0.0f, 1.0f});
        return;
    }
    const float sweep = static_cast<float>(fan.spawnMode);
    // Starts at one end of the arc and steps to the other, both ends included. With spawnAngle 90,
    // three shots and no turn, Clockwise gives 45, 0, -45, from upper left to upper right;
    // CounterClockwise has sweep -1 and gives -45, 0, 45.
    const float first = fan.initialAngle + randomInitialAngle + sweep * fan.spawnAngle / 2.0f;
    const float step = fan.projectileCount > 1 ? fan.spawnAngle / static_cast<float>(fan.projectileCount - 1) : 0.0f;
    for (int32_t i = 0; i < fan.projectileCount; ++i) velocities.push_back(DirectionOf(first - sweep * step * static_cast<float>(i)));
}

void Monster2000001Skill1_1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    intervalWave -= dt;
    // At most one wave fires per call, however large dt is.
    if (waveCount >= info.waveCount || intervalWave > 0.0f) return;
    if (currentSpawnInfo == nullptr) GetWave();
    for (int32_t i = 0; i < currentSpawnInfo->projectileCount; ++i) SpawnProjectile(i);
    ++waveCount;
    if (waveCount < info.waveCount) {
        // The countdown is set anew, so any overshoot is dropped: an interval of 0.5 with steps of
        // 0.2 fires on the third update, after 0.6 seconds.
        intervalWave = info.waveInterval;
        GetWave();
    }
}

void Monster2000001Skill1_1::SpawnProjectile(int32_t index) {
    const SpawnInfo& fan = *currentSpawnInfo;
    const float t = Elapsed();
    const Vector2 direction = velocities[static_cast<std::size_t>(index)];
    // Relative to the caster, on the circle around spawnCenter; the shot then flies outward along
    // the same direction.
    const Vector2 position = fan.spawnCenter + direction * fan.spawnRadius;
    if (fan.projectileIndex < 1 || static_cast<std::size_t>(fan.projectileIndex) > damageEventFrame.size()) {
        throw core::ArgumentError(fmt::format("The damage template {0} is not among the {1} of the skill",
                                              fan.projectileIndex, damageEventFrame.size()));
    }
    const EventFrame& source = *damageEventFrame[static_cast<std::size_t>(fan.projectileIndex - 1)];
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(source);
    auto& shot = dynamic_cast<RangerDamage&>(Required(copy->Damage(), "Damage"));
    shot.SetSpawnPosition(position);
    shot.SetRangerProjectileVelocity(direction * fan.projectileSpeed);
    // The effect plays at placed and the shot follows delaySpawnProjectile later: at t 2.0 with
    // spawnInterval 0.1 and a delay of 0.3, the shot with index 2 is announced at 2.2 and appears
    // at 2.5.
    const float placed = t + static_cast<float>(index) * fan.spawnInterval;
    copy->SetFrame(placed + info.delaySpawnProjectile);
    float hold = fan.delayLaunch;
    if (fan.launchMode == LaunchMode::Together) {
        // Earlier shots wait for the last one. With four shots, spawnInterval 0.1 and delayLaunch
        // 1.0, index 0 holds 1.3 and index 3 holds 1.0, so they leave at the same moment;
        // Independent keeps 1.0 for each and they leave 0.1 apart.
        hold += static_cast<float>(fan.projectileCount - 1 - index) * fan.spawnInterval;
    }
    // Noted before the move, which empties copy; the frame keeps its address under its new owner.
    mappingProjectileDelay[copy.get()] = hold;
    // Calls the ranged version by name, because this class's AddEventFrame would keep the copy as
    // another damage template.
    DefaultRangerSkill::AddEventFrame(std::move(copy));
    if (vfxStartupEventFrame != nullptr) {
        const Vector3 world = Required(Caster(), "caster").Position() + Vector3{position.x, position.y, 0.0f};
        SpawnVfx(world, direction, *vfxStartupEventFrame, placed);
    }
}

void Monster2000001Skill1_1::SpawnVfx(Vector3 pos, Vector2 up, const EventFrame& source, float frame) {
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(source);
    copy->SetFrame(frame);
    mappingVfxPositions[copy.get()] = {pos, up};
    // The override is bypassed here too, so that a marked copy is scheduled and not stored as a
    // template or dropped.
    DefaultRangerSkill::AddEventFrame(std::move(copy));
}

void Monster2000001Skill1_1::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    const auto found = mappingVfxPositions.find(&ef);
    if (found == mappingVfxPositions.end()) return;
    vfx.GetTransform().SetPosition({found->second.position.x, found->second.position.y, 0.0f});
    TurnUpAxisAlong(vfx, found->second.up);
    // Removed once used, as the key is a bare address that a later frame could reuse.
    mappingVfxPositions.erase(found);
}

void Monster2000001Skill1_1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto found = mappingProjectileDelay.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (found == mappingProjectileDelay.end()) return;
    const float hold = found->second;
    mappingProjectileDelay.erase(found);
    // A virtual call, so a derived skill can supply another flight with the same hold.
    SetTrajectory(projectile, hold);
}

void Monster2000001Skill1_1::SetTrajectory(Projectile& projectile, float delay) {
    projectile.SetTrajectory(std::make_unique<CustomTrajectory>(delay));
}

}  // namespace skills::Monster2000001
