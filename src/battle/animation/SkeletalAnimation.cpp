#include "battle/animation/SkeletalAnimation.h"

#include <fmt/format.h>

#include "core/BattleLog.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

using platform::anim::TrackEntry;

namespace {

// Clip frames count at 30 a second.
float ClipSeconds(int32_t frames) { return helpers::FrameAndSecondsConverter(30.0f).FramesToSeconds(frames); }

}  // namespace

SkeletalAnimation::SkeletalAnimation(platform::anim::SkeletonAnimation& skeletonAnimation, core::RoutineRunner&,
                                     const ScaleTimes& scaleTimeByAnimationName)
    : skeletonAnimation_(skeletonAnimation) {
    // Its completions raise battle events, so the skeleton moves in the
    // battle's steps (Update), not in the scene's frames.
    skeletonAnimation.SetDrivenByOwner(true);
    const platform::anim::SkeletonData& data = skeletonAnimation.Data();
    for (const platform::anim::SkeletonClip& clip : data.Clips()) {
        AnimationSpeedRatio speed{skeletonAnimation.timeScale, 0.0f};
        if (const auto scale = scaleTimeByAnimationName.find(clip.name); scale != scaleTimeByAnimationName.end()) {
            speed.bonus = scale->second - 1.0f;
        }
        speedByAnimationName_.emplace(clip.name, speed);
    }
    // A fighter brought back from death starts its spawn without a blend.
    if (data.FindAnimation(DIE) && data.FindAnimation(SPAWN)) skeletonAnimation.State().SetMix(DIE, SPAWN, 0.0f);
}

void SkeletalAnimation::Listen(NameCallback onAnimationStart, NameCallback onAnimationEnd) {
    onAnimationStart_ = std::move(onAnimationStart);
    onAnimationEnd_ = std::move(onAnimationEnd);
}

const AnimationSpeedRatio* SkeletalAnimation::SpeedOf(std::string_view name) const {
    const auto found = speedByAnimationName_.find(name);
    return found == speedByAnimationName_.end() ? nullptr : &found->second;
}

void SkeletalAnimation::PlayAnimation(std::string_view name, bool loop) {
    const AnimationSpeedRatio* speed = SpeedOf(name);
    if (!speed) return;
    skeletonAnimation_.timeScale = speed->origin + speed->bonus;
    skeletonAnimation_.flipX = true;
    TrackEntry* entry = skeletonAnimation_.State().SetAnimation(0, name, loop);
    if (!entry) return;
    entry->onComplete = [this](TrackEntry& completed) { OnComplete(completed); };
    if (name == SPAWN || name == DIE) entry->mixDuration = 0.0f;
    LogClip(entry->name(), "starts");
    if (onAnimationStart_) onAnimationStart_(entry->name());
}

void SkeletalAnimation::QueueAnimation(std::string_view name, bool loop) {
    TrackEntry* entry = skeletonAnimation_.State().AddAnimation(0, name, loop, 0.0f);
    if (!entry) return;
    entry->onStart = [this](TrackEntry& started) {
        if (const AnimationSpeedRatio* speed = SpeedOf(started.name())) skeletonAnimation_.timeScale = speed->origin + speed->bonus;
        skeletonAnimation_.flipX = true;
    };
}

bool SkeletalAnimation::IsAnimationExisted(std::string_view animationName) const {
    return skeletonAnimation_.Data().FindAnimation(animationName) != nullptr;
}

void SkeletalAnimation::LogClip(std::string_view clip, std::string_view what) const {
    core::BattleLog::Write([&] {
        return fmt::format("skeleton '{0}' clip '{1}' {2}", skeletonAnimation_.Owner().Name(), clip, what);
    });
}

void SkeletalAnimation::OnComplete(TrackEntry& entry) {
    const std::string& name = entry.name();
    LogClip(name, "completes");
    if (name == SPAWN) {
        Raise(Event::SpawnEnd);
    } else if (name == BE_HIT) {
        Raise(Event::BeHitEnd);
    } else if (name == ATTACK1) {
        Raise(Event::ComboAttack1End);
    }
    if (onAnimationEnd_) onAnimationEnd_(name);
}

void SkeletalAnimation::PlaySpawn() { PlayAnimation(SPAWN, false); }

void SkeletalAnimation::PlayIdle() {
    if (skeletonAnimation_.timeScale == 0.0f) skeletonAnimation_.timeScale = prePauseTimeScale_;
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    if (!current || current->IsComplete()) {
        PlayAnimation(IDLE, true);
    } else {
        QueueAnimation(IDLE, true);
    }
}

void SkeletalAnimation::PlayRun() {
    const AnimationSpeedRatio* speed = SpeedOf(RUN);
    if (!speed) return;
    skeletonAnimation_.timeScale = speed->origin + speed->bonus;
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    if (!current || current->name() != RUN) PlayAnimation(RUN, true);
}

void SkeletalAnimation::PlayBeHit() { PlayAnimation(BE_HIT, false); }
void SkeletalAnimation::PlayDie() {
    Raise(Event::DieStart);
    PlayAnimation(DIE, false);
}
void SkeletalAnimation::PlayComboAttack1() {
    // Its end comes from the clip's completion.
    RaiseAfter(attack1_damage_dealing_frame, Event::ComboAttack1DamageDealingFrame);
    RaiseAfter(attack1_active_frame, Event::ComboAttack1ActiveFrameEnd);
    PlayAnimation(ATTACK1, false);
}
void SkeletalAnimation::PlaySkill1() { PlayAnimation(SKILL_1, false); }
void SkeletalAnimation::PlaySkill2() { PlayAnimation(SKILL_2, false); }
void SkeletalAnimation::PlaySkill3() { PlayAnimation(SKILL_3, false); }
void SkeletalAnimation::PlaySkill4() { PlayAnimation(SKILL_4, false); }
void SkeletalAnimation::PlaySkill5() { PlayAnimation(SKILL_5, false); }
void SkeletalAnimation::PlaySkill6() { PlayAnimation(SKILL_6, false); }
void SkeletalAnimation::PlaySkill7() { PlayAnimation(SKILL_7, false); }
void SkeletalAnimation::PlayKnockdown() { PlayAnimation(KNOCKDOWN, false); }
void SkeletalAnimation::PlayStun() { PlayAnimation(STUN, true); }
void SkeletalAnimation::PlayWindcardAnimation(const std::string& aniName) { PlayAnimation(aniName, false); }


float SkeletalAnimation::Duration(const std::string& name) {
    const platform::anim::SkeletonClip* clip = skeletonAnimation_.Data().FindAnimation(name);
    return clip ? clip->duration : 1.0f;
}

void SkeletalAnimation::AdjustAnimationSpeed(const std::string& animationName, float bonus) {
    const auto found = speedByAnimationName_.find(animationName);
    if (found != speedByAnimationName_.end()) found->second = AnimationSpeedRatio{found->second.origin, found->second.bonus + bonus};
}

void SkeletalAnimation::SetTimeScale(float speed) { skeletonAnimation_.timeScale = speed; }
float SkeletalAnimation::GetTimeScale() { return skeletonAnimation_.timeScale; }

void SkeletalAnimation::JumpToFrame(int32_t frame) {
    if (TrackEntry* current = skeletonAnimation_.State().GetCurrent(0)) {
        current->trackTime = ClipSeconds(frame);
    }
}

void SkeletalAnimation::Update(float deltaTime) {
    skeletonAnimation_.Advance(deltaTime);
    UpdateTimers(deltaTime);
}

void SkeletalAnimation::PauseAnimation() {
    prePauseTimeScale_ = skeletonAnimation_.timeScale;
    skeletonAnimation_.timeScale = 0.0f;
}

void SkeletalAnimation::UnpauseAnimation() { skeletonAnimation_.timeScale = prePauseTimeScale_; }

std::string SkeletalAnimation::CurrentAnimationName() {
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    return current ? current->name() : std::string();
}

void SkeletalAnimation::QueueAnimation(const std::string& animationName) { QueueAnimation(std::string_view(animationName), false); }

void SkeletalAnimation::AdjustCurrentAnimationSpeed(float speed) {}
void SkeletalAnimation::AdjustAllAnimationSpeed(float speed) {}
void SkeletalAnimation::PlayShackle() {}
void SkeletalAnimation::Freeze(int32_t frame) {}

void SkeletalAnimation::PlayDash() {
    RaiseAfter(dash_until_brake_duration, Event::DashBrakeBegin);
    PlayAnimation(DASH, false);
}

void SkeletalAnimation::PlayJump(int32_t skippedFrames) {
    RaiseAfter(jump_duration, Event::JumpEnd);
    PlayAnimation(JUMP, false);
    TrackEntry* jump = skeletonAnimation_.State().GetCurrent(0);
    if (jump && jump->name() == JUMP) jump->trackTime = ClipSeconds(skippedFrames);
}

void SkeletalAnimation::PlayJump2() { PlayAnimation(JUMP_2, false); }
void SkeletalAnimation::PlayJumpLoop() { PlayAnimation(JUMP_LOOP, true); }

void SkeletalAnimation::PlayJumpFall() {
    RaiseAfter(jump_fall_duration, Event::JumpFallEnd);
    PlayAnimation(JUMP_FALL, false);
}

void SkeletalAnimation::PlayFallLoop() { PlayAnimation(FALL_LOOP, true); }
void SkeletalAnimation::PlayFallIdle() { PlayAnimation(FALL_IDLE, false); }

void SkeletalAnimation::PlayDashAttack1() {
    RaiseAfter(dash_attack1_duration, Event::DashAttack1End);
    RaiseAfter(dash_attack1_damage_dealing_frame, Event::DashAttack1DamageDealingFrame);
    PlayAnimation(DASH_ATTACK1, false);
}

void SkeletalAnimation::PlayJumpAttack1() {
    AttackTimers(jump_attack1_damage_dealing_frame, jump_attack1_active_frame, jump_attack1_duration,
                 Event::JumpAttack1DamageDealingFrame);
    PlayAnimation(JUMP_ATTACK1, false);
}

void SkeletalAnimation::PlayJumpAttack2() { PlayAnimation(JUMP_ATTACK2, false); }

void SkeletalAnimation::PlayComboAttack2() {
    AttackTimers(attack2_damage_dealing_frame, attack2_active_frame, attack2_duration, Event::ComboAttack2DamageDealingFrame);
    PlayAnimation(ATTACK2, false);
}

void SkeletalAnimation::PlayComboAttack3() {
    AttackTimers(attack3_damage_dealing_frame, attack3_active_frame, attack3_duration, Event::ComboAttack3DamageDealingFrame);
    PlayAnimation(ATTACK3, false);
}

void SkeletalAnimation::PlayComboAttack4() {
    AttackTimers(attack4_damage_dealing_frame, attack4_active_frame, attack4_duration, Event::ComboAttack4DamageDealingFrame);
    PlayAnimation(ATTACK4, false);
}

void SkeletalAnimation::PlayTier1Skill1() { PlayAnimation(SKILL_1, false); }
void SkeletalAnimation::PlayTier1Skill3() { PlayAnimation(SKILL_3, false); }

void SkeletalAnimation::SkipFramesOfCurrentPlayingAnimation(int32_t frames) {
    if (TrackEntry* current = skeletonAnimation_.State().GetCurrent(0)) {
        current->trackTime += ClipSeconds(frames);
    }
}

const std::vector<std::string>& SkeletalAnimation::CurrentAnimationNames() {
    currentAnimationNames_.clear();
    if (const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0)) currentAnimationNames_.push_back(current->name());
    return currentAnimationNames_;
}

}  // namespace battle
