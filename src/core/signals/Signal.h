#pragma once

#include <type_traits>

#include "core/ListenerList.h"
#include "platform/inject/CommandBindings.h"

namespace core {

// A typed application signal with zero to four payload values. Declare each
// signal as its own type, in the module it belongs to:
//     struct ShowTooltipPopupSignal : core::Signal<ShowTooltipParameter> {};
// Dispatch calls, synchronously and in this order: the listeners, then the
// once-listeners (which are dropped as they are called), then the commands
// bound to the signal. Listeners and once-listeners are each called on a
// snapshot, so adding or removing during a dispatch takes effect from the
// next one. A listener that throws ends the dispatch and the exception reaches
// the dispatcher; bound commands report their own failures.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four payload values");

public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adding a listener that is already there adds nothing.
    void AddListener(Listener listener) {
        if (!listeners_.Contains(listener)) listeners_.Add(listener);
    }

    // A lambda listener; remove it with the returned handle.
    template <class F>
        requires(!std::is_convertible_v<F, Listener> && std::is_invocable_v<F&, Args...>)
    ListenerHandle AddListener(F&& callback) {
        return listeners_.Add(std::forward<F>(callback));
    }

    // Called on the next dispatch only. Adding one that is already waiting adds nothing.
    void AddOnce(Listener listener) {
        if (!onceListeners_.Contains(listener)) onceListeners_.Add(listener);
    }

    template <class F>
        requires(!std::is_convertible_v<F, Listener> && std::is_invocable_v<F&, Args...>)
    ListenerHandle AddOnce(F&& callback) {
        return onceListeners_.Add(std::forward<F>(callback));
    }

    // Removes the listener, or the once-listener that has not been called yet.
    void RemoveListener(const Listener& listener) {
        listeners_.Remove(listener);
        onceListeners_.Remove(listener);
    }

    void RemoveListener(ListenerHandle handle) {
        listeners_.Remove(handle);
        onceListeners_.Remove(handle);
    }

    void Dispatch(Args... args) {
        listeners_.Raise(args...);
        if (!onceListeners_.Empty()) onceListeners_.RaiseAndClear(args...);
        commands_.Run(args...);
    }

    std::size_t ListenerCount() const noexcept { return listeners_.Count(); }
    std::size_t OnceListenerCount() const noexcept { return onceListeners_.Count(); }

    // Filled by a context's command binder.
    platform::inject::CommandBindings<Args...>& BoundCommands() noexcept { return commands_; }

private:
    ListenerList<void(Args...)> listeners_;
    ListenerList<void(Args...)> onceListeners_;
    platform::inject::CommandBindings<Args...> commands_;
};

}  // namespace core
