#include "features/tutorial/groups/TutorialGroups.h"

#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/TutorialGroup0.h"

namespace features {

namespace {

template <class Group>
void RegisterGroupClass(TutorialGroupRegistry& classes) {
    classes.Register<Group>(TutorialManager::GetGroupClassName(Group::kId));
}

}  // namespace

std::shared_ptr<TutorialManager> MakeTutorialManager() {
    auto manager = std::make_shared<TutorialManager>();
    RegisterGroupClass<TutorialGroup0>(manager->GetGroupClasses());
    return manager;
}

}  // namespace features
