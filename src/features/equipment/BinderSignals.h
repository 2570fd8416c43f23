#pragma once

#include <functional>
#include <utility>

#include "core/ListenerHandle.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/View.h"

namespace features {

// The binder of the context the view registered with; null before that.
inline const platform::inject::InjectionBinder* ViewBinder(const platform::inject::View& view) {
    platform::inject::Context* context = view.RegisteredContext();
    return context ? &context->Injection() : nullptr;
}

// Adds the listener to the binder's signal S; gives back its removal (empty
// when the binder has no such signal).
template <class S, class Listener>
std::function<void()> ListenTo(const platform::inject::InjectionBinder& binder, Listener listener) {
    const auto signal = binder.TryGet<S>();
    if (!signal) return {};
    const core::ListenerHandle handle = signal->AddListener(std::move(listener));
    return [signal, handle] { signal->RemoveListener(handle); };
}

// The same for an effect that does not read the signal's payload.
template <class S>
std::function<void()> ListenIgnoringPayload(const platform::inject::InjectionBinder& binder, std::function<void()> effect) {
    return ListenTo<S>(binder, [effect = std::move(effect)](const auto&... payload) {
        (static_cast<void>(payload), ...);
        effect();
    });
}

// Dispatches the binder's signal S, when it has one.
template <class S, class... Args>
void DispatchFrom(const platform::inject::InjectionBinder* binder, Args&&... args) {
    const auto signal = binder ? binder->TryGet<S>() : nullptr;
    if (signal) signal->Dispatch(std::forward<Args>(args)...);
}

}  // namespace features
