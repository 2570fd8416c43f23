/*
 * Registers one blackboard object under both its own type and its base type, copying the pointer
 * before moving it.
 */
#include "dungeon/scene/DungeonService.h"

#include <utility>

#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void BindDungeonService(platform::inject::InjectionBinder& binder, std::shared_ptr<DungeonService> service) {
    binder.Bind<DungeonService>().ToValue(service);
    binder.Bind<core::BlackBoard>().ToValue(std::move(service));
}

}  // namespace dungeon
