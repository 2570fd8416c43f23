#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultSpawnerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster9010 {

// Monster 9010's minions come back: a summoned minion that dies is spawned
// again by its frame after a drawn delay, for as long as the skill runs; an
// interruption ends the returns.
class Monster9010Skill1 : public DefaultSpawnerSkill {
public:
    struct SkillInfo {
        // The range of the delay before a fallen minion returns, in seconds.
        float minInterval = 0.0f;
        float maxInterval = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster9010Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The spawner's interruption; no minion comes back afterwards.
    void Interrupt() override;
    // The spawner's update; then a minion found dead starts its frame's
    // delay, and a frame whose delay is over spawns again.
    void OnUpdate(float dt) override;
    // The minion is its frame's latest.
    void OnSpawn(EventFrame& ef, platform::engine::SceneObject& obj) override;

    // One draw in [minInterval, maxInterval].
    float GetInterval();

    const SkillInfo& Info() const { return info; }
    bool CanSpawn() const { return canSpawn; }
    // Frames waiting to spawn again.
    std::size_t PendingReturns() const { return spawnedDelay.size(); }

private:
    struct Minion {
        platform::engine::ObjectHandle object;
        int32_t entityId = -1;
    };

    bool IsDead(const Minion& minion) const;

    SkillInfo info;
    bool canSpawn = true;
    // By frame, in the order the frames first spawned: the draws of a tick
    // come in a fixed order.
    std::vector<std::pair<EventFrame*, Minion>> spawnedMonster;
    std::vector<std::pair<EventFrame*, float>> spawnedDelay;
};

}  // namespace skills::Monster9010
