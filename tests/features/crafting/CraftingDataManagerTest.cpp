/*
 * Checks the crafting state holder and the building of craftable items directly, without a world
 * or any signals. The holder keeps the salvage picks, the rarity filter, the chosen recipe and the
 * chosen material apart from one another, and each test works on a fresh one. The item tests parse
 * a small JSON recipe and look at which alternative of the item variant comes out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "config/economy/crafting/CraftConfig.h"
#include "features/crafting/CraftableItem.h"
#include "features/crafting/CraftingDataManager.h"
#include "platform/json/Mapper.h"
#include "support/features/TestItem.h"

namespace GAME_FILE_LOCAL {

using features::CraftableItem;
using features::CraftingDataManager;

// An item of the inventory as the salvage picks see it.
using Piece = test_support::TestItem;

// Makes a new object on each call, so two pieces with the same id can match only by id and kind,
// never by pointer.
std::shared_ptr<const features::IItem> PieceOf(int32_t id, app::EnhanceItemType kind = app::EnhanceItemType::EQUIPMENT) {
    return std::make_shared<Piece>(id, kind);
}

TEST(CraftingDataManager, SalvagePicksAreUniqueKeepTheirOrderAndFillAtTwenty) {
    CraftingDataManager manager;
    manager.AddSalvageItem(PieceOf(7));
    manager.AddSalvageItem(PieceOf(3));
    // The same piece again, as another object: still one pick.
    manager.AddSalvageItem(PieceOf(7));
    // A null item is ignored and takes no place, so the count below is 2.
    manager.AddSalvageItem(nullptr);
    ASSERT_EQ(manager.GetSalvageItemCount(), 2u);
    EXPECT_EQ(manager.GetSalvageItems()[0]->collectID(), 7);
    EXPECT_EQ(manager.GetSalvageItems()[1]->collectID(), 3);
    EXPECT_TRUE(manager.IsSelectedSalvage(Piece(3, app::EnhanceItemType::EQUIPMENT)));
    // Another kind with the same id is another item.
    EXPECT_FALSE(manager.IsSelectedSalvage(Piece(3, app::EnhanceItemType::PET)));

    // Removal compares by id and kind too: a temporary piece is enough to take out the stored one.
    manager.RemoveSalvageItem(Piece(7, app::EnhanceItemType::EQUIPMENT));
    // An id that was never picked is passed over without effect, leaving only piece 3.
    manager.RemoveSalvageItem(Piece(99, app::EnhanceItemType::EQUIPMENT));
    ASSERT_EQ(manager.GetSalvageItemCount(), 1u);
    EXPECT_FALSE(manager.IsFullSalvage());
    // The ids 100 to 118 are 19 new pieces, and with piece 3 still picked that makes 20.
    for (int32_t id = 100; id < 119; ++id) manager.AddSalvageItem(PieceOf(id));
    EXPECT_EQ(manager.GetSalvageItemCount(), 20u);
    EXPECT_TRUE(manager.IsFullSalvage());
    manager.ClearSalvage();
    EXPECT_EQ(manager.GetSalvageItemCount(), 0u);
}

TEST(CraftingDataManager, TheFilterIsTheDefaultUntilSetAndAnEmptyOneStaysEmpty) {
    // The default order runs from the highest rarity down and leaves out COMMON.
    const std::vector<config::Rarity> defaults = {config::Rarity::ULTIMATE, config::Rarity::LEGENDARY, config::Rarity::RARE,
                                                  config::Rarity::MAGIC};
    CraftingDataManager manager;
    EXPECT_EQ(manager.GetFilteRarities(), defaults);
    // An empty filter is a choice of its own and differs from one never set. Code that took an
    // empty list to mean "use the default" would break this.
    manager.SetFilterRarities({});
    EXPECT_TRUE(manager.GetFilteRarities().empty());
    manager.SetFilterRarities({config::Rarity::COMMON});
    EXPECT_EQ(manager.GetFilteRarities(), std::vector<config::Rarity>{config::Rarity::COMMON});
    manager.ResetFilterRarities();
    EXPECT_EQ(manager.GetFilteRarities(), defaults);
}

TEST(CraftingDataManager, EveryChangeOfTheChosenRecipeCallsItsListenersUntilTheyAreRemoved) {
    CraftingDataManager manager;
    int calls = 0;
    // The handle is the only way back to this listener, so it is kept for the removal below.
    const core::ListenerHandle handle = manager.ListenOnChangeCraftable([&calls] { ++calls; });
    CraftableItem recipe;
    recipe.id = 4;
    recipe.visualId = 2;
    manager.SelectCraftableItem(recipe, nullptr);
    EXPECT_TRUE(manager.IsSelectedCraftableItem(recipe));
    CraftableItem otherLook = recipe;
    // The look is part of the choice: recipe 4 with look 3 is not recipe 4 with look 2.
    otherLook.visualId = 3;
    EXPECT_FALSE(manager.IsSelectedCraftableItem(otherLook));
    manager.ClearCraftable();
    EXPECT_FALSE(manager.GetCraftableItem().has_value());
    // One call for the selection and one for the clearing. The queries in between do not notify.
    EXPECT_EQ(calls, 2);
    manager.UnistenOnChangeCraftable(handle);
    // The selection still takes place, but with its listener removed the count stays at 2.
    manager.SelectCraftableItem(recipe, nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(CraftingDataManager, AChosenMaterialIsTheSameStackByIdKindAndRarity) {
    CraftingDataManager manager;
    userdata::CraftingMaterial powder;
    powder.collectID = 5;
    powder.rarity = config::Rarity::RARE;
    // Before anything is chosen no stack matches, whatever its values.
    EXPECT_FALSE(manager.IsSelectedMaterial(powder));
    manager.SelectMaterial(powder);
    EXPECT_TRUE(manager.IsSelectedMaterial(powder));
    userdata::CraftingMaterial magic = powder;
    // The id stays 5 and only the rarity changes, which is enough to make it another stack.
    magic.rarity = config::Rarity::MAGIC;
    EXPECT_FALSE(manager.IsSelectedMaterial(magic));
}

config::CraftRecipe Recipe(const char* json) {
    auto read = platform::json::Read<config::CraftRecipe>(json);
    // EXPECT_TRUE is used because the ASSERT macros can only return from void functions, and this
    // one returns a recipe.
    EXPECT_TRUE(read.Ok()) << read.ErrorMessage();
    return std::move(read).Value();
}

TEST(CraftableItem, ARecipeShowsTheItemItMakes) {
    const CraftableItem rune = CraftableItem::Of(Recipe(R"({"id":3,"type":"Rune","subType":"TACTIC","rarity":"RARE"})"), 0);
    ASSERT_TRUE(std::holds_alternative<userdata::Rune>(rune.item));
    EXPECT_EQ(std::get<userdata::Rune>(rune.item).type, userdata::RuneType::TACTIC);
    EXPECT_EQ(std::get<userdata::Rune>(rune.item).rarity, userdata::RuneRarity::RARE);
    EXPECT_EQ(std::get<userdata::Rune>(rune.item).count(), 1);
    // The field has a value even for a rune, so it does not tell whether the item is equipment.
    // The variant does.
    EXPECT_EQ(rune.equipmentType, config::EquipmentType::CHEST_ARMOR);

    const CraftableItem helmet =
        CraftableItem::Of(Recipe(R"({"id":8,"type":"Equipment","subType":"HELMET","rarity":"LEGENDARY"})"), 12);
    ASSERT_TRUE(std::holds_alternative<userdata::EquipmentCollectData>(helmet.item));
    const auto& piece = std::get<userdata::EquipmentCollectData>(helmet.item).configId;
    EXPECT_EQ(piece.EquipmentType, config::EquipmentType::HELMET);
    // The recipe JSON gives no tier, so the shown piece gets this one.
    EXPECT_EQ(piece.Tier, config::EquipmentTier::TWO);
    EXPECT_EQ(piece.Rarity, config::Rarity::LEGENDARY);
    EXPECT_EQ(piece.visualId, 12);
    // The shown piece carries no rolled stats.
    EXPECT_TRUE(piece.Stats.empty());

    const CraftableItem soul = CraftableItem::Of(Recipe(R"({"id":9,"type":"Soul","subType":"","rarity":"COMMON"})"), 0);
    // A recipe type that makes neither a rune nor a piece gives the empty alternative, so readers
    // of `item` have to allow for it.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(soul.item));
}

// A rune recipe of a rarity no rune has cannot be shown.
TEST(CraftableItem, ARuneRecipeOfARarityNoRuneHasThrows) {
    // ULTIMATE is a rarity the configuration knows, so the JSON reads without error and the
    // exception comes from building the rune. This differs from the Soul recipe above, which
    // quietly gives an empty item.
    EXPECT_THROW(CraftableItem::Of(Recipe(R"({"id":3,"type":"Rune","subType":"TACTIC","rarity":"ULTIMATE"})"), 0),
                 std::invalid_argument);
}

}  // namespace GAME_FILE_LOCAL
