#pragma once

#include <memory>

#include "services/liveevents/EventSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The login event's signals, one member each in this order; registered in
// core::Service at start-up and bound as the application's singleton.
class EventLoginSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::ui::ShowEventLoginPopupSignal> ShowEventLoginPopupSignal;
    std::shared_ptr<::features::ClaimEventLoginRewardSignal> ClaimEventLoginRewardSignal;
};

}  // namespace features
