/*
 * Collects from the binder what the live events' rules read.
 */
#include "features/liveevents/EventSources.h"

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace features {

EventSources EventSources::Of(const platform::inject::InjectionBinder& binder) {
    // TryGet leaves a missing source null instead of failing, and without the play state configs
    // is null too, so callers test each member before use.
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    return EventSources{binder.TryGet<ui::FeatureUnlocksPort>(), binder.TryGet<ui::AnalyticsPort>(),
                        playState ? playState->GetConfigManager() : nullptr};
}

}  // namespace features
