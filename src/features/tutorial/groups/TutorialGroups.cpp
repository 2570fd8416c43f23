#include "features/tutorial/groups/TutorialGroups.h"

#include "core/Service.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/NodeHintGroups.h"
#include "features/tutorial/groups/TutorialGroup0.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

template <class Group>
void RegisterGroupClass(TutorialGroupRegistry& classes) {
    classes.Register<Group>(TutorialManager::GetGroupClassName(Group::kId));
}

}  // namespace

std::shared_ptr<TutorialManager> TutorialManagerOfProcess() {
    if (auto registered = core::Service::Get<TutorialManager>()) return registered;
    auto manager = std::make_shared<TutorialManager>();
    RegisterGroupClass<TutorialGroup0>(manager->GetGroupClasses());
    RegisterGroupClass<TutorialGroup101>(manager->GetGroupClasses());
    RegisterGroupClass<TutorialGroup102>(manager->GetGroupClasses());
    RegisterGroupClass<TutorialGroup103>(manager->GetGroupClasses());
    core::Service::Set(manager);
    return manager;
}

void BindTutorialManager(platform::inject::InjectionBinder& binder) {
    binder.Unbind<dungeon::TutorialManager>();
    binder.Bind<dungeon::TutorialManager>().ToValue(TutorialManagerOfProcess()).CrossContext();
}

}  // namespace features
