#pragma once

#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace platform::inject {

// A context: an injection binder (whose lookups fall back on the parent
// context's) and the command bindings made with it. Start() maps the
// bindings once and then launches.
class Context {
public:
    explicit Context(CommandFailureReporter report, Context* parent = nullptr)
        : parent_(parent), injection_(parent ? &parent->Injection() : nullptr), commands_(injection_, report) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context() = default;

    // A second call does nothing.
    void Start() {
        if (started_) return;
        started_ = true;
        MapBindings();
        Launch();
    }

    InjectionBinder& Injection() noexcept { return injection_; }
    CommandBinder& Commands() noexcept { return commands_; }
    Context* Parent() const noexcept { return parent_; }

protected:
    virtual void MapBindings() {}
    virtual void Launch() {}

private:
    Context* parent_;
    InjectionBinder injection_;
    // Declared after the binder, so its bindings go before the signals do.
    CommandBinder commands_;
    bool started_ = false;
};

}  // namespace platform::inject
