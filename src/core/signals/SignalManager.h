#pragma once

#include <memory>

#include "platform/inject/InjectionBinder.h"

namespace core {

// The application's signal registry: one shared instance per signal type,
// found by type (signals.Get<ShowTooltipPopupSignal>()), so this file never
// needs to know the signals or their payloads. The instances are those of
// the injection binder, so a signal a context bound to commands and the one
// fetched here are the same object. A signal not bound yet is bound as a
// singleton on first use.
class SignalManager {
public:
    // The binder must outlive the registry.
    explicit SignalManager(platform::inject::InjectionBinder& injection) : injection_(injection) {}

    template <class S>
    std::shared_ptr<S> Get() {
        if (!injection_.HasBinding<S>()) injection_.Bind<S>().ToSingleton();
        return injection_.Get<S>();
    }

private:
    platform::inject::InjectionBinder& injection_;
};

}  // namespace core
