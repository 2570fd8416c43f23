/*
 * Offers the binder a single online port, which answers each country request before returning,
 * with false and an empty record.
 */
#include "app/standins/StandInOnline.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInOnline(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfAbsent<OnlinePort>(binder, bound, std::make_shared<StandInOnline>());
}

}  // namespace app
