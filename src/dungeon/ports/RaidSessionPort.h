#pragma once

#include <cstdint>
#include <string>

namespace dungeon {

class RaidBossModeLogic;

// The raid as the end of a raid battle books into it.
class RaidSession {
public:
    virtual ~RaidSession() = default;
    // The raid is played online, or its constants leave single-mode rewards
    // on: the battle's result then goes to the raid service.
    virtual bool IsResultReported() = 0;
    // Adds the seconds to the hero's battle time of this season at the
    // room's difficulty (its text).
    virtual void AddLocalBattleTime(const std::string& difficulty, int32_t seconds) = 0;
    // The raid's analytics of the battle's end, after that many whole
    // minutes: won, or lost for the reason (0: the hero died, else the
    // time ran out).
    virtual void SendBattleEnd(const RaidBossModeLogic& mode, bool won, int32_t loseReason, int32_t battleDurationInMinutes) = 0;
};

}  // namespace dungeon
