#pragma once

#include <type_traits>
#include <utility>

#include "core/ListenerList.h"

namespace core {

// The application's lifecycle events for game code: quit, pause (sent to the
// background), resume (back to the foreground) and the back key (Escape, or
// the device back button). The platform's event pump calls the On...
// operations; each raises its listener list in the order the listeners were
// added. A missing (empty) callback is ignored by every Listen operation;
// removing one that is not there changes nothing. One handler exists at a
// time and is reachable as instance().
class ApplicationHandler {
public:
    using Action = Delegate<void()>;

    // Throws InvalidOperationError when another handler exists.
    ApplicationHandler();
    ~ApplicationHandler();
    ApplicationHandler(const ApplicationHandler&) = delete;
    ApplicationHandler& operator=(const ApplicationHandler&) = delete;

    // The live handler, or null.
    static ApplicationHandler* instance() noexcept;

    void ListenOnQuit(Action action) { quit_.Add(action); }
    template <class F>
        requires(!std::is_convertible_v<F, Action>)
    ListenerHandle ListenOnQuit(F&& action) {
        return quit_.Add(std::forward<F>(action));
    }

    void ListenOnPause(Action action) { pause_.Add(action); }
    template <class F>
        requires(!std::is_convertible_v<F, Action>)
    ListenerHandle ListenOnPause(F&& action) {
        return pause_.Add(std::forward<F>(action));
    }
    void UnListenOnPause(const Action& action) { pause_.Remove(action); }
    void UnListenOnPause(ListenerHandle handle) { pause_.Remove(handle); }

    void ListenToResume(Action callback) { resume_.Add(callback); }
    template <class F>
        requires(!std::is_convertible_v<F, Action>)
    ListenerHandle ListenToResume(F&& callback) {
        return resume_.Add(std::forward<F>(callback));
    }

    void ListenOnBack(Action action) { back_.Add(action); }
    template <class F>
        requires(!std::is_convertible_v<F, Action>)
    ListenerHandle ListenOnBack(F&& action) {
        return back_.Add(std::forward<F>(action));
    }
    void UnListenOnBack(const Action& action) { back_.Remove(action); }
    void UnListenOnBack(ListenerHandle handle) { back_.Remove(handle); }

    // Called by the event pump. A listener that throws ends that raise and
    // the exception reaches the caller.
    void OnQuit() { quit_.Raise(); }
    void OnPause() { pause_.Raise(); }
    void OnResume() { resume_.Raise(); }
    // Once per frame in which the back key went down.
    void OnBackKey() { back_.Raise(); }

private:
    ListenerList<void()> quit_;
    ListenerList<void()> pause_;
    ListenerList<void()> resume_;
    ListenerList<void()> back_;
};

}  // namespace core
