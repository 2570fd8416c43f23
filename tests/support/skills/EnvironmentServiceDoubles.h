#pragma once

#include <stdexcept>
#include <string>

#include "battle/effects/EffectPool.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/BattleRandom.h"

namespace skills::testing {

// An effect pool with no templates: objects named "pooled" count as its
// items, and returns are counted.
class NamedEffectPool final : public battle::EffectPool {
public:
    platform::engine::SceneObject& Obtain(const std::string& path, const platform::engine::SceneTemplate&) override {
        throw std::runtime_error("no effect template at " + path);
    }
    void Return(platform::engine::SceneObject&) override { ++returned; }
    bool IsPoolItem(const platform::engine::SceneObject& object) const override { return object.Name() == "pooled"; }
    bool IsPoolItem(const platform::engine::SceneTemplate&) const override { return false; }

    int returned = 0;
};

// Draws that always answer the lowest value and miss.
class LowestDraws final : public BattleRandom {
public:
    float RandomRange(float min, float) override { return min; }
    int32_t RandomRangeInteger(int32_t min, int32_t) override { return min; }
    bool RandomHit(float) override { return false; }
};

}  // namespace skills::testing
