#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/ListenerHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledCallable.h"

namespace dungeon {

// The signal listeners a mediator adds for its view, removed together when
// the view goes. A signal the context does not bind is skipped.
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
        removals_.push_back(platform::memory::Recycled([signal, handle] { signal->RemoveListener(handle); }));
    }

    void RemoveAll() {
        for (const auto& remove : removals_) remove();
        removals_.clear();
    }

    std::size_t Count() const { return removals_.size(); }

private:
    // The removals and their list are in recycled memory: each battle's
    // screen makes its mediators again, into what an ended battle's left.
    platform::memory::ObjectList<std::function<void()>> removals_;
};

}  // namespace dungeon
