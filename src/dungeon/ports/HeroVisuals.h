#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "userdata/records/CompanionRecords.h"

namespace platform::engine {
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

// What the hero shows of one equipment slot.
struct CharacterVisualInfo {
    int32_t visualId = -1;
    int32_t Rarity = 0;
    // The slot shows a visual.
    bool available = false;
};

// The pet the hero has equipped, if any.
struct PetCollectVisualData {
    std::optional<userdata::PetCollectData> pet;
};

// Loads the template of a hero's cosmetic weapon.
class CosmeticWeaponPrefabLoadingOperation {
public:
    // (success, the template or null, the error text: empty when no cosmetic
    // weapon is worn).
    using OnLoadCompleted = std::function<void(bool success, std::shared_ptr<const platform::engine::SceneTemplate>,
                                               const std::string& error)>;

    virtual ~CosmeticWeaponPrefabLoadingOperation() = default;

    // Absent or unavailable: calls back at once with (false, null, "").
    // Otherwise loads it and calls back once, later.
    virtual void Act(OnLoadCompleted onLoadCompleted, int32_t groupId, int32_t subId,
                     const CharacterVisualInfo& cosmeticWeapon) = 0;
};

// Attaches a wing visual to a hero's model.
class AddWingToCharacterModelAction {
public:
    virtual ~AddWingToCharacterModelAction() = default;

    // Finds the wing joint ("Chest_M" for hero groups 2 to 4, else
    // "spine_01"); without it logs and stops. Calls done once the wing is on
    // or given up.
    virtual void Act(platform::engine::SceneObject& model, int32_t groupId, int32_t subId, int32_t visualId,
                     int32_t rarity, std::function<void()> done, bool inBattle) = 0;
};

}  // namespace dungeon
