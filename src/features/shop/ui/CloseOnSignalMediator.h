#pragma once

#include <memory>

#include "core/ListenerHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"

namespace features {

// The mediator of an offer popup that goes away when its context says so: a
// purchase granted, or a hide asked for. Each time the shared signal S
// fires, the popup V is hidden, or shut with the member Close when given.
template <class V, class S, auto Close = nullptr>
class CloseOnSignalMediator final : public platform::inject::Mediator<V> {
public:
    ~CloseOnSignalMediator() override { OnRemove(); }

    void OnRegister() override {
        V* view = &this->GetView();
        if (!signal) return;
        heard = signal->AddListener([view] {
            if constexpr (Close == nullptr)
                view->Hide();
            else
                (view->*Close)();
        });
    }

    void OnRemove() override {
        if (signal && heard) signal->RemoveListener(heard);
        heard = {};
    }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override { signal = binder.TryGet<S>(); }

    std::shared_ptr<S> signal;
    core::ListenerHandle heard{};
};

}  // namespace features
