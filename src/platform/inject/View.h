#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::inject {

class Context;
class InjectionBinder;
class MediationBinder;

// A scene object's component that a context mediates. In its Awake (inside
// Instantiate for an active object, at its first activation for an inactive
// one) it registers with the nearest context up its parents (a ContextView),
// else with the root context, whose mediation binder makes its mediator; its
// OnDestroy removes the mediator. A view destroyed before it awoke never had
// one. Views derive from it and use OnViewAwake and OnViewDestroy.
class View : public engine::Component {
public:
    // The context it registered with; null before Awake, without any
    // context, or once that context has gone.
    Context* RegisteredContext() const noexcept { return context_; }
    // That context's injection binder, or null when there is no context.
    InjectionBinder* RegisteredBinder() const noexcept;

protected:
    void Awake() final;
    void OnDestroy() final;

    // After the view registered (its mediator, if any, is registered).
    virtual void OnViewAwake() {}
    // Before its mediator is removed.
    virtual void OnViewDestroy() {}

private:
    friend class MediationBinder;

    Context* context_ = nullptr;
};

// Marks a scene object as the home of a context: views in its subtree
// register with that context. The context must outlive the component's use.
class ContextView final : public engine::Component {
public:
    explicit ContextView(Context& context) : context_(context) {}
    Context& GetContext() const noexcept { return context_; }

private:
    Context& context_;
};

}  // namespace platform::inject
