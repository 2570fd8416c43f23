#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "features/equipment/BinderSignals.h"
#include "platform/inject/Mediator.h"

namespace features {

// A mediator of the relic enhancement screen: it starts following its
// signals when its view registers and stops following the same ones when
// the view is removed or destroyed.
template <class V>
class AncientMediator : public platform::inject::Mediator<V> {
public:
    ~AncientMediator() override { StopFollowing(); }
    void OnRegister() final {
        if (binder != nullptr) Follow(*binder, this->GetView());
    }
    void OnRemove() final { StopFollowing(); }

protected:
    void Inject(const platform::inject::InjectionBinder& injected) final { binder = &injected; }
    // Follows the view's signals through Listen.
    virtual void Follow(const platform::inject::InjectionBinder& signals, V& view) = 0;
    template <class S, class Listener>
    void Listen(const platform::inject::InjectionBinder& signals, Listener listener) {
        removals.push_back(ListenTo<S>(signals, std::move(listener)));
    }

private:
    void StopFollowing() {
        for (const auto& remove : removals)
            if (remove) remove();
        removals.clear();
    }

    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

}  // namespace features
