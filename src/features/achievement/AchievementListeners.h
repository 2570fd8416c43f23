#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "config/enums/SkillEnums.h"

namespace config {
class HeroConfig;
}
namespace dungeon {
class AchievementLogic;
}
namespace userdata {
class HighestValueData;
enum class ItemType : int32_t;
struct ItemInfo;
}  // namespace userdata

// The small objects the feature commands make to turn what just happened
// into achievement metric updates, each used at once. Each logs its own
// failure as an error and lets the command go on. (The battle's death
// listeners live with the battle's set-up.)
namespace achievement {

// A craft counts for the crafted equipment's rarity (metric 15, the rarity
// name in capitals); other crafted items count nothing.
class EquipmentCraftListener {
public:
    explicit EquipmentCraftListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnCraft(userdata::ItemType itemType, config::Rarity rarity);

private:
    dungeon::AchievementLogic& achievementLogic;
};

// A reforge with a rune counts once (metric 14).
class EquipmentReforgeListener {
public:
    explicit EquipmentReforgeListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnReforge();

private:
    dungeon::AchievementLogic& achievementLogic;
};

// An enhancement that reached the piece's last level counts once (metric
// 5) under the rarity and the piece's group, both in lower case ("weapon",
// "armor", "accessory", "cosmetic", "pet", "ancient").
class EquipmentUpgradeToMaxLevelListener {
public:
    explicit EquipmentUpgradeToMaxLevelListener(dungeon::AchievementLogic& achievementLogic)
        : achievementLogic(achievementLogic) {}
    void OnEquipmentUpgradeToMaxLevel(config::Rarity rarity, config::EquipmentType equipmentType);

private:
    dungeon::AchievementLogic& achievementLogic;
};

// The rises of the hero's highest attack, defence and hit points (metrics
// 8, 9 and 10), each truncated toward zero: the counters sum whole rises.
class HeroStatsChangeListener {
public:
    explicit HeroStatsChangeListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnHighestValueOfHeroStatsChange(const userdata::HighestValueData& before, const userdata::HighestValueData& after);

private:
    dungeon::AchievementLogic& achievementLogic;
};

// Brings the mastery counter (metric 13, no cookies) to the hero's total
// mastery level: it adds the total minus what the counter holds. A total
// below the counter is refused by the rule (logged, nothing changes).
class MasteryUpgradeListener {
public:
    explicit MasteryUpgradeListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnMasteryUpgrade(int32_t oldMasteryLevel, int32_t masteryLevel);

private:
    dungeon::AchievementLogic& achievementLogic;
};

// A skill rune saved at a new level that is its kind's last (the length of
// the skill's level list of that kind in the hero table) counts once
// (metric 1) under the kind's name in lower case.
class RuneUpgradeListener {
public:
    RuneUpgradeListener(dungeon::AchievementLogic& achievementLogic, const config::HeroConfig& heroConfig)
        : achievementLogic(achievementLogic), heroConfig(heroConfig) {}
    void OnRuneUpgrade(const std::string& skillId, config::loadout::RuneType runeType, int32_t before, int32_t after);

private:
    dungeon::AchievementLogic& achievementLogic;
    const config::HeroConfig& heroConfig;
};

// Counts an obtained item (metric 16): equipment, pets, runes, crafting
// materials and the three random kinds with a known rarity add their
// quantity (the material amount, the rune count, else 1) under the kind's
// name (a random kind named as its plain kind) and the rarity name. An item
// whose object is missing (a random reward not yet resolved) counts
// nothing.
class ObtainItemListener {
public:
    explicit ObtainItemListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnObtain(const userdata::ItemInfo& itemInfo);

private:
    dungeon::AchievementLogic& achievementLogic;
};

// The rise of the hero's highest soul balance (metric 11).
class SoulChangeListener {
public:
    explicit SoulChangeListener(dungeon::AchievementLogic& achievementLogic) : achievementLogic(achievementLogic) {}
    void OnHighestValueOfSoulChange(int32_t before, int32_t after);

private:
    dungeon::AchievementLogic& achievementLogic;
};

}  // namespace achievement
