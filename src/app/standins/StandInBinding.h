#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/standins/StandIns.h"
#include "core/DLog.h"
#include "core/signals/Signal.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"
#include "ui/notices/NotBuilt.h"

namespace app {


namespace standins {

// Every dispatch of the bound signal reaches the stand-in's listeners too.
template <class StandIn, class... Args>
void ForwardDispatches(core::Signal<Args...>& boundSignal, std::shared_ptr<StandIn> standIn) {
    boundSignal.AddListener([standIn = std::move(standIn)](Args... args) { standIn->Dispatch(args...); });
}

}  // namespace standins

// A port already bound is left alone, but a signal the application binds to
// commands (not built yet where a stand-in is still needed) also reaches
// the stand-in's listeners.
template <class Port, class StandIn>
void BindIfUnbound(platform::inject::InjectionBinder& binder, BoundStandIns& bound, std::shared_ptr<StandIn> standIn) {
    if (const auto boundPort = binder.TryGet<Port>()) {
        if constexpr (requires { boundPort->BoundCommands(); }) {
            if (!boundPort->BoundCommands().Empty()) {
                standins::ForwardDispatches(*boundPort, std::shared_ptr<Port>(std::move(standIn)));
                bound.push_back(platform::inject::TypeName<Port>());
            }
        }
        return;
    }
    binder.Bind<Port>().ToValue(std::move(standIn));
    bound.push_back(platform::inject::TypeName<Port>());
}

// A port the application binds to its own commands is left alone; without
// one the stand-in is bound.
template <class Port, class StandIn>
void BindIfAbsent(platform::inject::InjectionBinder& binder, BoundStandIns& bound, std::shared_ptr<StandIn> standIn) {
    if (binder.HasBinding<Port>()) return;
    binder.Bind<Port>().ToValue(std::move(standIn));
    bound.push_back(platform::inject::TypeName<Port>());
}

// A screen the game does not have yet (the main scene's hub and feature
// screens): the request is logged, the player is told the screen is coming,
// and nothing opens. The binder holds the stand-in, so it outlives it.
template <class Signal>
std::shared_ptr<Signal> LoggedRequest(const platform::inject::InjectionBinder& binder, const char* screen) {
    auto signal = std::make_shared<Signal>();
    signal->AddListener([&binder, screen](const auto&...) {
        core::DLog::Log(fmt::format("The {0} is not in the game yet", screen));
        ui::ShowComingSoon(&binder);
    });
    return signal;
}

}  // namespace app
