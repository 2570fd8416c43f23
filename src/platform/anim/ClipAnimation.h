#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::anim {

// One clip of a clip component: where it is in its clip and how fast it goes.
// `time` is in seconds of the clip; `speed` multiplies the time it advances.
// Every fighter's clip component has its states: those of its clip table and
// of its first queued copies lie in one room the component makes for them
// (see MakeRoomForClips), the others (more copies at once, clips added past
// the room) each take the memory of an ended one. A clip holds its name and
// hands the name's room back when it ends; a queued copy holds no text: it
// reads its clip's name and the name its clip's copies share.
class ClipState : public memory::RecycledObject<ClipState> {
public:
    // The state of the clip of that name.
    ClipState(std::string clipName, float length, bool loop, float speed)
        : speed(speed), clipName_(std::move(clipName)), clip_(this), length_(length), loop_(loop) {}
    ~ClipState() { memory::GiveBackText(clipName_); }
    ClipState(const ClipState&) = delete;
    ClipState& operator=(const ClipState&) = delete;

    // The state's own name: the clip's, or for a queued copy a name that
    // contains the clip's.
    const std::string& Name() const { return IsQueuedCopy() ? *clip_->copyName_ : clipName_; }
    const std::string& ClipName() const { return clip_->clipName_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    bool IsPlaying() const { return playing_; }
    bool IsQueuedCopy() const { return clip_ != this; }

    float speed;
    float time = 0.0f;

private:
    friend class ClipAnimation;

    // A clip's name; empty in a queued copy.
    std::string clipName_;
    // The clip whose name the state goes by: itself, or for a queued copy
    // the clip it copies, which its component keeps as long as the copy.
    const ClipState* clip_;
    // On a clip once it was queued: its copies' name, kept for the process
    // (copies are queued by the thousand, of a few clips).
    const std::string* copyName_ = nullptr;
    float length_;
    bool loop_;
    bool playing_ = false;
    bool waiting_ = false;       // a queued copy that has not started yet
    float fadeOutLeft_ = -1.0f;  // seconds until a cross-faded-out clip stops; < 0 when not fading
};

// How a state of a clip component ends: one in the component's room for its
// clips is torn down in place (the room goes back with the component), any
// other is deleted.
struct ClipStateEnd {
    bool inRoom = false;
    void operator()(ClipState* state) const;
};
using ClipStatePtr = std::unique_ptr<ClipState, ClipStateEnd>;

// Named clips on one layer, each with a speed, a play time and a length; it
// plays, cross-fades, queues and stops them. The clip times advance in
// Advance (the scene's update calls it unless the owner drives it itself, as
// the battle does so that clips move in its own steps). Switched off, nothing
// advances. Clips keep the order they were added in; queued copies follow.
class ClipAnimation : public engine::Component {
public:
    ClipAnimation() = default;
    ClipAnimation(const ClipAnimation&) = delete;
    ClipAnimation& operator=(const ClipAnimation&) = delete;

    // Adds a clip at the end of the clip order. Throws platform::Error for an
    // empty or taken name, or a negative or non-finite length or speed.
    ClipState& AddClip(std::string_view name, float length, bool loop, float speed = 1.0f);
    // Room for `count` more clips (a clip table's) and kCopiesInRoom queued
    // copies, so that adding and queueing them does not regrow the list of
    // states; before the first clip, room for their states too, in one piece
    // of memory rather than one per clip or copy.
    void MakeRoomForClips(std::size_t count);
    // Queued copies at once whose states the room holds: a fighter queues
    // one clip behind another, seldom two.
    static constexpr std::size_t kCopiesInRoom = 2;

    // Null when the component has no state of that name.
    ClipState* State(std::string_view name);
    const ClipState* State(std::string_view name) const;
    // The clips in order, then the queued copies.
    const memory::ObjectList<ClipStatePtr>& States() const { return states_; }
    // How many clips were added, copies left out. No clip is ever removed,
    // so while the count stays the same no clip was added.
    std::size_t ClipCount() const { return clipCount_; }

    bool IsPlaying(std::string_view name) const;
    // The clip that shows: the first playing one that is not fading out
    // (else the first playing one); null when none plays.
    const ClipState* Current() const;
    // Starts the clip from its current time (a clip already playing goes on)
    // and stops every other clip; false when there is no such clip.
    bool Play(std::string_view name);
    // Starts the clip (one already playing goes on) and lets every other
    // playing clip go on for fadeLength seconds before it stops. A fade of 0
    // or less is a play.
    bool CrossFade(std::string_view name, float fadeLength);
    // A copy of the clip that starts when no clip plays any more (at once
    // when none plays); null when there is no such clip. Queued copies start
    // one after the other and are gone when they stop.
    ClipState* PlayQueued(std::string_view name);
    // The name a queued copy of the clip goes by, kept once for the process.
    static const std::string& QueuedCopyName(std::string_view clipName);
    // Stopping rewinds the clip to its start.
    void Stop(std::string_view name);
    // Stops every clip and drops the queued copies.
    void Stop();

    // Moves every playing clip on by deltaTime x its speed. A clip that does
    // not loop stops when it reaches its length.
    void Advance(float deltaTime);
    // Whether the scene's update leaves advancing to the owner.
    void SetDrivenByOwner(bool drivenByOwner) { drivenByOwner_ = drivenByOwner; }

protected:
    void Update(float deltaTime) override;

private:
    ClipState* FindClip(std::string_view name);
    void StopState(ClipState& state);
    void DropQueuedCopies();
    // Moves the queued copies that `retires` picks out of the states, in
    // order, to the spares.
    template <class Retires>
    void RetireCopies(Retires retires);
    void StartWaitingCopy();
    // Takes the list of playing states again from the states.
    void ListPlaying();
    // Moves one playing state on; false when it stops.
    bool StepPlaying(ClipState& state, float deltaTime);
    // Advance with more states playing than listed.
    void AdvanceEveryState(float deltaTime);
    // After a step: retires the copies that ended, and with nothing playing
    // any more starts the first waiting copy.
    void AfterClipsEnded(bool copyEnded, bool anyPlaying);
    bool AnyPlaying() const;

    // Room for the state of one clip.
    struct alignas(ClipState) ClipStateRoom {
        std::byte bytes[sizeof(ClipState)];
    };
    // A state made in the room of the first clips when it has some left.
    ClipStatePtr MakeClipState(std::string_view name, float length, bool loop, float speed);
    // The room's place for a copy that no queued copy holds; null when each
    // holds one (or there is no room).
    ClipStateRoom* FreeCopyRoom();
    bool InCopyRoom(const ClipState& state) const;

    // The states of the first clips added, the n-th clip's in the n-th
    // place, then kCopiesInRoom places for queued copies. Declared before
    // the states, so that it ends after them. Like the lists below, it takes
    // the room ended components' lists left: fighters are made by the wave.
    memory::ObjectList<ClipStateRoom> clipRoom_;
    std::size_t clipPlaces_ = 0;
    memory::ObjectList<ClipStatePtr> states_;
    std::size_t clipCount_ = 0;
    // Queued copies that ended outside the room, kept for the next queue so
    // that queueing allocates only past the most copies ever queued at once.
    memory::ObjectList<ClipStatePtr> spareCopies_;
    // The states that play, so that advancing and cross-fading visit only
    // those (each state moves on by itself, so their order does not count):
    // Advance keeps the list as it stops clips; every other change of which
    // states play marks it to be taken again from the states before it is
    // read (states that do not play may come and go meanwhile). It holds a
    // few, in place (nothing allocated per component); with more playing at
    // once, playingCount_ says how many and advancing looks at every state.
    static constexpr std::size_t kListedPlaying = 4;
    std::array<ClipState*, kListedPlaying> playingStates_{};
    std::size_t playingCount_ = 0;
    bool playingChanged_ = true;
    bool drivenByOwner_ = false;
};

}  // namespace platform::anim
