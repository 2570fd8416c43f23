#pragma once

#include <cstdint>
#include <memory>

namespace config {
class HeroData;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// What the battle reads of a saved hero through the hero tables: its level
// and its fighter data. The hero roster implements it.
class HeroProgress {
public:
    virtual ~HeroProgress() = default;

    // The whole part of the hero's level progress, from its total
    // experience over its group's level table.
    virtual int32_t Level(const userdata::MainCharacterData& mainCharacterData) = 0;
    // The hero as a fighter at that level, with its worn equipment, its pet
    // and its skills.
    virtual std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& mainCharacterData,
                                                               int32_t level) = 0;
};

}  // namespace dungeon
