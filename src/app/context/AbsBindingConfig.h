#pragma once

namespace platform::inject {
class CommandBinder;
class InjectionBinder;
class MediationBinder;
}  // namespace platform::inject

namespace app {

// A feature's share of the application context's bindings: its injection,
// signal-to-command and view-to-mediator bindings, added to the binders it
// is given. The context makes one, calls it at once and drops it.
class AbsBindingConfig {
public:
    virtual ~AbsBindingConfig() = default;
    virtual void MapBindings(platform::inject::InjectionBinder& injectionBinder,
                             platform::inject::CommandBinder& commandBinder,
                             platform::inject::MediationBinder& mediationBinder) = 0;
};

}  // namespace app
