/*
 * Supplies the skill records for a monster model, either shared through its pool or merged for it
 * alone. For chooses between the two, and Merge copies the active records and then the passive
 * ones into a new set.
 */
#include "battle/templates/MonsterSkillRecords.h"

#include <fmt/format.h>

#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

std::shared_ptr<const skills::SkillEventFrameConfig> MonsterSkillRecords::For(
    const platform::engine::SceneObject& model) {
    const auto* item = model.GetComponent<MonsterObjectItem>();
    // A model without a pool item, with an item that has no pool, or with definition id 0 has
    // nothing to share under, so it gets its own merge.
    if (!item || !item->Pool() || item->PoolDefinitionId() == 0) return Merge(model);
    return item->Pool()->SkillRecordsOf(item->PoolDefinitionId(), model);
}

std::shared_ptr<const skills::SkillEventFrameConfig> MonsterSkillRecords::Merge(
    const platform::engine::SceneObject& model) {
    const auto* active = model.GetComponent<skills::ActiveSkillEventFrameConfig>();
    // Active records are required, whereas a model without passive ones simply yields a shorter
    // list.
    if (!active) {
        throw core::NullReferenceError(
            fmt::format("Monster model '{0}' has no ActiveSkillEventFrameConfig", model.Name()));
    }
    auto merged = std::make_shared<skills::SkillEventFrameConfig>();
    for (const skills::SkillConfig& config : active->SkillConfigs()) {
        // Cloned so that the merge does not depend on the model's component. Three active and two
        // passive records end up at positions 0 to 2 and 3 to 4.
        merged->EditSkillConfigs().push_back(skills::SkillEventFrameConfig::CloneSkillConfig(config));
    }
    if (const auto* passive = model.GetComponent<skills::PassiveSkillEventFrameConfig>()) {
        for (const skills::SkillConfig& config : passive->SkillConfigs()) {
            merged->EditSkillConfigs().push_back(skills::SkillEventFrameConfig::CloneSkillConfig(config));
        }
    }
    return merged;
}

}  // namespace battle
