#pragma once

#include <map>
#include <memory>
#include <utility>

namespace platform::engine {
class SceneObject;
}
namespace skills {
class SkillEventFrameConfig;
}

namespace battle {

class MonsterPool;

// The skill records a monster's skill factory reads: its model's active
// records followed by its passive ones. The copies a monster pool makes of
// one template carry the same records, so those are merged once per pool
// definition and then shared (records are only read once made); a model
// the pool did not make is merged on its own.
class MonsterSkillRecords {
public:
    // Throws core::NullReferenceError when the model has no
    // ActiveSkillEventFrameConfig.
    std::shared_ptr<const skills::SkillEventFrameConfig> For(const platform::engine::SceneObject& model);

    // A new merge of the model's records, each an independent copy. Throws
    // as For does.
    static std::shared_ptr<const skills::SkillEventFrameConfig> Merge(const platform::engine::SceneObject& model);

private:
    std::map<std::pair<const MonsterPool*, int>, std::shared_ptr<const skills::SkillEventFrameConfig>> byDefinition;
};

}  // namespace battle
