#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectPool.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}
namespace skills {
class HackToolsForEffector;
class PreloadPool;
}  // namespace skills

namespace devtools::preview {

// Builds an effect pool away from a battle: the templates the skill preload
// already holds, then every template of the effect table (each path once,
// the first entry of a path winning, empty paths skipped), loaded all at
// once. When the last load has answered, the pool is made over the pooled
// templates and warmed up (battle::EffectPool::CreateWarmedUp) and handed to
// the build's callback; an empty table hands it over at once. A failed load
// throws core::InvalidOperationError "Cannot load effect template '<path>':
// <error>" from the loader's answer, and that build never completes.
class EffectPoolBuilder {
public:
    using OnCompleted = std::function<void(std::shared_ptr<battle::EffectPool> pool)>;

    // All given outlive the builder; the pool's instances are made in the
    // scene. Answers that arrive after the builder is gone are dropped.
    EffectPoolBuilder(const skills::PreloadPool& preloadPool, core::ResourcesLoader& resourcesLoader,
                      const skills::HackToolsForEffector& effectTable, platform::engine::Scene& scene);
    ~EffectPoolBuilder();
    EffectPoolBuilder(const EffectPoolBuilder&) = delete;
    EffectPoolBuilder& operator=(const EffectPoolBuilder&) = delete;

    // Starts a build; a build started before it is dropped.
    void Build(OnCompleted onCompleted);

private:
    // One build's templates gathered so far, the paths still to answer and
    // its callback.
    struct Loading;

    const skills::PreloadPool& preloadPool;
    core::ResourcesLoader& resourcesLoader;
    const skills::HackToolsForEffector& effectTable;
    platform::engine::Scene& scene;
    std::shared_ptr<Loading> loading;
};

}  // namespace devtools::preview
