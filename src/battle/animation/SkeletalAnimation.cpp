/*
 * Plays a fighter's clips on one skeleton track and turns their completion into battle events. The
 * constructor fills a table of speeds, and every play looks its clip up there, sets the skeleton's
 * single time scale, starts the clip and hooks callbacks onto its track entry. Update then
 * advances the skeleton, and the hooks fire from there: OnComplete raises the matching event and
 * then passes the clip's name to the callback given to Listen. Queued clips take their speed when
 * they start and report nothing. The moves at the end are either ignored or answered with an
 * exception.
 */
#include "battle/animation/SkeletalAnimation.h"

#include <fmt/format.h>

#include "core/BattleLog.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/EngineErrors.h"

namespace battle {

using platform::anim::TrackEntry;

// Builds the whole speed table up front, one entry per clip of the skeleton. The scale times are
// read only here, so later speed changes have to go through AdjustAnimationSpeed.
SkeletalAnimation::SkeletalAnimation(platform::anim::SkeletonAnimation& skeletonAnimation, core::RoutineRunner&,
                                     const ScaleTimes& scaleTimeByAnimationName)
    : skeletonAnimation_(skeletonAnimation) {
    // Its completions raise battle events, so the skeleton moves in the
    // battle's steps (Update), not in the scene's frames.
    skeletonAnimation.SetDrivenByOwner(true);
    const platform::anim::SkeletonData& data = skeletonAnimation.Data();
    for (const platform::anim::SkeletonClip& clip : data.Clips()) {
        // The skeleton's time scale at construction becomes the origin of every clip. It has to be
        // read now, because each later play overwrites it.
        AnimationSpeedRatio speed{skeletonAnimation.timeScale, 0.0f};
        if (const auto scale = scaleTimeByAnimationName.find(clip.name); scale != scaleTimeByAnimationName.end()) {
            // The scale is stored as an offset from 1 and later added, not multiplied: an origin
            // of 0.8 and a scale of 1.5 give a bonus of 0.5 and a speed of 1.3, not 1.2. A clip
            // without a scale keeps a bonus of 0 and plays at its origin.
            speed.bonus = scale->second - 1.0f;
        }
        speedByAnimationName_.emplace(clip.name, speed);
    }
    // A fighter brought back from death starts its spawn without a blend.
    if (data.FindAnimation(DIE) && data.FindAnimation(SPAWN)) skeletonAnimation.State().SetMix(DIE, SPAWN, 0.0f);
}

// Either callback may be empty; both are tested before they are called, so an empty one just
// silences its side.
void SkeletalAnimation::Listen(NameCallback onAnimationStart, NameCallback onAnimationEnd) {
    onAnimationStart_ = std::move(onAnimationStart);
    onAnimationEnd_ = std::move(onAnimationEnd);
}

// The pointer leads into the map itself. Entries are never erased and AdjustAnimationSpeed changes
// them in place, so a lookup made at play time sees the bonuses added so far.
const AnimationSpeedRatio* SkeletalAnimation::SpeedOf(std::string_view name) const {
    const auto found = speedByAnimationName_.find(name);
    return found == speedByAnimationName_.end() ? nullptr : &found->second;
}

// Every immediate play goes through here. The name is looked up before anything is touched, so an
// unknown clip leaves the running clip, its speed and its hooks as they were.
void SkeletalAnimation::PlayAnimation(std::string_view name, bool loop) {
    const AnimationSpeedRatio* speed = SpeedOf(name);
    if (!speed) return;
    // The scale belongs to the skeleton, not to the clip, so it must be set again on each play;
    // otherwise an attack after a run at 1.3 would also play at 1.3. This also lifts a pause,
    // since it overwrites the 0.
    skeletonAnimation_.timeScale = speed->origin + speed->bonus;
    skeletonAnimation_.flipX = true;
    TrackEntry* entry = skeletonAnimation_.State().SetAnimation(0, name, loop);
    if (!entry) return;
    // The hook holds a bare this, so the skeleton must not be advanced any more once this object
    // is gone.
    entry->onComplete = [this](TrackEntry& completed) { OnComplete(completed); };
    // A clip played over the spawn clip (a stun from a hero who strikes
    // first) cuts it short. The spawn has ended all the same: without it the
    // fighter's state machine would wait in "Spawn" for good and never fight.
    if (name == SPAWN) {
        // A spawn that ran to its end has already raised SpawnEnd through OnComplete, and the
        // IsComplete test keeps the later replacement of its entry from raising it again. A spawn
        // replaced halfway raises it here instead, but does not reach onAnimationEnd_.
        entry->onEnd = [this](TrackEntry& ended) {
            if (ended.IsComplete()) return;
            LogClip(ended.name(), "is cut short");
            Raise(Event::SpawnEnd);
        };
    }
    // Spawn and death cut in at once whatever was playing before. The mix set in the constructor
    // covers just the step from death to spawn.
    if (name == SPAWN || name == DIE) entry->mixDuration = 0.0f;
    LogClip(entry->name(), "starts");
    // Called last, with the entry fully set up, so a callback that plays another clip at once does
    // not have its speed or hooks overwritten by the rest of this call.
    if (onAnimationStart_) onAnimationStart_(entry->name());
}

// No completion hook is set, which is why a queued clip never reaches OnComplete.
void SkeletalAnimation::QueueAnimation(std::string_view name, bool loop) {
    TrackEntry* entry = skeletonAnimation_.State().AddAnimation(0, name, loop, 0.0f);
    if (!entry) return;
    // The speed waits for the clip's start because the time scale is shared: with an attack
    // running at 1.3 and an idle of 1.0 queued, setting it now would slow the rest of the attack.
    entry->onStart = [this](TrackEntry& started) {
        if (const AnimationSpeedRatio* speed = SpeedOf(started.name())) skeletonAnimation_.timeScale = speed->origin + speed->bonus;
        skeletonAnimation_.flipX = true;
    };
}

// The speed table is built from the same clips, so a name that fails here is also one that
// PlayAnimation ignores.
bool SkeletalAnimation::IsAnimationExisted(std::string_view animationName) const {
    return skeletonAnimation_.Data().FindAnimation(animationName) != nullptr;
}

void SkeletalAnimation::LogClip(std::string_view clip, std::string_view what) const {
    // The line is built inside the callable, so its formatting costs nothing unless Write invokes
    // it.
    core::BattleLog::Write([&] {
        return fmt::format("skeleton '{0}' clip '{1}' {2}", skeletonAnimation_.Owner().Name(), clip, what);
    });
}

// Runs for clips started by PlayAnimation, from inside the skeleton's advance. Three clips have a
// battle event of their own.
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
    // Comes after the event, so event listeners have already reacted when the name is reported.
    // For the other clips, such as "Skill3" or "Die", this is the one signal of completion.
    if (onAnimationEnd_) onAnimationEnd_(name);
}

// Ends in SpawnEnd whether the clip completes or another one replaces it.
void SkeletalAnimation::PlaySpawn() { PlayAnimation(SPAWN, false); }

// Lets an unfinished clip play out before the idle, so going idle during an attack does not cut
// the swing or lose its ComboAttack1End.
void SkeletalAnimation::PlayIdle() {
    // A skeleton standing at 0 would never finish its current clip, and an idle queued behind it
    // would never start. Paused at 1.3, it gets 1.3 back and the clip can run out.
    if (skeletonAnimation_.timeScale == 0.0f) skeletonAnimation_.timeScale = prePauseTimeScale_;
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    // A finished clip can still be the track's current entry, so an occupied track alone is no
    // reason to wait.
    if (!current || current->IsComplete()) {
        PlayAnimation(IDLE, true);
    } else {
        QueueAnimation(IDLE, true);
    }
}

// Made to be called repeatedly while the fighter runs: the speed is refreshed on every call, so a
// bonus added in mid-run takes effect without restarting the clip.
void SkeletalAnimation::PlayRun() {
    const AnimationSpeedRatio* speed = SpeedOf(RUN);
    if (!speed) return;
    skeletonAnimation_.timeScale = speed->origin + speed->bonus;
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    // Replaying a clip that is already running would throw it back to its first frame on each
    // call.
    if (!current || current->name() != RUN) PlayAnimation(RUN, true);
}

// Plays once. BeHitEnd comes only if the clip completes; a hit reaction replaced by another clip
// raises nothing, unlike a spawn.
void SkeletalAnimation::PlayBeHit() { PlayAnimation(BE_HIT, false); }
void SkeletalAnimation::PlayDie() { PlayAnimation(DIE, false); }
void SkeletalAnimation::PlayComboAttack1() { PlayAnimation(ATTACK1, false); }
// The skill clips raise no event of their own; whoever waits for their end has to use the name
// callback or Duration.
void SkeletalAnimation::PlaySkill1() { PlayAnimation(SKILL_1, false); }
void SkeletalAnimation::PlaySkill2() { PlayAnimation(SKILL_2, false); }
void SkeletalAnimation::PlaySkill3() { PlayAnimation(SKILL_3, false); }
void SkeletalAnimation::PlaySkill4() { PlayAnimation(SKILL_4, false); }
void SkeletalAnimation::PlaySkill5() { PlayAnimation(SKILL_5, false); }
void SkeletalAnimation::PlaySkill6() { PlayAnimation(SKILL_6, false); }
void SkeletalAnimation::PlaySkill7() { PlayAnimation(SKILL_7, false); }
void SkeletalAnimation::PlayKnockdown() { PlayAnimation(KNOCKDOWN, false); }
// Loops, so the stun has no end of its own and lasts until another clip is played.
void SkeletalAnimation::PlayStun() { PlayAnimation(STUN, true); }
// Reaches any clip of the skeleton by name, including those without a method here; a name the
// skeleton lacks is ignored.
void SkeletalAnimation::PlayWindcardAnimation(const std::string& aniName) { PlayAnimation(aniName, false); }

void SkeletalAnimation::ListenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Add(listener); }
void SkeletalAnimation::UnlistenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Remove(listener); }
// Called for a spawn that completes and for one that is cut short, so a listener cannot tell from
// the event which of the two happened.
void SkeletalAnimation::ListenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Add(listener); }
void SkeletalAnimation::UnlistenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Remove(listener); }
void SkeletalAnimation::ListenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Add(listener); }
void SkeletalAnimation::UnlistenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Remove(listener); }
// Raised on completion only: an attack interrupted by a stun or a death sends no end, so a
// listener must not rely on one per attack.
void SkeletalAnimation::ListenToComboAttack1AnimationEnd(const AnimationListener& listener) {
    Of(Event::ComboAttack1End).Add(listener);
}
void SkeletalAnimation::UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) {
    Of(Event::ComboAttack1End).Remove(listener);
}

// The clip's own length, without its speed: a 1.5 second clip played at 1.3 still answers 1.5. A
// missing clip counts as one second.
float SkeletalAnimation::Duration(const std::string& name) {
    const platform::anim::SkeletonClip* clip = skeletonAnimation_.Data().FindAnimation(name);
    return clip ? clip->duration : 1.0f;
}

// Bonuses add up, and adding the negative takes one back: 0.2 plus 0.3 makes 0.5, and -0.3 returns
// it to 0.2. The running clip keeps its scale until it is played again or PlayRun refreshes it.
// Unknown names are ignored.
void SkeletalAnimation::AdjustAnimationSpeed(const std::string& animationName, float bonus) {
    const auto found = speedByAnimationName_.find(animationName);
    if (found != speedByAnimationName_.end()) found->second = AnimationSpeedRatio{found->second.origin, found->second.bonus + bonus};
}

// Holds for whatever is playing, but only until the next play or the start of a queued clip sets
// that clip's own speed.
void SkeletalAnimation::SetTimeScale(float speed) { skeletonAnimation_.timeScale = speed; }
float SkeletalAnimation::GetTimeScale() { return skeletonAnimation_.timeScale; }

void SkeletalAnimation::JumpToFrame(int32_t frame) {
    if (TrackEntry* current = skeletonAnimation_.State().GetCurrent(0)) {
        // Frames count at 30 per second, so frame 15 puts the clip at 0.5 seconds. The position is
        // absolute, not relative to the current one.
        current->trackTime = helpers::FrameAndSecondsConverter(30.0f).FramesToSeconds(frame);
    }
}

// Completion hooks run inside this call, so a listener may start the next clip while the skeleton
// is still advancing.
void SkeletalAnimation::Update(float deltaTime) { skeletonAnimation_.Advance(deltaTime); }

// There is one saved scale, so pauses do not nest: each call stores the scale it finds.
void SkeletalAnimation::PauseAnimation() {
    prePauseTimeScale_ = skeletonAnimation_.timeScale;
    skeletonAnimation_.timeScale = 0.0f;
}

// Needs an earlier PauseAnimation, because the saved scale starts at 0.
void SkeletalAnimation::UnpauseAnimation() { skeletonAnimation_.timeScale = prePauseTimeScale_; }

// Names the clip on the track even after it has completed; a queued clip shows up once it has
// started. An empty track gives an empty string.
std::string SkeletalAnimation::CurrentAnimationName() {
    const TrackEntry* current = skeletonAnimation_.State().GetCurrent(0);
    return current ? current->name() : std::string();
}

// Queues the clip to play once, where PlayIdle queues a looping one.
void SkeletalAnimation::QueueAnimation(const std::string& animationName) { QueueAnimation(std::string_view(animationName), false); }

// The listener is dropped without a word, so nothing that must happen, such as dealing damage, may
// depend on this call for a skeletal fighter.
void SkeletalAnimation::ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) {}
void SkeletalAnimation::UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) {}
void SkeletalAnimation::ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) {}
void SkeletalAnimation::UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) {}
// Speed is changed per clip through AdjustAnimationSpeed, or for the whole skeleton through
// SetTimeScale.
void SkeletalAnimation::AdjustCurrentAnimationSpeed(float speed) {}
void SkeletalAnimation::AdjustAllAnimationSpeed(float speed) {}
void SkeletalAnimation::PlayShackle() {}
// The clip keeps running; PauseAnimation is what makes a skeleton stand still.
void SkeletalAnimation::Freeze(int32_t frame) {}

// Throws before touching the skeleton, so the current clip and its speed survive if the caller
// catches the error. The same holds for the other throwing moves below.
void SkeletalAnimation::PlayDash() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayDash is not implemented");
}

// The start of a death is visible through the start callback given to Listen, which PlayAnimation
// calls with "Die".
void SkeletalAnimation::ListenToDieAnimationStart(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToDieAnimationStart is not implemented");
}

// Unsubscribing throws as well, so shared cleanup code must not call it for a skeletal fighter.
void SkeletalAnimation::UnlistenToDieAnimationStart(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToDieAnimationStart is not implemented");
}

void SkeletalAnimation::PlayJump(int32_t skippedFrames) {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJump is not implemented");
}

void SkeletalAnimation::PlayJump2() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJump2 is not implemented");
}

void SkeletalAnimation::ListenToJumpAnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToJumpAnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToJumpAnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToJumpAnimationEnd is not implemented");
}

void SkeletalAnimation::PlayJumpLoop() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJumpLoop is not implemented");
}

void SkeletalAnimation::PlayJumpFall() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJumpFall is not implemented");
}

void SkeletalAnimation::ListenToJumpFallAnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToJumpFallAnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToJumpFallAnimationEnd is not implemented");
}

void SkeletalAnimation::PlayFallLoop() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayFallLoop is not implemented");
}

void SkeletalAnimation::PlayFallIdle() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayFallIdle is not implemented");
}

void SkeletalAnimation::PlayDashAttack1() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayDashAttack1 is not implemented");
}

void SkeletalAnimation::ListenToDashAttack1AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToDashAttack1AnimationEnd is not implemented");
}

void SkeletalAnimation::ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToDashAttack1DamageDealingFrame is not implemented");
}

void SkeletalAnimation::UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToDashAttack1AnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToDashAttack1DamageDealingFrame is not implemented");
}

void SkeletalAnimation::PlayJumpAttack1() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJumpAttack1 is not implemented");
}

void SkeletalAnimation::ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToJumpAttack1DamageDealingFrame is not implemented");
}

void SkeletalAnimation::UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToJumpAttack1DamageDealingFrame is not implemented");
}

void SkeletalAnimation::ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToJumpAttack1ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToJumpAttack1ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToJumpAttack1AnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToJumpAttack1AnimationEnd is not implemented");
}

void SkeletalAnimation::PlayJumpAttack2() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayJumpAttack2 is not implemented");
}

// Only the first combo attack has a method that plays it. A skeleton that does have a
// "ComboAttack2" clip can play it through PlayWindcardAnimation, and its completion then reaches
// just the name callback.
void SkeletalAnimation::PlayComboAttack2() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayComboAttack2 is not implemented");
}

void SkeletalAnimation::ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack2DamageDealingFrame is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack2DamageDealingFrame is not implemented");
}

void SkeletalAnimation::ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack2ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack2ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::ListenToComboAttack2AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack2AnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack2AnimationEnd is not implemented");
}

void SkeletalAnimation::PlayComboAttack3() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayComboAttack3 is not implemented");
}

void SkeletalAnimation::ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack3DamageDealingFrame is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack3DamageDealingFrame is not implemented");
}

void SkeletalAnimation::ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack3ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack3ActiveFrameEnd is not implemented");
}

// Event has an entry for the end of the first attack alone, so there is no list to which this
// listener could be added.
void SkeletalAnimation::ListenToComboAttack3AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack3AnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack3AnimationEnd is not implemented");
}

void SkeletalAnimation::PlayComboAttack4() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayComboAttack4 is not implemented");
}

void SkeletalAnimation::ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack4DamageDealingFrame is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack4DamageDealingFrame is not implemented");
}

void SkeletalAnimation::ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack4ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack4ActiveFrameEnd is not implemented");
}

void SkeletalAnimation::ListenToComboAttack4AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToComboAttack4AnimationEnd is not implemented");
}

void SkeletalAnimation::UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToComboAttack4AnimationEnd is not implemented");
}

// Skeletal fighters play their skills through PlaySkill1 to PlaySkill7 instead.
void SkeletalAnimation::PlayTier1Skill1() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayTier1Skill1 is not implemented");
}

void SkeletalAnimation::PlayTier1Skill3() {
    throw skills::NotImplementedError("SkeletalAnimation.PlayTier1Skill3 is not implemented");
}

void SkeletalAnimation::ListenToDashBrakeBegin(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.ListenToDashBrakeBegin is not implemented");
}

void SkeletalAnimation::UnlistenToDashBrakeBegin(const AnimationListener& listener) {
    throw skills::NotImplementedError("SkeletalAnimation.UnlistenToDashBrakeBegin is not implemented");
}

// JumpToFrame is the supported way to move within a clip, but it takes a target frame, not a
// number of frames to skip.
void SkeletalAnimation::SkipFramesOfCurrentPlayingAnimation(int32_t frames) {
    throw skills::NotImplementedError("SkeletalAnimation.SkipFramesOfCurrentPlayingAnimation is not implemented");
}

// The result is a reference and this class keeps no such list to refer to. CurrentAnimationName
// gives the one clip on track 0, and the keys of SpeedByAnimationName give all clips of the
// skeleton.
const std::vector<std::string>& SkeletalAnimation::CurrentAnimationNames() {
    throw skills::NotImplementedError("SkeletalAnimation.CurrentAnimationNames is not implemented");
}

}  // namespace battle
