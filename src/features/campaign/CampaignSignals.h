#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/liveops/CampaignConfig.h"
#include "core/signals/Signal.h"

namespace campaign {

// One update of a campaign metric: the amount to add, for the rules whose
// cookies are these texts.
struct UpdateCampaignQuestParameters {
    UpdateCampaignQuestParameters(int32_t metricId, int32_t value, std::vector<std::string> cookies)
        : metricId(metricId), value(value), cookies(std::move(cookies)) {}

    int32_t metricId;
    int32_t value;
    std::vector<std::string> cookies;
};

struct UpdateCampaignQuestSignal : core::Signal<UpdateCampaignQuestParameters> {};
// The arena's season progress was loaded: its division counts.
struct UpdateCampaignArenaQuestSignal : core::Signal<> {};
// A quest row of the campaign table, which outlives the claim.
struct ClaimCampaignQuestSignal : core::Signal<const config::CampaignQuestItem*> {};
// The campaign record changed: the open screen redraws.
struct UpdateCampaignPopupSignal : core::Signal<> {};

}  // namespace campaign
