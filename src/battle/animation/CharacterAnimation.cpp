/*
 * Plays a fighter's clips and tells listeners when moments such as a damage frame or the end of an
 * attack arrive. Those moments come from configured durations, not from the clips: a Play method
 * arms timers, Update counts them down and each raises its event, while the end of a spawn is
 * waited for by a routine. The clip set can be swapped with SwitchTo and
 * GoBackToOriginalAnimation, which put unscaled speeds back before scaling and drop the kept clip
 * pointers. The speeds after scaling are the base that bonuses and the end of a freeze work from.
 */
#include "battle/animation/CharacterAnimation.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/memory/ThreadSpares.h"

namespace battle {

using platform::anim::ClipAnimation;
using platform::anim::ClipState;

namespace {

// The spawn clip plays at 7/12 of its speed.
constexpr float kSpawnSpeed = 0.5833333f;
// One frame of a freeze.
constexpr float kFreezeFrameSeconds = 0.033333335f;
// Converts frame numbers to clip time: frame 15 is 0.5 seconds.
constexpr float kFramesPerSecond = 30.0f;

// By CharacterAnimation::KnownClip.
constexpr std::array<std::string_view, 10> kKnownClipNames = {
    CharacterAnimation::RUN,     CharacterAnimation::FALL_LOOP,    CharacterAnimation::STUN,
    CharacterAnimation::SHACKLE, CharacterAnimation::JUMP_ATTACK2, CharacterAnimation::ATTACK1,
    CharacterAnimation::ATTACK2, CharacterAnimation::ATTACK4,      CharacterAnimation::BE_HIT,
    CharacterAnimation::DASH,
};

}  // namespace

// animation_ is a pointer because SwitchTo redirects it; originalAnimation_ stays bound to the
// first clip set so that it can be returned to.
CharacterAnimation::CharacterAnimation(ClipAnimation& animation, platform::engine::Transform& transform,
                                       core::RoutineRunner& routineRunner, ScaleTimes scaleTimeByAnimationName)
    : animation_(&animation),
      routineRunner_(routineRunner),
      originalAnimation_(animation),
      originalScaleTimeByAnimationName_(std::move(scaleTimeByAnimationName)) {
    // This checks only the length of the name table. Its order must follow KnownClip by hand,
    // since IsPlaying uses the enumerator as the index.
    static_assert(kKnownClipNames.size() == static_cast<std::size_t>(KnownClip::Count));
    // The name and speed lists take the room ended fighters handed back:
    // fighters are made and ended by the wave.
    platform::memory::MakeRoom(_animationNames, animation.States().size());
    platform::memory::MakeRoom(originalSpeedByAnimationName_, animation.States().size());
    for (const auto& state : animation.States()) {
        // Of several states with one name only the first is recorded, which keeps the names
        // distinct as ApplyScaleTimes needs.
        const bool known = std::any_of(originalSpeedByAnimationName_.begin(), originalSpeedByAnimationName_.end(),
                                       [&](const auto& entry) { return entry.first == state->Name(); });
        if (known) continue;
        _animationNames.push_back(state->Name());
        originalSpeedByAnimationName_.emplace_back(state->Name(), state->speed);
    }
    platform::memory::MakeRoom(namedClips_, _animationNames.size());
    // Runs parallel to _animationNames: slot i keeps the clip of name i, and null means it has not
    // been found yet.
    namedClips_.assign(_animationNames.size(), nullptr);
    // Has to come last: it walks _animationNames, and the original speeds must be recorded before
    // it multiplies them.
    ApplyScaleTimes(animation, originalScaleTimeByAnimationName_);
}

CharacterAnimation::~CharacterAnimation() {
    // The spawn routine resumes on this object, so a wait still pending must be stopped before the
    // object goes.
    for (const core::RoutineHandle wait : spawnWaits_) routineRunner_.StopRoutine(wait);
    platform::memory::GiveBackList(_animationNames);
    platform::memory::GiveBackList(originalSpeedByAnimationName_);
    platform::memory::GiveBackList(namedClips_);
    platform::memory::GiveBackList(speedByAnimationName_);
}

// Multiplies the clip speeds by their scales and then rebuilds the table of base speeds from the
// result. Scaling is not idempotent, so callers that reuse a clip set must first restore its
// unscaled speeds.
void CharacterAnimation::ApplyScaleTimes(ClipAnimation& animation, const ScaleTimes& scaleTimes) {
    // A row without a clip name scales nothing.
    for (const auto& [name, scale] : scaleTimes) {
        // All names are checked before any speed is touched, so an unknown name throws with the
        // speeds as they were.
        if (!name.empty() && !animation.State(name)) {
            throw core::InvalidOperationError(fmt::format("Not found animation of name '{0}'", name));
        }
    }
    for (const auto& [name, scale] : scaleTimes) {
        // Rows for the same clip multiply: a speed of 1 with rows of 1.5 and 2 ends at 3.
        if (!name.empty()) animation.State(name)->speed *= scale;
    }
    speedByAnimationName_.clear();
    platform::memory::MakeRoom(speedByAnimationName_, _animationNames.size());
    // The names are distinct, so sorting leaves one row per name.
    for (const std::string& name : _animationNames) {
        // Only names recorded from the original clip set get a row. A clip found solely in a
        // switched set has none, and AdjustAnimationSpeed leaves it alone.
        if (const ClipState* state = animation.State(name))
            speedByAnimationName_.emplace_back(name, AnimationSpeedRatio{state->speed, 0.0f});
    }
    std::sort(speedByAnimationName_.begin(), speedByAnimationName_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

// A binary search, valid because ApplyScaleTimes sorts the rows by name. The returned pointer
// lasts only until the next ApplyScaleTimes, which refills the table.
const AnimationSpeedRatio* CharacterAnimation::SpeedOf(std::string_view animationName) const {
    const auto row = std::lower_bound(speedByAnimationName_.begin(), speedByAnimationName_.end(), animationName,
                                      [](const auto& entry, std::string_view name) { return entry.first < name; });
    return row != speedByAnimationName_.end() && row->first == animationName ? &row->second : nullptr;
}

// Acts on the clip set in use at the time of the call, which matters for the order of steps in
// SwitchTo. A missing clip is ignored.
void CharacterAnimation::SetSpeed(std::string_view name, float speed) {
    if (ClipState* state = animation_->State(name)) state->speed = speed;
}

// Looks a clip up by name once and then answers from the caller's slot. A queued copy is returned
// but not kept, so the next call looks the name up again.
ClipState* CharacterAnimation::ClipNamed(std::string_view name, ClipState*& slot) {
    if (slot != nullptr) return slot;
    ClipState* state = animation_->State(name);
    if (state != nullptr && !state->IsQueuedCopy()) slot = state;
    return state;
}

// The kept pointers belong to one clip set. They must be dropped whenever animation_ changes, or
// the playing checks would go on asking the old set.
void CharacterAnimation::ForgetClips() {
    knownClips_.fill(KeptClip{});
    std::fill(namedClips_.begin(), namedClips_.end(), nullptr);
}

bool CharacterAnimation::IsPlaying(KnownClip clip) {
    KeptClip& kept = knownClips_[static_cast<std::size_t>(clip)];
    // A failed lookup is remembered together with the clip count at that time. If a clip was
    // missing among 12 clips, the answer is false without a search until the count is no longer
    // 12.
    if (kept.state == nullptr && kept.missingAtClipCount == animation_->ClipCount()) return false;
    const ClipState* state = ClipNamed(kKnownClipNames[static_cast<std::size_t>(clip)], kept.state);
    if (state == nullptr) kept.missingAtClipCount = animation_->ClipCount();
    return state && state->IsPlaying();
}

bool CharacterAnimation::IsNamedPlaying(std::size_t index) {
    const ClipState* state = ClipNamed(_animationNames[index], namedClips_[index]);
    return state && state->IsPlaying();
}

// The time is counted by Update, so nothing is raised unless Update is called. The callback may
// hold this because the timers belong to this object.
void CharacterAnimation::RaiseAfter(float seconds, Event event) {
    timerActions_.emplace_back(seconds, [this, event] { Raise(event); });
}

// Arms the three moments of one attack. It counts on the Event enumerators lying next to each
// other as damage frame, active frame end, end: from ComboAttack1DamageDealingFrame, index + 1
// must be ComboAttack1ActiveFrameEnd and index + 2 ComboAttack1End. Inserting or reordering
// enumerators would raise the wrong events.
void CharacterAnimation::AttackTimers(float damage, float active, float end, Event first) {
    const auto index = static_cast<std::size_t>(first);
    RaiseAfter(damage, static_cast<Event>(index));
    RaiseAfter(active, static_cast<Event>(index + 1));
    RaiseAfter(end, static_cast<Event>(index + 2));
}

// Shares the timer list with the events, so the action runs from within Update.
void CharacterAnimation::WaitThenNotify(float seconds, std::function<void()> action) {
    timerActions_.emplace_back(seconds, std::move(action));
}

core::Routine CharacterAnimation::SpawnWait() {
    // The wait belongs to the routine runner, so unlike the other end events this one does not
    // depend on Update.
    co_await core::WaitSeconds{spawn_duration};
    Raise(Event::SpawnEnd);
}

void CharacterAnimation::PlaySpawn() {
    spawnWaits_.push_back(routineRunner_.StartRoutine(SpawnWait(), true));
    // This sets the speed outright, so a scale given for the spawn clip has no effect here. At
    // this speed a clip of 1 second takes about 1.71 seconds, while SpawnEnd follows
    // spawn_duration alone.
    SetSpeed(SPAWN, kSpawnSpeed);
    animation_->Play(SPAWN);
    Raise(Event::SpawnStart);
}

void CharacterAnimation::PlayIdle() {
    // These four clips are cut short with a fade, whereas other running clips are allowed to
    // finish: the idle clip is queued behind them. With nothing running, idle starts at once.
    if (IsPlaying(KnownClip::Run) || IsPlaying(KnownClip::FallLoop) || IsPlaying(KnownClip::Stun) ||
        IsPlaying(KnownClip::Shackle)) {
        animation_->CrossFade(IDLE, 0.2f);
        return;
    }
    bool anyPlaying = false;
    for (std::size_t i = 0; i < _animationNames.size() && !anyPlaying; ++i) anyPlaying = IsNamedPlaying(i);
    if (!anyPlaying) {
        animation_->Play(IDLE);
    } else {
        animation_->PlayQueued(IDLE);
    }
}

void CharacterAnimation::PlayRun() {
    // Coming out of these two attacks the run starts without a blend; from anything else it fades
    // in over 0.1 seconds.
    if (IsPlaying(KnownClip::JumpAttack2) || IsPlaying(KnownClip::Attack4)) {
        animation_->Play(RUN);
    } else {
        animation_->CrossFade(RUN, 0.1f);
    }
}

void CharacterAnimation::PlayBeHit() {
    // Each call arms a timer of its own and earlier ones keep running, so two hits 0.1 seconds
    // apart raise BeHitEnd twice, also 0.1 seconds apart.
    RaiseAfter(be_hit_duration, Event::BeHitEnd);
    // Stopping first makes a repeated hit start the clip over instead of letting the running one
    // continue.
    if (IsPlaying(KnownClip::BeHit)) animation_->Stop();
    animation_->Play(BE_HIT);
    Raise(Event::BeHitStart);
}

void CharacterAnimation::PlayDash() {
    RaiseAfter(dash_until_brake_duration, Event::DashBrakeBegin);
    // Stops only the dash clip, not all clips as PlayBeHit does, so that whatever else is running
    // can still blend into the new dash.
    if (IsPlaying(KnownClip::Dash)) animation_->Stop(DASH);
    animation_->CrossFade(DASH, 0.1f);
}

void CharacterAnimation::PlayDie() {
    // Raised before the clip starts, the reverse of PlaySpawn and PlayBeHit: listeners still find
    // the earlier clip playing, and the die clip is played after whatever they start.
    Raise(Event::DieStart);
    animation_->Play(DIE);
}

void CharacterAnimation::PlayJump(int32_t skippedFrames) {
    RaiseAfter(jump_duration, Event::JumpEnd);
    // Starts the jump partway in: 6 skipped frames put the clip at 0.2 seconds. JumpEnd still
    // comes jump_duration after the call.
    if (ClipState* jump = animation_->State(JUMP)) jump->time = static_cast<float>(skippedFrames) / kFramesPerSecond;
    animation_->CrossFade(JUMP, 0.1f);
}

// These two only play a clip; they arm no timer and raise no event.
void CharacterAnimation::PlayJump2() { animation_->Play(JUMP_2); }
void CharacterAnimation::PlayJumpLoop() { animation_->Play(JUMP_LOOP); }

void CharacterAnimation::PlayJumpFall() {
    RaiseAfter(jump_fall_duration, Event::JumpFallEnd);
    animation_->CrossFade(JUMP_FALL, 0.1f);
}

void CharacterAnimation::PlayFallLoop() { animation_->CrossFade(FALL_LOOP, 0.1f); }
void CharacterAnimation::PlayFallIdle() { animation_->Play(FALL_IDLE); }

void CharacterAnimation::PlayDashAttack1() {
    // Two single timers instead of AttackTimers, because this attack arms no event for the end of
    // its active frames.
    RaiseAfter(dash_attack1_duration, Event::DashAttack1End);
    RaiseAfter(dash_attack1_damage_dealing_frame, Event::DashAttack1DamageDealingFrame);
    animation_->Play(DASH_ATTACK1);
}

void CharacterAnimation::PlayJumpAttack1() {
    AttackTimers(jump_attack1_damage_dealing_frame, jump_attack1_active_frame, jump_attack1_duration,
                 Event::JumpAttack1DamageDealingFrame);
    animation_->Play(JUMP_ATTACK1);
}

void CharacterAnimation::PlayJumpAttack2() { animation_->Play(JUMP_ATTACK2); }

void CharacterAnimation::PlayComboAttack1() {
    AttackTimers(attack1_damage_dealing_frame, attack1_active_frame, attack1_duration, Event::ComboAttack1DamageDealingFrame);
    // Three ways in: straight after the fourth attack the clip is cut to without a blend, a first
    // attack already running is stopped and started over, and anything else blends for 0.1
    // seconds.
    if (IsPlaying(KnownClip::Attack4)) {
        animation_->Play(ATTACK1);
    } else if (IsPlaying(KnownClip::Attack1)) {
        animation_->Stop(ATTACK1);
        animation_->Play(ATTACK1);
    } else {
        animation_->CrossFade(ATTACK1, 0.1f);
    }
}

void CharacterAnimation::PlayComboAttack2() {
    AttackTimers(attack2_damage_dealing_frame, attack2_active_frame, attack2_duration, Event::ComboAttack2DamageDealingFrame);
    // A second attack already running is stopped so that it starts over; there is no fade in
    // either case.
    if (IsPlaying(KnownClip::Attack2)) animation_->Stop(ATTACK2);
    animation_->Play(ATTACK2);
}

void CharacterAnimation::PlayComboAttack3() {
    AttackTimers(attack3_damage_dealing_frame, attack3_active_frame, attack3_duration, Event::ComboAttack3DamageDealingFrame);
    animation_->Play(ATTACK3);
}

void CharacterAnimation::PlayComboAttack4() {
    AttackTimers(attack4_damage_dealing_frame, attack4_active_frame, attack4_duration, Event::ComboAttack4DamageDealingFrame);
    animation_->Play(ATTACK4);
}

// The skill clips silence every other clip first and raise no events. PlayTier1Skill1 differs: it
// plays Skill_1 without the full stop that PlaySkill1 makes.
void CharacterAnimation::PlaySkill1() { StopAllAndPlay(Skill_1); }
void CharacterAnimation::PlaySkill2() { StopAllAndPlay(Skill_2); }
void CharacterAnimation::PlaySkill3() { StopAllAndPlay(Skill_3); }
void CharacterAnimation::PlaySkill4() { StopAllAndPlay(Skill_4); }
void CharacterAnimation::PlaySkill5() { StopAllAndPlay(Skill_5); }
void CharacterAnimation::PlaySkill6() { StopAllAndPlay(Skill_6); }
void CharacterAnimation::PlaySkill7() { StopAllAndPlay(Skill_7); }
void CharacterAnimation::PlayKnockdown() { StopAllAndPlay(KNOCKDOWN); }
void CharacterAnimation::PlayTier1Skill3() { StopAllAndPlay(Skill_3); }
void CharacterAnimation::PlayStun() { animation_->CrossFade(STUN, 0.1f); }
void CharacterAnimation::PlayShackle() { animation_->Play(SHACKLE); }
void CharacterAnimation::PlayTier1Skill1() { animation_->Play(Skill_1); }

void CharacterAnimation::PlayWindcardAnimation(const std::string& aniName) { StopAllAndPlay(aniName); }

void CharacterAnimation::StopAllAndPlay(std::string_view name) {
    animation_->Stop();
    animation_->Play(name);
}

// Returns the clip's Length() without dividing by its speed here. An unknown name is logged and
// counts as 0 seconds, so callers need not expect an exception.
float CharacterAnimation::Duration(const std::string& name) {
    if (const ClipState* state = animation_->State(name)) return state->Length();
    core::DLog::LogError(fmt::format("Cannot find animation with name '{0}'", name));
    return 0.0f;
}

void CharacterAnimation::AdjustAnimationSpeed(const std::string& animationName, float bonus) {
    const AnimationSpeedRatio* ratio = SpeedOf(animationName);
    if (ratio == nullptr) return;
    if (ClipState* state = animation_->State(animationName)) state->speed += ratio->origin * bonus;
}

void CharacterAnimation::AdjustCurrentAnimationSpeed(float speed) {
    for (std::size_t i = 0; i < _animationNames.size(); ++i) {
        // The second lookup needs no null check, since IsNamedPlaying has just found the clip
        // under the same index.
        if (IsNamedPlaying(i)) ClipNamed(_animationNames[i], namedClips_[i])->speed = speed;
    }
}

// Sets the live speeds but not the base table, so the end of a freeze or a later bonus still works
// from the scaled base speeds.
void CharacterAnimation::AdjustAllAnimationSpeed(float speed) {
    for (std::size_t i = 0; i < _animationNames.size(); ++i) {
        if (ClipState* state = ClipNamed(_animationNames[i], namedClips_[i])) state->speed = speed;
    }
}

void CharacterAnimation::SetTimeScale(float) {}

// Reports the speed of the clip that is playing, or 1 when none is.
float CharacterAnimation::GetTimeScale() {
    const ClipState* state = animation_->State(CurrentAnimationName());
    return state && state->IsPlaying() ? state->speed : 1.0f;
}

void CharacterAnimation::SkipFramesOfCurrentPlayingAnimation(int32_t frames) {
    if (ClipState* state = animation_->State(CurrentAnimationName()); state && state->IsPlaying()) {
        // Moves on relative to the present position: 15 frames add 0.5 seconds. JumpToFrame sets
        // an absolute position instead.
        state->time += static_cast<float>(frames) / kFramesPerSecond;
    }
}

void CharacterAnimation::JumpToFrame(int32_t frame) {
    // The name is read once, so the clip that is moved and the one named in the log are the same.
    const std::string name = CurrentAnimationName();
    ClipState* state = animation_->State(name);
    if (!state || !state->IsPlaying()) return;
    state->time = static_cast<float>(frame) / kFramesPerSecond;
    core::DLog::Log(fmt::format("jump to frame {0} of animation {1} time {2}", frame, name, state->time));
}

// Disables the clip player only. Update does not look at this, so pending timers go on counting
// while the animation is paused.
void CharacterAnimation::PauseAnimation() { animation_->SetEnabled(false); }
void CharacterAnimation::UnpauseAnimation() { animation_->SetEnabled(true); }

// When several clips play at once, as during a fade, the one earliest in _animationNames wins, not
// the newest.
std::string CharacterAnimation::CurrentAnimationName() {
    for (std::size_t i = 0; i < _animationNames.size(); ++i) {
        if (IsNamedPlaying(i)) return _animationNames[i];
    }
    // The fallback finds playing states that the recorded names do not cover, such as clips known
    // only to a switched set.
    for (const auto& state : animation_->States()) {
        if (state->IsPlaying()) return state->Name();
    }
    return {};
}

// Returns a list that is reused: the next call overwrites it, so callers that need the names for
// longer must copy them.
const std::vector<std::string>& CharacterAnimation::CurrentAnimationNames() {
    playingAnimationNames_.clear();
    for (std::size_t i = 0; i < _animationNames.size(); ++i) {
        if (IsNamedPlaying(i)) playingAnimationNames_.push_back(_animationNames[i]);
    }
    return playingAnimationNames_;
}

void CharacterAnimation::QueueAnimation(const std::string& animationName) {
    ClipState* copy = animation_->PlayQueued(animationName);
    if (!copy) return;
    // The copy has a name of its own that contains the clip's name, so the original is found by
    // substring. The first match decides, and the copy takes over that clip's current speed,
    // including any bonus.
    for (const std::string& name : _animationNames) {
        if (copy->Name().find(name) == std::string::npos) continue;
        if (const ClipState* clip = animation_->State(name)) copy->speed = clip->speed;
        return;
    }
}

void CharacterAnimation::Freeze(int32_t frame) {
    for (const std::string& name : CurrentAnimationNames()) {
        SetSpeed(name, 0.0f);
        // The name is captured by copy because the list it comes from is reused. The base speed is
        // looked up when the timer fires, so a clip set switched during the freeze gets its own;
        // bonuses given before are not restored. A freeze of 6 frames lasts about 0.2 seconds.
        timerActions_.emplace_back(static_cast<float>(frame) * kFreezeFrameSeconds, [this, name] {
            if (const AnimationSpeedRatio* ratio = SpeedOf(name)) SetSpeed(name, ratio->origin);
        });
    }
}

void CharacterAnimation::Update(float deltaTime) {
    if (timerActions_.empty()) return;
    // Timers added by a firing one are walked in this same update; each
    // timer that is done goes once it has been updated.
    for (auto timer = timerActions_.begin(); timer != timerActions_.end();) {
        // A callback may add timers while the list is being walked, so timerActions_ has to be a
        // container whose iterators survive an insertion at the end. Erasing waits until the
        // update has returned, because the running callback is owned by the timer.
        timer->Update(deltaTime);
        timer = timer->IsDone() ? timerActions_.erase(timer) : std::next(timer);
    }
}

void CharacterAnimation::SwitchTo(ClipAnimation& animation, ScaleTimes scaleTimeByAnimationName) {
    // Runs while animation_ still points at the set being left, so that set gets the unscaled
    // speeds back.
    for (const auto& [name, speed] : originalSpeedByAnimationName_) SetSpeed(name, speed);
    animation_ = &animation;
    ForgetClips();
    auto recorded = switchedSpeeds_.find(&animation);
    // The first switch to a clip set records its speeds before they are scaled; later switches
    // write them back first. Without this a scale of 2 on a speed of 1 would give 2, then 4 on the
    // second visit. Sets are told apart by address.
    if (recorded == switchedSpeeds_.end()) {
        std::vector<std::pair<std::string, float>> speeds;
        for (const auto& state : animation.States()) speeds.emplace_back(state->Name(), state->speed);
        switchedSpeeds_.emplace(&animation, std::move(speeds));
    } else {
        for (const auto& [name, speed] : recorded->second) SetSpeed(name, speed);
    }
    ApplyScaleTimes(animation, scaleTimeByAnimationName);
}

void CharacterAnimation::GoBackToOriginalAnimation() {
    for (const auto& [name, speed] : originalSpeedByAnimationName_) {
        // Goes to originalAnimation_ directly, because animation_ still points at the switched set
        // and SetSpeed would change that one. Restoring before ApplyScaleTimes keeps the scales
        // from piling up.
        if (ClipState* state = originalAnimation_.State(name)) state->speed = speed;
    }
    animation_ = &originalAnimation_;
    ForgetClips();
    ApplyScaleTimes(originalAnimation_, originalScaleTimeByAnimationName_);
}

// The methods from here on only add a listener to, or remove it from, the list of one event. Raise
// reaches those lists from the Play methods, the timers and the spawn wait.
void CharacterAnimation::ListenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Add(listener); }
void CharacterAnimation::UnlistenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Remove(listener); }
void CharacterAnimation::ListenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Add(listener); }
void CharacterAnimation::UnlistenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Remove(listener); }
void CharacterAnimation::ListenToBeHitAnimationStart(const AnimationListener& listener) { Of(Event::BeHitStart).Add(listener); }
void CharacterAnimation::ListenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Add(listener); }
void CharacterAnimation::UnlistenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Remove(listener); }
void CharacterAnimation::ListenToDieAnimationStart(const AnimationListener& listener) { Of(Event::DieStart).Add(listener); }
void CharacterAnimation::UnlistenToDieAnimationStart(const AnimationListener& listener) { Of(Event::DieStart).Remove(listener); }
void CharacterAnimation::ListenToJumpAnimationEnd(const AnimationListener& listener) { Of(Event::JumpEnd).Add(listener); }
void CharacterAnimation::UnlistenToJumpAnimationEnd(const AnimationListener& listener) { Of(Event::JumpEnd).Remove(listener); }
void CharacterAnimation::ListenToJumpFallAnimationEnd(const AnimationListener& listener) { Of(Event::JumpFallEnd).Add(listener); }
void CharacterAnimation::UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) { Of(Event::JumpFallEnd).Remove(listener); }
void CharacterAnimation::ListenToDashAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::DashAttack1End).Add(listener); }
void CharacterAnimation::UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::DashAttack1End).Remove(listener); }
void CharacterAnimation::ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::DashAttack1DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::DashAttack1DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::JumpAttack1DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::JumpAttack1DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::JumpAttack1ActiveFrameEnd).Add(listener); }
void CharacterAnimation::UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::JumpAttack1ActiveFrameEnd).Remove(listener); }
void CharacterAnimation::ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::JumpAttack1End).Add(listener); }
void CharacterAnimation::UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::JumpAttack1End).Remove(listener); }
// The timers behind the combo events are not cancelled when another attack begins, so a listener
// can hear the end of the first attack after the second has started.
void CharacterAnimation::ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack1DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack1DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack1ActiveFrameEnd).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack1ActiveFrameEnd).Remove(listener); }
void CharacterAnimation::ListenToComboAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack1End).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack1End).Remove(listener); }
void CharacterAnimation::ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack2DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack2DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack2ActiveFrameEnd).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack2ActiveFrameEnd).Remove(listener); }
void CharacterAnimation::ListenToComboAttack2AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack2End).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack2End).Remove(listener); }
void CharacterAnimation::ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack3DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack3DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack3ActiveFrameEnd).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack3ActiveFrameEnd).Remove(listener); }
void CharacterAnimation::ListenToComboAttack3AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack3End).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack3End).Remove(listener); }
void CharacterAnimation::ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack4DamageDealingFrame).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack4DamageDealingFrame).Remove(listener); }
void CharacterAnimation::ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack4ActiveFrameEnd).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack4ActiveFrameEnd).Remove(listener); }
void CharacterAnimation::ListenToComboAttack4AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack4End).Add(listener); }
void CharacterAnimation::UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack4End).Remove(listener); }
// Comes dash_until_brake_duration after PlayDash, the one timed event that a dash arms.
void CharacterAnimation::ListenToDashBrakeBegin(const AnimationListener& listener) { Of(Event::DashBrakeBegin).Add(listener); }
void CharacterAnimation::UnlistenToDashBrakeBegin(const AnimationListener& listener) { Of(Event::DashBrakeBegin).Remove(listener); }

// This class keeps its own animation_, a reference that hides the base member of the same name and
// stays with the first clip set even after SwitchTo.
Character2Animation::Character2Animation(ClipAnimation& animation, platform::engine::Transform& transform,
                                         core::RoutineRunner& routineRunner, ScaleTimes scaleTimeByAnimationName)
    : CharacterAnimation(animation, transform, routineRunner, std::move(scaleTimeByAnimationName)), animation_(animation) {}

void Character2Animation::PlaySkill1() {
    // Stops the first clip set; the base method then stops and plays on the set in use. The two
    // differ only after a switch.
    animation_.Stop();
    CharacterAnimation::PlaySkill1();
}

// Works on a bare clip set without any kept state: the first playing state in the set's own order
// counts as the current one, and the name is empty when none plays.
std::string AnimationMethods::CurrentAnimationName(const ClipAnimation& animation) {
    for (const auto& state : animation.States()) {
        if (state->IsPlaying()) return state->Name();
    }
    return {};
}

float AnimationMethods::CurrentAnimationSpeed(const ClipAnimation& animation) {
    for (const auto& state : animation.States()) {
        if (state->IsPlaying()) return state->speed;
    }
    // No playing clip reads as 0 here, while CharacterAnimation::GetTimeScale answers 1 in that
    // case.
    return 0.0f;
}

void AnimationMethods::SetCurrentAnimationSpeed(ClipAnimation& animation, float speed) {
    for (const auto& state : animation.States()) {
        if (state->IsPlaying()) {
            state->speed = speed;
            // Only the first playing state is changed, the same one CurrentAnimationSpeed reads;
            // others fading alongside keep their speed.
            return;
        }
    }
}

void AnimationMethods::SetAnimationSpeed(ClipAnimation& animation, std::string_view animationName, float speed) {
    if (ClipState* state = animation.State(animationName)) state->speed = speed;
}

}  // namespace battle
