/*
 * Turns a configured list of stages into timed waves of projectiles, and each blood shot that
 * meets an obstacle into a companion hitbox with effects. Event frames arriving at AddEventFrame
 * are mostly kept as templates; clones of them go straight to the base class, which plays them.
 * OnCast sets up the first stage, and OnUpdate counts intervalTime down to fire waves and move on
 * to the next stage. OnProjectileCreated then picks the arc and side from the current stage's
 * state. Maps keyed by the address of a cloned frame carry heights and positions from the moment
 * of cloning to the later callbacks.
 */
#include "skills/monsters/Monster2000001/Monster2000001Skill2.h"

#include <fmt/format.h>

#include <limits>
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
#include "skills/monsters/Monster2000001/IndexList.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

// The radius of the square an enemy is tracked in.
constexpr float kTrackTargetRadius = 999.0f;

Direction Opposite(Direction side) { return side == Direction::Left ? Direction::Right : Direction::Left; }

}  // namespace

// --- Info ---

const platform::json::FieldTable<Monster2000001Skill2::Trajectory>& Monster2000001Skill2::Trajectory::JsonFields() {
    // Built once, on the first call, and shared by all later ones. The quoted names are the keys
    // looked up in the data, so renaming a member must leave its string alone.
    static const auto table = platform::json::FieldTable<Trajectory>("Monster2000001Skill2.Trajectory")
                                  .Field("jumpHeight", &Trajectory::jumpHeight)
                                  .Field("jumpDurationReachMaxHeight", &Trajectory::jumpDurationReachMaxHeight)
                                  .Field("jumpDistance", &Trajectory::jumpDistance)
                                  .Field("jumpDurationLandGround", &Trajectory::jumpDurationLandGround)
                                  .Field("floatingDuration", &Trajectory::floatingDuration);
    return table;
}

const platform::json::FieldTable<Monster2000001Skill2::SpawnWaveConfig>&
Monster2000001Skill2::SpawnWaveConfig::JsonFields() {
    using C = SpawnWaveConfig;
    static const auto table = platform::json::FieldTable<C>("Monster2000001Skill2.SpawnWaveConfig")
                                  .Field("delayStart", &C::delayStart)
                                  .Field("normalProjectileIndex", &C::normalProjectileIndex)
                                  .Field("bloodProjectileIndex", &C::bloodProjectileIndex)
                                  .Field("directionMode", &C::directionMode)
                                  .Field("applyDirectionForWholeWave", &C::applyDirectionForWholeWave)
                                  .Field("maxWave", &C::maxWave)
                                  .Field("waveInterval", &C::waveInterval)
                                  .Field("normalProjectileCount", &C::normalProjectileCount)
                                  .Field("bloodProjectileCount", &C::bloodProjectileCount)
                                  .Field("overrideTrajectory", &C::overrideTrajectory)
                                  .Field("trajectoryOrder", &C::trajectoryOrder)
                                  .Field("trajectoryPool", &C::trajectoryPool)
                                  .Field("trajectoryList", &C::trajectoryList)
                                  .Field("applyTrajectoryForWholeWave", &C::applyTrajectoryForWholeWave)
                                  .Field("spawnCenterPos", &C::spawnCenterPos)
                                  .Field("spawnAreaSize", &C::spawnAreaSize)
                                  .Field("spawnMode", &C::spawnMode)
                                  .Field("spawnInterval", &C::spawnInterval)
                                  .Field("bloodPositionY", &C::bloodPositionY)
                                  .Field("distanceAmplitude", &C::distanceAmplitude)
                                  .Field("distanceDensity", &C::distanceDensity);
    return table;
}

const platform::json::FieldTable<Monster2000001Skill2::Monster2000001Skill2Info>&
Monster2000001Skill2::Monster2000001Skill2Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Monster2000001Skill2Info>("Monster2000001Skill2Info")
                                  .Field("trajectory", &Monster2000001Skill2Info::trajectory)
                                  .Field("spawnWaveConfigs", &Monster2000001Skill2Info::spawnWaveConfigs);
    return table;
}

// Draws normal or blood with even odds while both are left, whatever their remaining numbers, then
// appends the rest of the one that remains. With 2 normal and 1 blood shot, a first draw of 1
// gives blood, the loop ends, and the result is blood, normal, normal. The number of random draws
// thus varies from wave to wave.
std::vector<bool> Monster2000001Skill2::SpawnWaveConfig::GetProjectileList(BattleRandom& random) const {
    std::vector<bool> blood;
    int32_t normal = normalProjectileCount;
    int32_t bloody = bloodProjectileCount;
    while (normal > 0 && bloody > 0) {
        const bool isBlood = random.RandomRangeInteger(0, 2) == 1;
        blood.push_back(isBlood);
        --(isBlood ? bloody : normal);
    }
    for (; normal > 0; --normal) blood.push_back(false);
    for (; bloody > 0; --bloody) blood.push_back(true);
    return blood;
}

// The result holds zero-based positions in info.trajectory, although the configured text counts
// from 1. Nothing is checked against trajectoryCount here; ConfigurationFault and GetTrajectory do
// that.
std::vector<int32_t> Monster2000001Skill2::SpawnWaveConfig::GetTrajectoryIndexes(std::size_t trajectoryCount) const {
    if (trajectoryPool == TrajectoryPool::InList) return ParseOneBasedList(trajectoryList);
    std::vector<int32_t> all;
    for (std::size_t i = 0; i < trajectoryCount; ++i) all.push_back(static_cast<int32_t>(i));
    return all;
}

// Reports the first fault found, with the stage counted from 1. It covers the conditions that
// SpawnProjectileWave and GetTrajectory would otherwise throw on in the middle of a fight.
std::optional<std::string> Monster2000001Skill2::ConfigurationFault(const Monster2000001Skill2Info& info,
                                                                    int32_t shotTemplates, bool hasPoolTemplate) {
    for (std::size_t s = 0; s < info.spawnWaveConfigs.size(); ++s) {
        const SpawnWaveConfig& stage = info.spawnWaveConfigs[s];
        const std::string owner = fmt::format("stage {0}", s + 1);
        // A stage without waves or shots uses no template and no arc, so its other values cannot
        // matter. It still takes its delay when the skill runs.
        if (stage.maxWave <= 0 || stage.ProjectileCount() <= 0) continue;
        if (stage.normalProjectileCount > 0 &&
            (stage.normalProjectileIndex < 1 || stage.normalProjectileIndex > shotTemplates)) {
            return fmt::format("{0} throws normal shot template {1} of {2}", owner, stage.normalProjectileIndex,
                               shotTemplates);
        }
        if (stage.bloodProjectileCount > 0) {
            if (stage.bloodProjectileIndex < 1 || stage.bloodProjectileIndex > shotTemplates) {
                return fmt::format("{0} throws blood shot template {1} of {2}", owner, stage.bloodProjectileIndex,
                                   shotTemplates);
            }
            if (!hasPoolTemplate) return fmt::format("{0} throws blood shots, and there is no pool hitbox", owner);
        }
        // Shots that keep their own flight never reach GetTrajectory, so an empty or wrong pool
        // does no harm to them.
        if (!stage.IsOverrideTrajectory()) continue;
        const std::vector<int32_t> pool = stage.GetTrajectoryIndexes(info.trajectory.size());
        if (pool.empty()) return fmt::format("{0} throws on arcs from an empty pool", owner);
        for (int32_t entry : pool) {
            // The message adds 1 to match the configured numbering: with 5 arcs, the zero-based
            // entry 5 is reported as arc 6 of 5.
            if (entry < 0 || static_cast<std::size_t>(entry) >= info.trajectory.size()) {
                return fmt::format("{0} names arc {1} of {2}", owner, entry + 1, info.trajectory.size());
            }
        }
    }
    return std::nullopt;
}

// --- CurveTrajectory ---

Monster2000001Skill2::CurveTrajectory::CurveTrajectory(const Monster2000001Skill2::Trajectory& arc, Direction side, float distance)
    : gravityControl(-2.0f * arc.jumpHeight / (arc.jumpDurationReachMaxHeight * arc.jumpDurationReachMaxHeight),
                     -2.0f * arc.jumpHeight / (arc.jumpDurationLandGround * arc.jumpDurationLandGround),
                     arc.floatingDuration),
      velocity{distance / (arc.jumpDurationReachMaxHeight + arc.jumpDurationLandGround) * static_cast<float>(side),
               2.0f * arc.jumpHeight / arc.jumpDurationReachMaxHeight, 0.0f} {}

// The vertical speed is updated before the move, so a step uses its new speed; the horizontal
// speed stays constant. The constructor derives the start from the arc: a jumpHeight of 4 reached
// in 1 second gives an upward speed of 2 * 4 / 1 = 8 and a gravity of -8, which brings the speed
// to zero at 8 - 8 / 2 = 4.
void Monster2000001Skill2::CurveTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    velocity.y = gravityControl.CalculateVelocityVertical(velocity.y, dt);
    projectile.SetPosition(currentPosition + velocity * dt);
}

// --- Skill ---

Monster2000001Skill2::Monster2000001Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Monster2000001Skill2Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      meleeSkill(std::make_unique<CustomMelee>(dependencies, *this, static_cast<MeleeFrameEndListener&>(*this))),
      scaleTime(SkillData().SkillConfig()->scaleTime),
      clipSpeed(scaleTime) {}

Monster2000001Skill2::~Monster2000001Skill2() = default;

// Sorts incoming frames into templates, which are not passed on and so do not fire by themselves.
// Clones made later must call DefaultRangerSkill::AddEventFrame directly, because coming through
// here would store them as templates again. A null frame goes to the base class.
void Monster2000001Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        if (Required(eventFrame->Damage(), "Damage").ProjectileType() == ProjectileType::Melee) {
            // A single hitbox template is held; a later melee damage frame replaces an earlier
            // one.
            meleeEventFrame = std::move(eventFrame);
        } else {
            // The order of arrival defines the template numbers used by the stages: the first
            // frame pushed is number 1.
            projectileEventFrame.push_back(std::move(eventFrame));
        }
        return;
    }
    // The break effect closes this branch. Effect frames that arrive after it, marked or not, go
    // to the base class, so the pool effects have to come before it.
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && meleeVfxBreakEventFrame == nullptr) {
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            if (*marked == av::VfxType::Break) {
                meleeVfxBreakEventFrame = std::move(eventFrame);
            } else {
                meleeVfxEventFrame.push_back(std::move(eventFrame));
            }
        }
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

// The index starts at -1 because GetNextWaveConfig increments it before reading, which makes stage
// 0 the first. The companion is cast here as well, since OnUpdate and SpawnMelee use it from then
// on.
void Monster2000001Skill2::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    meleeSkill->OnCast(caster);
    currentWaveConfigIndex = -1;
    GetNextWaveConfig();
    clipSpeed.Start(caster);
}

void Monster2000001Skill2::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    FinishCompanion();
    clipSpeed.Restore(Caster());
}

// Does the same cleanup as OnFinish, and also interrupts the companion before finishing it.
void Monster2000001Skill2::Interrupt() {
    DefaultRangerSkill::Interrupt();
    meleeSkill->Interrupt();
    FinishCompanion();
    clipSpeed.Restore(Caster());
}

// The recorded effects are released even when there is no caster to finish the companion with.
void Monster2000001Skill2::FinishCompanion() {
    if (Caster() != nullptr) meleeSkill->FinishWith(*Caster());
    mappingMeleeProjectileAndVfx.ReleaseAll();
}

// Every poll that answers true restores the clip speed, and OnFinish and Interrupt do so again, so
// Restore has to bear repeated calls within one cast.
bool Monster2000001Skill2::IsChannelingFinish() const {
    const bool finished = DefaultRangerSkill::IsChannelingFinish();
    if (finished) clipSpeed.Restore(Caster());
    return finished;
}

// Resets all per-stage state together, so no direction, arc position or wave count carries over
// from the stage before.
void Monster2000001Skill2::GetNextWaveConfig() {
    ++currentWaveConfigIndex;
    if (currentWaveConfigIndex >= static_cast<int32_t>(info.spawnWaveConfigs.size())) {
        // A null configuration is the sign that all stages are over: OnUpdate stops firing, and
        // shots created from then on keep their own flight.
        currentWaveConfig = nullptr;
        intervalTime = std::numeric_limits<float>::max();
        return;
    }
    currentWaveConfig = &info.spawnWaveConfigs[static_cast<std::size_t>(currentWaveConfigIndex)];
    waveCount = 0;
    // A negative index tells GetTrajectory to choose the starting end of the pool at the first
    // shot of the stage.
    currentTrajectoryIndex = -1;
    // The delay is measured on the clip, which runs at scaleTime: a delayStart of 3 at scaleTime
    // 1.5 waits 2 seconds. The interval between waves is not divided.
    intervalTime = currentWaveConfig->delayStart / scaleTime;
    directionChangeCount = 0;
    currentDirection = GetRandomDirection();
    trajectoryList = currentWaveConfig->GetTrajectoryIndexes(info.trajectory.size());
    trajectoryIndexList.clear();
    // These are positions in trajectoryList, not arcs: for a list of {4, 2} they are 0 and 1.
    for (std::size_t i = 0; i < trajectoryList.size(); ++i) trajectoryIndexList.push_back(static_cast<int32_t>(i));
}

// At most one wave fires per update. With delayStart 2, scaleTime 1, maxWave 2 and waveInterval 1,
// waves come at about 2 and 3 seconds, and the next stage begins its own delay at about 4.
void Monster2000001Skill2::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    meleeSkill->Update(dt);
    if (currentWaveConfig == nullptr) return;
    intervalTime -= dt;
    if (waveCount < currentWaveConfig->maxWave && intervalTime <= 0.0f) {
        // The timer is set anew rather than added to, so time overshot is not carried over. An
        // interval of 1 with steps of 0.3 fires every fourth update, 1.2 seconds apart.
        intervalTime = currentWaveConfig->waveInterval;
        SpawnProjectileWave();
    }
    // The interval after the last wave also has to run out first. With a waveInterval of 0 the
    // next stage is set up in the same update as the last wave, and a stage with a maxWave of 0
    // acts as a pure delay.
    if (waveCount >= currentWaveConfig->maxWave && intervalTime <= 0.0f) GetNextWaveConfig();
}

void Monster2000001Skill2::SpawnProjectileWave() {
    const SpawnWaveConfig& stage = Required(currentWaveConfig, "wave configuration");
    ++waveCount;
    BattleRandom& random = Environment().BattleRandom();
    const std::vector<bool> kinds = stage.GetProjectileList(random);
    // Must be set before any shot of the wave is created, because OnProjectileCreated counts it
    // down and IsFirstProjectileOfWave compares it with the full count.
    waveProjectileCount = static_cast<int32_t>(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool isBlood = kinds[i];
        const int32_t number = isBlood ? stage.bloodProjectileIndex : stage.normalProjectileIndex;
        if (number < 1 || static_cast<std::size_t>(number) > projectileEventFrame.size()) {
            throw core::ArgumentError(fmt::format("The shot template {0} is not among the {1} of the skill", number,
                                                  projectileEventFrame.size()));
        }
        if (isBlood && meleeEventFrame == nullptr) throw core::ArgumentError("A blood shot has no pool hitbox");
        std::unique_ptr<EventFrame> copy =
            EventFrame::CloneFromOtherDamageWithRangerProjectile(*projectileEventFrame[static_cast<std::size_t>(number - 1)]);
        // One by one, shots are spread from the present moment: at 5 seconds elapsed and a
        // spawnInterval of 0.2 they get 5.0, 5.2 and 5.4. Otherwise all get frame 0, so none waits
        // for another.
        copy->SetFrame(stage.spawnMode == SpawnMode::OneByOne ? Elapsed() + static_cast<float>(i) * stage.spawnInterval
                                                               : 0.0f);
        // The draw spans twice the area and is halved below, so spawnAreaSize is a full width: a
        // size of 6 places shots from -3 to 3 around the centre.
        const float rx = random.RandomRange(-stage.spawnAreaSize.x, stage.spawnAreaSize.x);
        const float ry = random.RandomRange(-stage.spawnAreaSize.y, stage.spawnAreaSize.y);
        copy->Damage()->SetSpawnPosition(stage.spawnCenterPos + Vector2{rx / 2.0f, ry / 2.0f});
        // Recorded before the move leaves copy empty. The frame itself stays at the same address
        // when its ownership passes on, so the key still matches when the shot lands.
        if (isBlood) bloodProjectileFlags[copy.get()] = stage.bloodPositionY;
        DefaultRangerSkill::AddEventFrame(std::move(copy));
    }
}

// Holds until the first shot of a wave has been counted: in a wave of 5 that shot sees 5, the next
// one 4.
bool Monster2000001Skill2::IsFirstProjectileOfWave() const {
    return currentWaveConfig != nullptr && waveProjectileCount == currentWaveConfig->ProjectileCount();
}

void Monster2000001Skill2::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    if (currentWaveConfig != nullptr && currentWaveConfig->IsOverrideTrajectory()) {
        const ChosenArc chosen = GetTrajectory();
        projectile.SetTrajectory(std::make_unique<CurveTrajectory>(*chosen.arc, chosen.side, chosen.distance));
    }
    // Counted only after the arc is chosen, since GetTrajectory and GetProjectileDirection still
    // have to see the first shot as the first.
    --waveProjectileCount;
}

// Works in two steps: a position in the stage's pool, then the arc which that position names in
// info.trajectory. The state it advances lasts for the stage, so waves continue the sequence
// rather than restart it.
Monster2000001Skill2::ChosenArc Monster2000001Skill2::GetTrajectory() {
    const SpawnWaveConfig& stage = Required(currentWaveConfig, "wave configuration");
    const auto n = static_cast<int32_t>(trajectoryList.size());
    if (n == 0) throw core::ArgumentError("The arc pool of the stage is empty");
    BattleRandom& random = Environment().BattleRandom();
    if (currentTrajectoryIndex < 0) {
        // Drawn whatever the order is, so a change of trajectoryOrder does not shift the random
        // draws that follow.
        const int32_t draw = random.RandomRangeInteger(0, 2);
        const bool backward = stage.trajectoryOrder == TrajectoryOrder::Backward ||
                              (stage.trajectoryOrder == TrajectoryOrder::Random && draw == 0);
        currentTrajectoryIndex = backward ? n - 1 : 0;
        currentTrajectoryStep = backward ? -1 : 1;
    }
    // The sequential modes use the present position for this shot and advance it for a later one;
    // the random mode overwrites taken with its own draw.
    int32_t taken = currentTrajectoryIndex;
    if (!stage.applyTrajectoryForWholeWave || IsFirstProjectileOfWave()) {
        switch (stage.overrideTrajectory) {
            case OverrideTrajectory::SequentialPingPong:
                currentTrajectoryIndex += currentTrajectoryStep;
                // Turning at an end repeats that end. With 3 arcs going forward the positions are
                // 0, 1, 2, 2, 1, 0, 0, 1.
                if (currentTrajectoryIndex > n - 1) {
                    currentTrajectoryIndex = n - 1;
                    currentTrajectoryStep = -currentTrajectoryStep;
                } else if (currentTrajectoryIndex < 0) {
                    currentTrajectoryIndex = 0;
                    currentTrajectoryStep = -currentTrajectoryStep;
                }
                break;
            case OverrideTrajectory::SequentialRewind:
                // The remainder of a negative number is negative in C++, hence the added n: from 0
                // with step -1 and n = 3, -1 becomes 2.
                currentTrajectoryIndex = ((currentTrajectoryIndex + currentTrajectoryStep) % n + n) % n;
                break;
            // Draws without putting back, so each position comes up once before any repeats within
            // a cycle. The last of one cycle may still equal the first of the next.
            case OverrideTrajectory::Random: {
                const auto position =
                    static_cast<std::size_t>(random.RandomRangeInteger(0, static_cast<int32_t>(trajectoryIndexList.size())));
                currentTrajectoryIndex = trajectoryIndexList[position];
                taken = currentTrajectoryIndex;
                trajectoryIndexList.erase(trajectoryIndexList.begin() + static_cast<std::ptrdiff_t>(position));
                // Refilled as soon as it runs empty, so the next draw always has a non-empty
                // range.
                if (trajectoryIndexList.empty()) {
                    for (int32_t i = 0; i < n; ++i) trajectoryIndexList.push_back(i);
                }
                break;
            }
            case OverrideTrajectory::None: break;
        }
    }
    const int32_t entry = trajectoryList[static_cast<std::size_t>(taken)];
    if (entry < 0 || static_cast<std::size_t>(entry) >= info.trajectory.size()) {
        throw core::ArgumentError(fmt::format("The arc {0} is not among the {1} of the skill", entry + 1,
                                              info.trajectory.size()));
    }
    ChosenArc chosen;
    chosen.arc = &info.trajectory[static_cast<std::size_t>(entry)];
    // The side may take a random draw of its own, so swapping this with the distance would change
    // which draw feeds which value.
    chosen.side = GetProjectileDirection();
    chosen.distance =
        SkillUtils::RandomAmplitude(random, chosen.arc->jumpDistance, stage.distanceAmplitude, stage.distanceDensity);
    return chosen;
}

Direction Monster2000001Skill2::GetProjectileDirection() {
    const SpawnWaveConfig& stage = Required(currentWaveConfig, "wave configuration");
    // Later shots of the wave return the stored side without raising directionChangeCount, so a
    // whole wave counts as one change.
    if (stage.applyDirectionForWholeWave && !IsFirstProjectileOfWave()) return currentDirection;
    switch (stage.directionMode) {
        case DirectionMode::Random: currentDirection = GetRandomDirection(); break;
        // The random side set at the start of the stage is flipped before its first use, so the
        // first shot goes the other way.
        case DirectionMode::AutoFlip: currentDirection = Opposite(currentDirection); break;
        case DirectionMode::PingPong:
            // Flips on every second decision, which gives pairs after the first: starting from
            // Right the sides are Right, Left, Left, Right, Right, Left.
            if (directionChangeCount % 2 == 1) currentDirection = Opposite(currentDirection);
            break;
        case DirectionMode::TrackTarget: {
            skills::Character& boss = Required(Caster(), "caster");
            const std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
                Environment(), boss, kTrackTargetRadius, AutoFindTargetMode::Random, 1);
            // With no enemy found the boss stands in for the target, and equal x positions give
            // Right.
            const skills::Character& tracked = found.empty() ? boss : *found.front();
            currentDirection = tracked.Position().x < boss.Position().x ? Direction::Left : Direction::Right;
            break;
        }
    }
    ++directionChangeCount;
    return currentDirection;
}

Direction Monster2000001Skill2::GetRandomDirection() {
    return Environment().BattleRandom().RandomRangeInteger(0, 2) == 0 ? Direction::Right : Direction::Left;
}

void Monster2000001Skill2::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    DefaultRangerSkill::OnProjectileHitObstacles(projectile, hitObstacles);
    // Only blood shots have an entry, found through the frame they were created from; a normal
    // shot ends here.
    const auto blood = bloodProjectileFlags.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (blood == bloodProjectileFlags.end()) return;
    // One pool per blood shot, however many obstacles it touches, also after
    // its stage is over.
    const float height = blood->second;
    // The height was copied beforehand because erasing invalidates the iterator.
    bloodProjectileFlags.erase(blood);
    // The pool takes only its x from the shot: a hit at (4, 1.3) with a bloodPositionY of 0.2 puts
    // it at (4, 0.2).
    SpawnMelee({projectile.Position().x, height});
}

void Monster2000001Skill2::SpawnMelee(Vector2 pos) {
    if (meleeEventFrame == nullptr) return;
    std::unique_ptr<EventFrame> melee = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*meleeEventFrame);
    melee->SetFrame(0.0f);
    melee->Damage()->SetSpawnPosition(pos);
    // Taken before the move, this address ties the effects to the hitbox, so that DespawnMeleeVfx
    // can find them by the same frame.
    const EventFrame* pool = melee.get();
    meleeSkill->Spawn(std::move(melee), {pos.x, pos.y, 0.0f});
    for (const auto& effect : meleeVfxEventFrame) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*effect);
        copy->SetFrame(0.0f);
        mappingVfxPositons[copy.get()] = {pool, pos};
        DefaultRangerSkill::AddEventFrame(std::move(copy));
    }
}

// Moves a pool effect to its place once it exists, since its position is kept in the map and not
// in the cloned frame. Effects without an entry stay where the base class put them.
void Monster2000001Skill2::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    const auto found = mappingVfxPositons.find(&ef);
    if (found == mappingVfxPositons.end()) return;
    vfx.GetTransform().SetPosition({found->second.position.x, found->second.position.y, 0.0f});
    // A break effect has no hitbox and is not recorded, so no hitbox's end releases it.
    if (found->second.melee != nullptr) mappingMeleeProjectileAndVfx.Record(*found->second.melee, vfx);
    mappingVfxPositons.erase(found);
}

// Releases the effects of the ended hitbox and plays the break effect at the position they were
// recorded with, not at the one passed in. A frame with no recorded effects gives no position and
// so no break effect.
void Monster2000001Skill2::DespawnMeleeVfx(const EventFrame& meleeFrame, Vector3) {
    const std::optional<Vector3> at = mappingMeleeProjectileAndVfx.Release(meleeFrame);
    if (!at || meleeVfxBreakEventFrame == nullptr) return;
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*meleeVfxBreakEventFrame);
    copy->SetFrame(0.0f);
    // The null hitbox marks this as a break effect for OnAfterVfxPlayed, which then only places
    // it.
    mappingVfxPositons[copy.get()] = {nullptr, {at->x, at->y}};
    DefaultRangerSkill::AddEventFrame(std::move(copy));
}

}  // namespace skills::Monster2000001
