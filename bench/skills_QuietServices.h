#pragma once

#include <memory>
#include <string>

#include "skills/engine/BattleRandom.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/MonsterSpawner.h"

namespace bench {

// Battle draws that always answer the same: the low end of a range, a hit
// from even odds up.
class FixedDraws : public skills::BattleRandom {
public:
    float RandomRange(float min, float) override { return min; }
    int32_t RandomRangeInteger(int32_t min, int32_t) override { return min; }
    bool RandomHit(float rate) override { return rate >= 0.5f; }
};

// A buff factory that makes no buff.
class NoBuffs : public skills::BuffFactory {
public:
    bool Create(const skills::EventFrame&, skills::Character&, skills::Character&, const skills::SkillBuffPower&,
                std::shared_ptr<skills::Modifier>&) override {
        return false;
    }
};

// A monster spawner that spawns nothing.
class NoSpawns : public skills::MonsterSpawner {
public:
    void Spawn(const std::string&, float, float, OnSpawnSuccess) override {}
};

}  // namespace bench
