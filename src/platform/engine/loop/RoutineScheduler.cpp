#include "platform/engine/loop/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/engine/loop/TimeSource.h"

namespace platform::engine {
namespace {

// Scaled time is counted in whole microseconds; half of one absorbs the
// rounding of the seconds form.
constexpr double kSecondsTolerance = 0.5e-6;

// The pass in which a wait of that kind can end.
constexpr Routine::WaitKind PassOf(Routine::WaitKind wait) {
    return wait == Routine::WaitKind::Seconds ? Routine::WaitKind::Frames : wait;
}

// The place of a pass among the scheduler's lists by pass.
constexpr std::size_t PassSlot(Routine::WaitKind pass) {
    switch (pass) {
        case Routine::WaitKind::FixedUpdate: return 0;
        case Routine::WaitKind::EndOfFrame: return 2;
        default: return 1;
    }
}

void LogRoutineError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log().Write(LogSink::Level::Error, fmt::format("A routine failed: {0}", e.what()));
    } catch (...) {
        Log().Write(LogSink::Level::Error, "A routine failed with an unknown error");
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const TimeSource& time) : time_(time), onError_(&LogRoutineError) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    Collect();
}

void RoutineScheduler::SetErrorHandler(ErrorHandler handler) {
    onError_ = handler ? std::move(handler) : ErrorHandler(&LogRoutineError);
}

RoutineHandle RoutineScheduler::Start(Routine routine, bool canStopWhenClearScene) {
    if (!routine) throw Error("RoutineScheduler.Start: the routine is empty");
    // Ids are unique in the run, so a handle kept past its scheduler never
    // names a routine of another.
    static std::atomic<uint64_t> lastId{0};
    const uint64_t id = ++lastId;
    const Routine::Handle coroutine = routine.Release();
    entries_.push_back(Entry{id, coroutine, RoutineState::Running, canStopWhenClearScene, false, 0, 0.0, 0,
                             coroutine.promise().wait});
    // Every frame waiting in ended_ is an entry's, so with as much room as
    // entries_ it never grows: a burst of routines ending in one pass (an
    // effect pool's warm-up returning its instances) allocates nothing.
    if (ended_.capacity() < entries_.capacity()) ended_.reserve(entries_.capacity());
    entriesByPassStale_ = true;
    Step(entries_.size() - 1);
    Collect();
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) End(*entry);
    Collect();
}

void RoutineScheduler::StopAllStoppable() {
    for (Entry& entry : entries_) {
        if (entry.canStopWhenClearScene) End(entry);
    }
    Collect();
}

void RoutineScheduler::StopAll() {
    for (Entry& entry : entries_) End(entry);
    Collect();
}

void RoutineScheduler::PauseAll() {
    for (Entry& entry : entries_) {
        if (!entry.ended && entry.state == RoutineState::Running) entry.state = RoutineState::Paused;
    }
}

void RoutineScheduler::ResumeAll() {
    for (Entry& entry : entries_) {
        if (!entry.ended && entry.state == RoutineState::Paused) entry.state = RoutineState::Running;
    }
}

std::optional<RoutineState> RoutineScheduler::StateOf(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    if (!entry || entry->ended) return std::nullopt;
    return entry->state;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.ended; }));
}

void RoutineScheduler::ResumeFixedUpdate() {
    ++fixedPass_;
    RunPass(Routine::WaitKind::FixedUpdate);
}

void RoutineScheduler::ResumeFrame() { RunPass(Routine::WaitKind::Frames); }

void RoutineScheduler::ResumeEndOfFrame() {
    ++endOfFramePass_;
    RunPass(Routine::WaitKind::EndOfFrame);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    return const_cast<Entry*>(static_cast<const RoutineScheduler*>(this)->Find(handle));
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    // Entries stay in start order, so their ids ascend.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), handle.value,
                                        [](const Entry& e, uint64_t id) { return e.id < id; });
    return found != entries_.end() && found->id == handle.value ? &*found : nullptr;
}

void RoutineScheduler::Step(std::size_t index) {
    const Routine::Handle coroutine = entries_[index].coroutine;
    ++depth_;
    coroutine.resume();
    --depth_;
    // The step may have started routines, so look the entry up again.
    Entry& entry = entries_[index];
    if (coroutine.done()) {
        const std::exception_ptr error = coroutine.promise().error;
        End(entry);
        if (error) onError_(error);
    } else if (!entry.ended) {
        RecordWait(entry);
    }
}

void RoutineScheduler::RecordWait(Entry& entry) {
    const Routine::Wait& wait = entry.coroutine.promise().wait;
    if (PassOf(wait.kind) != PassOf(entry.wait.kind)) entriesByPassStale_ = true;
    entry.wait = wait;
    entry.waitBeganFrame = time_.FrameCount();
    entry.waitUntilSeconds = time_.ScaledSeconds() + wait.seconds;
    entry.waitBeganPass = wait.kind == Routine::WaitKind::FixedUpdate ? fixedPass_ : endOfFramePass_;
}

RoutineScheduler::PassClock RoutineScheduler::ReadClock(Routine::WaitKind pass) const {
    if (pass != Routine::WaitKind::Frames) return {};
    return {time_.FrameCount(), time_.ScaledSeconds() + kSecondsTolerance};
}

bool RoutineScheduler::IsDue(const Entry& entry, Routine::WaitKind pass, const PassClock& clock) const {
    const Routine::Wait& wait = entry.wait;
    switch (wait.kind) {
        case Routine::WaitKind::Frames:
            return pass == Routine::WaitKind::Frames && clock.frame >= entry.waitBeganFrame + wait.frames;
        case Routine::WaitKind::Seconds:
            return pass == Routine::WaitKind::Frames && clock.frame > entry.waitBeganFrame &&
                   clock.secondsWithTolerance >= entry.waitUntilSeconds;
        case Routine::WaitKind::EndOfFrame:
            return pass == Routine::WaitKind::EndOfFrame && entry.waitBeganPass < endOfFramePass_;
        case Routine::WaitKind::FixedUpdate:
            return pass == Routine::WaitKind::FixedUpdate && entry.waitBeganPass < fixedPass_;
    }
    return false;
}

bool RoutineScheduler::Resumes(const Entry& entry, Routine::WaitKind pass, const PassClock& clock) const {
    return !entry.ended && entry.state == RoutineState::Running && PassOf(entry.wait.kind) == pass &&
           IsDue(entry, pass, clock);
}

void RoutineScheduler::RunPass(Routine::WaitKind pass) {
    // Lists are made again only here, never while a step runs a pass of
    // its own: the list of a running pass stays as it is.
    if (entriesByPassStale_ && depth_ == 0) ListEntriesByPass();
    ++depth_;
    // The pass visits the entries in start order, routines started during
    // the pass included (they wait at least until the next pass of their
    // kind). Its list holds every entry that can resume in it while no step
    // starts a routine or changes the pass it waits for; from the first
    // step that does, the pass goes on over every later entry.
    PassClock clock = ReadClock(pass);
    std::size_t next = 0;
    if (!entriesByPassStale_) {
        const auto& listed = entriesByPass_[PassSlot(pass)];
        next = entries_.size();
        for (std::size_t k = 0; k < listed.size(); ++k) {
            const std::size_t index = listed[k];
            if (!Resumes(entries_[index], pass, clock)) continue;
            Step(index);
            clock = ReadClock(pass);
            if (entriesByPassStale_) {
                next = index + 1;
                break;
            }
        }
    }
    for (std::size_t i = next; i < entries_.size(); ++i) {
        if (!Resumes(entries_[i], pass, clock)) continue;
        Step(i);
        clock = ReadClock(pass);
    }
    --depth_;
    Collect();
}

void RoutineScheduler::ListEntriesByPass() {
    for (auto& listed : entriesByPass_) listed.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].ended) entriesByPass_[PassSlot(PassOf(entries_[i].wait.kind))].push_back(i);
    }
    entriesByPassStale_ = false;
}

void RoutineScheduler::End(Entry& entry) {
    if (entry.ended) return;
    entry.ended = true;
    ended_.push_back(entry.coroutine);
}

void RoutineScheduler::Collect() {
    // Never while a step or a pass runs: their entries must stay in place.
    // Every ended entry's frame waits in ended_ until the entry is erased
    // (End is the only way to end one), so with none waiting there is
    // nothing to collect: most passes end no routine.
    if (depth_ > 0 || collecting_ || ended_.empty()) return;
    collecting_ = true;
    // Freeing a frame runs the destructors of its locals, which may stop or
    // start routines; repeat until nothing is left to free.
    do {
        std::erase_if(entries_, [](const Entry& e) { return e.ended; });
        entriesByPassStale_ = true;
        while (!ended_.empty()) {
            const Routine::Handle coroutine = ended_.back();
            ended_.pop_back();
            coroutine.destroy();
        }
    } while (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.ended; }));
    collecting_ = false;
}

}  // namespace platform::engine
