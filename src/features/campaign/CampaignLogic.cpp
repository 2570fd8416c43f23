/*
 * Builds the campaign's quest engine from the config table and the saved record, then feeds metric
 * updates into it. Updates go into the engine, while counters are read back from the saved
 * progress entries, which the engine's rules are built on. Metric listeners are told after each
 * update that the engine took without an exception.
 */
#include "features/campaign/CampaignLogic.h"

#include <fmt/format.h>

#include <exception>

#include "config/liveops/CampaignConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "features/liveops/engine/ProgressList.h"
#include "features/liveops/engine/QuestEngineBuilder.h"
#include "userdata/records/QuestRecords.h"

namespace campaign {

CampaignLogic::CampaignLogic(const config::CampaignConfig& config, userdata::CampaignData& data,
                             std::function<bool()> isRunning)
    : config(config), data(data), isRunning(std::move(isRunning)) {
    const std::vector<config::PropertyItem> rules = config.GetAllProperties();
    // Rules that the record does not know yet get their entries first, before the builder below
    // works on the same list.
    unlockable::StoreNewProperties(data.progresses, rules);
    unlockableSystem = std::make_unique<unlockable::UnlockableSystem>(std::make_shared<unlockable::DefaultLog>());
    for (const config::CampaignQuestItem* quest : config.GetDayQuests())
        unlockableSystem->defineEntity(quest->id, quest->PropertyIds, false);
    for (const config::CampaignMetricItem& metric : config.GetAllMetrics())
        unlockableSystem->defineMetric(metric.id, metric.PropertyIds(), {});
    const unlockable::QuestEngineBuilder builder(data.progresses);
    for (const config::PropertyItem& rule : rules) builder.DefineProperty(*unlockableSystem, rule);
    // Runs last, when the entities, metrics and rules are all defined.
    unlockableSystem->checkEntities();
}

void CampaignLogic::UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
    // Asked on every update, so a campaign that ends during the login stops counting without a
    // rebuild. An empty function counts as running.
    if (isRunning && !isRunning()) return;
    try {
        unlockableSystem->updateMetric(metricId, value, cookies);
        // Raised inside the try block: an exception from a listener is logged like an engine
        // failure, but the metric has already been updated by then.
        onUpdateMetric.Raise(metricId);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Campaign metric {0} +{1}: {2}", metricId, value, core::DescribeException(failure)));
    }
}

core::ListenerHandle CampaignLogic::ListenOnUpdateMetric(std::function<void(int32_t)> callback) {
    return onUpdateMetric.Add(std::move(callback));
}

void CampaignLogic::RemoveListenOnUpdateMetric(core::ListenerHandle handle) { onUpdateMetric.Remove(handle); }

int32_t CampaignLogic::GetProgressValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const {
    const std::vector<unlockable::Property*> found = unlockableSystem->findPropertiesByMetricId(metricId, cookies);
    if (found.empty()) return 0;
    // A result of 0 can mean no matching rule, no saved entry or a counter still at 0; callers
    // cannot tell these apart.
    const userdata::Progress* progress = unlockable::FindProgress(data.progresses, found.front()->getId());
    return progress ? progress->progressValue : 0;
}

std::vector<unlockable::Property*> CampaignLogic::GetPropertiesByMetricId(int32_t metricId) const {
    return unlockableSystem->FindPropertiesByMetricIdWithoutCookies(metricId);
}

}  // namespace campaign
