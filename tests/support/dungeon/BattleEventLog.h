#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {
class Entity;
}
namespace dungeon {
class BattleField;
class DungeonContext;
}  // namespace dungeon

namespace dungeon_test {

// The course of one battle as a list of events, each stamped with the frame
// it came on: the monsters spawned (kind, ticket, x), the stages entered and
// cleared, the gates' cycles, the deaths (monsters by ticket), the run's
// start, the win and the failure. Each part of the battle is listened to
// once it exists, so Attach is called after every frame.
class BattleEventLog {
public:
    // The frame events are stamped with.
    explicit BattleEventLog(std::function<int32_t()> frame);
    BattleEventLog(const BattleEventLog&) = delete;
    BattleEventLog& operator=(const BattleEventLog&) = delete;

    // Either may be null while the battle is loading or has gone.
    void Attach(dungeon::DungeonContext* context, dungeon::BattleField* field);
    void Note(const std::string& event);
    // " x X hp H" of a fighter: where it stands and its health.
    static std::string At(const core::Entity& fighter);

    const std::vector<std::string>& Events() const { return events; }
    // One event a line.
    std::string Text() const;

    // Called once, as the run starts, with the battle's context.
    std::function<void(dungeon::DungeonContext&)> onRunStart;

    bool started = false;
    bool won = false;
    bool failed = false;
    int32_t spawns = 0;
    int32_t kills = 0;
    int32_t gatesOpened = 0;
    std::vector<int32_t> stagesEntered;

private:
    std::function<int32_t()> frame;
    std::vector<std::string> events;
    bool signalsHeard = false;
    bool deathsHeard = false;
    bool gatesHeard = false;
};

}  // namespace dungeon_test
