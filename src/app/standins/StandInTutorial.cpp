/*
 * Offers the binder a StandInTutorialManager, whose three answers are constants, so battles run
 * without tutorial steps.
 */
#include "app/standins/StandInTutorial.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInTutorial(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfUnbound<dungeon::TutorialManager>(binder, bound, std::make_shared<StandInTutorialManager>());
}

}  // namespace app
