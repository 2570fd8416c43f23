#include "platform/inject/MediationBinder.h"

#include <algorithm>

namespace platform::inject {

MediationBinder::~MediationBinder() {
    // Last registered first, as views going with their scene would.
    while (!registered_.empty()) {
        Registration last = std::move(registered_.back());
        registered_.pop_back();
        last.view->context_ = nullptr;
        if (last.mediator) last.mediator->OnRemove();
    }
}

void MediationBinder::Register(View& view) {
    const bool known = std::any_of(registered_.begin(), registered_.end(),
                                   [&](const Registration& r) { return r.view == &view; });
    if (known) return;
    view.context_ = &context_;
    std::unique_ptr<MediatorBase> mediator;
    if (const auto maker = makers_.find(typeid(view)); maker != makers_.end()) mediator = maker->second(view);
    MediatorBase* made = mediator.get();
    registered_.push_back(Registration{&view, std::move(mediator)});
    if (!made) return;
    try {
        made->Inject(injection_);
        made->OnRegister();
    } catch (...) {
        // A mediator that did not register is never removed: the view stays
        // registered without it.
        const auto found = std::find_if(registered_.begin(), registered_.end(),
                                        [&](const Registration& r) { return r.view == &view; });
        if (found != registered_.end()) found->mediator.reset();
        throw;
    }
}

void MediationBinder::Remove(View& view) {
    const auto found = std::find_if(registered_.begin(), registered_.end(),
                                    [&](const Registration& r) { return r.view == &view; });
    if (found == registered_.end()) return;
    std::unique_ptr<MediatorBase> mediator = std::move(found->mediator);
    registered_.erase(found);
    view.context_ = nullptr;
    if (mediator) mediator->OnRemove();
}

MediatorBase* MediationBinder::MediatorOf(const View& view) const {
    const auto found = std::find_if(registered_.begin(), registered_.end(),
                                    [&](const Registration& r) { return r.view == &view; });
    return found == registered_.end() ? nullptr : found->mediator.get();
}

}  // namespace platform::inject
