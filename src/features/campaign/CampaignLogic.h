#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "features/liveops/engine/UnlockableSystem.h"

namespace config {
class CampaignConfig;
}
namespace userdata {
struct CampaignData;
}

namespace campaign {

// The hero's seven-day campaign for one login: one engine entity per day
// quest, its counters kept in the saved record (master quests count
// through their rules alone). Updates count only while the campaign runs:
// `isRunning` answers that (the feature unlocked and the end not passed).
// The record and the table must outlive the logic. Main thread only.
class CampaignLogic {
public:
    CampaignLogic(const config::CampaignConfig& config, userdata::CampaignData& data, std::function<bool()> isRunning);

    // Counts the update, then tells the metric listeners; a failure is
    // logged and the game goes on.
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies);
    core::ListenerHandle ListenOnUpdateMetric(std::function<void(int32_t metricId)> callback);
    void RemoveListenOnUpdateMetric(core::ListenerHandle handle);
    // The counter of the metric's first rule with these cookies; 0 without.
    int32_t GetProgressValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const;
    // Every rule of the metric, whatever its cookies.
    std::vector<unlockable::Property*> GetPropertiesByMetricId(int32_t metricId) const;

    const config::CampaignConfig& Config() const { return config; }
    userdata::CampaignData& Data() const { return data; }

private:
    const config::CampaignConfig& config;
    userdata::CampaignData& data;
    std::function<bool()> isRunning;
    std::unique_ptr<unlockable::UnlockableSystem> unlockableSystem;
    core::ListenerList<void(int32_t)> onUpdateMetric;
};

}  // namespace campaign
