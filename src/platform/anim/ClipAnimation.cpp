/*
 * Keeps a component's clips and their queued copies in one list and moves the playing ones on in
 * time. Clips come first and copies behind them, with clipCount_ as the border that adding,
 * retiring and the search for a free place rely on. Calls that start or stop states mark the short
 * list of playing states as out of date; Advance renews it, steps the states, retires copies that
 * ended and, once nothing plays, starts the first waiting copy. States stay at their address while
 * their owning pointers move, so the short list can hold plain pointers.
 */
#include "platform/anim/ClipAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "platform/Error.h"
#include "platform/memory/SpareNames.h"

namespace platform::anim {

namespace {

constexpr std::string_view kQueuedSuffix = " - Queued Clone";

}  // namespace

// A state in the room was built by placement new, so only its destructor may run: its memory
// belongs to the room, and deleting it would be an error.
void ClipStateEnd::operator()(ClipState* state) const {
    if (inRoom) {
        std::destroy_at(state);
    } else {
        delete state;
    }
}

ClipStatePtr ClipAnimation::MakeClipState(std::string_view name, float length, bool loop, float speed) {
    // clipCount_ is still the index of the clip being made: with three clip places, clips 0 to 2
    // go into the room and the next gets its own memory. Without a room clipPlaces_ is 0, so the
    // clip is allocated too.
    if (clipCount_ >= clipPlaces_) return ClipStatePtr(new ClipState(memory::TakeNameText(name), length, loop, speed));
    auto* place = clipRoom_[clipCount_].bytes;
    return ClipStatePtr(::new (place) ClipState(memory::TakeNameText(name), length, loop, speed), ClipStateEnd{true});
}

ClipState& ClipAnimation::AddClip(std::string_view name, float length, bool loop, float speed) {
    if (name.empty()) throw Error("A clip needs a name");
    // The search covers queued copies as well, so a clip cannot take the name of a copy now in the
    // list.
    if (State(name)) throw Error(fmt::format("Duplicated clip '{0}'", name));
    if (!std::isfinite(length) || length < 0.0f) throw Error(fmt::format("Clip '{0}' has a bad length", name));
    if (!std::isfinite(speed)) throw Error(fmt::format("Clip '{0}' has a bad speed", name));
    // Copies always stay behind the clips.
    const auto firstCopy = std::find_if(states_.begin(), states_.end(), [](const auto& s) { return s->IsQueuedCopy(); });
    auto added = states_.insert(firstCopy, MakeClipState(name, length, loop, speed));
    ++clipCount_;
    playingChanged_ = true;
    return **added;
}

void ClipAnimation::MakeRoomForClips(std::size_t count) {
    states_.reserve(states_.size() + count + kCopiesInRoom);
    // The room for states is made once, before any state is in it, and
    // never grows: the states stay where they are made.
    if (clipCount_ == 0 && clipRoom_.empty()) {
        // For five clips this makes seven places: 0 to 4 for the clips, 5 and 6 for copies.
        clipRoom_.resize(count + kCopiesInRoom);
        clipPlaces_ = count;
    }
}

// A state made in the room starts at the first byte of its place, so comparing addresses is enough
// to tell.
bool ClipAnimation::InCopyRoom(const ClipState& state) const {
    if (clipRoom_.empty()) return false;
    const auto* place = reinterpret_cast<const ClipStateRoom*>(&state);
    for (std::size_t i = clipPlaces_; i < clipRoom_.size(); ++i) {
        if (place == &clipRoom_[i]) return true;
    }
    return false;
}

// No flag marks a place as taken; it is taken while a copy in the list has its address. Resetting
// a retired copy is therefore all it takes to free its place.
ClipAnimation::ClipStateRoom* ClipAnimation::FreeCopyRoom() {
    for (std::size_t i = clipPlaces_; i < clipRoom_.size(); ++i) {
        ClipStateRoom* place = &clipRoom_[i];
        const bool taken = std::any_of(states_.begin() + static_cast<std::ptrdiff_t>(clipCount_), states_.end(),
                                       [place](const auto& s) { return s.get() == reinterpret_cast<ClipState*>(place); });
        if (!taken) return place;
    }
    return nullptr;
}

ClipState* ClipAnimation::State(std::string_view name) {
    for (auto& state : states_) {
        if (state->Name() == name) return state.get();
    }
    return nullptr;
}

const ClipState* ClipAnimation::State(std::string_view name) const {
    return const_cast<ClipAnimation*>(this)->State(name);
}

// A name that belongs to a queued copy counts as no clip here, so a copy cannot itself be played,
// faded to or queued by name.
ClipState* ClipAnimation::FindClip(std::string_view name) {
    ClipState* state = State(name);
    return state && !state->IsQueuedCopy() ? state : nullptr;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    const ClipState* state = State(name);
    return state && state->IsPlaying();
}

const ClipState* ClipAnimation::Current() const {
    const ClipState* fading = nullptr;
    for (const auto& state : states_) {
        if (!state->IsPlaying()) continue;
        if (state->fadeOutLeft_ < 0.0f) return state.get();
        if (fading == nullptr) fading = state.get();
    }
    return fading;
}

bool ClipAnimation::AnyPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->IsPlaying(); });
}

// Leaves the list of playing states alone: the caller must mark it out of date or take the state
// off it.
void ClipAnimation::StopState(ClipState& state) {
    state.playing_ = false;
    state.waiting_ = false;
    state.time = 0.0f;
    state.fadeOutLeft_ = -1.0f;
}

// Closes the gaps in one pass: kept copies move forward over retired ones and the leftover tail is
// erased. With copies A, B, C and B retired, C moves into the second slot and one slot goes. A
// caller that retires a playing copy must mark the playing list out of date, or it would keep a
// pointer to a state no longer there.
template <class Retires>
void ClipAnimation::RetireCopies(Retires retires) {
    // The copies follow the clips, so only they are looked at.
    const auto copies = states_.begin() + static_cast<std::ptrdiff_t>(clipCount_);
    auto kept = copies;
    for (auto state = copies; state != states_.end(); ++state) {
        if (retires(**state)) {
            // A copy in the room ends there, leaving its place (and its
            // names' room) to the next copy.
            if (InCopyRoom(**state)) {
                state->reset();
            } else {
                spareCopies_.push_back(std::move(*state));
            }
            continue;
        }
        if (kept != state) *kept = std::move(*state);
        ++kept;
    }
    states_.erase(kept, states_.end());
}

void ClipAnimation::DropQueuedCopies() {
    RetireCopies([](const ClipState&) { return true; });
}

bool ClipAnimation::Play(std::string_view name) {
    ClipState* target = FindClip(name);
    if (!target) return false;
    DropQueuedCopies();
    for (auto& state : states_) {
        if (state.get() != target) StopState(*state);
    }
    target->playing_ = true;
    playingChanged_ = true;
    // Ends a fade-out the clip may still be in; otherwise Advance would stop it when that fade ran
    // out.
    target->fadeOutLeft_ = -1.0f;
    return true;
}

bool ClipAnimation::CrossFade(std::string_view name, float fadeLength) {
    // Put as a negation so that a NaN length is a plain play too.
    if (!(fadeLength > 0.0f)) return Play(name);
    ClipState* target = FindClip(name);
    if (!target) return false;
    RetireCopies([](const ClipState& s) { return s.waiting_; });
    const auto fadeOut = [target, fadeLength](ClipState& state) {
        if (&state == target || !state.playing_) return;
        // A fade under way can only get shorter: with 0.2 seconds left a new fade of 0.5 changes
        // nothing, with 0.8 left it becomes 0.5.
        if (state.fadeOutLeft_ < 0.0f || state.fadeOutLeft_ > fadeLength) state.fadeOutLeft_ = fadeLength;
    };
    // The waiting copies just retired never play, so the list of the playing
    // states, when it is current, still names every one of them.
    if (!playingChanged_ && playingCount_ <= kListedPlaying) {
        for (std::size_t i = 0; i < playingCount_; ++i) fadeOut(*playingStates_[i]);
    } else {
        for (auto& state : states_) fadeOut(*state);
    }
    // Fading changes no state's playing: the list changes only with the target.
    if (!target->playing_) playingChanged_ = true;
    target->playing_ = true;
    target->fadeOutLeft_ = -1.0f;
    return true;
}

const std::string& ClipAnimation::QueuedCopyName(std::string_view clipName) {
    fmt::basic_memory_buffer<char, 64> name;
    name.append(clipName);
    name.append(kQueuedSuffix);
    return memory::LastingText({name.data(), name.size()});
}

ClipState* ClipAnimation::PlayQueued(std::string_view name) {
    ClipState* clip = FindClip(name);
    if (!clip) return nullptr;
    // Looked up when the clip is first queued; its copies then read the name through their clip.
    if (!clip->copyName_) clip->copyName_ = &QueuedCopyName(clip->clipName_);
    ClipStatePtr copy;
    // A free place in the room comes first, then a spare, and new memory only when there is
    // neither.
    if (ClipStateRoom* place = FreeCopyRoom()) {
        copy = ClipStatePtr(::new (place->bytes) ClipState({}, 0.0f, false, 1.0f), ClipStateEnd{true});
    } else if (spareCopies_.empty()) {
        copy = ClipStatePtr(new ClipState({}, 0.0f, false, 1.0f));
    } else {
        copy = std::move(spareCopies_.back());
        spareCopies_.pop_back();
    }
    // A spare still carries the values of its last use, so they are all set again here. Speed is
    // taken as it is now: a later change on the clip does not reach the copy.
    copy->clip_ = clip;
    copy->length_ = clip->Length();
    copy->loop_ = clip->Loop();
    copy->speed = clip->speed;
    copy->time = 0.0f;
    copy->playing_ = false;
    copy->fadeOutLeft_ = -1.0f;
    copy->waiting_ = true;
    ClipState& added = *states_.emplace_back(std::move(copy));
    playingChanged_ = true;
    // This starts the first waiting copy, which may be an older one than the copy just added if
    // Stop(name) ended the playing clip and left others waiting.
    if (!AnyPlaying()) StartWaitingCopy();
    return &added;
}

void ClipAnimation::Stop(std::string_view name) {
    ClipState* state = State(name);
    if (!state) return;
    playingChanged_ = true;
    // Copies of one clip share a name, and the search gives the first of them, so one call drops
    // one copy.
    if (state->IsQueuedCopy()) {
        RetireCopies([state](const ClipState& s) { return &s == state; });
        return;
    }
    StopState(*state);
}

void ClipAnimation::Stop() {
    playingChanged_ = true;
    DropQueuedCopies();
    for (auto& state : states_) StopState(*state);
}

void ClipAnimation::StartWaitingCopy() {
    for (auto& state : states_) {
        if (state->waiting_) {
            state->waiting_ = false;
            state->playing_ = true;
            playingChanged_ = true;
            return;
        }
    }
}

// Counts past the places it has: with six playing, four are listed and the count is 6, which tells
// Advance and CrossFade that the list is incomplete.
void ClipAnimation::ListPlaying() {
    playingCount_ = 0;
    for (const auto& state : states_) {
        if (!state->playing_) continue;
        if (playingCount_ < kListedPlaying) playingStates_[playingCount_] = state.get();
        ++playingCount_;
    }
    playingChanged_ = false;
}

// Speed scales the clip's time but not its fade: at speed 2 a step of 0.1 adds 0.2 to the time and
// takes 0.1 off the fade. A looping clip's time is not wrapped at its length but goes on growing.
bool ClipAnimation::StepPlaying(ClipState& state, float deltaTime) {
    state.time += deltaTime * state.speed;
    bool stops = !state.loop_ && state.time >= state.length_;
    if (state.fadeOutLeft_ >= 0.0f) {
        state.fadeOutLeft_ -= deltaTime;
        stops = stops || state.fadeOutLeft_ <= 0.0f;
    }
    if (stops) StopState(state);
    return !stops;
}

void ClipAnimation::Advance(float deltaTime) {
    if (!Enabled()) return;
    if (playingChanged_) ListPlaying();
    if (playingCount_ > kListedPlaying) {
        AdvanceEveryState(deltaTime);
        return;
    }
    // Only this pass stops clips, and retiring takes only stopped copies, so
    // what it sees still playing is all that plays after it.
    bool copyEnded = false;
    std::size_t stillPlaying = 0;
    for (std::size_t i = 0; i < playingCount_; ++i) {
        ClipState* state = playingStates_[i];
        if (StepPlaying(*state, deltaTime)) {
            // Closes up the list in place; the write position cannot pass the read position, so no
            // state is lost before its step.
            playingStates_[stillPlaying++] = state;
        } else {
            copyEnded = copyEnded || state->IsQueuedCopy();
        }
    }
    playingCount_ = stillPlaying;
    // Also reached when nothing was playing to begin with, which is how a copy left waiting by
    // Stop(name) gets its start.
    if (copyEnded || stillPlaying == 0) AfterClipsEnded(copyEnded, stillPlaying > 0);
}

void ClipAnimation::AdvanceEveryState(float deltaTime) {
    bool copyEnded = false;
    bool anyPlaying = false;
    for (const auto& state : states_) {
        if (!state->playing_) continue;
        if (StepPlaying(*state, deltaTime)) {
            anyPlaying = true;
        } else {
            copyEnded = copyEnded || state->IsQueuedCopy();
        }
    }
    // The short list was not kept up in this pass, so the next Advance takes it again and returns
    // to it once no more than four play.
    playingChanged_ = true;
    AfterClipsEnded(copyEnded, anyPlaying);
}

void ClipAnimation::AfterClipsEnded(bool copyEnded, bool anyPlaying) {
    // Retiring moves only stopped copies, none of those still listed.
    if (copyEnded) {
        // Waiting copies do not play either, so they must be told apart from ended ones or the
        // queue would be lost.
        RetireCopies([](const ClipState& s) { return !s.playing_ && !s.waiting_; });
    }
    if (!anyPlaying) StartWaitingCopy();
}

void ClipAnimation::Update(float deltaTime) {
    // Without this check an owner that calls Advance itself would have its clips moved twice.
    if (!drivenByOwner_) Advance(deltaTime);
}

}  // namespace platform::anim
