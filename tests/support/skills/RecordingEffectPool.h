#pragma once

#include <memory>
#include <string>
#include <vector>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "platform/engine/scene/SceneObject.h"

namespace skills::testing {

// The effect pool of skill tests: every effect given back is named in
// `returned` and switched off, as the battle's pool does.
class RecordingEffectPool final : public av::ParticleAutoReturnToPool::EffectPool {
public:
    void Return(platform::engine::SceneObject& effect) override {
        returned.push_back(effect.Name());
        effect.SetActive(false);
    }

    // Gives a new effect an automatic return that comes back to the pool.
    static void Prepare(const std::shared_ptr<RecordingEffectPool>& pool, platform::engine::SceneObject& effect) {
        effect.AddComponent<av::ParticleAutoReturnToPool>().OnCreate(pool);
    }

    std::vector<std::string> returned;
};

}  // namespace skills::testing
