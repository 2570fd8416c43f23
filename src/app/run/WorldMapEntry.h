#pragma once

#include <cstdint>
#include <string>

namespace config {
class ConfigManager;
class Dungeon;
}  // namespace config
namespace userdata {
class MainCharacterData;
}

namespace app {

// The stamina counter's capacity and recovery until the key table lands: 60
// points, one more every 300 seconds.
inline constexpr int32_t kStaminaCapacity = 60;
inline constexpr int32_t kStaminaIntervalSeconds = 300;

// What a hero needs at each start of the game to enter world-map nodes: a
// hero without a world-map record gets a new hero's (the nodes up to the
// game constants' starting node, that one unlocked and those below it
// cleared with one star, then a locked record for every other node of the
// dungeon table), and the stamina counter takes its capacity and interval;
// a counter that was never filled starts full.
void PrepareHeroForTheWorldMap(userdata::MainCharacterData& hero, config::ConfigManager& configs);

// Whether the hero may enter a world-map node now: the node's row, or why
// not (no such node, the tutorial, a node the hero has not unlocked, too
// little stamina).
struct NodeEntry {
    const config::Dungeon* node = nullptr;
    std::string refusal;

    bool Allowed() const { return refusal.empty(); }
};

// `unlockedOnly` refuses a node the hero's world-map record has locked; the
// node popup only offers nodes the map shows as playable, so its entries do
// not ask again.
NodeEntry CheckNodeEntry(userdata::MainCharacterData& hero, config::ConfigManager& configs, int32_t nodeId,
                         bool unlockedOnly);

}  // namespace app
