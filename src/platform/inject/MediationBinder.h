#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "platform/memory/ObjectList.h"

namespace platform::inject {

class Context;
class InjectionBinder;

// One view-to-mediator binding as the census lists it.
struct MediationCensusEntry {
    std::type_index view;
    std::type_index mediator;
};

// Binds view classes to mediator classes. When a view whose class is bound
// registers, one mediator is made for it, given the view and Inject-ed from
// the context's injection binder, then OnRegister runs; when the view is
// destroyed, OnRemove runs and the mediator goes. The view's own class
// decides: a view derived from a bound class is not mediated by that binding.
// A binder that goes first removes the mediators it still holds.
class MediationBinder {
public:
    MediationBinder(Context& context, const InjectionBinder& injection) : context_(context), injection_(injection) {}
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;
    ~MediationBinder();

    // Binding a view class again replaces its mediator class for views that
    // register later.
    template <class V, class M>
    void Bind() {
        static_assert(std::is_base_of_v<View, V>, "a mediated class must be a View");
        static_assert(std::is_base_of_v<Mediator<V>, M>, "the mediator must be a Mediator of that view");
        makers_[typeid(V)] = [](View& view) -> std::unique_ptr<MediatorBase> {
            auto mediator = std::make_unique<M>();
            static_cast<Mediator<V>&>(*mediator).view_ = &static_cast<V&>(view);
            return mediator;
        };
        const auto bound = std::find_if(census_.begin(), census_.end(),
                                        [](const MediationCensusEntry& entry) { return entry.view == typeid(V); });
        if (bound != census_.end())
            bound->mediator = typeid(M);
        else
            census_.push_back(MediationCensusEntry{typeid(V), typeid(M)});
    }

    // The view classes bound, in the order first bound, with their mediator
    // classes now.
    const std::vector<MediationCensusEntry>& Census() const noexcept { return census_; }

    template <class V>
    bool HasBinding() const {
        return makers_.contains(typeid(V));
    }

    // Called by a view in its Awake and OnDestroy. A view registers once; a
    // view whose class is not bound has no mediator but is still registered.
    // A mediator whose Inject or OnRegister throws is dropped (its OnRemove
    // never runs) and the exception reaches the caller.
    void Register(View& view);
    void Remove(View& view);

    // The mediator of that view, or null.
    MediatorBase* MediatorOf(const View& view) const;
    std::size_t RegisteredViewCount() const noexcept { return registered_.size(); }

private:
    using Maker = std::unique_ptr<MediatorBase> (*)(View& view);

    struct Registration {
        View* view;
        std::unique_ptr<MediatorBase> mediator;
    };

    Context& context_;
    const InjectionBinder& injection_;
    std::unordered_map<std::type_index, Maker> makers_;
    std::vector<MediationCensusEntry> census_;
    // In registration order; in size-class memory, as the mediators.
    memory::ObjectList<Registration> registered_;
};

}  // namespace platform::inject
