#pragma once

#include <memory>

#include "features/tutorial/TutorialManager.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The group classes a hero's groups are made from: the first battle and
// the world-map hints. The lessons of the hub's screens are built but not
// offered yet; every one of them is in the second list, which the content
// check reads.
void RegisterOfferedGroupClasses(TutorialGroupRegistry& classes);
void RegisterEveryGroupClass(TutorialGroupRegistry& classes);

// The tutorial manager of the process: the one registered in core::Service,
// or, when none is, a new one, disabled and empty, with the group classes a
// hero's groups are made from, registered there.
std::shared_ptr<TutorialManager> TutorialManagerOfProcess();

// Binds the battle's and the screens' tutorial port, cross-context, to the
// process's manager, replacing any earlier binding.
void BindTutorialManager(platform::inject::InjectionBinder& binder);

}  // namespace features
