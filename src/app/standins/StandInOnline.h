#pragma once

#include <functional>

#include "app/ports/OnlinePort.h"
#include "app/standins/StandIns.h"

namespace app {

// The online services until they land: the country is not found (nothing
// is asked of an outside host).
class StandInOnline final : public OnlinePort {
public:
    void GetCountry(std::function<void(bool, userdata::CountryInfo)> callBack) override { callBack(false, {}); }
};

// Binds the game layer's online services.
void BindStandInOnline(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
