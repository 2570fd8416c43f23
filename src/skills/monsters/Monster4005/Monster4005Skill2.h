#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4005 {

class StandStillDragTrajectory;

// How the gaps between roots are chosen.
enum class SpawnIntervalMode : int32_t { Sequential = 0, Random = 1 };

constexpr auto EnumNames(SpawnIntervalMode) {
    using enum SpawnIntervalMode;
    return helpers::MakeEnumNames<SpawnIntervalMode>("SpawnIntervalMode", {{Sequential, "Sequential"}, {Random, "Random"}});
}

// Monster 4005's binding roots: roots burst from the ground beside a random
// enemy one after another, each a standing hitbox announced by a startup
// effect. A root whose hit shackles a fighter pulls it onto the root, shows
// the root effect, ends the monster's channelling and stops further roots;
// a root that ends holding nobody shows a break effect. The clip is slowed
// inside a window of the skill's clock. The root hitbox is the first damage
// frame; the three effects are effect frames marked not to spawn by
// themselves (Normal: the held root, Break, Startup).
class Monster4005Skill2 : public DefaultMeleeSkill {
public:
    struct SkillInfo {
        // The horizontal distance from the monster at which a root grows.
        float minRange = 0.0f;
        float maxRange = 0.0f;
        // Seconds to the first root.
        float activateTime = 0.0f;
        // The centre of a drawn gap, in seconds.
        float spawnInterval = 0.0f;
        // Added to the hitbox's own time for each root, in seconds.
        float spawnDelay = 0.0f;
        // The most roots a cast.
        int32_t rootCount = 0;
        // Kept in the text; no step reads it.
        std::string rootVfxPath;
        // Seconds of the skill's clock, and the clip's speed between.
        float slowFrom = 0.0f;
        float slowTo = 0.0f;
        float slowSpeed = 1.0f;
        SpawnIntervalMode spawnIntervalMode = SpawnIntervalMode::Sequential;
        // Sequential gaps, in turn; empty: drawn gaps.
        std::vector<float> spawnIntervals;
        float spawnIntervalAmplitude = 0.0f;
        int32_t spawnIntervalDensity = 1;
        // The random spread of a root's place.
        float rootPosAmplitude = 0.0f;
        int32_t rootPosDensity = 1;
        // Kept from the map's left and right edges.
        float padding = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The radius of the square the root's enemy is picked in.
    static constexpr float kTargetSearchRadius = 777.0f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4005Skill2(const Dependencies& dependencies);
    ~Monster4005Skill2() override;
    // See DefaultSkill; the restart reads the extras of the next cast's
    // record.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    // Keeps the first damage frame and the marked effect frames as
    // templates; every other frame goes to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast with every clip at the normal speed.
    void OnCast(skills::Character& caster) override;
    // The melee finish, then every clip at the normal speed.
    void OnFinish(skills::Character& caster) override;
    // The default first hits (which attach the root's shackle); a root keeps
    // the first fighter it hit.
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    // A root that ends: a held fighter still shackled roots the monster;
    // otherwise the break effect at the root. It lets go of its fighters.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    // The default answer, or done once a fighter is held.
    bool IsChannelingFinish() const override;
    // The melee interruption, then every clip at the normal speed.
    void Interrupt() override;
    // The melee update; the next root when its gap has passed (until one
    // holds a fighter or rootCount have grown); the slow window; then at
    // most one newly shackled fighter is bound to its root.
    void OnUpdate(float dt) override;
    // The melee handling; a root's hitbox stands still and drags.
    void OnProjectileCreated(Projectile& projectile) override;
    // A copied effect goes where its root stands.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // The gap after the root number `count` (from 0): the list entry in turn
    // when Sequential with a list, else a draw around spawnInterval.
    float GetSpawnInterval(int32_t count);
    // The next root: beside a random enemy (the monster itself with none),
    // within the range, spread, inside the map's padding; its hitbox and its
    // startup effect.
    void SpawnRoot();
    // The root's place from the monster, for a monster facing left (x only).
    Vector2 GetTargetRelativePos();
    float ClampXByMap(float x) const;

    const SkillInfo& Info() const { return *info; }
    bool IsRooted() const { return isRooted; }
    int32_t WaveIndex() const { return waveIndex; }
    // Seconds to the next root.
    float Interval() const { return interval; }

private:
    // A root and the first fighter it hit.
    struct RootHit {
        std::weak_ptr<const Projectile> root;
        int32_t fighterId = 0;
    };

    void SpawnDamage(Vector2 relativePos);
    void SpawnStartupVfx(Vector3 targetPos);
    void SpawnVfx(Vector3 targetPos);
    void SpawnBreakVfx(Vector3 targetPos);
    // A copy of the template at `at`, its effect object put at (x, 0, z).
    void SpawnVfxCopy(const EventFrame* frame, float at, Vector3 targetPos);
    void BindShackledFighter();
    // The root's trajectory while the root lives; none for another hitbox.
    StandStillDragTrajectory* DragOf(const Projectile& projectile) const;
    void RestoreAnimationSpeed();

    // The record's extras as the thread keeps them decoded (read at the
    // battle's load), shared by every cast of the record.
    std::shared_ptr<const SkillInfo> info;
    std::unique_ptr<EventFrame> damageFrame;
    std::unique_ptr<EventFrame> vfxFrame;
    std::unique_ptr<EventFrame> startupVfxFrame;
    std::unique_ptr<EventFrame> breakVfxFrame;
    float interval = 0.0f;
    int32_t waveIndex = 0;
    // The lists and the map's nodes are in recycled memory: the skill is
    // made again for every cast, and takes what an ended cast's left.
    platform::memory::ObjectList<RootHit> hittedProjectiles;
    platform::memory::ObjectList<RootHit> rootedProjectiles;
    // Each root's trajectory, owned by the root.
    platform::memory::ObjectList<std::pair<std::weak_ptr<const Projectile>, StandStillDragTrajectory*>> trajectories;
    std::map<const EventFrame*, Vector3, std::less<const EventFrame*>,
             platform::memory::RecyclingAllocator<std::pair<const EventFrame* const, Vector3>>>
        mappingVfxToPos;
    AnimationSpeedWindow slowAnim;
    bool isRooted = false;
};

}  // namespace skills::Monster4005
