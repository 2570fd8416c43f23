#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The double-experience buff a hero bought in the shop. The shop feature
// implements it.
class DoubleExpBuff {
public:
    virtual ~DoubleExpBuff() = default;

    // Seconds left now of the hero's bought buff; 0 when never bought or over.
    virtual int64_t GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) = 0;
    // Whether the hero's bought buff still has time now.
    bool HasTimeLeft(const userdata::MainCharacterData& mainCharacterData) {
        return GetDoubleExpBuffTimeRemaining(mainCharacterData) > 0;
    }
};

}  // namespace dungeon
