/*
 * Hands the scaled time since the last update to three groups of observers in turn: frame,
 * physics, clock. Update reads the time source once and moves lastSeconds_ before any call, so the
 * groups share one span. Clock observers also have an entry in carried_ for their unused time,
 * which Register and Unregister keep in step with clocks_.
 */
#include "core/loop/ViewTimeEngine.h"

#include <algorithm>
#include <cmath>

#include "core/DLog.h"
#include "platform/engine/loop/TimeSource.h"

namespace core {
namespace {

template <class Call>
void Guarded(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        DLog::LogException(error);
    }
}

}  // namespace

ViewTimeEngine::ViewTimeEngine(const platform::engine::TimeSource& time)
    : time_(time), lastSeconds_(time.ScaledSeconds()) {}

void ViewTimeEngine::Start() { lastSeconds_ = time_.ScaledSeconds(); }

void ViewTimeEngine::Register(ClockTimeObserver& observer) {
    clocks_.Add(observer);
    // An observer registered twice keeps its entry, and with it the time carried so far.
    const bool known = std::any_of(carried_.begin(), carried_.end(), [&](const ClockEntry& e) { return e.observer == &observer; });
    if (!known) carried_.push_back(ClockEntry{&observer, 0});
}

void ViewTimeEngine::Unregister(ClockTimeObserver& observer) {
    clocks_.Remove(observer);
    std::erase_if(carried_, [&](const ClockEntry& e) { return e.observer == &observer; });
}

void ViewTimeEngine::UnregisterAll() {
    frame_.Clear();
    physics_.Clear();
    clocks_.Clear();
    carried_.clear();
}

void ViewTimeEngine::Update() {
    const double now = time_.ScaledSeconds();
    const double elapsed = now - lastSeconds_;
    lastSeconds_ = now;
    // Time that stood still or went back gives no calls; counting goes on from the new reading.
    if (elapsed <= 0.0) return;

    const auto seconds = static_cast<float>(elapsed);
    frame_.ForEach([&](ViewFrameTimeObserver& o) { Guarded([&] { o.OnViewFrameTime(seconds); }); });

    float left = seconds;
    // 0.1 s gives three chunks of 0.033 and one of about 0.001; 0.2 s gives five chunks, and the
    // remaining 0.035 or so is dropped.
    for (int chunk = 0; chunk < kMaxPhysicsChunks && left > 0.0f; ++chunk) {
        const float step = std::min(left, kPhysicsChunk);
        left -= step;
        physics_.ForEach([&](ViewPhysicsTimeObserver& o) { Guarded([&] { o.OnViewPhysicsTime(step); }); });
    }

    const int64_t elapsedMicroseconds = std::llround(elapsed * 1e6);
    clocks_.ForEach([&](ClockTimeObserver& o) {
        auto carried = [&]() -> int64_t* {
            const auto e = std::find_if(carried_.begin(), carried_.end(), [&](const ClockEntry& c) { return c.observer == &o; });
            return e == carried_.end() ? nullptr : &e->carriedMicroseconds;
        };
        // With a tick of 0.5 s and 1.2 s elapsed, size is 500000: two calls, and 200000 stays
        // carried.
        const int64_t size = std::llround(static_cast<double>(o.TickSize()) * 1e6);
        int64_t* remainder = carried();
        if (!remainder || size <= 0) return;
        *remainder += elapsedMicroseconds;
        // Looked up again after each call: the observer may unregister itself.
        while ((remainder = carried()) && *remainder >= size) {
            *remainder -= size;
            Guarded([&] { o.OnClockTime(); });
        }
    });
}

}  // namespace core
