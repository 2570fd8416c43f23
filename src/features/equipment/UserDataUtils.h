#pragma once

#include <cstdint>
#include <memory>

namespace config {
class HeroData;
}
namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// What the screens read of a saved hero through its fighter data.
struct UserDataUtils {
    // The hero as a fighter at that level, wearing every piece its worn
    // record names and with its mastery; null when the progress makes none.
    static std::shared_ptr<config::HeroData> GenerateHeroDataWithEquipment(userdata::MainCharacterData& hero,
                                                                           int32_t level,
                                                                           dungeon::HeroProgress& progress);
    // The power number of the hero's total stats with its equipment at its
    // level; 0 (logged) when its stats cannot be made.
    static int32_t GetCharacterTotalPower(userdata::MainCharacterData& hero, dungeon::HeroProgress& progress);
};

}  // namespace app
