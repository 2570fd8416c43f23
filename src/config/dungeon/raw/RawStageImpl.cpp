/*
 * Wraps a processed stage row as a raw stage. The constructor builds one wrapper for each goal and
 * losing condition, and the getters hand out pointers to those wrappers, which stay owned by the
 * stage object.
 */
#include "config/dungeon/raw/RawStageImpl.h"

#include <fmt/format.h>

#include "config/registry/ConfigDataError.h"

namespace config {

RawStageImpl::RawStageImpl(const config::Stage& stage) : stage_(stage) {
    const auto* goals = stage.Goals();
    const auto* conditions = stage.LosingConditions();
    // Both lists are pointers that can be null, so this test has to come before they are
    // dereferenced below.
    if (!goals || !conditions) {
        throw ConfigDataError(fmt::format("Stage '{0}' was read without its goals and losing conditions", stage.id));
    }
    goals_.reserve(goals->size());
    for (const Goal& goal : *goals) goals_.emplace_back(goal);
    losingConditions_.reserve(conditions->size());
    for (const LosingCondition& condition : *conditions) losingConditions_.emplace_back(condition);
}

std::vector<const RawGoal*> RawStageImpl::Goals() const {
    std::vector<const RawGoal*> goals;
    goals.reserve(goals_.size());
    // The pointers lead into goals_, so they must not be used after this object is destroyed.
    for (const auto& goal : goals_) goals.push_back(&goal);
    return goals;
}

std::vector<const RawLosingCondition*> RawStageImpl::LosingConditions() const {
    std::vector<const RawLosingCondition*> conditions;
    conditions.reserve(losingConditions_.size());
    for (const auto& condition : losingConditions_) conditions.push_back(&condition);
    return conditions;
}

}  // namespace config
