#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "dungeon/environment/Environment.h"
#include "platform/memory/RecycledBlocks.h"

namespace dungeon {

// A dead monster as the battle reports it to the dungeon model; kept until
// the battle's environment ends, then its memory serves the next battle's.
class DefaultMonster final : public Monster, public platform::memory::RecycledObject<DefaultMonster> {
public:
    DefaultMonster(float deadTime, MonsterType type, std::string configId, int32_t spawnId)
        : deadTime_(deadTime), type_(type), configId_(std::move(configId)), spawnId_(spawnId) {}

    float DeadTime() const override { return deadTime_; }
    MonsterType Type() const override { return type_; }
    std::string ConfigId() const override { return configId_; }
    int32_t SpawnId() const override { return spawnId_; }

private:
    float deadTime_;
    MonsterType type_;
    std::string configId_;
    int32_t spawnId_;
};

}  // namespace dungeon
