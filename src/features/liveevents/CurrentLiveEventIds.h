#pragma once

#include <string>

#include "userdata/MainCharacterData.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The ids the hero record gives its new event records: the invasion's
// current id ("_old" while none can be read) and the war row's id.
class CurrentLiveEventIds final : public userdata::LiveEventIds {
public:
    explicit CurrentLiveEventIds(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    std::string CurrentDemonInvasionEventId() const override;
    std::string CurrentWarEventId() const override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
