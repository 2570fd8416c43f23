#include "features/liveevents/EventSources.h"

#include "app/ports/MainScenePort.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

EventSources EventSources::Of(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    return EventSources{binder.TryGet<app::MainScenePort>(), playState ? playState->GetConfigManager() : nullptr};
}

}  // namespace features
