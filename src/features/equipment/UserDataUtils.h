#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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
    // crystal, its stamina and video points as the key table sets them, a
    // fresh world map, inventory and worn record (its other records
    // start fresh when first read), its creation time, its starting
    // kit, the experience of the starting level and the starting skills of
    // the adventure preset, marked initialised. The kit: the data's six
    // starting pieces, then the random equipment of one of its shop bundles
    // (`bundleId` when the data lists it, else one at random), each worn in
    // its slot, a later piece of a slot taking the earlier one's place; and
    // every random pet of that bundle the pet tables know, rolled, kept and
    // worn. It is appended to the account with the next free id. Null,
    // logged, when the table has no starting data for it.
    static userdata::MainCharacterData* CreateCharacter(userdata::UserData& userData, int32_t groupId, int32_t subId,
                                                        helpers::CharacterCreationContext context,
                                                        config::ConfigManager& configs,
                                                        std::optional<int32_t> bundleId = std::nullopt);
    // The same hero, added to no account (a trial's hero).
    static std::unique_ptr<userdata::MainCharacterData> CreateCharacter(int32_t groupId, int32_t subId,
                                                                        helpers::CharacterCreationContext context,
                                                                        config::ConfigManager& configs,
                                                                        std::optional<int32_t> bundleId = std::nullopt);

    // The hero as a fighter at that level, wearing every piece its worn
    // record names and with its mastery; null when the progress makes none.
    static std::shared_ptr<config::HeroData> GenerateHeroDataWithEquipment(userdata::MainCharacterData& hero,
                                                                           int32_t level,
                                                                           dungeon::HeroProgress& progress);
    // A new account (type Init) holding one free hero of the group and
    // sub-id, selected; registers nothing. The hero is missing (logged by
    // CreateCharacter) when the tables cannot make it.
    static std::shared_ptr<userdata::UserData> InitDataTest(int32_t groupId, int32_t subId, config::ConfigManager& configs);
    // The experience a hero of the group and sub-id needs to stand at the
    // level; kExpOfUnknownLevel when its level table has no row of it.
    static constexpr int32_t kExpOfUnknownLevel = 9999999;
    static int32_t GetExpNeedToUpToLevel(int32_t groupId, int32_t subId, int32_t level, config::ConfigManager& configs);

    // The power number of the hero's total stats with its equipment at its
    // level; 0 (logged) when its stats cannot be made.
    static int32_t GetCharacterTotalPower(userdata::MainCharacterData& hero, dungeon::HeroProgress& progress);
};

}  // namespace app
