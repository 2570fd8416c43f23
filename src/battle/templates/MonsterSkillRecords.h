#pragma once

#include <memory>

namespace platform::engine {
class SceneObject;
}
namespace skills {
class SkillEventFrameConfig;
}

namespace battle {

// The skill records a monster's skill factory reads: its model's active
// records followed by its passive ones. The copies a monster pool makes of
// one template carry the same records, so the pool merges them once, as it
// makes its first copy of the template (its warm-up, before the battle), and
// its copies share that merge (records are only read once made); a model the
// pool did not make is merged on its own.
class MonsterSkillRecords {
public:
    // Throws core::NullReferenceError when the model has no
    // ActiveSkillEventFrameConfig.
    static std::shared_ptr<const skills::SkillEventFrameConfig> For(const platform::engine::SceneObject& model);

    // A new merge of the model's records, each an independent copy. Throws
    // as For does.
    static std::shared_ptr<const skills::SkillEventFrameConfig> Merge(const platform::engine::SceneObject& model);
};

}  // namespace battle
