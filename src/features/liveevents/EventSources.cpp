#include "features/liveevents/EventSources.h"

#include "app/ports/ShellPorts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

EventSources EventSources::Of(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    const auto ports = binder.TryGet<app::ShellPorts>();
    return EventSources{ports ? ports->unlocks : nullptr, ports ? ports->analytics : nullptr,
                        playState ? playState->GetConfigManager() : nullptr};
}

}  // namespace features
