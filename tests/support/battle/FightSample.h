#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace core {
class Entity;
}

namespace battle::testing {

// A hero and a monster as one step of a fight left them; the monster may
// have left the battle.
struct FightSample {
    int32_t step = 0;
    float heroX = 0.0f;
    float heroHealth = 0.0f;
    bool monsterInWorld = false;
    float monsterX = 0.0f;
    float monsterY = 0.0f;
    float monsterHealth = 0.0f;

    bool operator==(const FightSample&) const = default;
};

// What a fight showed: its samples, the skills the monster cast and the
// error lines logged.
struct FightRecord {
    std::vector<FightSample> samples;
    std::set<std::string> monsterCasts;
    std::vector<std::string> errors;
};

// monster is none once it left.
FightSample SampleFight(int32_t step, const core::Entity& hero, const core::Entity* monster);

std::ostream& operator<<(std::ostream& out, const FightSample& s);

}  // namespace battle::testing
