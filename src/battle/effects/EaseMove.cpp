/*
 * Plays the flight from one clock: Update adds game time to `elapsed`, turns it into a frame
 * number, places the shard for that frame and then fires the events whose marks were reached since
 * the last update. The shard's scale and the hero's slowdown are worked out from the frame number,
 * while effects, zooms, camera shakes and sounds are set off at their marks. Handles to the anchor
 * and the hit loop are kept so that both can be removed later. Once `ended` is set, Update does
 * nothing until Replay rewinds the state.
 */
#include "battle/effects/EaseMove.h"

#include <algorithm>
#include <cmath>

#include "av/easing/EasingFunctions.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ZoomCameraControlData.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera2DShake.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Mapper.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace battle {

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// A name that does not parse falls back to Linear, so a misspelt function name in the tuning still
// gives a moving shard.
av::EasingFunctions::Function FlightEaseNamed(const std::string& name) {
    const auto function = av::EasingFunctions::Parse(name);
    return av::EasingFunctions::GetEasingFunction(function.value_or(av::EasingFunctions::Functions::Linear));
}

float FlightProgress(float frame, float startFrame, float durationInFrames) {
    // A span of no length becomes a step from 0 to 1 at its start frame, which also keeps the
    // division below from dividing by zero.
    if (durationInFrames <= 0.0f) return frame >= startFrame ? 1.0f : 0.0f;
    return std::clamp((frame - startFrame) / durationInFrames, 0.0f, 1.0f);
}

Vector3 FlightLerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

// Whether a frame mark was passed between two frames (the first frame
// counts at 0).
bool FlightPassed(float previous, float frame, float mark) { return (previous < mark || (previous == 0.0f && mark <= 0.0f)) && frame >= mark; }

}  // namespace

const platform::json::FieldTable<EaseMove::ShakeCameraData>& EaseMove::ShakeCameraData::JsonFields() {
    using S = ShakeCameraData;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The strings are the JSON names, so changing one changes what the data has to say.
    static const auto table = platform::json::FieldTable<S>("ShakeCameraData")
                                  .Field("startFrame", &S::startFrame)
                                  .Field("strength", &S::strength)
                                  .Field("duration", &S::duration)
                                  .Field("vibrato", &S::vibrato)
                                  .Field("smoothness", &S::smoothness)
                                  .Field("randomness", &S::randomness)
                                  .Field("randomInitialAngle", &S::randomInitialAngle)
                                  .Field("rotation", &S::rotation)
                                  .Field("configId", &S::configId);
    return table;
}

const platform::json::FieldTable<EaseMove::SoundFx>& EaseMove::SoundFx::JsonFields() {
    static const auto table = platform::json::FieldTable<SoundFx>("SoundFx")
                                  .Field("startFrame", &SoundFx::startFrame)
                                  .Field("clip", &SoundFx::clip)
                                  .Field("volume", &SoundFx::volume);
    return table;
}

const platform::json::FieldTable<EaseMove::Tuning>& EaseMove::Tuning::JsonFields() {
    using T = Tuning;
    // The two list fields hold structs that have tables of their own above. A new tuning value
    // needs a line here as well as its member, or it is not part of the table.
    static const auto table = platform::json::FieldTable<T>("EaseMove")
                                  .Field("slowMotionStartFrame", &T::slowMotionStartFrame)
                                  .Field("slowMotionDurationInFrames", &T::slowMotionDurationInFrames)
                                  .Field("slowMotionTimeScale", &T::slowMotionTimeScale)
                                  .Field("moveTowardCornerDurationInFrames", &T::moveTowardCornerDurationInFrames)
                                  .Field("lookatSpeed", &T::lookatSpeed)
                                  .Field("progressFuncName", &T::progressFuncName)
                                  .Field("xAxisFuncName", &T::xAxisFuncName)
                                  .Field("yAxisFuncName", &T::yAxisFuncName)
                                  .Field("moveTowardTargetStartFrame", &T::moveTowardTargetStartFrame)
                                  .Field("moveTowardTargetDurationInFrames", &T::moveTowardTargetDurationInFrames)
                                  .Field("shakeStartFrame", &T::shakeStartFrame)
                                  .Field("shakeDurationInFrames", &T::shakeDurationInFrames)
                                  .Field("shake_decay", &T::shake_decay)
                                  .Field("shake_intensity", &T::shake_intensity)
                                  .Field("scaleStartFrame", &T::scaleStartFrame)
                                  .Field("scaleDurationInFrames", &T::scaleDurationInFrames)
                                  .Field("scaleTo", &T::scaleTo)
                                  .Field("hitVfxPlayAtFrame", &T::hitVfxPlayAtFrame)
                                  .Field("hitVfxLoopPlayAtFrame", &T::hitVfxLoopPlayAtFrame)
                                  .Field("camZoom1AtFrame", &T::camZoom1AtFrame)
                                  .Field("camZoom1EaseInDuration", &T::camZoom1EaseInDuration)
                                  .Field("camZoom1HoldDuration", &T::camZoom1HoldDuration)
                                  .Field("camZoom1Zoom", &T::camZoom1Zoom)
                                  .Field("camZoom1EndDuration", &T::camZoom1EndDuration)
                                  .Field("camZoom2EaseInDuration", &T::camZoom2EaseInDuration)
                                  .Field("camZoom2HoldDuration", &T::camZoom2HoldDuration)
                                  .Field("camZoom2Zoom", &T::camZoom2Zoom)
                                  .Field("stopAnimationAtFrame", &T::stopAnimationAtFrame)
                                  .Field("stopAnimationTransitionDurationInFrames", &T::stopAnimationTransitionDurationInFrames)
                                  .Field("bodyShardScaleFrom", &T::bodyShardScaleFrom)
                                  .Field("bodyShardScaleTo", &T::bodyShardScaleTo)
                                  .Field("bodyShardScaleDurationInFrames", &T::bodyShardScaleDurationInFrames)
                                  .Field("anchorDisappearAtFrame", &T::anchorDisappearAtFrame)
                                  .Field("endAtFrame", &T::endAtFrame)
                                  .Field("shakeCameraDatas", &T::shakeCameraDatas)
                                  .Field("soundFxs", &T::soundFxs)
                                  .Field("destinationCenterOffset", &T::destinationCenterOffset);
    return table;
}

Vector3 EaseMove::CornerPoint(const Tuning& tuning, Vector3 start, Vector3 destination, float frame) {
    const float linear = FlightProgress(frame, 0.0f, static_cast<float>(tuning.moveTowardCornerDurationInFrames));
    // Eased twice: first the time, then each axis with the eased time. With 20 frames, EaseOutQuad
    // for the progress and Linear for x, frame 10 gives 0.5, which eases to 0.75, so a move from x
    // 0 to 4 stands at 3. The z axis has no function of its own and follows the eased time
    // directly.
    const float progress = FlightEaseNamed(tuning.progressFuncName)(0.0f, 1.0f, linear);
    return {FlightEaseNamed(tuning.xAxisFuncName)(start.x, destination.x, progress),
            FlightEaseNamed(tuning.yAxisFuncName)(start.y, destination.y, progress), start.z + (destination.z - start.z) * progress};
}

// Looked up at each use instead of being kept as a pointer; the callers test for null and carry on
// without a hero.
SceneObject* EaseMove::Hero() const { return target.Get(); }

Vector3 EaseMove::JointPosition(std::string_view joint) const {
    SceneObject* hero = Hero();
    // Without a hero the second part of the flight aims at the point where the first part ended.
    if (hero == nullptr) return destination;
    if (SceneObject* found = hero->FindDeepChild(joint)) return found->GetTransform().Position();
    // A model without the joint: about chest high.
    return hero->GetTransform().Position() + Vector3{0.0f, 1.0f, 0.0f};
}

SceneObject* EaseMove::Spawn(const std::shared_ptr<const platform::engine::SceneTemplate>& effect, Vector3 position,
                             SceneObject* parent) {
    // A missing template gives null without a log entry, so an effect that was not set is simply
    // left out; a failed instantiation is logged. Callers that have to remove the object later
    // keep its handle, the others ignore the result.
    if (!effect) return nullptr;
    auto made = Owner().OwnerScene().Instantiate(*effect, parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    made.Value()->GetTransform().SetPosition(position);
    return made.Value();
}

void EaseMove::Update(float deltaTime) {
    if (ended) return;
    const float previous = Frame();
    // The first update does not count its time, so the flight begins at exactly frame 0 however
    // long that update was.
    if (started) elapsed += deltaTime;
    const float frame = Frame();
    if (!started) {
        started = true;
        // Sized to the tuning's lists at the start of each play. RunTimedEvents uses the same
        // index for list and flags, so the lists must not grow while a flight is playing.
        shakesPlayed.assign(tuning.shakeCameraDatas.size(), false);
        soundsPlayed.assign(tuning.soundFxs.size(), false);
        Spawn(appearVfx, startPosition);
    }
    // The shard moves before the events run, so when arrival and hit fall in one update the anchor
    // and the "Shackle" clip are there first. End comes last, so that events reached in the final
    // update still fire before onEnd.
    MoveShard(frame);
    RunTimedEvents(previous, frame);
    if (frame >= static_cast<float>(tuning.endAtFrame)) End();
}

void EaseMove::Replay() {
    StopSlowMotion();
    if (SceneObject* made = anchorObject.Get()) SceneObject::Destroy(*made);
    if (SceneObject* made = hitLoopObject.Get()) SceneObject::Destroy(*made);
    // Emptied at once, so that the next MoveShard does not scale an anchor of the previous play.
    anchorObject = {};
    hitLoopObject = {};
    if (SceneObject* piece = shard.Get())
        if (SceneObject* first = piece->GetChild(0)) first->SetActive(true);
    SetHeroAnimationSpeed(1.0f);
    elapsed = 0.0f;
    // Makes the next Update start over: it spawns the appear effect again and clears the flags of
    // the shakes and sounds.
    started = false;
    ended = false;
    arrived = false;
}

void EaseMove::MoveShard(float frame) {
    SceneObject* piece = shard.Get();
    if (piece == nullptr) return;
    platform::engine::Transform& transform = piece->GetTransform();
    const auto targetStart = static_cast<float>(tuning.moveTowardTargetStartFrame);
    Vector3 position;
    if (frame < targetStart) {
        position = CornerPoint(tuning, startPosition, destination, frame);
        // Keeps the last point of the first move as the start of the second, so there is no jump
        // even if the first move is cut short. It is taken before the shake is added, so the
        // wobble does not carry over. With a start mark above 0, the update at frame 0 sets it
        // before it is read.
        arrivalStart = position;
    } else {
        const float t = FlightProgress(frame, targetStart, static_cast<float>(tuning.moveTowardTargetDurationInFrames));
        // Squaring t makes the shard start slowly and speed up: with start 30 and duration 10,
        // frame 35 gives t 0.5 and a quarter of the way. The joint is looked up anew in each
        // update, so the shard follows a moving hero.
        position = FlightLerp(arrivalStart, JointPosition(ChestJoint()), t * t);
        // t stays at 1 after arrival, so `arrived` is what keeps the anchor from being spawned and
        // the clip from being started in each later update.
        if (t >= 1.0f && !arrived) {
            arrived = true;
            if (SceneObject* first = piece->GetChild(0)) first->SetActive(false);
            // Without the chest joint the anchor hangs on the hero itself, and without a hero it
            // has no parent.
            SceneObject* chest = Hero() != nullptr ? Hero()->FindDeepChild(ChestJoint()) : nullptr;
            if (SceneObject* made = Spawn(anchor, position, chest != nullptr ? chest : Hero())) anchorObject = made->Handle();
            PlayHeroClip("Shackle");
        }
    }
    // A shake that fades: no draw from any generator, so replays stay the same.
    const auto shakeStart = static_cast<float>(tuning.shakeStartFrame);
    if (frame >= shakeStart && frame < shakeStart + static_cast<float>(tuning.shakeDurationInFrames)) {
        // The strength falls in a straight line: with intensity 0.05 and decay 0.002, five frames
        // in leaves 0.04. The floor at 0 keeps a long shake from growing again with its sign
        // turned.
        const float fade = std::max(0.0f, tuning.shake_intensity - tuning.shake_decay * (frame - shakeStart));
        position += Vector3{fade * std::sin(frame * 2.7f), fade * std::cos(frame * 3.1f), 0.0f};
    }
    transform.SetPosition(position);
    // Turn toward the hero, at most lookatSpeed degrees a frame.
    if (SceneObject* hero = Hero()) {
        const Vector3 toward = hero->GetTransform().Position() - position;
        const float wanted = std::atan2(toward.y, toward.x) * 57.29578f;
        const float current = transform.LocalRotationZ();
        // The remainder lies between -180 and 180, so the shard turns the shorter way: from -170
        // to a wanted 170 the difference of 340 becomes -20, and a lookatSpeed of 10 brings it to
        // -180. lookatSpeed must not be negative, since clamp needs its lower bound to be no
        // greater than its upper one.
        float turn = std::remainder(wanted - current, 360.0f);
        turn = std::clamp(turn, -tuning.lookatSpeed, tuning.lookatSpeed);
        transform.SetLocalRotationZ(current + turn);
    }
    // Runs from 1 to scaleTo and stays there: with scaleTo 0.5, halfway through the scale frames
    // gives 0.75.
    const float scale = 1.0f + (tuning.scaleTo - 1.0f) * FlightProgress(frame, static_cast<float>(tuning.scaleStartFrame),
                                                                    static_cast<float>(tuning.scaleDurationInFrames));
    transform.SetLocalScale({scale, scale, scale});
    // Also runs in the update that spawned the anchor, so the anchor takes its starting scale at
    // once. With arrival at frame 40 and 10 frames of growth from 0 to 1, frame 45 gives 0.5.
    if (SceneObject* grown = anchorObject.Get()) {
        const float arrivedAt = targetStart + static_cast<float>(tuning.moveTowardTargetDurationInFrames);
        const float body = tuning.bodyShardScaleFrom + (tuning.bodyShardScaleTo - tuning.bodyShardScaleFrom) *
                                                           FlightProgress(frame, arrivedAt, static_cast<float>(tuning.bodyShardScaleDurationInFrames));
        grown->GetTransform().SetLocalScale({body, body, body});
    }
}

void EaseMove::RunTimedEvents(float previous, float frame) {
    // For a mark above 0 this is true in the one update that reaches or jumps over it: a step from
    // 39.5 to 40.5 fires mark 40, the next step does not. A long step can fire several marks
    // together, in the order written below.
    const auto at = [previous, frame](int32_t mark) { return FlightPassed(previous, frame, static_cast<float>(mark)); };
    if (at(tuning.hitVfxPlayAtFrame)) Spawn(hitVfx, JointPosition(ChestJoint()));
    if (at(tuning.hitVfxLoopPlayAtFrame) && hooks.loadEffect)
        if (SceneObject* made = Spawn(hooks.loadEffect(static_cast<int32_t>(skills::EffectPathIndex::MemoryShardHitLoop)),
                                      Hero() != nullptr ? Hero()->GetTransform().Position() : destination, Hero()))
            hitLoopObject = made->Handle();
    if (at(tuning.camZoom1AtFrame)) Zoom(tuning.camZoom1Zoom, tuning.camZoom1EaseInDuration);
    // The zoom durations are in seconds and the marks in frames, hence the factor. With zoom 1 at
    // frame 30, 0.2 seconds in and 0.3 held, the second zoom starts at 30 + 0.5 * 30 = 45. With
    // the same times for the second, the return to 1 starts at 60.
    const float zoom2At = static_cast<float>(tuning.camZoom1AtFrame) +
                          (tuning.camZoom1EaseInDuration + tuning.camZoom1HoldDuration) * kFramesPerSecond;
    if (FlightPassed(previous, frame, zoom2At)) Zoom(tuning.camZoom2Zoom, tuning.camZoom2EaseInDuration);
    if (FlightPassed(previous, frame, zoom2At + (tuning.camZoom2EaseInDuration + tuning.camZoom2HoldDuration) * kFramesPerSecond))
        Zoom(1.0f, tuning.camZoom1EndDuration);
    const auto stopAt = static_cast<float>(tuning.stopAnimationAtFrame);
    // Slows the hero to a stop and holds it there: from frame 40 over 5 frames, frame 42 gives a
    // speed of 0.6 and frame 45 onward gives 0. The upper bound leaves the speed alone from the
    // disappear mark on, where the block below sets it back to 1.
    if (frame >= stopAt && frame < static_cast<float>(tuning.anchorDisappearAtFrame))
        SetHeroAnimationSpeed(1.0f - FlightProgress(frame, stopAt, static_cast<float>(tuning.stopAnimationTransitionDurationInFrames)));
    if (at(tuning.anchorDisappearAtFrame)) {
        if (SceneObject* made = anchorObject.Get()) SceneObject::Destroy(*made);
        if (SceneObject* made = hitLoopObject.Get()) SceneObject::Destroy(*made);
        SetHeroAnimationSpeed(1.0f);
        PlayHeroClip("Idle");
        if (hooks.loadEffect)
            Spawn(hooks.loadEffect(static_cast<int32_t>(skills::EffectPathIndex::MemoryShardDisappear)), JointPosition(ChestJoint()));
    }
    // The flag is set only when the hook was really called, so StopSlowMotion never gives back a
    // slow motion that was not begun. A duration of 0 turns the feature off.
    if (at(tuning.slowMotionStartFrame) && tuning.slowMotionDurationInFrames > 0 && hooks.beginSlowMotion) {
        hooks.beginSlowMotion(tuning.slowMotionTimeScale);
        slowMotionOn = true;
    }
    // Compares with the frame instead of testing for a passed mark, so a single step over the
    // whole span still ends it: start 10, duration 5 and a step from 8 to 20 begin and end it in
    // the same update.
    if (slowMotionOn && frame >= static_cast<float>(tuning.slowMotionStartFrame + tuning.slowMotionDurationInFrames))
        StopSlowMotion();
    for (std::size_t i = 0; i < tuning.shakeCameraDatas.size(); ++i) {
        const ShakeCameraData& shake = tuning.shakeCameraDatas[i];
        if (shakesPlayed[i] || frame < static_cast<float>(shake.startFrame)) continue;
        // Marked before the camera is looked up, so a shake that finds no camera is dropped and
        // not tried again in later updates.
        shakesPlayed[i] = true;
        auto* camera = cameraEntity != nullptr ? cameraEntity->GetComponent<CameraComponent>() : nullptr;
        if (platform::camera::Camera2DShake* shaker = camera != nullptr ? camera->Camera2DShake() : nullptr)
            shaker->Shake({shake.duration, {shake.strength, shake.strength}, shake.vibrato, shake.smoothness, shake.randomness,
                           shake.randomInitialAngle, shake.rotation});
    }
    for (std::size_t i = 0; i < tuning.soundFxs.size(); ++i) {
        // A flag for each sound, as with the shakes, so a start frame of 0 or below plays once in
        // the first update.
        if (soundsPlayed[i] || frame < static_cast<float>(tuning.soundFxs[i].startFrame)) continue;
        soundsPlayed[i] = true;
        if (hooks.playSound) hooks.playSound(tuning.soundFxs[i]);
    }
}

void EaseMove::Zoom(float amount, float seconds) {
    auto* camera = cameraEntity != nullptr ? cameraEntity->GetComponent<CameraComponent>() : nullptr;
    // Without a camera the zoom is skipped and the rest of the flight goes on.
    if (camera == nullptr) return;
    camera->AddControl(std::make_unique<ZoomCameraControlData>(CameraAccessLevel::Manual, amount, seconds,
                                                               platform::tween::EaseType::EaseOut));
}

void EaseMove::SetHeroAnimationSpeed(float speed) {
    SceneObject* hero = Hero();
    if (hero == nullptr) return;
    // Skeleton animations are scaled as a whole, but of the clip animations only the "Shackle"
    // state is, so the "Idle" clip played afterwards is not slowed by this.
    for (const auto& skeleton : platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(*hero))
        skeleton->timeScale = speed;
    for (const auto& clips : platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(*hero))
        if (platform::anim::ClipState* shackle = clips->State("Shackle")) shackle->speed = speed;
}

void EaseMove::PlayHeroClip(std::string_view clip) {
    SceneObject* hero = Hero();
    if (hero == nullptr) return;
    // Reaches each clip animation below the hero and leaves alone those that have no state of that
    // name.
    for (const auto& clips : platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(*hero))
        if (clips->State(clip) != nullptr) clips->Play(clip);
}

void EaseMove::StopSlowMotion() {
    // Called from the timed end, Replay, End and OnDisable, which can follow one another; the flag
    // lets only the first call after a begin reach the hook.
    if (!slowMotionOn) return;
    slowMotionOn = false;
    if (hooks.endSlowMotion) hooks.endSlowMotion();
}

void EaseMove::End() {
    // Set before the callback runs: if the callback calls Replay, its reset of `ended` has to be
    // the last word, or the replay would stop at once.
    ended = true;
    StopSlowMotion();
    if (onEnd) {
        // Once: a callback that replays the flight must not run this one again.
        auto end = std::move(onEnd);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly
        // for the test above to hold next time.
        onEnd = nullptr;
        end();
    }
}

// A shard that stops (hidden, destroyed, its scene cleared) plays no more:
// the time scale goes back at once.
void EaseMove::OnDisable() { StopSlowMotion(); }

void RegisterEaseMoveComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("EaseMove", [](SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& flight = object.AddComponent<EaseMove>();
        // Without a "tuning" object the component keeps the defaults of Tuning.
        if (const platform::json::Json* tuning = fields.Value("tuning"))
            flight.tuning = platform::json::FromJson<EaseMove::Tuning>(*tuning);
        // Starts switched off, so that the target, shard, hooks and positions, which the template
        // does not set here, can be filled in before the flight is enabled.
        flight.SetEnabled(false);
    });
}

}  // namespace battle
