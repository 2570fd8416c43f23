#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform::engine {

// What a routine waits for between two of its steps.
struct WaitFrames {
    int64_t frames = 1;  // less than 1 counts as 1
};
struct WaitSeconds {
    double seconds = 0.0;  // of scaled game time; at least one frame
};
struct WaitEndOfFrame {};
struct WaitFixedUpdate {};

// A resumable routine: a coroutine that runs in steps on the game thread.
// Write it as a function returning Routine that co_awaits the waits above;
// hand it to a RoutineScheduler, which runs its first step at once and the
// others when their wait is over. A Routine not given to a scheduler never
// runs.
class Routine {
public:
    enum class WaitKind { Frames, Seconds, EndOfFrame, FixedUpdate };

    struct Wait {
        WaitKind kind = WaitKind::Frames;
        int64_t frames = 1;
        double seconds = 0.0;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        // Frames are blocks of their size's class from this thread's recycled
        // blocks (RoutineFrames.cpp), so a battle that starts and ends
        // routines every step allocates none, not even for its first ones.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Only the waits above can be awaited.
        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitFrames w) noexcept {
            wait = Wait{WaitKind::Frames, w.frames < 1 ? 1 : w.frames, 0.0};
            return {};
        }
        Awaiter await_transform(WaitSeconds w) noexcept {
            wait = Wait{WaitKind::Seconds, 1, w.seconds};
            return {};
        }
        Awaiter await_transform(WaitEndOfFrame) noexcept {
            wait = Wait{WaitKind::EndOfFrame, 1, 0.0};
            return {};
        }
        Awaiter await_transform(WaitFixedUpdate) noexcept {
            wait = Wait{WaitKind::FixedUpdate, 1, 0.0};
            return {};
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

    // Gives up the coroutine to its new owner.
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace platform::engine
