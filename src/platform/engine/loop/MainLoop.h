#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/PlatformEvent.h"

namespace platform::engine {

class EventPump;
class MainThreadQueue;
class ManualMonotonicClock;
class ManualTimeSource;
class MonotonicClock;
class Scene;
class Window;

// When a run of the loop ends, besides a quit from the window or the system.
// Both count the ticks `counted` answers (the game's: those since its clocks
// started), or, without it, every tick of the run.
struct StopConditions {
    std::optional<int64_t> frames;   // after this many ticks
    std::optional<double> seconds;   // after this much unscaled tick time
    std::function<int64_t()> counted = nullptr;
};

// Keeps ticks at their real-time pace: waits until each tick is due. When
// the game falls behind, ticks run back to back until it has caught up, but
// at most kMaxBacklog ticks are owed at any time: a long stall slows the game
// down instead of making it race through a burst of ticks.
class TickPacer {
public:
    static constexpr int kMaxBacklog = 5;
    using Sleep = std::function<void(double seconds)>;

    // Sleeps with the system's sleep unless told otherwise (tests).
    explicit TickPacer(const MonotonicClock& clock, Sleep sleep = {});

    void WaitForTick();

private:
    const MonotonicClock& clock_;
    Sleep sleep_;
    std::optional<double> nextTick_;
};

// The engine's main loop: fixed ticks of kTickSeconds, one rendered frame per
// tick. One tick, in order:
// 1. the platform's events (quit; focus lost or gained pauses or resumes
//    scaled time), each then handed to the event hooks;
//    every camera's picture then takes the window's size;
// 2. time moves on by one tick (and the fast clock with it); the main-thread
//    queue is drained;
// 3. fixed-update hooks;
// 4. the scene's components update, then the update hooks (routines waiting
//    frames or seconds);
// 5. the scene's late update;
// 6. the render hooks draw the frame (or, where nobody sees it, do only what
//    the game reads of it), which is then presented;
// 7. end-of-frame hooks, then the scene frees what was destroyed.
// A hook that throws is logged and the tick goes on. Hooks run in the order
// they were added.
class MainLoop {
public:
    static constexpr double kTickSeconds = 0.02;
    // The longest run the clocks measure exactly: scaled time is kept in
    // microseconds in a double, which counts them one by one up to 2^53.
    static constexpr int64_t kMaxTicks = (int64_t{1} << 53) / 20000;  // 20000 µs a tick
    static constexpr double kMaxSeconds = static_cast<double>(kMaxTicks) * kTickSeconds;
    using Hook = std::function<void()>;
    using EventHook = std::function<void(const PlatformEvent&)>;

    // Everything must outlive the loop. fastClock is the real-time clock of
    // a fast run, which the loop moves on by each tick; null otherwise.
    MainLoop(EventPump& events, MainThreadQueue& queue, ManualTimeSource& time, Scene& scene, Window& window,
             ManualMonotonicClock* fastClock = nullptr);
    // While the loop exists, Application::Quit requests its quit.
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    void AddEventHook(EventHook hook);
    void AddFixedUpdate(Hook hook);
    void AddUpdate(Hook hook);
    void AddRender(Hook hook);
    void AddEndOfFrame(Hook hook);

    void RunTick();
    // Runs ticks until a quit or a stop condition; paces them when a pacer
    // is given. Returns the number of ticks run.
    int64_t Run(const StopConditions& stop, TickPacer* pacer);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    int64_t TickIndex() const { return tickIndex_; }

    // The number of ticks a stop after that much tick time allows, at most
    // kMaxTicks.
    static int64_t TicksFor(double seconds);

private:
    // Calls every hook through `call`, logging one that throws.
    template <class H, class Call>
    void RunHooks(const std::vector<H>& hooks, const char* phase, const Call& call);

    EventPump& events_;
    MainThreadQueue& queue_;
    ManualTimeSource& time_;
    Scene& scene_;
    Window& window_;
    ManualMonotonicClock* fastClock_;
    std::vector<EventHook> eventHooks_;
    std::vector<Hook> fixedUpdate_;
    std::vector<Hook> update_;
    std::vector<Hook> render_;
    std::vector<Hook> endOfFrame_;
    int64_t tickIndex_ = 0;
    bool quitRequested_ = false;
};

}  // namespace platform::engine
