#pragma once

#include <cstdint>
#include <string>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/enums/ScenarioDifficulty.h"

namespace features {

// What the raid test panels show before an entry: the lab's order number
// and the difficulty name of a raid room.
struct RaidTestChoice {
    std::string lab = "1";
    std::string difficulty = "NORMAL";
};

// The lab and difficulty of the room entered last in this run (-1: none
// yet, read as room 0); lab 1, NORMAL when the table lacks the room.
RaidTestChoice LastRaidTestChoice(const config::RaidBossConfig* table, int32_t lastRoomId);

// The room of the lab of that order number (typed text) at the difficulty.
// Throws (std::invalid_argument, std::out_of_range) for a text that is no
// whole number, a lab order with no lab, or no room of that lab and
// difficulty.
const config::RaidBossConfig::Room& RaidTestRoom(const config::RaidBossConfig& table, const std::string& labOrder,
                                                 config::ScenarioDifficulty difficulty);

}  // namespace features
