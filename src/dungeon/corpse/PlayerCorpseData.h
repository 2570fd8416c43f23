#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Vector3.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// A fallen player's hero lying in the battle as a tomb: the payload of the
// tomb's popup, prayer, curse and spawn.
class PlayerCorpseData {
public:
    PlayerCorpseData(std::shared_ptr<const userdata::MainCharacterData> mainCharacterData,
                     platform::engine::Vector3 position)
        : Position(position), mainCharacterData(std::move(mainCharacterData)) {}

    const std::shared_ptr<const userdata::MainCharacterData>& MainCharacterData() const { return mainCharacterData; }

    platform::engine::Vector3 Position;

private:
    std::shared_ptr<const userdata::MainCharacterData> mainCharacterData;
};

}  // namespace dungeon
