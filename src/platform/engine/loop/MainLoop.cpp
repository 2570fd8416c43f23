/*
 * Drives the game: Run checks its stop conditions, lets the pacer wait if there is one, and runs a
 * tick, over and over. A tick leads through the event pump, the clocks, the queue, the scene and
 * the registered hooks in a fixed order, and later steps rely on the camera sizes and the time
 * that earlier ones set. A quit, from an event or through Application, sets a flag that Run reads
 * between ticks, so a tick under way goes on to its end.
 */
#include "platform/engine/loop/MainLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EventPump.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/Window.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/Scene.h"

namespace platform::engine {
namespace {

constexpr auto CallHook = [](const MainLoop::Hook& hook) { hook(); };

// Every camera draws the whole window, so its picture is the window's size:
// touches arrive in window pixels and hit tests read them through the camera.
// Only a camera just added, or one whose size was set or whose window was
// resized since, changes here.
void FitCamerasToWindow(const Scene& scene, int width, int height) {
    for (Camera* camera : scene.Cameras()) {
        if (camera->PixelWidth() == width && camera->PixelHeight() == height) continue;
        camera->SetPixelSize(width, height);
    }
}

}  // namespace

TickPacer::TickPacer(const MonotonicClock& clock, Sleep sleep) : clock_(clock), sleep_(std::move(sleep)) {
    if (!sleep_) {
        sleep_ = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    }
}

// The first call finds no due time and takes the present, so the first tick starts without
// waiting. Due times then move on by exact tick lengths, not from when the sleep ended, so an
// overlong sleep does not add up as drift.
void TickPacer::WaitForTick() {
    const double now = clock_.SecondsSinceStart();
    if (!nextTick_) nextTick_ = now;
    if (now < *nextTick_) {
        sleep_(*nextTick_ - now);
    } else {
        // Drops the debt beyond the backlog. With a tick due at 1.00 s and the clock at 3.00 s,
        // the due time becomes 2.90 and then 2.92 for the next tick, so five more ticks are due at
        // once instead of a hundred.
        nextTick_ = std::max(*nextTick_, now - kMaxBacklog * MainLoop::kTickSeconds);
    }
    *nextTick_ += MainLoop::kTickSeconds;
}

MainLoop::MainLoop(EventPump& events, MainThreadQueue& queue, ManualTimeSource& time, Scene& scene, Window& window,
                   ManualMonotonicClock* fastClock)
    : events_(events), queue_(queue), time_(time), scene_(scene), window_(window), fastClock_(fastClock) {
    // The handler holds this object's address, so the destructor has to replace it with an empty
    // one.
    Application::SetQuitHandler([this] { RequestQuit(); });
}

MainLoop::~MainLoop() { Application::SetQuitHandler({}); }

void MainLoop::AddEventHook(EventHook hook) {
    if (!hook) throw Error("MainLoop.AddEventHook: the hook is empty");
    eventHooks_.push_back(std::move(hook));
}

void MainLoop::AddFixedUpdate(Hook hook) {
    if (!hook) throw Error("MainLoop.AddFixedUpdate: the hook is empty");
    fixedUpdate_.push_back(std::move(hook));
}

void MainLoop::AddUpdate(Hook hook) {
    if (!hook) throw Error("MainLoop.AddUpdate: the hook is empty");
    update_.push_back(std::move(hook));
}

void MainLoop::AddRender(Hook hook) {
    if (!hook) throw Error("MainLoop.AddRender: the hook is empty");
    render_.push_back(std::move(hook));
}

void MainLoop::AddEndOfFrame(Hook hook) {
    if (!hook) throw Error("MainLoop.AddEndOfFrame: the hook is empty");
    endOfFrame_.push_back(std::move(hook));
}

template <class H, class Call>
void MainLoop::RunHooks(const std::vector<H>& hooks, const char* phase, const Call& call) {
    // The try block is inside the loop, so the hooks after a failed one still run.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        try {
            call(hooks[i]);
        } catch (const std::exception& error) {
            Log().Write(LogSink::Level::Error, fmt::format("The {0} step of tick {1} failed: {2}", phase, tickIndex_, error.what()));
        } catch (...) {
            Log().Write(LogSink::Level::Error, fmt::format("The {0} step of tick {1} failed with an unknown error", phase, tickIndex_));
        }
    }
}

void MainLoop::RunTick() {
    for (const PlatformEvent& event : events_.Poll()) {
        switch (event.type) {
            case PlatformEventType::Quit: quitRequested_ = true; break;
            case PlatformEventType::FocusLost: time_.SetPaused(true); break;
            case PlatformEventType::FocusGained: time_.SetPaused(false); break;
            case PlatformEventType::Back: break;
        }
        RunHooks(eventHooks_, "event", [&event](const EventHook& hook) { hook(event); });
    }
    FitCamerasToWindow(scene_, window_.Width(), window_.Height());
    // Both clocks move before the queue is drained, so queued work already sees the time of this
    // tick.
    if (fastClock_) fastClock_->Advance(kTickSeconds);
    time_.Advance(kTickSeconds);
    queue_.Drain();

    RunHooks(fixedUpdate_, "fixed update", CallHook);
    scene_.Update(time_.DeltaTime());
    RunHooks(update_, "update", CallHook);
    scene_.LateUpdate(time_.DeltaTime());
    RunHooks(render_, "render", CallHook);
    window_.Present();
    RunHooks(endOfFrame_, "end of frame", CallHook);
    scene_.FlushDestroyed();
    // Counted last, so the messages logged during a tick carry its own index, starting at 0.
    ++tickIndex_;
}

int64_t MainLoop::TicksFor(double seconds) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(seconds > 0)) return 0;
    // Also keeps infinity and huge values away from the integer conversion below, which could not
    // hold them.
    if (seconds >= kMaxSeconds) return kMaxTicks;
    const double ticks = seconds / kTickSeconds;
    // A quotient within 1e-9 of a whole number counts as that number; others round up, so 0.05 s,
    // or 2.5 ticks, gives 3.
    const double nearest = std::round(ticks);
    // 60 s is 3000 ticks even though 60 / 0.02 is not exactly 3000 in binary.
    return static_cast<int64_t>(std::abs(ticks - nearest) < 1e-9 ? nearest : std::ceil(ticks));
}

int64_t MainLoop::Run(const StopConditions& stop, TickPacer* pacer) {
    std::optional<int64_t> limit = stop.frames;
    // The earlier stop wins: 100 frames and 1 second give min(100, 50) = 50 ticks.
    if (stop.seconds) limit = std::min(limit.value_or(INT64_MAX), TicksFor(*stop.seconds));
    int64_t ran = 0;
    const auto counted = [&stop, &ran] { return stop.counted ? stop.counted() : ran; };
    // The flag is not reset here, so a Run after a quit returns 0.
    while (!quitRequested_ && (!limit || counted() < *limit)) {
        if (pacer) pacer->WaitForTick();
        RunTick();
        ++ran;
    }
    return ran;
}

}  // namespace platform::engine
