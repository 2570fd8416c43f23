#pragma once

#include "platform/inject/InjectionBinder.h"

namespace platform::inject {

// Binds each type as one instance shared across contexts, unless the
// binder has it already (a feature's commands bind their own signals).
template <class... T>
void BindSharedSingletons(InjectionBinder& injection) {
    ((injection.HasBinding<T>() ? void() : void(injection.Bind<T>().ToSingleton().CrossContext())), ...);
}

}  // namespace platform::inject
