#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/run/RunEntry.h"

namespace core {
class BlackBoard;
}

namespace app {

// Both fighters of a duel: health and maximum health, rounded down.
struct ArenaDuelHealth {
    int32_t hero = 0;
    int32_t heroMax = 0;
    int32_t opponent = 0;
    int32_t opponentMax = 0;
};

// The fighters of the duel on the battle's board; zero for one that is gone.
ArenaDuelHealth ArenaDuelHealthOf(const core::BlackBoard& dungeonBlackBoard);

// What a run tells of a duel it played:
//   Arena duel: <opponent file>
//   Seed: 7
//   Hero: 1_1
//   Opponent: GOLD 3, rank 0
//   Runes: POWER for the hero, HASTE for the opponent   (or "none")
//   Result: won
//   Duel time: 41.2 s
//   Hero HP: 812/2400
//   Opponent HP: 0/2100
// The rune pair is the one the last duel kept for its record.
std::string DuelSummary(const RunEntry& entry, int32_t seed, const std::string& heroName, const std::string& result,
                        float seconds, const std::optional<ArenaDuelHealth>& health);

}  // namespace app
