#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {

// Hero 1's falling swords: each configured falling shot becomes a wave, a
// row of swords spreading out to both sides of it, each side pair a little
// later than the one inside it. Every sword hangs at its spawn point for a
// while, grows from a start scale and comes to rest on the ground; a wave
// shows the startup and impact effects of its number (effect frames whose
// template carries the startup or impact marker), each placed on its sword.
// The whole plan is laid on the timeline at the cast. Spawn positions are
// used as written, not mirrored by the caster's facing.
class Character1Skill7 : public DefaultRangerSkill {
public:
    // The skill's tunables, from its configuration's extras; absent keys
    // read 0.
    struct Info {
        // Swords per wave: 1 + 2 x ((numberOfProjectile - 1) / 2).
        int32_t numberOfProjectile = 0;
        // The i-th pair comes i x intervalInFrames frames after the centre.
        int32_t intervalInFrames = 0;
        // The i-th pair stands i x this to both sides of the centre.
        float distanceBetweenTwoProjectiles = 0.0f;
        // Frames a sword hangs at its spawn point before it falls.
        int32_t flyingDelayInFrames = 0;
        Vector2 scaleFrom;
        Vector2 scaleTo;
        // Seconds of growth.
        float scaleDuration = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Holds a sword at its spawn point for `delay` seconds, then lets it
    // fall by its own velocity and puts it on the ground once it would be
    // below it.
    class StopIfTouchGround final : public CasterFollowingTrajectory {
    public:
        StopIfTouchGround(const skills::Environment& environment, Vector3 pos, float delay)
            : environment(environment), pos(pos), delay(delay) {}
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    private:
        const skills::Environment& environment;
        Vector3 pos;
        float delay;
        float elapsed = 0.0f;
    };

    // Grows a sword's scene object from one scale to another; nothing once
    // the object is gone.
    class ScaleOverTime {
    public:
        ScaleOverTime(Vector2 from, Vector2 to, float duration, platform::engine::ObjectHandle go)
            : from(from), to(to), duration(duration), go(go) {}
        void Update(float dt);

    private:
        Vector2 from;
        Vector2 to;
        float duration;
        platform::engine::ObjectHandle go;
        float elapsed = 0.0f;
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character1Skill7(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Marked effect frames are kept aside for the plan; everything else goes
    // on the timeline, and each ranged damage frame is one wave.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, the caster queues "Idle", then every wave's swords
    // and effects go on the timeline.
    void OnCast(skills::Character& caster) override;
    // The ranged update, then every sword's growth.
    void OnUpdate(float dt) override;
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
    // An effect of the plan is moved onto its sword.
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    // Every shot that is no melee hitbox hangs, grows and stops at the
    // ground.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }

    // The first kept effect frame whose marker is of that wave; none without.
    const EventFrame* FindStartupVfxEventFrameOfWave(int waveOrder) const;
    const EventFrame* FindImpactVfxEventFrameOfWave(int waveOrder) const;
    // A copy of the ranged damage frame at the time, spawning at the
    // position relative to the caster.
    static std::unique_ptr<EventFrame> CreateEventFrame(const EventFrame& frame, float timeInSeconds,
                                                        Vector2 relativeSpawnPos);

    const Info& GetInfo() const { return info; }
    const std::vector<const EventFrame*>& OriginalEventFrames() const { return originalEventFrames; }
    // Where the effect of each planned effect frame is shown.
    const std::map<const EventFrame*, Vector2>& VfxPosByEventFrame() const { return vfxPosByEventFrame; }

private:
    struct MarkedVfx {
        std::unique_ptr<EventFrame> frame;
        int wave = 1;
    };

    static const EventFrame* FindOfWave(const std::vector<MarkedVfx>& marked, int waveOrder);
    // A copy of the effect frame at the time, shown at the position.
    void PlanVfx(const EventFrame& vfx, float timeInSeconds, Vector2 position);
    void PlanWave(const EventFrame& wave, int waveOrder);

    Info info;
    // Not owned: the frames are on the timeline.
    std::vector<const EventFrame*> originalEventFrames;
    std::vector<MarkedVfx> startupSwordVfxs;
    std::vector<MarkedVfx> impactSwordVfxs;
    std::map<const EventFrame*, Vector2> vfxPosByEventFrame;
    std::vector<ScaleOverTime> sots;
    // Waves whose swords never fall, reported once.
    bool reportedStillSwords = false;
};

}  // namespace skills
