#pragma once

#include <cstdint>
#include <string>

namespace dungeon {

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
};

}  // namespace dungeon
