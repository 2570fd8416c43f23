#pragma once

#include <memory>
#include <string>

namespace app {
class NodeOneDemonstration;
}
namespace dungeon {
class BattleField;
class DungeonContext;
class DungeonService;
}  // namespace dungeon

namespace app_test {

// The game's battle of world-map node 1 in process: the application context
// with the game's bindings and stand-ins over the shipped data, the game's
// node-1 demonstration (its adventure mode with every set-up step, the real
// dungeon driver and the game's seed) for hero 1_1, the interface and
// fighter components the game registers, and the application's routines,
// simulation steps and scene run one 20 ms frame at a time, as the game's
// main loop runs them.
class NodeOneBattle {
public:
    NodeOneBattle();
    ~NodeOneBattle();
    NodeOneBattle(const NodeOneBattle&) = delete;
    NodeOneBattle& operator=(const NodeOneBattle&) = delete;

    // Loads the battle as the game does after boot.
    void Start();
    // One frame of the game's loop.
    void Frame();
    // Frames run so far.
    int Frames() const;

    app::NodeOneDemonstration& Demonstration();
    // The running battle's context, blackboard and objects; null before the
    // battle scene is loaded and once it has gone.
    dungeon::DungeonContext* Context() const;
    dungeon::DungeonService* Board() const;
    dungeon::BattleField* Field() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app_test
