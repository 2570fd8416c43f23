#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/Component.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledFamily.h"
#include "platform/memory/ObjectList.h"

namespace platform::anim {

// One clip played on a track. The callbacks are called from the animation
// state's update: complete when the track time reaches the clip's duration
// (for a looping clip at the end of every loop), end when the entry leaves
// its track, start when it becomes the track's current entry. Fighters play
// a clip every few steps, so an entry takes the memory of an ended one.
class TrackEntry : public memory::RecycledObject<TrackEntry> {
public:
    TrackEntry(const SkeletonClip& clip, bool loop) : loop(loop), clip_(&clip) {}

    const std::string& name() const { return clip_->name; }
    float Duration() const { return clip_->duration; }
    bool IsComplete() const { return trackTime >= clip_->duration; }

    bool loop;
    float trackTime = 0.0f;
    float mixDuration = 0.0f;
    // For an entry queued behind another: seconds into the one before at
    // which it starts (0 or less: that many seconds before its end).
    float delay = 0.0f;
    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;

private:
    friend class AnimationState;

    const SkeletonClip* clip_;
    bool completeRaised_ = false;
};

// The tracks of one skeleton and the mixes between its clips. An entry that
// leaves its track stays valid until the end of the update that is running
// then, or of the next one, so a callback may replace its own entry.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }
    // Overrides the mix from one clip to another for this skeleton only.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float Mix(std::string_view from, std::string_view to) const;

    // Replaces the track's entries with the clip; null, with nothing
    // changed, when the skeleton lacks the clip. Its start and the old
    // entry's end are called at the next update.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues the clip behind the track's last entry (on an empty track it is
    // set at once); null when the skeleton lacks the clip.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Null for an empty track.
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);

    // Advances every track by deltaTime (already scaled) and calls the
    // callbacks, in the order complete, end of the old entry, start of the
    // new one.
    void Update(float deltaTime);

private:
    // A deque takes its blocks even empty; every fighter's state has its
    // tracks, so their blocks are those of ended states.
    template <class T>
    using RecycledDeque = std::deque<T, memory::SizeClassAllocator<T>>;
    struct Track {
        std::unique_ptr<TrackEntry> current;
        RecycledDeque<std::unique_ptr<TrackEntry>> queued;
    };
    enum class Notice { Start, End };

    Track& TrackAt(int track);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void Notify(TrackEntry& entry, Notice notice);
    void RaisePendingNotices();
    void AdvanceTrack(Track& track, float deltaTime);

    std::shared_ptr<const SkeletonData> data_;  // shared: one skeleton's data serves every fighter of its kind
    // On recycled nodes: each fighter's skeleton sets its mixes, into the
    // nodes an ended fighter's left.
    using MixKey = std::pair<std::string, std::string>;
    std::map<MixKey, float, std::less<>, memory::RecyclingAllocator<std::pair<const MixKey, float>>> mixOverrides_;
    RecycledDeque<Track> tracks_;
    // The lists below take their room from blocks ended lists left: every
    // fighter's state has them.
    using Notices = memory::ObjectList<std::pair<TrackEntry*, Notice>>;
    Notices pendingNotices_;
    // The room of the notices last raised, kept so that raising and noting
    // notices take turns with the same two lists instead of new ones.
    Notices raisedNotices_;
    // Entries that left their track; when the state ends they end first to
    // last, before the tracks' entries.
    memory::ObjectList<std::unique_ptr<TrackEntry>> retired_;
};

// A skeleton on a scene object: its data, one time scale for the whole
// skeleton, the horizontal flip and the animation state. Advance scales the
// time and updates the state; the scene's update calls it unless the owner
// drives it itself, as the battle does so that events land in its steps.
class SkeletonAnimation : public engine::Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return state_.Data(); }
    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }

    float timeScale = 1.0f;
    bool flipX = false;

    void Advance(float deltaTime);
    void SetDrivenByOwner(bool drivenByOwner) { drivenByOwner_ = drivenByOwner; }

protected:
    void Update(float deltaTime) override;

private:
    AnimationState state_;
    bool drivenByOwner_ = false;
};

}  // namespace platform::anim
