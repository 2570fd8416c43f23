#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/loop/Routine.h"
#include "platform/memory/ObjectList.h"

namespace platform::engine {

class TimeSource;

// Names one started routine.
struct RoutineHandle {
    uint64_t value = 0;

    explicit operator bool() const noexcept { return value != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class RoutineState { Running = 1, Paused = 2 };

// Runs routines on the game thread. The loop calls the three Resume passes at
// their points of every tick: fixed update, after the components' updates
// (routines waiting frames or seconds), and at the end of the frame.
//
// - A routine's first step runs inside Start.
// - A step that waits frames resumes in the frame pass of the tick that many
//   ticks later; one that waits seconds, in the first frame pass of a later
//   tick at which that much scaled time has passed; one that waits for the
//   end of the frame or a fixed update, in the next such pass that began
//   after it started waiting.
// - Within a pass, routines resume in the order they were started.
// - A stopped routine never runs again; its frame is freed outside any step.
// - An exception from a step ends that routine and goes to the error handler.
// - A paused routine does not resume until it is resumed; its wait stays.
class RoutineScheduler {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // Time must outlive the scheduler. Errors are logged until a handler is set.
    explicit RoutineScheduler(const TimeSource& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void SetErrorHandler(ErrorHandler handler);

    // Throws platform::Error for an empty routine. The handle is returned even
    // when the routine ended in its first step.
    RoutineHandle Start(Routine routine, bool canStopWhenClearScene);
    // Nothing for a routine that has ended.
    void Stop(RoutineHandle handle);
    // Stops the routines started with canStopWhenClearScene set.
    void StopAllStoppable();
    void StopAll();
    // Pauses every running routine / resumes every paused one.
    void PauseAll();
    void ResumeAll();

    // None once the routine has ended or was stopped.
    std::optional<RoutineState> StateOf(RoutineHandle handle) const;
    // Routines that have neither ended nor been stopped.
    std::size_t Count() const;

    void ResumeFixedUpdate();
    void ResumeFrame();
    void ResumeEndOfFrame();

private:
    struct Entry {
        uint64_t id;
        Routine::Handle coroutine;
        RoutineState state;
        bool canStopWhenClearScene;
        bool ended;
        int64_t waitBeganFrame;  // frame count when the current wait began
        double waitUntilSeconds;  // scaled time the current Seconds wait ends
        uint64_t waitBeganPass;   // pass number when an end-of-frame or fixed wait began
        // The routine's wait as its last step left it (a routine's wait
        // changes only inside its steps, and each step is followed by
        // RecordWait), so the passes read it here, not in the routine's frame;
        // before the first step, the frame's own first value.
        Routine::Wait wait;
    };

    // The clock as a pass compares the waits with it: read when the pass
    // begins and again after each step (only a step can move it), so the
    // entries that do not resume cost no clock reads.
    struct PassClock {
        int64_t frame = 0;
        double secondsWithTolerance = 0.0;  // scaled seconds, plus the rounding allowed
    };

    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;
    void Step(std::size_t index);
    void RecordWait(Entry& entry);
    // Only the frame pass compares waits with the clock; the others leave it unread.
    PassClock ReadClock(Routine::WaitKind pass) const;
    bool IsDue(const Entry& entry, Routine::WaitKind pass, const PassClock& clock) const;
    // Whether the entry resumes now in that pass.
    bool Resumes(const Entry& entry, Routine::WaitKind pass, const PassClock& clock) const;
    void RunPass(Routine::WaitKind pass);
    // Lists each entry not ended under the pass its wait can end in.
    void ListEntriesByPass();
    void End(Entry& entry);
    void Collect();

    const TimeSource& time_;
    ErrorHandler onError_;
    // The lists are in size-class memory, so a battle's scheduler grows
    // into the room an ended battle's scheduler left.
    memory::ObjectList<Entry> entries_;  // in start order
    // The places in entries_ of the entries not ended, by the pass their
    // waits can end in (fixed update, frame, end of frame), in start order:
    // a pass visits only its own. Stale once an entry is started, changes
    // the pass it waits for or leaves entries_; listed again at the next
    // pass that is not run from inside a step.
    std::array<memory::ObjectList<std::size_t>, 3> entriesByPass_;
    bool entriesByPassStale_ = true;
    memory::ObjectList<Routine::Handle> ended_;  // frames to free, with room for one per entry
    uint64_t fixedPass_ = 0;
    uint64_t endOfFramePass_ = 0;
    int depth_ = 0;  // steps running (a step may start another routine)
    bool collecting_ = false;
};

}  // namespace platform::engine
