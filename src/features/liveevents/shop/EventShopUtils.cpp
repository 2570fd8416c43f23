/*
 * Answers whether the event token shop is open by joining its own feature unlock with the war
 * event's window. The shop keeps no dates itself: the same sources are handed to EventWarUtils.
 */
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

std::optional<EventWindow> EventShopUtils::GetWindow() const { return EventWarUtils(sources).GetEventWindow(); }

bool EventShopUtils::IsEventAvailable() const {
    // A missing unlock port counts as locked, and a missing window below counts as closed.
    if (!sources.unlocks || !sources.unlocks->IsUnlockFeature(helpers::FeatureName::EventShop)) return false;
    const auto window = GetWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

}  // namespace features
