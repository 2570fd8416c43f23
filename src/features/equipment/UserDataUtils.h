#pragma once

#include <cstdint>
#include <memory>

namespace config {
class ConfigManager;
class HeroData;
}
namespace helpers {
enum class CharacterCreationContext;
}
namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace app {

// What the screens read of a saved hero through its fighter data, and the
// making of a new hero.
struct UserDataUtils {
    // A new hero of the group and sub-id from the hero selection table's
    // starting data of the context (demo, free or paid): its soul and
    // crystal, a fresh world map, its creation time, the experience of the
    // starting level and the starting skills of the adventure preset, marked
    // initialised. It is
    // appended to the account with the next free id. Null, logged, when the
    // table has no starting data for it.
    static userdata::MainCharacterData* CreateCharacter(userdata::UserData& userData, int32_t groupId, int32_t subId,
                                                        helpers::CharacterCreationContext context,
                                                        config::ConfigManager& configs);
    // The same hero, added to no account (a trial's hero).
    static std::unique_ptr<userdata::MainCharacterData> CreateCharacter(int32_t groupId, int32_t subId,
                                                                        helpers::CharacterCreationContext context,
                                                                        config::ConfigManager& configs);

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
