#pragma once

#include <cstdint>
#include <string>

#include "dungeon/environment/Environment.h"

namespace devtools {

// A dead monster a stage harness makes up: its type and the environment
// time of its death; it has no configuration, and its spawn ticket is one
// no spawned monster has (the environment files every death by ticket).
class TestMonster final : public dungeon::Monster {
public:
    TestMonster(dungeon::MonsterType monsterType, float deadTime) : monsterType(monsterType), deadTime(deadTime) {}

    float DeadTime() const override { return deadTime; }
    dungeon::MonsterType Type() const override { return monsterType; }
    std::string ConfigId() const override;
    static constexpr int32_t kNoTicket = -1;
    int32_t SpawnId() const override { return kNoTicket; }

private:
    dungeon::MonsterType monsterType;
    float deadTime;
};

}  // namespace devtools
