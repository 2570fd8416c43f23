#pragma once

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The double-experience buff a hero bought in the shop. The shop feature
// implements it.
class DoubleExpBuff {
public:
    virtual ~DoubleExpBuff() = default;

    // Whether the hero's bought buff still has time now.
    virtual bool HasTimeLeft(const userdata::MainCharacterData& mainCharacterData) = 0;
};

}  // namespace dungeon
