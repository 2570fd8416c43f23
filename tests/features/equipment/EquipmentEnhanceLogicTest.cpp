/*
 * Checks the prices, stats, exp sums and record changes behind enhancing, awakening, locking and
 * deleting equipment, using two small JSON tables and one worn weapon. The logic reaches the
 * tables through a callback to the fixture's ConfigManager, so the expected numbers can be worked
 * out by hand from the constants below. Operations that depend on the account also take the hero
 * and look the piece up in its records. The later cases go through GameItemLogics, which picks a
 * logic by item kind, and through the awaken selection, which uses it to sum its materials.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "config/ConfigTables.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Errors.h"
#include "features/companions/pets/PetItemLogic.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/EquipmentEnhanceLogic.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::EquipmentEnhanceLogic;
using features::EquipmentItem;
using userdata::EquipmentCollectData;

// With maxLevel 15, enhance level 3 turns main attack 10 into 10 × (1 + 3/15) = 12. Level 2 gives
// 11.33, which the price formula truncates to 11.
const char* const kEquipment = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 15}},
  "mainStatToSoulConstants": {"WEAPON": {"perStatToSoulConstant": 0.5}},
  "priceBases": {"WEAPON_10": {"priceBase": 20}},
  "sellPriceConstants": {"WEAPON": {"sellPriceConstant": 2}}
})";
// One awaken level takes 100 exp, so the fixture's 250 exp stands at progress 2.5, which is level
// 2. The main stat bonus at level 2 of 5 is 0.25 × 2 / 5 = 0.1.
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30, "awakenPriceConstant": 2}},
  "constant": {"a": {"awakenMaxLevel": 5, "bonusMainStat": 0.25, "bonusSubStat": 0.5, "awakenExpConst": 0.5,
                     "sellPriceConstant": 2}}
})";

// A rare grade-one weapon of main attack 10 at enhance level 3 with 250
// awaken exp (awaken level 2), owned and worn by the hero.
class EquipmentEnhanceLogicTest : public ::testing::Test {
protected:
    EquipmentEnhanceLogicTest() {
        // The tables can be mapped here, after logic has been constructed, because logic holds a
        // callback to this same manager and not a copy of its tables.
        configs->MapConfig<config::EquipmentConfig>(kEquipment);
        configs->MapConfig<config::AwakenEquipmentConfig>(kAwaken);
        piece.collectID = 4;
        piece.configId.Tier = config::EquipmentTier::ONE;
        piece.configId.Rarity = config::Rarity::RARE;
        piece.configId.MainStat = {10, config::StatType::BONUS_ATK, 0};
        piece.configId.Stats = {{2, config::StatType::BONUS_HP, 0}};
        piece.enhanceLevelObscuredInt = 3;
        piece.awakenExpObscured = 250;
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        // The id 4 appears in three places that have to agree: the piece's collectID, this
        // inventory key and the WEAPON slot below. A mismatch would leave the piece unowned or not
        // worn.
        hero.GetInventoryData()->equipmentCollectDatas.Set("4", piece);
        hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 4);
    }

    // The loader returns no text for whatever name it is asked, so the numbers in these cases come
    // from the two tables mapped in the constructor.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Declared after configs, which the callback hands out as a shared pointer on each call.
    EquipmentEnhanceLogic logic{[this] { return configs; }};
    EquipmentCollectData piece;
    userdata::MainCharacterData hero;
};

TEST_F(EquipmentEnhanceLogicTest, EveryOperationAnswersForAPieceAndNothingForAPet) {
    const EquipmentItem item(piece);
    const features::PetItem pet(userdata::PetCollectData{});
    // One row per read of the logic, in its slot order: the piece's answer,
    // then a pet's (which the equipment logic does not know).
    struct Case {
        const char* operation;
        // Answers are turned into double so that flags, counts, prices and stats fit one table;
        // true reads as 1.
        std::function<double(const features::IItem&)> answer;
        double forPiece;
        double forPet;
    };
    // The selling rows build on each other: the enhance part is 146 and the awaken part 40 × 6 / 2
    // = 120, which makes 266 before the division, and GetSellPrice halves that to 133.
    const Case cases[] = {
        {"IsLocked", [&](const features::IItem& i) { return logic.IsLocked(hero, i); }, 0, 0},
        {"GetMaxEnhanceLevel", [&](const features::IItem& i) { return logic.GetMaxEnhanceLevel(i); }, 15, 0},
        // trunc(3 × 20 + (trunc(10 × 1.2) − trunc(10 × 1.1333)) × 0.5)
        {"GetEnhanceEquipmentPrice", [&](const features::IItem& i) { return logic.GetEnhanceEquipmentPrice(i, 3); },
         60, 0},
        {"IsEquipped", [&](const features::IItem& i) { return logic.IsEquipped(hero, i); }, 1, 0},
        // trunc(20 + 12 × 0.5 + 20 + 40 + 60) + the awaken part 40 × trunc(2 × 100 / 30) / 2
        {"GetSellPriceBeforeDivide", [&](const features::IItem& i) { return logic.GetSellPriceBeforeDivide(i); },
         266, 0},
        {"GetSellPrice", [&](const features::IItem& i) { return logic.GetSellPrice(i); }, 133, 0},
        // 30 + trunc(250 × 0.5)
        {"GetEquipmentAwakenMaterialExp", [&](const features::IItem& i) { return logic.GetEquipmentAwakenMaterialExp(i); },
         155, 0},
        {"GetEquipmentAwakenSoulPricePerSlot",
         [&](const features::IItem& i) { return logic.GetEquipmentAwakenSoulPricePerSlot(i); }, 40, 0},
        {"GetEquipmentAwakenExpLevelRequire",
         [&](const features::IItem& i) { return logic.GetEquipmentAwakenExpLevelRequire(i); }, 100, 0},
        {"GetMainStatsWithEnhance",
         [&](const features::IItem& i) {
             const auto stats = logic.GetMainStatsWithEnhance(i, 3);
             // A pet yields an empty list, which must not be indexed. The -1 keeps "no stat" apart
             // from a stat whose value is 0.
             return stats.empty() ? -1.0 : stats[0].value;
         },
         12, -1},
        {"GetEquipmentSubStatsRaw",
         [&](const features::IItem& i) { return static_cast<double>(logic.GetEquipmentSubStatsRaw(i).size()); }, 1,
         0},
        {"CompareItem",
         [&](const features::IItem& i) { return static_cast<double>(logic.CompareItem(&i, nullptr).leftMainLines.size()); },
         1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.answer(item), c.forPiece) << c.operation;
        // For an item of another kind the logic has to return an empty or zero answer and not
        // throw.
        EXPECT_DOUBLE_EQ(c.answer(pet), c.forPet) << c.operation << " of a pet";
    }
    EXPECT_FLOAT_EQ(logic.GetAwakenLvProgress(250, config::Rarity::RARE, config::EquipmentTier::ONE), 2.5f);
    EXPECT_FLOAT_EQ(logic.GetAwakenMainStatBonus(2), 0.1f);
    EXPECT_EQ(logic.GetAwakenMaxLevel(), 5);
    // The check stops the case on null because the next line dereferences the result. Id 5 is not
    // in the inventory, and asking for it gives null instead of an error.
    ASSERT_NE(logic.GetItem(hero, 4), nullptr);
    EXPECT_EQ(logic.GetItem(hero, 4)->collectID(), 4);
    EXPECT_EQ(logic.GetItem(hero, 5), nullptr);
}

TEST_F(EquipmentEnhanceLogicTest, AccountChangesResolveTheCopyAndSkipAPieceNoLongerOwned) {
    const EquipmentItem item(piece);
    // Locking twice has to leave one entry, and a single unlock then frees the piece.
    logic.LockItem(hero, item);
    logic.LockItem(hero, item);
    EXPECT_EQ(hero.GetItemLockData().listCollectId, std::vector<int32_t>{4}) << "locked once";
    logic.UnLockItem(hero, item);
    EXPECT_FALSE(logic.IsLocked(hero, item));

    // Locked again so that DeleteItem finds a lock to clear. The pet added below carries the same
    // id 4, so the hero and a pet both refer to the piece.
    logic.LockItem(hero, item);
    userdata::PetCollectData pet;
    pet.petEquippedEquipmentData.EquipEquipment(config::EquipmentType::WEAPON, 4);
    hero.GetInventoryData()->petCollectDatas.Set("1", pet);
    // Deletion has to clear the id from the inventory, the lock list, the hero's slot and the
    // pet's equipment. An id left behind in one of them would refer to a piece the hero no longer
    // owns.
    logic.DeleteItem(hero, item);
    EXPECT_EQ(hero.GetInventoryData()->GetEquipmentCollectData(4), nullptr);
    EXPECT_TRUE(hero.GetItemLockData().listCollectId.empty()) << "its lock goes with it";
    // The slot keeps its WEAPON entry with the value -1 and is not erased, so Find still has
    // something to return here.
    EXPECT_EQ(*hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("WEAPON"), -1);
    EXPECT_FALSE(hero.GetInventoryData()->petCollectDatas.Find("1")->petEquippedEquipmentData.IsEquippedEquipment(4));

    logic.LockItem(hero, item);
    EXPECT_TRUE(hero.GetItemLockData().listCollectId.empty()) << "a piece no longer owned is not locked";
}

TEST_F(EquipmentEnhanceLogicTest, ItemLogicsAnswerEachKindAndRefuseAnUnknownOne) {
    features::GameItemLogics logics([this] { return configs; });
    // The cast gives null for a different class, so this checks which logic was chosen and not
    // just that one came back.
    EXPECT_NE(dynamic_cast<features::EquipmentEnhanceLogic*>(logics.GetIItemLogic(app::EnhanceItemType::EQUIPMENT)),
              nullptr);
    EXPECT_NE(dynamic_cast<features::PetItemLogic*>(logics.GetIItemLogic(app::EnhanceItemType::PET)), nullptr);
    try {
        // The value 9 is forced into the enum to reach the refusal, whose message has to carry
        // that number.
        logics.GetIItemLogic(static_cast<app::EnhanceItemType>(9));
        ADD_FAILURE() << "an unknown kind was answered";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "unsupport: 9");
    }
}

TEST_F(EquipmentEnhanceLogicTest, AwakenSelectionSumsItsMaterialsByTheMainItemsKind) {
    features::GameItemLogics logics([this] { return configs; });
    features::AwakenEquipmentMaterialData selection;
    EXPECT_EQ(selection.GetRawMaterialsExp(logics), 0) << "no main item";
    selection.SetMainEquipment(std::make_shared<EquipmentItem>(piece));  // 250 exp: progress 2.5
    EXPECT_FLOAT_EQ(selection.GetAwakenProgressWithMaterial(logics), 2.5f) << "no materials: its own progress";

    // Both materials are copies of piece with the same config, so each has the base of 30 and they
    // differ in id and awaken exp. The first gives 30 + 20 = 50 and the second 30, together 80.
    EquipmentCollectData fed = piece;
    fed.collectID = 7;
    fed.awakenExpObscured = 40;  // 30 + trunc(40 × 0.5)
    EquipmentCollectData fresh = piece;
    fresh.collectID = 8;
    fresh.awakenExpObscured = 0;  // 30
    selection.AddMaterial(std::make_shared<EquipmentItem>(fed));
    selection.AddMaterial(std::make_shared<EquipmentItem>(fresh));
    EXPECT_EQ(selection.GetRawMaterialsExp(logics), 80);
    // The main item's own exp counts too: (250 + 80) / 100 = 3.3.
    EXPECT_FLOAT_EQ(selection.GetAwakenProgressWithMaterial(logics), 3.3f);

    // Starts at the wrong kind, so the check below passes only if the callback has really been
    // called with EQUIPMENT.
    app::EnhanceItemType askedFor = app::EnhanceItemType::PET;
    const auto halfMore = [&](int32_t exp, app::EnhanceItemType kind) {
        askedFor = kind;
        return exp / 2;
    };
    // The callback returns the bonus alone, not the new total: 80 + 40 = 120. The progress below
    // is then (250 + 120) / 100 = 3.7.
    EXPECT_EQ(selection.GetMaterialsExpWithSoulLink(logics, halfMore), 120);
    EXPECT_EQ(askedFor, app::EnhanceItemType::EQUIPMENT) << "the bonus is asked for the main item's kind";
    EXPECT_FLOAT_EQ(selection.GetAwakenProgressWithMaterialAndSoulLink(logics, halfMore), 3.7f);
    EXPECT_EQ(selection.GetMaterialsExpWithSoulLink(logics, {}), 80) << "no soul links, no bonus";

    // The main item's kind decides which logic does the sums, so replacing it with a pet changes
    // both answers without a new material being added.
    selection.SetMainEquipment(std::make_shared<features::PetItem>(userdata::PetCollectData{}));
    EXPECT_EQ(selection.GetRawMaterialsExp(logics), 0) << "a pet takes no equipment as material";
    EXPECT_FLOAT_EQ(selection.GetAwakenProgressWithMaterial(logics), 0.0f) << "no pet table, no progress";
}

}  // namespace GAME_FILE_LOCAL
