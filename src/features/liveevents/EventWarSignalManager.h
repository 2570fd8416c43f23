#pragma once

#include <memory>

#include "services/liveevents/EventSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The event war's signals, one member each in this order; registered in
// core::Service at start-up. Bound as the application's singleton, it takes
// the binder's own instance of every signal: manager.X and an injected X are
// one object.
class EventWarSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::features::AddEventWarTokenSignal> AddEventWarTokenSignal;
    std::shared_ptr<::ui::ShowEventWarPopupSignal> ShowEventWarPopupSignal;
    std::shared_ptr<::features::ClaimEventWarRewardSignal> ClaimEventWarRewardSignal;
};

}  // namespace features
