#pragma once

namespace platform::inject {

class CommandBinder;
class InjectionBinder;
class MediationBinder;

// A share of a context's bindings: a feature's (or a scene's) injection,
// signal-to-command and view-to-mediator bindings, added to the binders it
// is given. The context makes one, calls it at once and drops it, so a
// configuration sees every binding made before it and none made after it.
// It lives with the binders so that every layer that builds a context (the
// application's, a battle scene's) derives its configurations from it.
class AbsBindingConfig {
public:
    virtual ~AbsBindingConfig() = default;
    virtual void MapBindings(InjectionBinder& injectionBinder, CommandBinder& commandBinder,
                             MediationBinder& mediationBinder) = 0;
};

}  // namespace platform::inject
