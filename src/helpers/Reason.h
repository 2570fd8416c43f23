/*
 * Gives each cause of spending a fixed number and, through a constexpr table, a fixed text spelled
 * exactly like its identifier. The enum and the table are two separate lists, so a new cause has
 * to be entered in both.
 */
#pragma once

#include "helpers/EnumNames.h"

namespace helpers {

// Why crystals or souls were spent; the value names key the spending
// ledgers of both currencies.
enum class Reason {
    // The numbers are written out and run from 0 to 31 without a gap, so reordering the lines
    // changes no value. A new cause takes the next free number, 32; renumbering existing ones
    // would change the meaning of any number already held elsewhere.
    Resurrection = 0,
    SoulBonus = 1,
    Vendor = 2,
    BuyShopSpecial = 3,
    BuyShopSoul = 4,
    BuyShopStamina = 5,
    BuyShopTreasure = 6,
    RefreshShopvendor = 7,
    ExpandInventory = 8,
    BuySkillPoint = 9,
    RefreshDailyQuest = 10,
    RetainBooster = 11,
    ExpBonus = 12,
    ItemBonus = 13,
    ReceivedDailyLogin = 14,
    AwakenEquipment = 15,
    RefreshLeaderboard = 16,
    TrainMastery = 17,
    CraftItem = 18,
    ReforgeEquipment = 19,
    CombineRune = 20,
    UnEquipRune = 21,
    EnhanceEquipment = 22,
    HellMode = 23,
    EnhanceAncient = 24,
    EnterChallenge = 25,
    EnterRaid = 26,
    EnterTower = 27,
    ReceivedDailyReward = 28,
    ShopBlackFriday = 29,
    UpgradePet = 30,
    Event = 31,
};

// The parameter has no name because only its type counts: it selects this overload among the
// EnumNames functions of other enums. Argument-dependent lookup finds it from an unqualified call,
// as it shares the enum's namespace.
constexpr auto EnumNames(Reason) {
    // The texts act as ledger keys, so respelling one makes it a different key, even where the
    // spelling is uneven, as with the small v in "RefreshShopvendor".
    return MakeEnumNames<Reason>("Reason", {
        {Reason::Resurrection, "Resurrection"},
        {Reason::SoulBonus, "SoulBonus"},
        {Reason::Vendor, "Vendor"},
        {Reason::BuyShopSpecial, "BuyShopSpecial"},
        {Reason::BuyShopSoul, "BuyShopSoul"},
        {Reason::BuyShopStamina, "BuyShopStamina"},
        {Reason::BuyShopTreasure, "BuyShopTreasure"},
        {Reason::RefreshShopvendor, "RefreshShopvendor"},
        {Reason::ExpandInventory, "ExpandInventory"},
        {Reason::BuySkillPoint, "BuySkillPoint"},
        {Reason::RefreshDailyQuest, "RefreshDailyQuest"},
        {Reason::RetainBooster, "RetainBooster"},
        {Reason::ExpBonus, "ExpBonus"},
        {Reason::ItemBonus, "ItemBonus"},
        {Reason::ReceivedDailyLogin, "ReceivedDailyLogin"},
        {Reason::AwakenEquipment, "AwakenEquipment"},
        {Reason::RefreshLeaderboard, "RefreshLeaderboard"},
        {Reason::TrainMastery, "TrainMastery"},
        {Reason::CraftItem, "CraftItem"},
        {Reason::ReforgeEquipment, "ReforgeEquipment"},
        {Reason::CombineRune, "CombineRune"},
        {Reason::UnEquipRune, "UnEquipRune"},
        {Reason::EnhanceEquipment, "EnhanceEquipment"},
        {Reason::HellMode, "HellMode"},
        {Reason::EnhanceAncient, "EnhanceAncient"},
        {Reason::EnterChallenge, "EnterChallenge"},
        {Reason::EnterRaid, "EnterRaid"},
        {Reason::EnterTower, "EnterTower"},
        {Reason::ReceivedDailyReward, "ReceivedDailyReward"},
        {Reason::ShopBlackFriday, "ShopBlackFriday"},
        {Reason::UpgradePet, "UpgradePet"},
        {Reason::Event, "Event"},
    });
}

}  // namespace helpers
