#pragma once

#include <string>

#include "platform/camera/Camera2D.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/SkillUtils.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Character4 {

// The tunables of the hero's leaping sweep; times in seconds of the skill's
// clock, a key the extras lack reads 0 or empty.
struct Info {
    // The animation frame jumped to at playActiveAnimationnAt.
    int animationActiveFrame = 0;
    float playActiveAnimationnAt = 0.0f;
    float stopCameraTrackingAt = 0.0f;
    // Kept with the configuration; the sweep hands the camera back on
    // landing instead.
    float startCameraTrackingAt = 0.0f;
    float lockTargetAt = 0.0f;
    // How long the camera eases to the landing point.
    float cameraMovingDuration = 0.0f;
    // "Nearest" or "Random"; empty means Nearest.
    std::string autoFindTargetMode;
    // Search distance around the hero.
    float autoFindTargetRange = 0.0f;

    // The mode autoFindTargetMode names. Fails with core::ArgumentError for
    // any other text.
    AutoFindTargetMode ShowAutoFindTargetMode() const;

    static const platform::json::FieldTable<Info>& JsonFields();
};

// The hero leaps onto a foe nearby while the camera sweeps after it: at set
// times the animation jumps to its active frame, the camera stops following
// (remembering what it followed), a target is picked and the hero moved over
// it, the camera eases to the landing point and follows the hero again once
// it stands on the ground. Each step happens at most once per cast. Whenever
// the cast ends (finish, interruption, death, or the battle's end while it
// runs) the camera follows again what it followed before the skill took it.
class Character4Skill8 : public DefaultMeleeSkill {
public:
    // Fails with core::ArgumentError when the extras are no Info or name no
    // search mode.
    explicit Character4Skill8(const Dependencies& dependencies);
    // A cast that goes unfinished with its battle gives the camera back.
    ~Character4Skill8() override;

    // --- Overrides, in slot order ---
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;
    void OnUpdate(float dt) override;
    void OnBeforeFinish() override;

    // Nearest or Random.
    AutoFindTargetMode ShowAutoFindTargetMode() const { return autoFindTargetMode; }
    const Info& SkillInfo() const { return info; }
    // The target the camera followed before the skill took it.
    const platform::camera::CameraTarget& CameraTargetBack() const { return cameraTargetBack; }

private:
    platform::camera::Camera2D* Follow() const;
    bool IsCameraFollowingCaster() const;
    void RememberCameraTarget();
    void StartCameraSweep();
    void LockTarget();
    void RestoreCameraTarget();

    // Set once the camera was given back.
    bool cameraGivenBack = false;

    Info info;
    AutoFindTargetMode autoFindTargetMode = AutoFindTargetMode::Nearest;
    bool activeAnimationPlayed = false;
    bool isCameraStopTracking = false;
    bool isCameraStartTracking = false;
    bool isCameraStartTrackingCharacter = false;
    bool isTargetLocked = false;
    platform::camera::CameraTarget cameraTargetBack;
};

}  // namespace skills::Character4
