#pragma once

#include <memory>

#include "features/tutorial/TutorialManager.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Every group class built, the lessons of the hub's screens among them:
// what the content check reads. The process's manager makes a hero's groups
// only from the first battle's and the world-map hints' classes; the hub's
// lessons are not offered yet.
void RegisterEveryGroupClass(TutorialGroupRegistry& classes);

// The tutorial manager of the process: the one registered in core::Service,
// or, when none is, a new one, disabled and empty, with the group classes a
// hero's groups are made from, registered there.
std::shared_ptr<TutorialManager> TutorialManagerOfProcess();

// Binds the battle's and the screens' tutorial port, cross-context, to the
// process's manager, replacing any earlier binding.
void BindTutorialManager(platform::inject::InjectionBinder& binder);

}  // namespace features
