#pragma once

#include <cstddef>

#include "dungeon/ui/screen/SignalListeners.h"
#include "platform/inject/Mediator.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// A battle-screen mediator: it keeps the context's binder to fetch its
// signals from in OnRegister, and its listeners go when its view does.
template <class V>
class ListeningMediator : public platform::inject::Mediator<V> {
public:
    void OnRemove() override { listeners.RemoveAll(); }

    std::size_t ListenerCount() const { return listeners.Count(); }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override { binder_ = &binder; }
    const platform::inject::InjectionBinder& Binder() const { return *binder_; }

    SignalListeners listeners;

private:
    const platform::inject::InjectionBinder* binder_ = nullptr;
};

}  // namespace dungeon
