/*
 * Answers the item panel's questions about an equipment piece (levels, prices, stats, name, awaken
 * figures) and carries out locking, unlocking and deleting. Reading methods take the piece from
 * the item, fetch the config tables anew on each call and hand both to the rules in
 * EquipmentTools. Methods that change something first check that the hero owns the piece, through
 * OwnedPiece. An item that is not equipment, or a table that is not there, gives a neutral answer
 * such as 0, an empty list or no change. GameItemLogics chooses between this logic and the one for
 * pets.
 */
#include "features/equipment/EquipmentEnhanceLogic.h"

#include <string>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/OrLogged.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "features/equipment/EquipmentItem.h"
#include "helpers/EnumNames.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace {

using config::EquipmentTools;
using config::OrLogged;

// The hero's own record of the piece behind the item, resolved by its
// collect id now; null when the item is not equipment or no longer owned.
userdata::EquipmentCollectData* OwnedPiece(userdata::MainCharacterData& hero, const IItem& item) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    // The kind is tested before the id is looked up, so the collect id of another kind of item is
    // never searched for among the equipment.
    if (EquipmentOf(item) == nullptr || inventory == nullptr) return nullptr;
    return inventory->GetEquipmentCollectData(item.collectID());
}

// A sell-price rule of EquipmentTools: identity, enhance level, awaken level
// and the two tables.
using SellPriceRule = int32_t (*)(const userdata::EquipmentConfigId&, int32_t, int32_t, const config::EquipmentConfig&,
                                  const config::AwakenEquipmentConfig&);

// The rule's price of the piece at its own levels; 0 without the piece or
// its tables, or after logging when the tables lack its row.
int32_t SellPriceOf(const userdata::EquipmentCollectData* piece, const config::EquipmentConfig* table,
                    const config::AwakenEquipmentConfig* awaken, SellPriceRule rule) {
    if (!piece || !table || !awaken) return 0;
    // The awaken level is derived from the piece and the awaken table, while the enhance level is
    // read straight from the piece; the price rule needs both.
    const int32_t awakenLevel = EquipmentTools::GetAwakenLv(*piece, *awaken);
    return OrLogged([&] { return rule(piece->configId, piece->enhanceLevelObscuredInt, awakenLevel, *table, *awaken); },
                    0);
}

}  // namespace

void EquipmentEnhanceLogic::LockItem(userdata::MainCharacterData& hero, const IItem& item) {
    // Ownership is checked first so that no lock is recorded for an id the inventory does not
    // hold.
    if (OwnedPiece(hero, item) == nullptr) return;
    hero.GetItemLockData().LockIEquipment(item.collectID());
}

void EquipmentEnhanceLogic::UnLockItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPiece(hero, item) == nullptr) return;
    hero.GetItemLockData().UnlockEquipment(item.collectID());
}

bool EquipmentEnhanceLogic::IsLocked(userdata::MainCharacterData& hero, const IItem& item) {
    // Unlike locking, this does not ask whether the piece is still owned; the lock record alone
    // decides. For an item that is not equipment the answer is false without a look at the record.
    return EquipmentOf(item) != nullptr && hero.GetItemLockData().IsLocked(item.collectID());
}

int32_t EquipmentEnhanceLogic::GetMaxEnhanceLevel(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    if (!table) return 0;
    const userdata::EquipmentConfigId& id = piece->configId;
    // The maximum depends on type, tier and rarity, not on the piece's present level. A result of
    // 0 can also mean no piece, no table or a failed lookup, so it is no proof that the piece
    // cannot be enhanced.
    return OrLogged([&] { return EquipmentTools::GetEquipmentEnhanceMaxLevel(id.EquipmentType, id.Tier, id.Rarity, *table); },
                    0);
}

int32_t EquipmentEnhanceLogic::GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    if (!table) return 0;
    // The target level is passed on as given, with no check here against the piece's present or
    // maximum level.
    return OrLogged([&] { return EquipmentTools::GetEnhanceEquipmentPrice(piece->configId, targetLevel, *table); }, 0);
}

bool EquipmentEnhanceLogic::IsEquipped(userdata::MainCharacterData& hero, const IItem& item) {
    return EquipmentOf(item) != nullptr && EquipmentTools::IsEquippedEquipment(hero, item.collectID());
}

int32_t EquipmentEnhanceLogic::GetSellPrice(const IItem& item) {
    // The piece comes from the item and not from a hero's inventory, so a piece nobody owns can be
    // priced too. The tables are temporaries that live until the whole call has returned, which
    // keeps the raw pointers valid inside SellPriceOf.
    return SellPriceOf(EquipmentOf(item), Table<config::EquipmentConfig>().get(),
                       Table<config::AwakenEquipmentConfig>().get(), &EquipmentTools::GetEquipmentSellPrice);
}

int32_t EquipmentEnhanceLogic::GetSellPriceBeforeDivide(const IItem& item) {
    return SellPriceOf(EquipmentOf(item), Table<config::EquipmentConfig>().get(),
                       Table<config::AwakenEquipmentConfig>().get(),
                       &EquipmentTools::GetEquipmentSellPriceBeforeDivide);
}

std::string EquipmentEnhanceLogic::GetName(userdata::MainCharacterData&, const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto looks = piece ? Table<config::EquipmentVisualConfig>() : nullptr;
    if (!looks) return {};
    // The hero passed in is left unused: the name follows the current hero's group, or group 1
    // when there is no current hero. With a current hero of group 3, the name is looked up for
    // group 3 whichever hero the caller passes.
    const userdata::MainCharacterData* hero = CurrentHero();
    return Utils::GetEquipmentName(*looks, piece->configId, hero ? hero->groupId : 1);
}

int32_t EquipmentEnhanceLogic::GetEquipmentAwakenMaterialExp(const IItem& item) {
    const auto awaken = EquipmentOf(item) ? Table<config::AwakenEquipmentConfig>() : nullptr;
    // The experience already gathered in the item is passed along with its rarity and tier, so two
    // pieces of the same kind can be worth different amounts as material.
    return awaken ? EquipmentTools::GetEquipmentAwakenMaterialExp(item.awakenExp(), item.Rarity(), item.Tier(), *awaken)
                  : 0;
}

float EquipmentEnhanceLogic::GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) {
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return awaken ? EquipmentTools::GetAwakenLvProgress(exp, rarity, tier, *awaken) : 0.0f;
}

int32_t EquipmentEnhanceLogic::GetEquipmentAwakenSoulPricePerSlot(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    const auto awaken = piece ? Table<config::AwakenEquipmentConfig>() : nullptr;
    // Both tables are needed: the rule takes the equipment table as well as the awaken table, so
    // either one missing gives 0.
    if (!table || !awaken) return 0;
    return OrLogged(
        [&] {
            return EquipmentTools::GetEquipmentAwakenSoulPricePerSlot(piece->configId.EquipmentType, item.Rarity(),
                                                                      item.Tier(), *table, *awaken);
        },
        0);
}

int32_t EquipmentEnhanceLogic::GetEquipmentAwakenExpLevelRequire(const IItem& item) {
    const auto awaken = EquipmentOf(item) ? Table<config::AwakenEquipmentConfig>() : nullptr;
    return awaken ? EquipmentTools::GetEquipmentAwakenExpLevelRequire(item.Rarity(), item.Tier(), *awaken) : 0;
}

float EquipmentEnhanceLogic::GetAwakenMainStatBonus(int32_t awakenLevel) {
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return awaken ? EquipmentTools::GetAwakenMainStatBonus(awakenLevel, *awaken) : 0.0f;
}

std::vector<userdata::EquipmentStat> EquipmentEnhanceLogic::GetMainStatsWithEnhance(const IItem& item,
                                                                                    int32_t enhanceLevel) {
    const auto* piece = EquipmentOf(item);
    const auto table = piece ? Table<config::EquipmentConfig>() : nullptr;
    if (!table) return {};
    return OrLogged(
        [&] {
            // There is one main stat, wrapped in a list. The level is the one asked for, not the
            // piece's own, so a piece at level 3 can be shown as it would be at level 4. A failed
            // lookup gives an empty list, so callers must not take the first element unchecked.
            return std::vector<userdata::EquipmentStat>{
                EquipmentTools::GetEquipmentMainStatWithEnhance(piece->configId, enhanceLevel, *table)};
        },
        {});
}

std::vector<userdata::EquipmentStat> EquipmentEnhanceLogic::GetEquipmentSubStatsRaw(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    // The sub stats come from the piece's identity alone, so no table has to be loaded for them.
    return piece ? EquipmentTools::GetEquipmentSubStatsRaw(piece->configId) : std::vector<userdata::EquipmentStat>{};
}

void EquipmentEnhanceLogic::DeleteItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPiece(hero, item) == nullptr) return;
    // A hero without a worn record wears nothing to empty.
    userdata::CharacterEquippedEquipmentData nothingWorn;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    // The inventory needs no null test here, because OwnedPiece has already found the piece in it.
    // The lock and worn records go along with the removal, so that it can deal with them in the
    // same step.
    hero.GetInventoryData()->RemoveEquipment(item.collectID(), hero.GetItemLockData(), worn ? *worn : nothingWorn);
}

ComparerItemResult EquipmentEnhanceLogic::CompareItem(const IItem* left, const IItem* right) {
    const auto table = Table<config::EquipmentConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    if (!table || !awaken) return {};
    // A missing side, or one that is not equipment, is passed on as null, so a piece can be
    // compared with an empty slot.
    return EquipmentTools::ComparerTwoEquipment(left ? EquipmentOf(*left) : nullptr,
                                                right ? EquipmentOf(*right) : nullptr, *table, *awaken);
}

std::shared_ptr<const IItem> EquipmentEnhanceLogic::GetItem(userdata::MainCharacterData& hero, int32_t collectId) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::EquipmentCollectData* piece = inventory ? inventory->GetEquipmentCollectData(collectId) : nullptr;
    // Each call makes a new item object, so two items for the same piece must be compared by
    // collect id and not by pointer.
    return piece ? std::make_shared<EquipmentItem>(*piece) : nullptr;
}

int32_t EquipmentEnhanceLogic::GetAwakenMaxLevel() {
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return awaken ? EquipmentTools::GetAwakenMaxLevel(*awaken) : 0;
}

// The pointer refers to a logic held by this object: the caller must not delete it, nor keep it
// longer than this object lives.
IItemLogic* GameItemLogics::GetIItemLogic(app::EnhanceItemType kind) {
    switch (kind) {
        case app::EnhanceItemType::EQUIPMENT: return &equipment;
        case app::EnhanceItemType::PET: return &pet;
    }
    // Reached by a kind that has no case above. The switch has no default, so compilers that check
    // enum switches can point out a newly added kind.
    throw core::InvalidOperationError("unsupport: " + helpers::EnumToString(kind));
}

}  // namespace features
