#include "features/liveevents/shop/EventShopUtils.h"

#include "config/liveops/EventShopConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/liveevents/EventWarUtils.h"
#include "helpers/FeatureName.h"
#include "helpers/TimeUtils.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace features {

std::shared_ptr<const config::EventShopConfig> EventShopUtils::GetConfig() const {
    return sources.configs ? sources.configs->GetConfig<config::EventShopConfig>() : nullptr;
}

std::optional<helpers::DateTime> EventShopUtils::GetStartTime() const {
    const auto window = EventWarUtils(sources).GetEventWindow();
    return window ? std::optional(window->start) : std::nullopt;
}

std::optional<helpers::DateTime> EventShopUtils::GetEndTime() const {
    const auto window = EventWarUtils(sources).GetEventWindow();
    return window ? std::optional(window->end) : std::nullopt;
}

bool EventShopUtils::IsEventAvailable() const {
    if (!sources.unlocks || !sources.unlocks->IsUnlockFeature(helpers::FeatureName::EventShop)) return false;
    const auto window = EventWarUtils(sources).GetEventWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

}  // namespace features
