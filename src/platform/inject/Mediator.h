#pragma once

#include "platform/memory/RecycledFamily.h"

namespace platform::inject {

class InjectionBinder;
class MediationBinder;
class View;

// What every mediator offers the mediation binder, whatever its view. A
// mediator's memory is an ended one's of its size class: each battle's
// screen makes its mediators again.
class MediatorBase : public memory::RecycledFamily {
public:
    virtual ~MediatorBase() = default;
    MediatorBase(const MediatorBase&) = delete;
    MediatorBase& operator=(const MediatorBase&) = delete;

    // After Inject: add the signal listeners here.
    virtual void OnRegister() {}
    // When the view goes (or its context does): remove them here.
    virtual void OnRemove() {}

protected:
    MediatorBase() = default;

    // Fetches from the context's binder the signals and services the
    // mediator uses; runs before OnRegister, with the view already set.
    virtual void Inject(const InjectionBinder& binder) { static_cast<void>(binder); }

private:
    friend class MediationBinder;
};

// The mediator of one view of type V: it stands between that view and the
// rest of the battle, listening to signals for it and dispatching its input.
template <class V>
class Mediator : public MediatorBase {
public:
    using ViewType = V;

    V& GetView() const { return *view_; }

private:
    friend class MediationBinder;

    V* view_ = nullptr;
};

}  // namespace platform::inject
