#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"
#include "skills/monsters/Monster4200/ResizableTrajectory.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4200 {

// Monster 4200's ground waves: each wave entry opens a source (at the map
// centre or the boss) that shows its effect, then its start-up effects, and
// when its time is up releases its waves and its closing effect. The waves
// pass through targets, growing and shrinking between two forms while they
// travel, in pairs that share one direction of change. The boss's clip
// plays at another speed inside a window of the skill's clock.
class Monster4200Skill4 : public DefaultRangerSkill {
public:
    enum class StartForm : int32_t { Random = 0, Min = 1, Daz = 2 };

    struct WaveInfo {
        float activationTime = 0.0f;
        float waveStartupDelay = 0.0f;
        float spawnDelay = 0.0f;
        CoordinateOrigin coordinateOrigin = CoordinateOrigin::MapCenterPosition;
        StartForm startForm = StartForm::Random;
        // The multiplier of the configured velocity.
        float speed = 0.0f;

        static const platform::json::FieldTable<WaveInfo>& JsonFields();
    };

    struct SkillInfo : AnimationSpeedWindowInfo {
        std::vector<WaveInfo> waveInfos;
        WaveForm minForm;
        WaveForm maxForm;
        // Seconds of one grow or shrink; 0 keeps the start form.
        float transformationTime = 0.0f;
        // From the cycle's progress to the blend between the forms.
        av::KeyframeCurve transformationCurve;
        bool affectFx = true;
        Vector2 projectileBaseSize{1.0f, 1.0f};

        // The waves change their shape.
        bool Resizes() const;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // One source of waves.
    struct WaveSource {
        Vector3 position;
        const EventFrame* vfxFrame = nullptr;
        const EventFrame* destroyVfxFrame = nullptr;
        // Its wave copies, owned by the timeline.
        std::vector<const EventFrame*> damageFrames;
        Ancient::HeldEffect vfx;
        // Seconds left.
        float duration = 0.0f;
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4200Skill4(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first effect frame is the source's effect, the second its closing
    // effect, later ones its start-up effects; damage frames are its waves;
    // other frames go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast at the normal clip speed, then one source per wave
    // entry, in order.
    void OnCast(skills::Character& caster) override;
    // The ranged finish, then the clip at the normal speed.
    void OnFinish(skills::Character& caster) override;
    // The ranged interruption, then the clip at the normal speed.
    void Interrupt() override;
    // The ranged update, the speed window, then the sources' time: the
    // first that runs out goes, and the walk stops there for this update.
    void OnUpdate(float dt) override;
    DamageSource GetDamageSource() const override { return DamageSource::Skill; }
    // A wave's debug box takes the size its collider has now.
    void OnUpdateGizmoDrawRequest(Projectile& projectile, battle::CubeShape& box) override;
    bool ShouldDestroyProjectileOnTargetHit() override { return false; }
    bool ShouldPlayBeHitVfx() override { return false; }
    // A source's effect is kept by it; it and the closing effect move to the
    // source.
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    // Waves in pairs: the first of a pair picks the entry and the direction
    // of change, the second shares them.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }
    bool UseCharacterFacingDirectionForCalculatingProjectileVelocity() override { return false; }

    void SpawnWaveSource(const WaveInfo& waveInfo);
    // The entry of the count-th wave (from 1), two waves an entry, starting
    // over after the last; the default entry without any.
    WaveInfo GetWaveInfo(int32_t count) const;

    const SkillInfo& Info() const { return info; }
    const std::vector<WaveSource>& WaveSources() const { return waveSources; }
    bool IsTransformForward() const { return isTransformForward; }
    OneShotWindow::State AdjustAnimSpdState() const { return adjustAnimSpd.Current(); }

private:
    void RestoreAnimationSpeed();
    void Schedule(std::unique_ptr<EventFrame> copy, float at);

    SkillInfo info;
    std::unique_ptr<EventFrame> vfxFrame;
    std::unique_ptr<EventFrame> destroyVfxFrame;
    std::vector<std::unique_ptr<EventFrame>> waveStartupVfxFrames;
    std::vector<std::unique_ptr<EventFrame>> damageFrames;
    std::vector<WaveSource> waveSources;
    bool isTransformForward = true;
    int32_t waveCount = 0;
    AnimationSpeedWindow adjustAnimSpd;
};

}  // namespace skills::Monster4200
