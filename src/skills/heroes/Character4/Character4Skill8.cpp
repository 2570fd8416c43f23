/*
 * Runs a leap as a series of timed steps checked on each update, each guarded by its own flag. The
 * steps build on each other: the camera's target is remembered before tracking stops, locking a
 * target moves the hero, the sweep then aims at the ground below the new position, and landing
 * puts the camera on the hero. Each way the cast can end leads to RestoreCameraTarget, which puts
 * back the remembered target.
 */
#include "skills/heroes/Character4/Character4Skill8.h"

#include <array>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/camera/CameraAccessLevel.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/CinematicCameraControl.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/BattleCameraControl.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character4 {

namespace {

// Left squared because it serves only to compare distances; z is ignored.
float DistanceSquared2D(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

const platform::json::FieldTable<Info>& Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character4.Info")
                                  .Field("animationActiveFrame", &Info::animationActiveFrame)
                                  .Field("playActiveAnimationnAt", &Info::playActiveAnimationnAt)
                                  .Field("stopCameraTrackingAt", &Info::stopCameraTrackingAt)
                                  .Field("startCameraTrackingAt", &Info::startCameraTrackingAt)
                                  .Field("lockTargetAt", &Info::lockTargetAt)
                                  .Field("cameraMovingDuration", &Info::cameraMovingDuration)
                                  .Field("autoFindTargetMode", &Info::autoFindTargetMode)
                                  .Field("autoFindTargetRange", &Info::autoFindTargetRange);
    return table;
}

AutoFindTargetMode Info::ShowAutoFindTargetMode() const {
    // The names are matched with their exact case, so "nearest" is rejected.
    if (autoFindTargetMode.empty() || autoFindTargetMode == "Nearest") return AutoFindTargetMode::Nearest;
    if (autoFindTargetMode == "Random") return AutoFindTargetMode::Random;
    throw core::ArgumentError(
        fmt::format("'{0}' is no target search mode (Nearest or Random)", autoFindTargetMode));
}

Character4Skill8::Character4Skill8(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    info = DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    // Resolved here so that an unknown mode fails when the skill is built and not in the middle of
    // a cast.
    autoFindTargetMode = info.ShowAutoFindTargetMode();
}

// The camera is not handed back here but in OnBeforeFinish.
void Character4Skill8::OnFinish(skills::Character& caster) { DefaultMeleeSkill::OnFinish(caster); }

void Character4Skill8::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreCameraTarget();
}

void Character4Skill8::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    RestoreCameraTarget();
}

void Character4Skill8::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    skills::Character& caster = Required(Character(), "caster");
    // The steps are separate tests, not a chain, so a long update that passes several times runs
    // all the steps due, in the order written. The flags are set before the work, so a step that
    // throws is not tried again.
    if (!activeAnimationPlayed && Elapsed() >= info.playActiveAnimationnAt) {
        activeAnimationPlayed = true;
        caster.JumpToFrame(info.animationActiveFrame);
    }
    if (!isCameraStopTracking && Elapsed() >= info.stopCameraTrackingAt) {
        isCameraStopTracking = true;
        // The target has to be noted while the camera's list still shows what was being followed.
        RememberCameraTarget();
        Environment().StopCameraFromTrackingTargets();
    }
    // Placed ahead of the lock, so the sweep starts one update after it. With lockTargetAt 0.4 and
    // updates of 0.1 s, the hero is moved in the update that reaches 0.4 and the landing point is
    // read in the next one.
    if (isTargetLocked && !isCameraStartTracking) {
        isCameraStartTracking = true;
        StartCameraSweep();
    }
    if (!isTargetLocked && Elapsed() >= info.lockTargetAt) {
        isTargetLocked = true;
        LockTarget();
    }
    // Waits for the sweep to have begun and for the hero to stand on the ground. While the camera
    // already follows the hero the flag stays unset and the test repeats.
    if (isCameraStartTracking && !isCameraStartTrackingCharacter && caster.IsOnGround() && !IsCameraFollowingCaster()) {
        isCameraStartTrackingCharacter = true;
        Environment().StopCameraFromTrackingTargets();
        Environment().StartCameraToTrackEntity(caster.Id());
    }
}

Character4Skill8::~Character4Skill8() {
    // An earlier end of the cast may have restored the camera already; doing it again could take
    // the camera from whoever has directed it since.
    if (cameraGivenBack) return;
    try {
        RestoreCameraTarget();
    } catch (const std::exception& error) {
        // An exception leaving a destructor would end the program, so it is logged here.
        core::DLog::LogException(error);
    }
}

void Character4Skill8::OnBeforeFinish() { RestoreCameraTarget(); }

platform::camera::Camera2D* Character4Skill8::Follow() const {
    battle::CameraComponent* camera = Environment().BattleCamera();
    return camera != nullptr ? camera->Camera2D() : nullptr;
}

bool Character4Skill8::IsCameraFollowingCaster() const {
    const platform::camera::Camera2D* follow = Follow();
    const platform::engine::SceneObject* me = Character() != nullptr ? Character()->SceneObject() : nullptr;
    if (follow == nullptr || me == nullptr) return false;
    for (const platform::camera::CameraTarget& target : follow->CameraTargets()) {
        if (target.target.Get() == me) return true;
    }
    return false;
}

void Character4Skill8::RememberCameraTarget() {
    const platform::camera::Camera2D* follow = Follow();
    // A target remembered earlier is kept as long as its object still exists.
    if (follow == nullptr || cameraTargetBack.target.Get() != nullptr) return;
    for (const platform::camera::CameraTarget& target : follow->CameraTargets()) {
        if (target.target.Get() != nullptr) {
            cameraTargetBack = target;
            return;
        }
    }
}

void Character4Skill8::StartCameraSweep() {
    const skills::Character& caster = Required(Character(), "caster");
    const Vector3 landing = Environment().ClampPositionToGround(caster.Position());
    battle::CameraComponent* camera = Environment().BattleCamera();
    // Without a camera there is no sweep, but the step still counts as done, so the landing step
    // can go ahead.
    if (camera == nullptr || camera->camera == nullptr) return;
    // The sweep may reach its point after the cast: it acts only while the
    // skill is still there.
    std::weak_ptr<const void> alive = LifetimeToken();
    auto onReached = [this, alive, landing] {
        // The token is tested first because `this` may be gone by now and must not be touched. If
        // the hero landed before the sweep ended, the camera already follows it and is not pulled
        // back to the landing point.
        if (alive.expired() || IsCameraFollowingCaster()) return;
        Environment().StartCameraToTrackPosition({landing.x, landing.y});
    };
    battle::CinematicStops stops;
    stops.emplace_back(*camera->camera, landing, info.cameraMovingDuration, 0.0f, 1.0f,
                       platform::tween::EaseType::EaseOut, std::move(onReached));
    auto control = std::make_unique<battle::CinematicCameraControl>(
        battle::CameraAccessLevel::Skill, std::move(stops), 0.0f, platform::tween::EaseType::EaseOut,
        std::function<void()>{}, 1);
    Environment().CinematicControl(std::make_unique<BattleCameraControl>(std::move(control)));
}

void Character4Skill8::LockTarget() {
    skills::Character& caster = Required(Character(), "caster");
    constexpr std::array<FindingFilter, 3> filter = {FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe,
                                                     FindingFilter::ExcludeDead};
    std::vector<skills::Character*> candidates =
        Environment().FindNearbyCharacters(caster, {0.0f, 0.0f, 0.0f}, info.autoFindTargetRange, filter);
    skills::Character* chosen = nullptr;
    if (autoFindTargetMode == AutoFindTargetMode::Random) {
        std::vector<skills::Character*> shuffled;
        shuffled.reserve(candidates.size());
        // Each candidate costs one draw from the battle's random source although only the first
        // pick is used. Drawing fewer would leave that shared source in a different state for its
        // next user.
        while (!candidates.empty()) {
            const int32_t index = Environment().BattleRandom().RandomRangeInteger(0, static_cast<int32_t>(candidates.size()));
            shuffled.push_back(candidates[static_cast<std::size_t>(index)]);
            candidates.erase(candidates.begin() + index);
        }
        if (!shuffled.empty()) chosen = shuffled.front();
    } else {
        // Measured from the ground below the hero, so the height of the leap does not count.
        const Vector3 from = Environment().ClampPositionToGround(caster.Position());
        float best = 0.0f;
        for (skills::Character* candidate : candidates) {
            const float d = DistanceSquared2D(from, candidate->Position());
            // The strict comparison keeps the earlier candidate on a tie. Offsets of (3, 4) and
            // (6, 0) give 25 and 36, so the first is chosen.
            if (chosen == nullptr || d < best) {
                chosen = candidate;
                best = d;
            }
        }
    }
    // Moves the hero along x only: from x = 5 to a target at x = 12 is a shift of 7. With no
    // candidate the hero stays where it is, and the sweep still follows.
    if (chosen != nullptr) caster.DisplaceBy({chosen->Position().x - caster.Position().x, 0.0f, 0.0f});
}

void Character4Skill8::RestoreCameraTarget() {
    // Set even when there is nothing to restore, so the destructor does not try again.
    cameraGivenBack = true;
    platform::engine::SceneObject* remembered = cameraTargetBack.target.Get();
    platform::camera::Camera2D* follow = Follow();
    if (remembered == nullptr || follow == nullptr) return;
    std::vector<platform::camera::CameraTarget>& targets = follow->CameraTargets();
    if (targets.empty()) {
        follow->AddCameraTarget(*remembered, 1.0f, 1.0f);
        return;
    }
    for (platform::camera::CameraTarget& target : targets) {
        // Redirects the first entry that points elsewhere; a lone entry already on the remembered
        // object is left alone.
        if (target.target.Get() != remembered) {
            target.target = remembered->Handle();
            return;
        }
    }
}

}  // namespace skills::Character4
