#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/ListenerList.h"
#include "platform/inject/Mediator.h"

namespace dungeon {

// The listeners a mediator added to the battle's signals, each removable
// again; a missing signal is skipped. Removing them all is what a mediator
// does when it is removed and when it is destroyed.
class SignalListeners {
public:
    SignalListeners() = default;
    SignalListeners(const SignalListeners&) = delete;
    SignalListeners& operator=(const SignalListeners&) = delete;
    ~SignalListeners() { RemoveAll(); }

    template <class S, class F>
    void Listen(const std::shared_ptr<S>& signal, F&& call) {
        if (!signal) return;
        const core::ListenerHandle handle = signal->AddListener(std::forward<F>(call));
        removals_.push_back([signal, handle] { signal->RemoveListener(handle); });
    }

    void RemoveAll() {
        for (const auto& remove : removals_) remove();
        removals_.clear();
    }

    std::size_t Count() const { return removals_.size(); }

private:
    std::vector<std::function<void()>> removals_;
};

// A mediator of the battle screen: it keeps its context's binder for the
// signals it listens to, and removes its listeners when it is removed and
// when it is destroyed.
template <class V>
class ListeningMediator : public platform::inject::Mediator<V> {
public:
    void OnRemove() override { listeners.RemoveAll(); }

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

    const platform::inject::InjectionBinder* binder = nullptr;
    SignalListeners listeners;
};

}  // namespace dungeon
