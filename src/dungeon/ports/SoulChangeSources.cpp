/*
 * Turns a soul-change source into its dotted text, such as "Shop.Soul", by using the enum's number
 * as an index into one fixed table. The table's order is therefore the mapping: inserting or
 * moving an entry shifts the text of the sources after it. A number outside the table is logged
 * and gives an empty string instead of failing.
 */
#include "dungeon/ports/SoulChangeSources.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/DLog.h"

namespace dungeon {

namespace {

// By value, from 0.
constexpr std::array<std::string_view, 59> kTexts{
        "Dungeon.HellModeDeath",
        "Dungeon.End",
        "Reward.BloodyTower",
        "Reward.RaidBoss",
        "Reward.Achievement",
        "Reward.DailyLogin",
        "Reward.LevelUp",
        "Reward.GiftCode",
        "Reward.FacebookLogin",
        "Reward.FacebookInvite",
        "Reward.FacebookJoin",
        "Reward.FacebookLike",
        "Reward.FacebookShare",
        "Reward.StarChest",
        "Shop.CrystalProduct",
        "Shop.LevelUpPackage",
        "Shop.BundlePackage",
        "Shop.Vendor",
        "Shop.Soul",
        "Shop.Special",
        "Shop.Stamina",
        "Shop.Treasure",
        "Shop.Subscription",
        "Shop.SellEquipment",
        "Shop.BuyFromShop",
        "Shop.FirstTopUp",
        "Shop.EventTokenProduct",
        "Shop.RefreshShopVendor",
        "Core.EnhanceEquipment",
        "Core.AwakenEquipment",
        "Core.ReforgeEquipment",
        "Core.EnhanceAncient",
        "Core.RuneCombination",
        "Core.RuneSelling",
        "Core.UpgradePet",
        "Core.TrainMastery",
        "Core.BuySkillPoint",
        "Core.ExpandInventory",
        "System.DataInitialization",
        "Reward.TutorialPrepare",
        "Reward.TutorialReward",
        "Reward.DailyQuest",
        "Reward.FirstAnniversaryLogin",
        "Craft.SalvageItem",
        "Craft.CraftItem",
        "Reward.XmasLogin",
        "Reward.XmasOnline",
        "Reward.XmasWar",
        "Reward.Campaign",
        "Reward.EventWar",
        "Reward.EventLogin",
        "Reward.DemonInvasion",
        "Challenge.End",
        "Challenge.Enter",
        "Craft.InitReward",
        "Reward.DailyReward",
        "Reward.WatchAds",
        "Shop.BlackFriday",
        "Reward.Event",
};

}  // namespace

// A new source needs its text at the index equal to its value and the array size raised with it; a
// size raised without a text leaves an empty entry that passes the range check unlogged.
std::string SoulChangeSourcesMethods::Value(SoulChangeSources source) {
    const auto number = static_cast<int32_t>(source);
    // An enum can hold a number with no named value, so both ends are checked before indexing: 58
    // gives "Reward.Event", while 59 and -1 are refused.
    if (number < 0 || number >= static_cast<int32_t>(kTexts.size())) {
        core::DLog::LogError(fmt::format("Undefined string value for SoulChangeSources: {0}", number));
        return {};
    }
    return std::string(kTexts[static_cast<std::size_t>(number)]);
}

}  // namespace dungeon
