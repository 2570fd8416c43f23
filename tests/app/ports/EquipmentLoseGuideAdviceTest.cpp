/*
 * Checks the advice shown after a lost run, which the tests resolve from a ShellWorld's binder as
 * dungeon::LoseGuideAdvice. Inventory, worn slot and purchases are written straight into the
 * hero's records, and the advice is then asked about that same hero. The first test compares its
 * stronger-item hint with the stats before and after an automatic equip; the second follows one
 * purchase.
 */
#include "app/ports/EquipmentLoseGuideAdvice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ports/DeathScreenPorts.h"
#include "features/equipment/ShownPieces.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;

// The lose guide's hint for the shipped hero wearing a weapon of attack 10,
// with the inventory of each case beside it.
TEST(EquipmentLoseGuideAdvice, HintsAndGainsOnlyForAPieceStrongerThanTheWornOne) {
    struct Case {
        const char* name;
        std::vector<float> inventoryAttacks;  // weapons besides the worn one
        bool hint;
    };
    const Case cases[] = {
        {"the worn weapon alone", {}, false},
        {"a weaker weapon", {5.0f}, false},
        {"a stronger weapon", {5.0f, 40.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::ShellWorld world;
        userdata::MainCharacterData& hero = world.Hero();
        equipment_test::GiveEmptyRecords(hero);
        std::vector<userdata::EquipmentCollectData> pieces{equipment_test::Piece(1, EquipmentType::WEAPON, 10.0f)};
        // Id 1 is the worn piece, so the extra weapons count up from 2 and no two pieces share an
        // inventory key.
        int32_t id = 2;
        for (const float attack : c.inventoryAttacks) pieces.push_back(equipment_test::Piece(id++, EquipmentType::WEAPON, attack));
        for (const auto& piece : pieces)
            hero.GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        // The slot holds a collectID, here the 1 of the attack 10 weapon, and not an index into
        // pieces.
        hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", 1);

        const auto advice = world.Binder().TryGet<dungeon::LoseGuideAdvice>();
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->HasStrongerItems(hero), c.hint);
        const dungeon::HeroMainStats before = advice->StatsBeforeAutoEquip(hero);
        const dungeon::HeroMainStats after = advice->StatsAfterAutoEquip(hero);
        EXPECT_GT(before.attack, 0.0f);
        EXPECT_GT(before.health, 0.0f);
        if (c.hint) {
            EXPECT_GT(after.attack, before.attack);
        } else {
            EXPECT_FLOAT_EQ(after.attack, before.attack);
        }
        // The pieces are weapons that differ in attack alone, so swapping them must leave health
        // as it was.
        EXPECT_FLOAT_EQ(after.health, before.health);
        EXPECT_EQ(advice->GetAdventureSkillPointRemaining(hero), 0);
        EXPECT_FALSE(advice->HasBoughtOneFirstTopUpProduct(hero));
    }
}

// The lose guide's deal button offers the first top-up until one of its
// products is bought.
TEST(EquipmentLoseGuideAdvice, KnowsWhetherAFirstTopUpProductWasBought) {
    ui_test::ShellWorld world;
    userdata::MainCharacterData& hero = world.Hero();
    const auto advice = world.Binder().TryGet<dungeon::LoseGuideAdvice>();
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->HasBoughtOneFirstTopUpProduct(hero));
    // The advice object was resolved before this purchase, so its answer has to come from the
    // hero's record at the time of the call.
    hero.GetFirstTopUpBoughtData().skuOfProductBought.push_back("first_time_purchase_1");
    EXPECT_TRUE(advice->HasBoughtOneFirstTopUpProduct(hero));
}

}  // namespace GAME_FILE_LOCAL
