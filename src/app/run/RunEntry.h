#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a run entered first: a world-map node, a tower floor, a daily
// challenge, an arena duel or a raid room.
struct RunEntry {
    enum class Mode { Node, TowerFloor, DailyChallenge, ArenaDuel, RaidRoom };

    // An arena duel's opponent and the rank it is shown with.
    struct Duel {
        // The opponent's hero snapshot (JSON) as a file.
        std::string opponent;
        // An ArenaTier value, BRONZE 0 to CHAMPION 5; GOLD unless given.
        int32_t tier = 2;
        // 1 (highest) to 5.
        int32_t division = 3;
        // The opponent's MMR rank (a champion's), else 0.
        int32_t rank = 0;

        friend bool operator==(const Duel&, const Duel&) = default;
    };

    Mode mode = Mode::Node;
    // The node's id, the floor's number, the challenge dungeon's id or the
    // raid room's id.
    int32_t id = 0;
    // A daily challenge's rounds as its entry drew them (their sample ids,
    // in round order); empty for the other modes.
    std::vector<int32_t> rounds;
    // Only for an arena duel (whose id is 0).
    std::optional<Duel> duel = std::nullopt;

    // "node 3", "tower floor 2", "daily challenge 4", "arena duel with
    // <opponent file>" or "raid room 601".
    std::string Name() const;
    // The name, and a daily challenge's rounds: "daily challenge 4 of rounds 11, 25, 31".
    std::string Describe() const;

    friend bool operator==(const RunEntry&, const RunEntry&) = default;
};

}  // namespace app
