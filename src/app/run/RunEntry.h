#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// What a run entered first: a world-map node, a tower floor, a daily
// challenge or a raid room (the arena's duels join them here once the game
// has them).
struct RunEntry {
    enum class Mode { Node, TowerFloor, DailyChallenge, RaidRoom };

    Mode mode = Mode::Node;
    // The node's id, the floor's number, the challenge dungeon's id or the
    // raid room's id.
    int32_t id = 0;
    // A daily challenge's rounds as its entry drew them (their sample ids,
    // in round order); empty for the other modes.
    std::vector<int32_t> rounds;

    // "node 3", "tower floor 2", "daily challenge 4" or "raid room 601".
    std::string Name() const;
    // The name, and a daily challenge's rounds: "daily challenge 4 of rounds 11, 25, 31".
    std::string Describe() const;

    friend bool operator==(const RunEntry&, const RunEntry&) = default;
};

}  // namespace app
