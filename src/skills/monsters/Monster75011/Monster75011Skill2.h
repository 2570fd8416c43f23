#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75011 {

// Monster 75011's eruptions: waveCount waves, the first activateTime after
// the cast and then every interval, each striking under an enemy not struck
// before (one drawn again once all were), or further and further ahead of
// the caster without one. A wave is a copy of every damage frame (standing
// hitboxes) with the marked effects: one Normal effect in turn, every
// Startup effect, and the Break effects on demand. With separate modifiers
// the first frame's hits keep only the first kind of modifier, the later
// frames' the kinds from the second (arena) or third (elsewhere) on.
class Monster75011Skill2 : public DefaultMeleeSkill {
public:
    struct Info {
        // Seconds to the first wave, between two, and added to the frames'
        // own times.
        float activateTime = 0.0f;
        float interval = 0.0f;
        float spawnDelay = 0.0f;
        int32_t waveCount = 0;
        bool disableSeparateModifier = false;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // The radius of the square the targets are picked in.
    static constexpr float kTargetSearchRadius = 99.0f;
    // How much further ahead each wave without a target strikes.
    static constexpr float kStepAhead = 2.0f;

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75011Skill2(const Dependencies& dependencies);
    ~Monster75011Skill2() override;

    // --- Overrides, in slot order ---
    // Damage frames and marked effect frames are kept as templates; other
    // frames go to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee update; the next wave once its wait is over.
    void OnUpdate(float dt) override;
    // The separate-modifier rule for the hits of a wave's copies.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    // A wave's hitbox stands at the next place queued.
    void OnProjectileCreated(Projectile& projectile) override;
    // A copied effect goes to its place, on the ground.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    bool ShouldPlayBeHitVfx(EventFrame&, Projectile&) override { return false; }

    // --- Added here ---
    // One wave at GetTargetPos().
    virtual void Activate();
    // The damage copies, the Normal effect in turn and the Startup effects.
    virtual void Activate(Vector3 targetPos);

    // The next target's x at the caster's spawn height, or ahead of the
    // caster without one.
    Vector3 GetTargetPos();
    void ActivateDamage(Vector3 targetPos);
    void ActivateDamage(Vector3 targetPos, std::size_t index);
    void ActivateVfx(Vector3 targetPos);
    void ActivateStartVfx(Vector3 targetPos);
    void ActivateBreakVfx(Vector3 targetPos);

    const Info& GetInfo() const { return info; }
    int32_t WaveIndex() const { return waveIndex; }
    const std::vector<int32_t>& CheckedTargetIds() const { return checkedTargetIds; }
    std::size_t DamageFrameCount() const { return damageEventFrames.size(); }

private:
    // The target not struck before, else one drawn among those near; none
    // with no enemy near.
    std::optional<int32_t> FindTarget();
    const EventFrame* GetVfx();
    void AddVfxCopy(const EventFrame& frame, float at, Vector3 targetPos);

    Info info;
    std::vector<std::unique_ptr<EventFrame>> damageEventFrames;
    std::vector<std::unique_ptr<EventFrame>> vfxEventFrames;
    std::vector<std::unique_ptr<EventFrame>> startupVfxEventFrames;
    std::vector<std::unique_ptr<EventFrame>> breakVfxEventFrames;
    float interval = 0.0f;
    int32_t waveIndex = 0;
    std::size_t vfxIndex = 0;
    std::vector<int32_t> checkedTargetIds;
    std::map<const EventFrame*, std::size_t> mappingDamageFrameIndex;
    std::deque<Vector3> damagePos;
    std::map<const EventFrame*, Vector3> mappingVfxToPos;
};

}  // namespace skills::Monster75011
