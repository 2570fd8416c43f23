#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/EnumNames.h"

namespace config {
class DungeonConfig;
class HeroConfig;
struct BundlePackageCategoryInfo;
}  // namespace config
namespace userdata {
class MainCharacterData;
}

// When a bundle category offers itself: the kinds of trigger its rows name,
// one parsed entry of a trigger list, and what the triggers read.
namespace features {

enum class BundleTriggerType : int32_t {
    DEFAULT = 0,
    LOSE = 1,
    OUT_OF_STOCK = 2,
    LOGIN = 3,
    MAIN = 4,
    WORLDMAP = 5,
    SHOP_RESOURCES = 6,
    SHOP_TREASURE = 7,
    SHOP_VENDOR = 8,
    INTERVAL = 9,
    INVENTORY = 10,
    RATE = 11,
    AVAILABLE_TIME = 12,
    CHEST = 13,
    LEVEL = 14,
    GLOBAL_INTERVAL = 15,
    PET_LIST = 16,
};

constexpr auto EnumNames(BundleTriggerType) {
    using E = BundleTriggerType;
    return helpers::MakeEnumNames<E>("BundleTriggerType", {
        {E::DEFAULT, "DEFAULT"},
        {E::LOSE, "LOSE"},
        {E::OUT_OF_STOCK, "OUT_OF_STOCK"},
        {E::LOGIN, "LOGIN"},
        {E::MAIN, "MAIN"},
        {E::WORLDMAP, "WORLDMAP"},
        {E::SHOP_RESOURCES, "SHOP_RESOURCES"},
        {E::SHOP_TREASURE, "SHOP_TREASURE"},
        {E::SHOP_VENDOR, "SHOP_VENDOR"},
        {E::INTERVAL, "INTERVAL"},
        {E::INVENTORY, "INVENTORY"},
        {E::RATE, "RATE"},
        {E::AVAILABLE_TIME, "AVAILABLE_TIME"},
        {E::CHEST, "CHEST"},
        {E::LEVEL, "LEVEL"},
        {E::GLOBAL_INTERVAL, "GLOBAL_INTERVAL"},
        {E::PET_LIST, "PET_LIST"},
    });
}

// One entry of a trigger list, "TYPE" or "TYPE=ARGUMENT": split at every
// "=", the first piece is the type, the second (when there is one) the
// argument; further pieces are ignored.
struct BundleTriggerInfo {
    std::string type;
    std::optional<std::string> cookies;

    static BundleTriggerInfo Parse(std::string_view entry);
    // A type that names no kind is DEFAULT (logged once per text).
    BundleTriggerType GetBundleTriggerType() const;
};

// The category's three trigger lists, parsed; whether any of them has an
// entry.
bool GetBundleTriggerInfo(const config::BundlePackageCategoryInfo& category, std::vector<BundleTriggerInfo>& triggers,
                          std::vector<BundleTriggerInfo>& triggers2, std::vector<BundleTriggerInfo>& triggers3);

// What is wrong with an entry a content author wrote: a type that names no
// kind, or an argument the kind cannot read (missing, extra, not a whole
// number, not two node keys or two dates); none when it reads.
std::optional<std::string> BundleTriggerFault(const BundleTriggerInfo& trigger, const config::DungeonConfig* dungeons);

// What the triggers of one offer test read. Times in seconds since
// 1970-01-01 UTC.
struct BundleTriggerContext {
    // The screen the notices run for.
    std::string sceneName;
    int64_t now = 0;
    // The category under test and whether it shows one product at a time.
    std::string category;
    bool oneProduct = true;
    // Null: no hero (inventory and level triggers do not pass).
    userdata::MainCharacterData* hero = nullptr;
    const config::HeroConfig* heroes = nullptr;
    // The adventure dungeon lost last; -1 for none pending.
    int32_t lostDungeonId = -1;
    const config::DungeonConfig* dungeons = nullptr;
};

}  // namespace features
