#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::engine {
class SceneTemplate;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The cosmetic weapon a hero shows, as the battle mode's equipped visuals
// name it, and the load of its template for the hero's group. The
// equipment feature implements it.
class CosmeticWeaponLoader {
public:
    // success, the template (null unless success), the error text.
    using OnLoadCompleted = std::function<void(bool success, std::shared_ptr<const platform::engine::SceneTemplate>,
                                               const std::string& error)>;

    virtual ~CosmeticWeaponLoader() = default;

    // Whether the hero wears a cosmetic weapon that shows.
    virtual bool IsWearingCosmeticWeapon(const userdata::MainCharacterData& mainCharacterData) = 0;
    // Calls back once, later or at once: without a cosmetic weapon with
    // (false, null, ""), after a failed load with (false, null, the error).
    virtual void Load(const userdata::MainCharacterData& mainCharacterData, int32_t groupId, int32_t subId,
                      OnLoadCompleted onLoadCompleted) = 0;
};

}  // namespace dungeon
