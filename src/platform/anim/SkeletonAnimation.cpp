/*
 * Plays skeleton clips on numbered tracks and raises start, complete and end callbacks as time
 * passes. Setting or clearing a track only notes its start and end; Update raises those notes,
 * advances each track, possibly starting its next queued entry, and raises what the callbacks
 * noted meanwhile. Entries taken off a track move to a retired list, since notes and running
 * callbacks still point at them, and are freed once no note is left. SkeletonAnimation scales the
 * time and passes it on to its state.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <utility>

#include <fmt/format.h>

#include <cmath>

#include "platform/Error.h"

namespace platform::anim {

namespace {

// Rounds of start and end notices raised in one update; a callback that keeps
// replacing its own entry leaves the rest for the next update instead of
// spinning for ever.
constexpr int kMaxNoticeRounds = 64;

}  // namespace

// Null data is refused here because the lookups below dereference data_ without checking it.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw Error("An animation state needs skeleton data");
}

// The order of the names counts: a mix from run to idle leaves idle to run alone. A second call
// for the same pair replaces the first.
void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
    mixOverrides_[std::pair<std::string, std::string>(from, to)] = duration;
}

float AnimationState::Mix(std::string_view from, std::string_view to) const {
    const auto found = mixOverrides_.find(std::pair<std::string, std::string>(from, to));
    return found == mixOverrides_.end() ? data_->Mix(from, to) : found->second;
}

// Creates the tracks up to the one asked for: track 2 on a new state makes 0, 1 and 2, the first
// two empty.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) throw Error(fmt::format("Track {0} does not exist", track));
    while (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.emplace_back();
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) { retired_.push_back(std::move(entry)); }

// Keeps a bare pointer, so the entry must stay on its track or in retired_ until the notice is
// raised.
void AnimationState::Notify(TrackEntry& entry, Notice notice) { pendingNotices_.emplace_back(&entry, notice); }

// The clip is looked up before the track is touched, which is what leaves everything as it was for
// an unknown name.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* clip = data_->FindAnimation(name);
    if (!clip) return nullptr;
    Track& target = TrackAt(track);
    // Queued entries never started, so they leave without an end notice.
    while (!target.queued.empty()) {
        Retire(std::move(target.queued.front()));
        target.queued.pop_front();
    }
    auto entry = std::make_unique<TrackEntry>(*clip, loop);
    if (target.current) {
        entry->mixDuration = Mix(target.current->name(), clip->name);
        // Noted before the new entry's start, so the old entry's onEnd is called first.
        Notify(*target.current, Notice::End);
        Retire(std::move(target.current));
    }
    // Being raised later, the start still reaches an onStart that the caller sets on the returned
    // entry.
    Notify(*entry, Notice::Start);
    target.current = std::move(entry);
    return target.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonClip* clip = data_->FindAnimation(name);
    if (!clip) return nullptr;
    Track& target = TrackAt(track);
    // With nothing to wait behind, the delay is not used.
    if (!target.current) return SetAnimation(track, name, loop);
    auto entry = std::make_unique<TrackEntry>(*clip, loop);
    entry->delay = delay;
    return target.queued.emplace_back(std::move(entry)).get();
}

TrackEntry* AnimationState::GetCurrent(int track) {
    return const_cast<TrackEntry*>(std::as_const(*this).GetCurrent(track));
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& target = tracks_[static_cast<std::size_t>(track)];
    while (!target.queued.empty()) {
        Retire(std::move(target.queued.front()));
        target.queued.pop_front();
    }
    if (target.current) {
        Notify(*target.current, Notice::End);
        Retire(std::move(target.current));
    }
}

void AnimationState::RaisePendingNotices() {
    // Taken out while it is raised: a callback that updates this state again
    // raises its notices in a list of its own.
    Notices batch = std::move(raisedNotices_);
    for (int round = 0; round < kMaxNoticeRounds && !pendingNotices_.empty(); ++round) {
        // The batch is empty here, so the swap leaves an empty pending list. Callbacks can add
        // notices to it without disturbing the loop below; those wait for the next round.
        batch.swap(pendingNotices_);
        for (auto& [entry, notice] : batch) {
            auto& callback = notice == Notice::Start ? entry->onStart : entry->onEnd;
            if (callback) callback(*entry);
        }
        batch.clear();
    }
    raisedNotices_ = std::move(batch);
}

void AnimationState::AdvanceTrack(Track& track, float deltaTime) {
    TrackEntry* entry = track.current.get();
    if (!entry) return;
    const float duration = entry->Duration();
    const float before = entry->trackTime;
    entry->trackTime += deltaTime;

    bool completes;
    if (entry->loop && duration > 0.0f) {
        // Compares whole loops before and after the step: with duration 2, going from 1.5 to 2.5
        // raises the count from 0 to 1 and completes. A step over several loop ends gives one
        // completion.
        completes = std::floor(entry->trackTime / duration) > std::floor(before / duration);
    } else {
        // completeRaised_ lets an entry that was already at its end before its first step complete
        // once, as a clip of duration 0 does. A looping clip of duration 0 completes at each step
        // instead.
        completes = entry->trackTime >= duration && (before < duration || !entry->completeRaised_ || entry->loop);
    }
    if (completes) {
        entry->completeRaised_ = true;
        if (entry->onComplete) entry->onComplete(*entry);
    }
    // The callback may have replaced the entry; what it set plays on.
    if (track.current.get() != entry || track.queued.empty()) return;

    TrackEntry& next = *track.queued.front();
    float startsAt;
    if (next.delay > 0.0f) {
        startsAt = next.delay;
    } else if (entry->loop && duration > 0.0f) {
        // Measured from the loop that was running before the step, so a step over the loop's end
        // still finds the start passed. With duration 2, before 3 and delay -0.5 the next entry
        // starts at 3.5.
        startsAt = (std::floor(before / duration) + 1.0f) * duration + next.delay;
    } else {
        startsAt = duration + next.delay;
    }
    if (entry->trackTime < startsAt) return;

    std::unique_ptr<TrackEntry> old = std::move(track.current);
    track.current = std::move(track.queued.front());
    track.queued.pop_front();
    // The time past the start carries over: an old time of 4.1 and a start at 4 give 0.1. A start
    // before 0, from a delay longer than the clip, counts as 0.
    track.current->trackTime = std::max(0.0f, old->trackTime - std::max(0.0f, startsAt));
    track.current->mixDuration = Mix(old->name(), track.current->name());
    TrackEntry& started = *track.current;
    TrackEntry& ended = *old;
    // Moves only the owning pointer, so both references stay good if onEnd replaces the track's
    // current entry.
    Retire(std::move(old));
    if (ended.onEnd) ended.onEnd(ended);
    if (started.onStart) started.onStart(started);
}

void AnimationState::Update(float deltaTime) {
    // Raises what was set or cleared since the last update, so those entries hear of their start
    // before their time moves.
    RaisePendingNotices();
    // Callbacks may add tracks: the deque keeps every track where it is.
    for (std::size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(tracks_[i], deltaTime);
    RaisePendingNotices();
    // An entry with a notice still to raise stays until that notice is raised.
    if (pendingNotices_.empty()) retired_.clear();
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : state_(std::move(data)) {}

void SkeletonAnimation::Advance(float deltaTime) {
    // While disabled, notices wait along with the time.
    if (!Enabled()) return;
    state_.Update(deltaTime * timeScale);
}

void SkeletonAnimation::Update(float deltaTime) {
    if (!drivenByOwner_) Advance(deltaTime);
}

}  // namespace platform::anim
