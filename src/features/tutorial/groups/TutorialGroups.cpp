/*
 * Connects lesson classes to the names they are created by, and provides the one tutorial manager
 * the process shares. The menu lessons need only a name and a hero, while the first battle's
 * lesson also gets readers that ask the manager for its sources. TutorialManagerOfProcess fills a
 * new manager's registry before publishing it, and BindTutorialManager exposes that same object
 * under two ports.
 */
#include "features/tutorial/groups/TutorialGroups.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Service.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/groups/ChallengeMapHintGroups.h"
#include "features/tutorial/groups/NodeHintGroups.h"
#include "features/tutorial/groups/TutorialGroup0.h"
#include "features/tutorial/groups/TutorialGroup2.h"
#include "features/tutorial/groups/TutorialGroup3.h"
#include "features/tutorial/groups/TutorialGroup4.h"
#include "features/tutorial/groups/TutorialGroup5.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

template <class Group>
void RegisterGroupClass(TutorialGroupRegistry& classes) {
    // The name is derived from the group's kId, so ids must be unique among the registered
    // classes.
    classes.Register<Group>(TutorialManager::GetGroupClassName(Group::kId));
}

// The lessons of the hub's screens, beside the first battle (whose class needs
// the manager's sources).
void RegisterMenuGroupClasses(TutorialGroupRegistry& classes) {
    RegisterGroupClass<TutorialGroup101>(classes);
    RegisterGroupClass<TutorialGroup102>(classes);
    RegisterGroupClass<TutorialGroup103>(classes);
    RegisterGroupClass<TutorialGroup2>(classes);
    RegisterGroupClass<TutorialGroup3>(classes);
    RegisterGroupClass<TutorialGroup4>(classes);
    RegisterGroupClass<TutorialGroup5>(classes);
    RegisterGroupClass<TutorialGroup6>(classes);
    RegisterGroupClass<TutorialGroup7>(classes);
}

}  // namespace

void RegisterFirstBattleGroupClass(TutorialGroupRegistry& classes, const TutorialManager& manager) {
    // These readers hold a reference to the manager, not copies of its sources, so a source set
    // after registration is still found. One that is not set reads as null instead of calling an
    // empty function.
    const FirstBattleSources readNow{
        [&manager] {
            const auto& battle = manager.GetFirstBattleSources().battle;
            return battle ? battle() : nullptr;
        },
        [&manager] {
            const auto& config = manager.GetFirstBattleSources().config;
            return config ? config() : nullptr;
        },
        [&manager] {
            const auto& metric = manager.GetFirstBattleSources().metric;
            return metric ? metric() : nullptr;
        }};
    classes.Register(TutorialManager::GetGroupClassName(TutorialGroup0::kId),
                     [readNow](std::string name, userdata::MainCharacterData& hero) -> std::unique_ptr<ITutorialGroup> {
                         // Each group gets its own copy of the readers, which still refer to the
                         // one manager.
                         return std::make_unique<TutorialGroup0>(std::move(name), hero, readNow);
                     });
}

void RegisterEveryGroupClass(TutorialGroupRegistry& classes) {
    RegisterGroupClass<TutorialGroup0>(classes);
    RegisterMenuGroupClasses(classes);
}

std::shared_ptr<TutorialManager> TutorialManagerOfProcess() {
    // An already registered manager is returned as it is; its classes are not registered a second
    // time.
    if (auto registered = core::Service::Get<TutorialManager>()) return registered;
    auto manager = std::make_shared<TutorialManager>();
    RegisterFirstBattleGroupClass(manager->GetGroupClasses(), *manager);
    RegisterMenuGroupClasses(manager->GetGroupClasses());
    // Published only after both registrations, so whoever fetches it from the service finds the
    // classes in place.
    core::Service::Set(manager);
    return manager;
}

void BindTutorialManager(platform::inject::InjectionBinder& binder) {
    // Both earlier bindings go first, so calling this again replaces them instead of adding a
    // second one.
    binder.Unbind<dungeon::TutorialManager>();
    binder.Unbind<dungeon::RunningTutorial>();
    const std::shared_ptr<TutorialManager> manager = TutorialManagerOfProcess();
    binder.Bind<dungeon::TutorialManager>().ToValue(manager).CrossContext();
    // Both ports share one object, so the answer about the running group comes from the manager
    // that runs it.
    binder.Bind<dungeon::RunningTutorial>().ToValue(manager).CrossContext();
}

}  // namespace features
