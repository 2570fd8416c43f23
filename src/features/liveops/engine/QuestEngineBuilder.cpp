/*
 * Connects a quest table to saved progress: each rule becomes a property that reads and writes its
 * own saved record, and each metric lists the properties it feeds. The records must exist before
 * the properties are defined.
 */
#include "features/liveops/engine/QuestEngineBuilder.h"

#include <fmt/format.h>

#include "config/liveops/QuestRules.h"
#include "userdata/records/QuestRecords.h"

namespace unlockable {

namespace {

std::shared_ptr<const ActivationRule> QuestActivationRuleOf(const config::PropertyItem& item) {
    switch (item.ActivationRule()) {
        case config::ActRule::gt: return std::make_shared<ActiveIfGreaterThanOrEqual>();
    }
    throw core::ArgumentError(fmt::format("Cannot init rule for property item of id {0}", item.id));
}

}  // namespace

QuestEngineBuilder::QuestEngineBuilder(std::vector<userdata::Progress>& progresses) : progresses(progresses) {}

void QuestEngineBuilder::DefineProperty(UnlockableSystem& system, const config::PropertyItem& item) const {
    // Built first, so an unsupported rule throws before the saved record is changed.
    const std::shared_ptr<const ActivationRule> rule = QuestActivationRuleOf(item);
    userdata::Progress* progress = nullptr;
    for (userdata::Progress& candidate : progresses) {
        if (candidate.propertyId != item.id) continue;
        progress = &candidate;
        break;
    }
    if (progress == nullptr) throw core::ArgumentError(fmt::format("Cannot find progress of id {0}", item.id));
    // Works on the record itself, so later changes of the property land in the saved list.
    auto value = std::make_unique<DefaultValue>(*progress);
    // Only a record that is not ready takes the initial value; a saved count, even 0, is kept.
    if (!IsReadyToUse(*progress)) value->set(item.initValue);
    // The empty braces are the tags: without any, resetProperties never picks these properties.
    system.defineSyncedValueProperty(item.id, std::move(value), rule, item.activationValue, item.initValue, {},
                                     item.cookies);
}

void QuestEngineBuilder::DefineMetrics(UnlockableSystem& system, const std::vector<config::MetricItem>& metrics) {
    for (const config::MetricItem& metric : metrics) system.defineMetric(metric.id, metric.PropertyIds(), {});
}

}  // namespace unlockable
