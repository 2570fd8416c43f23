#pragma once

#include <memory>

namespace platform::inject {
class InjectionBinder;
}

namespace features {

class TutorialManager;

// The tutorial manager of the process: the one registered in core::Service,
// or, when none is, a new one, disabled and empty, with the group classes a
// hero's groups are made from, registered there.
std::shared_ptr<TutorialManager> TutorialManagerOfProcess();

// Binds the battle's and the screens' tutorial port, cross-context, to the
// process's manager, replacing any earlier binding.
void BindTutorialManager(platform::inject::InjectionBinder& binder);

}  // namespace features
