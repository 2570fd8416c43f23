#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform::engine {
class SceneObject;
}
namespace skills {
class SkillEventFrameConfig;
}

namespace battle {

// The skill records a monster's skill factory reads: its model's active
// records followed by its passive ones. Every model of one monster kind is a
// copy of that kind's template, so the records are merged once per kind and
// model and then shared by its monsters (records are only read once made).
class MonsterSkillRecords {
public:
    // The records of the model of monster groupId_subId. Throws
    // core::NullReferenceError when the model has no
    // ActiveSkillEventFrameConfig.
    std::shared_ptr<const skills::SkillEventFrameConfig> For(int32_t groupId, int32_t subId,
                                                             const platform::engine::SceneObject& model);

    // A new merge of the model's records, each an independent copy. Throws
    // as For does.
    static std::shared_ptr<const skills::SkillEventFrameConfig> Merge(const platform::engine::SceneObject& model);

private:
    using ByModelName = std::map<std::string, std::shared_ptr<const skills::SkillEventFrameConfig>, std::less<>>;
    std::map<std::pair<int32_t, int32_t>, ByModelName> byKind;
};

}  // namespace battle
