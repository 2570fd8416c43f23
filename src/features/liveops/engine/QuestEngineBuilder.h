#pragma once

#include <memory>
#include <vector>

#include "features/liveops/engine/UnlockableSystem.h"

namespace config {
struct MetricItem;
struct PropertyItem;
}  // namespace config

namespace unlockable {

// The steps every quest owner takes to build its engine from its rule table
// and its saved progress records. The records must stay where they are
// while the engine lives.
class QuestEngineBuilder {
public:
    explicit QuestEngineBuilder(std::vector<userdata::Progress>& progresses);

    // The table's rule "gt" counts as reached at the goal. The record of the
    // item's id gets the item's initial value when it has none yet; a missing
    // record throws "Cannot find progress of id " and the id, another rule
    // "Cannot init rule for property item of id " and the id.
    void DefineProperty(UnlockableSystem& system, const config::PropertyItem& item) const;
    static void DefineMetrics(UnlockableSystem& system, const std::vector<config::MetricItem>& metrics);

private:
    std::vector<userdata::Progress>& progresses;
};

}  // namespace unlockable
