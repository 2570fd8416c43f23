#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The team of a raid fight: the player's hero and the companions the party
// search found, each with its place in the team.
struct RaidTeamData {
    struct Companion {
        std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
        int32_t companionIndex = 0;
    };

    std::shared_ptr<userdata::MainCharacterData> MainCharacterData;
    std::vector<Companion> Companions;
};

}  // namespace dungeon
