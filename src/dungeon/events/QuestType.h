#pragma once

#include <cstdint>

namespace dungeon {

// The kind of a live-event quest whose progress a battle advances.
enum class QuestType : int32_t {
    KILL_MONSTER = 0,
    UPGRADE_EQUIPMENT = 1,
    SPEND_SOUL = 2,
    SPEND_CRYSTAL = 3,
    PLAY_ADVENTURE = 4,
    OPEN_CARD = 5,
    FIGHT_ARENA = 6,
    PLAY_TOWER = 7,
};

}  // namespace dungeon
