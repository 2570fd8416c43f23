#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class ResourcesLoader;
}

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace skills {
class HackToolsForEffector;
}

namespace battle {

class BattleEffects;
class SeededDraws;

// Throws souls from where a fighter fell to a target: each soul comes from
// its template, gets the target and flies with a drop effect after a short
// delay drawn from the battle's seeded draws. How many souls a drop without a
// count throws, and the souls' arcs, are drawn from a generator of its own,
// seeded from the battle seed, so they never shift the battle's draws.
class BattleSouls {
public:
    static constexpr std::string_view kSoulPath = "GUIPrefabs/Dungeon/Soul";
    static constexpr std::string_view kSoul2Path = "GUIPrefabs/Dungeon/Soul2";
    // The flight starts this long after the drop effect.
    static constexpr float kMoveDelay = 0.3f;

    // Everything given must outlive the helper.
    BattleSouls(platform::engine::Scene& scene, core::ResourcesLoader& resourcesLoader, BattleEffects& effects,
                skills::HackToolsForEffector& effectPaths, SeededDraws& draws, int32_t battleSeed);
    // The souls still flying go with it: they use the battle's effects.
    ~BattleSouls();
    BattleSouls(const BattleSouls&) = delete;
    BattleSouls& operator=(const BattleSouls&) = delete;

    // numOfSoul souls, none for a negative number, 2 to 4 for 0. A missing
    // soul template or one without a soul view is logged and throws none.
    void DropSoul(platform::engine::Vector3 dropPos, platform::engine::Vector3 targetOffset,
                  platform::engine::SceneObject* target, int32_t numOfSoul);
    // The same with the second soul kind, which scatters before it flies.
    void DropSoul2(platform::engine::Vector3 dropPos, platform::engine::Vector3 targetOffset,
                   platform::engine::SceneObject* target, int32_t numOfSoul);

    // Runs as each soul reaches its target (the pick-up sound).
    void SetOnSoulObtained(std::function<void()> onObtained) { onSoulObtained_ = std::move(onObtained); }

private:
    void Drop(std::string_view soulPath, platform::engine::Vector3 dropPos, platform::engine::Vector3 targetOffset,
              platform::engine::SceneObject* target, int32_t numOfSoul);

    platform::engine::Scene& scene_;
    core::ResourcesLoader& resourcesLoader_;
    BattleEffects& effects_;
    skills::HackToolsForEffector& effectPaths_;
    SeededDraws& draws_;
    platform::engine::Random soulCounts_;
    std::function<void()> onSoulObtained_;
    // The effect table's drop and hit effects, read again at each drop into
    // texts that keep their room; the souls refer to the hit effect's.
    std::string dropEffect_;
    std::string hitEffect_;
    // The souls thrown; those that have burst are let go at the next drop.
    std::vector<platform::engine::ObjectHandle> thrown_;
};

}  // namespace battle
