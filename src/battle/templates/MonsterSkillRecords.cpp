#include "battle/templates/MonsterSkillRecords.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

std::shared_ptr<const skills::SkillEventFrameConfig> MonsterSkillRecords::For(
    int32_t groupId, int32_t subId, const platform::engine::SceneObject& model) {
    ByModelName& models = byKind[{groupId, subId}];
    const auto found = models.find(model.Name());
    if (found != models.end()) return found->second;
    auto merged = Merge(model);
    models.emplace(model.Name(), merged);
    return merged;
}

std::shared_ptr<const skills::SkillEventFrameConfig> MonsterSkillRecords::Merge(
    const platform::engine::SceneObject& model) {
    const auto* active = model.GetComponent<skills::ActiveSkillEventFrameConfig>();
    if (!active) {
        throw core::NullReferenceError(
            fmt::format("Monster model '{0}' has no ActiveSkillEventFrameConfig", model.Name()));
    }
    auto merged = std::make_shared<skills::SkillEventFrameConfig>();
    for (const skills::SkillConfig& config : active->skillConfigs) {
        merged->skillConfigs.push_back(skills::SkillEventFrameConfig::CloneSkillConfig(config));
    }
    if (const auto* passive = model.GetComponent<skills::PassiveSkillEventFrameConfig>()) {
        for (const skills::SkillConfig& config : passive->skillConfigs) {
            merged->skillConfigs.push_back(skills::SkillEventFrameConfig::CloneSkillConfig(config));
        }
    }
    return merged;
}

}  // namespace battle
