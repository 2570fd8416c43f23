/*
 * Grows roots one at a time from stored template frames and ends the channelling once one of them
 * holds a fighter. OnUpdate counts down to the next root, and SpawnRoot adds copies of the hitbox
 * and startup templates to the timeline. Each projectile created gets a drag trajectory; its first
 * hit goes into hittedProjectiles, and BindShackledFighter moves that entry to rootedProjectiles
 * once the fighter is shackled. Setting isRooted stops the countdown. The finish event settles
 * entries still waiting and decides on the break effect.
 */
#include "skills/monsters/Monster4005/Monster4005Skill2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/Monster4005/StandStillDragTrajectory.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster4005 {

namespace {

bool IsShackled(const skills::Character& fighter) {
    return SkillUtils::GetCharacterModifier(fighter, ModifierType::Shackle) != nullptr;
}

// Equal when neither orders before the other, which compares ownership rather than the pointed-to
// object. It therefore still works after a projectile has expired, but two empty pointers also
// count as the same.
bool Same(const std::weak_ptr<const Projectile>& a, const std::weak_ptr<const Projectile>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

const platform::json::FieldTable<Monster4005Skill2::SkillInfo>& Monster4005Skill2::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4005Skill2.SkillInfo")
                                  .Field("minRange", &SkillInfo::minRange)
                                  .Field("maxRange", &SkillInfo::maxRange)
                                  .Field("activateTime", &SkillInfo::activateTime)
                                  .Field("spawnInterval", &SkillInfo::spawnInterval)
                                  .Field("spawnDelay", &SkillInfo::spawnDelay)
                                  .Field("rootCount", &SkillInfo::rootCount)
                                  .Field("rootVfxPath", &SkillInfo::rootVfxPath)
                                  .Field("slowFrom", &SkillInfo::slowFrom)
                                  .Field("slowTo", &SkillInfo::slowTo)
                                  .Field("slowSpeed", &SkillInfo::slowSpeed)
                                  .Field("spawnIntervalMode", &SkillInfo::spawnIntervalMode)
                                  .Field("spawnIntervals", &SkillInfo::spawnIntervals)
                                  .Field("spawnIntervalAmplitude", &SkillInfo::spawnIntervalAmplitude)
                                  .Field("spawnIntervalDensity", &SkillInfo::spawnIntervalDensity)
                                  .Field("rootPosAmplitude", &SkillInfo::rootPosAmplitude)
                                  .Field("rootPosDensity", &SkillInfo::rootPosDensity)
                                  .Field("padding", &SkillInfo::padding);
    return table;
}

Monster4005Skill2::Monster4005Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(KeptSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      interval(info->activateTime),
      slowAnim(info->slowFrom, info->slowTo, info->slowSpeed) {}

Monster4005Skill2::~Monster4005Skill2() = default;

// The map's keys are bare frame addresses, so an entry left behind could match a later frame
// allocated at the same address. Emptying the templates matters as well: AddEventFrame takes a
// damage frame only while damageFrame is null.
void Monster4005Skill2::ReleaseCast() {
    // Last member first, as the destructor goes.
    mappingVfxToPos.clear();
    trajectories.clear();
    rootedProjectiles.clear();
    hittedProjectiles.clear();
    breakVfxFrame.reset();
    startupVfxFrame.reset();
    vfxFrame.reset();
    damageFrame.reset();
    DefaultMeleeSkill::ReleaseCast();
}

// Resets the counters and whatever derives from the record. The lists and templates are not
// touched here, so ReleaseCast must have emptied them first.
void Monster4005Skill2::RestartCast(const Dependencies& d) {
    DefaultMeleeSkill::RestartCast(d);
    info = KeptSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    interval = info->activateTime;
    waveIndex = 0;
    slowAnim = AnimationSpeedWindow(info->slowFrom, info->slowTo, info->slowSpeed);
    isRooted = false;
}

// The first damage frame is kept and later ones go to the melee skill, whereas a later marked
// effect of the same type replaces the earlier template. Kept frames never reach the timeline
// themselves; only their copies do.
void Monster4005Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && damageFrame == nullptr) {
        damageFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            switch (*marked) {
                case av::VfxType::Normal: vfxFrame = std::move(eventFrame); return;
                case av::VfxType::Break: breakVfxFrame = std::move(eventFrame); return;
                case av::VfxType::Startup: startupVfxFrame = std::move(eventFrame); return;
            }
        }
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4005Skill2::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    isRooted = false;
    caster.AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

void Monster4005Skill2::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RestoreAnimationSpeed();
}

// The base runs first because it attaches the shackle. Only the front target is recorded: a root
// that hits fighters 7 and 9 together is tracked with 7. A root already in either list is ignored,
// so it keeps its first fighter.
void Monster4005Skill2::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                           std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    if (hitTargets.empty() || hitTargets.front() == nullptr) return;
    const std::weak_ptr<const Projectile> root = projectile.weak_from_this();
    const auto known = [&root](const RootHit& hit) { return Same(hit.root, root); };
    if (std::any_of(hittedProjectiles.begin(), hittedProjectiles.end(), known) ||
        std::any_of(rootedProjectiles.begin(), rootedProjectiles.end(), known)) {
        return;
    }
    hittedProjectiles.push_back({root, hitTargets.front()->Id()});
}

// Three cases: a root still waiting in hittedProjectiles either roots the monster or breaks,
// depending on the shackle at this moment; a root in neither list hit nobody and breaks; a root in
// rootedProjectiles already showed its effect and gets no break.
void Monster4005Skill2::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileFinishEvent(projectile);
    const std::weak_ptr<const Projectile> root = projectile.weak_from_this();
    const auto known = [&root](const RootHit& hit) { return Same(hit.root, root); };
    const auto hit = std::find_if(hittedProjectiles.begin(), hittedProjectiles.end(), known);
    if (hit != hittedProjectiles.end()) {
        // The fighter is looked up before the erase, which invalidates hit.
        const skills::Character* fighter = Environment().FindCharacter(hit->fighterId);
        hittedProjectiles.erase(hit);
        if (fighter != nullptr && IsShackled(*fighter)) {
            isRooted = true;
        } else {
            SpawnBreakVfx(projectile.Position());
        }
    } else if (std::none_of(rootedProjectiles.begin(), rootedProjectiles.end(), known)) {
        SpawnBreakVfx(projectile.Position());
    }
    if (StandStillDragTrajectory* drag = DragOf(projectile)) drag->ClearTarget();
}

bool Monster4005Skill2::IsChannelingFinish() const { return DefaultMeleeSkill::IsChannelingFinish() || isRooted; }

void Monster4005Skill2::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreAnimationSpeed();
}

void Monster4005Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (!isRooted) {
        interval -= dt;
        if (interval <= 0.0f && waveIndex < info->rootCount) {
            // The gap is replaced, not added to, so an overshoot is not carried over and an update
            // grows at most one root. With 0.1 s left and dt 0.25, one root grows and the full
            // next gap begins. The index is passed before it is incremented, so the first root
            // uses list entry 0.
            interval = GetSpawnInterval(waveIndex);
            ++waveIndex;
            SpawnRoot();
        }
    }
    slowAnim.Update(Elapsed(), *Caster());
    BindShackledFighter();
}

void Monster4005Skill2::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    auto drag = std::make_unique<StandStillDragTrajectory>(Environment());
    // A stored trajectory pointer is valid only while its projectile lives, so dead entries are
    // pruned before the new one is added.
    std::erase_if(trajectories, [](const auto& root) { return root.first.expired(); });
    // The raw pointer has to be taken here, before the move below hands ownership to the
    // projectile and leaves drag null.
    trajectories.emplace_back(projectile.weak_from_this(), drag.get());
    projectile.SetTrajectory(std::move(drag));
}

void Monster4005Skill2::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    // Only frames made by SpawnVfxCopy have an entry; it is used once and then erased. The height
    // is set to 0 whatever the stored position says.
    const auto at = mappingVfxToPos.find(&fromEventFrame);
    if (at == mappingVfxToPos.end()) return;
    vfx.GetTransform().SetPosition({at->second.x, 0.0f, at->second.z});
    mappingVfxToPos.erase(at);
}

float Monster4005Skill2::GetSpawnInterval(int32_t count) {
    if (info->spawnIntervalMode == SpawnIntervalMode::Sequential && !info->spawnIntervals.empty()) {
        const auto size = static_cast<int32_t>(info->spawnIntervals.size());
        // The list wraps round: with gaps {1, 2, 0.5}, counts 0 to 3 give 1, 2, 0.5 and 1.
        return info->spawnIntervals[static_cast<std::size_t>(count % size)];
    }
    return SkillUtils::RandomAmplitude(Environment().BattleRandom(), info->spawnInterval, info->spawnIntervalAmplitude,
                                       info->spawnIntervalDensity);
}

// The offset is turned into a world position for the map clamp, then back for the hitbox, so that
// hitbox and startup effect share the clamped x. With the caster at x 10, facing 1 and a spread of
// -4, the target is 10 + 4 = 14 and fromCaster.x is -4 again.
void Monster4005Skill2::SpawnRoot() {
    const skills::Character& caster = *Caster();
    const float facing = caster.FacingDirection();
    const Vector2 relative = GetTargetRelativePos();
    const float spread = SkillUtils::RandomAmplitude(Environment().BattleRandom(), relative.x, info->rootPosAmplitude,
                                                     info->rootPosDensity);
    Vector3 target = caster.Position() + Vector3{spread, 0.0f, 0.0f} * -facing;
    target.x = ClampXByMap(target.x);
    const Vector3 fromCaster = (target - caster.Position()) * -facing;
    SpawnDamage({fromCaster.x, fromCaster.y});
    SpawnStartupVfx(target);
}

Vector2 Monster4005Skill2::GetTargetRelativePos() {
    skills::Character& caster = *Caster();
    std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Random, 1);
    const skills::Character& target = found.empty() ? caster : *found.front();
    const float side = target.Position().x >= caster.Position().x ? 1.0f : -1.0f;
    const float dx = std::abs(target.Position().x - caster.Position().x);
    // The next search lists in this one's room.
    platform::memory::GiveBackList(found);
    // With a range of 2 to 6, a distance of 1 becomes 2 and 9 becomes 6. When the monster stands
    // in for a missing enemy the distance is 0, so the root grows at minRange on the positive x
    // side.
    const float d = std::max(info->minRange, std::min(dx, info->maxRange));
    return {-(side * d * caster.FacingDirection()), 0.0f};
}

// Edges at -10 and 10 with padding 1 turn 12 into 9. If the padding leaves no room between the
// edges, the left bound wins.
float Monster4005Skill2::ClampXByMap(float x) const {
    const float left = Environment().MostLeftOfMap() + info->padding;
    const float right = Environment().MostRightOfMap() - info->padding;
    return std::max(left, std::min(x, right));
}

void Monster4005Skill2::SpawnDamage(Vector2 relativePos) {
    if (damageFrame == nullptr) return;
    std::unique_ptr<EventFrame> root = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*damageFrame);
    // Timeline times count from the start of the skill, hence Elapsed(): a template at 0.2 s with
    // a delay of 0.5 s, spawned at 3 s, is due at 3.7 s. The startup effect leaves spawnDelay out,
    // which lets it announce the root.
    root->SetFrame(damageFrame->Frame() + info->spawnDelay + Elapsed());
    Required(root->Damage(), "Damage").SetSpawnPosition(relativePos);
    DefaultMeleeSkill::AddEventFrame(std::move(root));
}

void Monster4005Skill2::SpawnStartupVfx(Vector3 targetPos) {
    if (startupVfxFrame != nullptr) SpawnVfxCopy(startupVfxFrame.get(), startupVfxFrame->Frame() + Elapsed(), targetPos);
}

void Monster4005Skill2::SpawnVfx(Vector3 targetPos) { SpawnVfxCopy(vfxFrame.get(), 0.0f, targetPos); }

void Monster4005Skill2::SpawnBreakVfx(Vector3 targetPos) { SpawnVfxCopy(breakVfxFrame.get(), 0.0f, targetPos); }

// A time of 0 is not ahead of the skill's clock, so such a copy is due at once. The position is
// stored under the copy's address before the frame is handed over, since OnVfxPlayed looks it up
// by that frame. The base method is named explicitly to bypass this class's own template capture.
void Monster4005Skill2::SpawnVfxCopy(const EventFrame* frame, float at, Vector3 targetPos) {
    if (frame == nullptr) return;
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(*frame);
    copy->SetFrame(at);
    mappingVfxToPos[copy.get()] = targetPos;
    DefaultMeleeSkill::AddEventFrame(std::move(copy));
}

void Monster4005Skill2::BindShackledFighter() {
    for (auto hit = hittedProjectiles.begin(); hit != hittedProjectiles.end(); ++hit) {
        skills::Character* fighter = Environment().FindCharacter(hit->fighterId);
        const std::shared_ptr<const Projectile> root = hit->root.lock();
        // A hit without a shackle yet stays in the list and is tried again at the next update,
        // until its root finishes.
        if (fighter == nullptr || root == nullptr || !IsShackled(*fighter)) continue;
        SpawnVfx(root->Position());
        isRooted = true;
        const Vector3 spawn = fighter->SpawnPosition();
        // The pivot takes x from the root but y and z from the fighter's spawn position, so the
        // pull also brings the fighter back to its own lane.
        const Vector3 pivot{root->Position().x, spawn.y, spawn.z};
        if (StandStillDragTrajectory* drag = DragOf(*root)) {
            drag->AddTarget(fighter->Id(), pivot, fighter->Position() - pivot);
        }
        // The entry is copied before it is erased, and the return is needed because the erase
        // invalidates the loop's iterator.
        rootedProjectiles.push_back(*hit);
        hittedProjectiles.erase(hit);
        return;
    }
}

StandStillDragTrajectory* Monster4005Skill2::DragOf(const Projectile& projectile) const {
    const std::weak_ptr<const Projectile> self = projectile.weak_from_this();
    for (const auto& [root, drag] : trajectories) {
        // The expiry test comes first because the trajectory dies with its projectile, which would
        // leave drag dangling.
        if (!root.expired() && Same(root, self)) return drag;
    }
    return nullptr;
}

void Monster4005Skill2::RestoreAnimationSpeed() {
    if (skills::Character* caster = Caster()) caster->AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

}  // namespace skills::Monster4005
