/*
 * Offers the binder one shared object that keeps the marks of a win in plain fields, where the
 * last write stands.
 */
#include "app/standins/StandInPlayState.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInPlayState(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfUnbound<dungeon::WinPlayState>(binder, bound, std::make_shared<StandInWinPlayState>());
}

}  // namespace app
