#pragma once

#include <memory>

#include "features/tutorial/TutorialManager.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Every group class, the first battle's without its sources: what the content
// check reads. The process's manager makes a hero's groups from the same
// classes, the first battle's with the sources it holds.
void RegisterEveryGroupClass(TutorialGroupRegistry& classes);

// Registers the first battle's group, made with the sources the manager
// holds at the time the script asks (the application sets them as it binds);
// the manager must own the registry or outlive it.
void RegisterFirstBattleGroupClass(TutorialGroupRegistry& classes, const TutorialManager& manager);

// The tutorial manager of the process: the one registered in core::Service,
// or, when none is, a new one, disabled and empty, with the group classes a
// hero's groups are made from, registered there.
std::shared_ptr<TutorialManager> TutorialManagerOfProcess();

// Binds the battle's and the screens' tutorial port, and the popups' question
// of which group runs, cross-context, to the process's manager, replacing any
// earlier binding.
void BindTutorialManager(platform::inject::InjectionBinder& binder);

}  // namespace features
