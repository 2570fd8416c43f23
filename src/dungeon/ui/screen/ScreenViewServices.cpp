/*
 * Picks the blackboard and the asset store out of the binder for the views, as pointers that own
 * nothing.
 */
#include "dungeon/ui/screen/ScreenViewServices.h"

#include "core/BlackBoard.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ScreenViewServices ScreenViewServices::Of(const platform::inject::InjectionBinder& binder) {
    const auto board = binder.TryGet<core::BlackBoard>();
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    // The store belongs to the loader, so it is reachable only while the loader lives.
    return {board.get(), resources ? &resources->Assets() : nullptr};
}

}  // namespace dungeon
