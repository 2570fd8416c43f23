#pragma once

#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace platform::inject {

// A context: an injection binder (whose lookups fall back on the parent
// context's), the command bindings and the view-to-mediator bindings made
// with it. Start() maps the bindings once and then launches. One context
// may be the root, with which views outside every ContextView register.
class Context {
public:
    explicit Context(CommandFailureReporter report, Context* parent = nullptr)
        : parent_(parent),
          injection_(parent ? &parent->Injection() : nullptr),
          commands_(injection_, report),
          mediation_(*this, injection_) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context() {
        if (root_ == this) root_ = nullptr;
    }

    // A second call does nothing.
    void Start() {
        if (started_) return;
        started_ = true;
        MapBindings();
        Launch();
    }

    InjectionBinder& Injection() noexcept { return injection_; }
    CommandBinder& Commands() noexcept { return commands_; }
    MediationBinder& Mediation() noexcept { return mediation_; }
    Context* Parent() const noexcept { return parent_; }

    // The root context: null until one makes itself the root, and again
    // once it has gone.
    static Context* Root() noexcept { return root_; }
    void MakeRoot() noexcept { root_ = this; }

    // What goes when a context's view is destroyed: the context is removed
    // through the root (itself when there is no root), whose RemoveContext
    // may do more first.
    static void RemoveThroughRoot(Context& context) {
        Context& through = root_ ? *root_ : context;
        through.RemoveContext(context);
    }

    // Removes a context through this one: by default the context's own
    // clean-up, once.
    virtual void RemoveContext(Context& context) {
        if (context.removed_) return;
        context.removed_ = true;
        context.OnRemoved();
    }

protected:
    virtual void MapBindings() {}
    virtual void Launch() {}
    // The context's own clean-up when it is removed.
    virtual void OnRemoved() {}

private:
    Context* parent_;
    InjectionBinder injection_;
    // Declared after the binder, so its bindings go before the signals do.
    CommandBinder commands_;
    // Declared last, so the mediators are removed while the signals live.
    MediationBinder mediation_;
    bool started_ = false;
    bool removed_ = false;

    static inline Context* root_ = nullptr;
};

}  // namespace platform::inject
