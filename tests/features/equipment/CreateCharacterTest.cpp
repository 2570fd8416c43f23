/*
 * Creates heroes with UserDataUtils::CreateCharacter from two small tables laid over the shipped
 * ones, and checks the money, pieces, pet and keys they start with. The group, id and context pick
 * the row of starting data, and the bundles that row lists add to the kit. One form of the call
 * returns a hero the test owns; the other puts the hero into an account and returns a plain
 * pointer to it. The fixture has to load the tables before either form is used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/CharacterCreationContext.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using helpers::CharacterCreationContext;

// Starting data per group and context: each group's six starting cards
// (random equipment 1 to 6, one slot each, or 21 to 26 for the demo), its
// soul, crystal and level, and its bundles. Bundle 1101 adds random weapon
// card 21; 1102 a second weapon card and two pets, one the pet table lacks.
constexpr const char* kSelection = R"({
  "characterInit": {
    "1_1": {"groupId": 1, "id": 1, "soul": 500, "crystal": 50, "weapon": 1, "helmet": 2, "chestArmor": 3,
            "pant": 4, "amulet": 5, "ring": 6, "level": 1, "productIdsFromShopBundle": [1101]},
    "2_1": {"groupId": 2, "id": 1, "soul": 100, "crystal": 5, "weapon": 1, "helmet": 2, "chestArmor": 3,
            "pant": 4, "amulet": 5, "ring": 6, "level": 5, "productIdsFromShopBundle": [1102]},
    "3_1": {"groupId": 3, "id": 1, "soul": 10, "weapon": 1, "level": 1},
    "4_1": {"groupId": 4, "id": 1, "soul": 40, "crystal": 4, "weapon": 1, "helmet": 2, "chestArmor": 3,
            "pant": 4, "amulet": 5, "ring": 6, "level": 1, "productIdsFromShopBundle": [1101]}},
  "characterInitDemo": {
    "1_1": {"groupId": 1, "id": 1, "soul": 500, "weapon": 21, "helmet": 22, "chestArmor": 23, "pant": 24,
            "amulet": 25, "ring": 26, "level": 20, "productIdsFromShopBundle": [1101, 1102]}},
  "characterInitPaid": {
    "2_1": {"groupId": 2, "id": 1, "soul": 900, "crystal": 50, "weapon": 1, "level": 1,
            "productIdsFromShopBundle": [1101]}},
  "info": {}})";

// Rows belong together by bundleRewardId, not by their key: keys 1 and 2 make up bundle 1101, keys
// 3 to 5 bundle 1102. Each bundle holds exactly one RandomEquipment, so either one adds a single
// piece to a hero.
constexpr const char* kShop = R"({
  "bundleRewards": {
    "1": {"bundleRewardId": 1101, "rewardType": "Crystal", "rewardValue": 100, "order": 1},
    "2": {"bundleRewardId": 1101, "rewardType": "RandomEquipment", "rewardValue": 21, "order": 2},
    "3": {"bundleRewardId": 1102, "rewardType": "RandomEquipment", "rewardValue": 21, "order": 1},
    "4": {"bundleRewardId": 1102, "rewardType": "RandomPet", "rewardValue": 999, "order": 2},
    "5": {"bundleRewardId": 1102, "rewardType": "RandomPet", "rewardValue": 1, "order": 3}}})";

// The shipped tables (equipment, pets, keys, heroes), with the selection
// and shop tables above.
class CreateCharacterTest : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so no test sees tables changed by another. The two
    // test tables are mapped after Init, on top of what it has set up.
    void SetUp() override {
        configs->Init();
        configs->MapConfig<config::CharacterSelectionConfig>(kSelection);
        configs->MapConfig<config::ShopConfig>(kShop);
    }

    // Lists the types of the worn pieces in the order of the worn record, so comparing the result
    // with a list checks the order as well. A negative id marks an empty slot and is skipped, as
    // is an id the inventory does not hold. The type comes from the piece itself, not from the
    // slot's name.
    static std::vector<config::EquipmentType> WornTypes(userdata::MainCharacterData& hero) {
        std::vector<config::EquipmentType> types;
        for (const auto& [slot, collectId] : hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData) {
            if (collectId < 0) continue;
            const userdata::EquipmentCollectData* piece = hero.GetInventoryData()->GetEquipmentCollectData(collectId);
            if (piece != nullptr) types.push_back(piece->configId.EquipmentType);
        }
        return types;
    }

    // The order of these members matters: assets is built with queue, and configs with a loader
    // over assets. Members are built from the top and destroyed from the bottom, so each one
    // outlives those that depend on it.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    std::shared_ptr<config::ConfigManager> configs =
        std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
};

TEST_F(CreateCharacterTest, EachGroupStartsWithItsDataKitAndKeys) {
    using T = config::EquipmentType;
    const std::vector<T> sixSlots = {T::WEAPON, T::HELMET, T::CHEST_ARMOR, T::PANT, T::AMULET, T::RING};
    // Here pieces counts what the inventory holds, not what is worn: a replaced weapon stays in
    // the inventory and still counts.
    struct Case {
        const char* name;
        int32_t group;
        CharacterCreationContext context;
        int32_t soul;
        int32_t crystal;
        int32_t pieces;
        bool pet;
    };
    // Worked counts: group 1 has six pieces plus one from bundle 1101, so 7; group 2 paid has one
    // weapon plus the bundle's, so 2. The paid row also shows the context choosing the table, with
    // soul 900 instead of 100 for the same key 2_1. Bundle 1101 lists 100 Crystal as well, yet the
    // crystal expected is the row's own 50 or 4, without that reward. Group 3 names no crystal and
    // gets 0.
    const Case cases[] = {
        // Six pieces and bundle 1101's weapon, which replaces the first one
        // on the hero.
        {"group 1 free", 1, CharacterCreationContext::Free, 500, 50, 7, false},
        // Bundle 1102: its weapon, and the one pet the pet table knows.
        {"group 2 free", 2, CharacterCreationContext::Free, 100, 5, 7, true},
        {"group 2 paid", 2, CharacterCreationContext::Paid, 900, 50, 2, false},
        // No bundle: the data's one weapon alone.
        {"group 3 free", 3, CharacterCreationContext::Free, 10, 0, 1, false},
        {"group 4 free", 4, CharacterCreationContext::Free, 40, 4, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the hero is created, so that errors logged on the way are caught.
        test_support::LogCapture log;
        std::unique_ptr<userdata::MainCharacterData> hero = app::UserDataUtils::CreateCharacter(c.group, 1, c.context, *configs);
        ASSERT_NE(hero, nullptr);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list. Group 2 free must pass too: pet 999, unknown to the pet table, is left
        // out without an error.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(hero->GetSoul(), c.soul);
        EXPECT_EQ(hero->GetCrystal(), c.crystal);
        // The key table's stamina (60 every 300 s) and video points (5).
        EXPECT_EQ(hero->GetStaminaData().maxKey, 60);
        EXPECT_EQ(hero->GetStaminaData().interval, 300);
        EXPECT_EQ(hero->GetVideoPointData().maxKey, 5);
        EXPECT_EQ(hero->GetInventoryData()->TotalEquipmentCount(), c.pieces);
        const std::vector<T> worn = WornTypes(*hero);
        if (c.pieces >= 6) {
            EXPECT_EQ(worn, sixSlots) << "one piece worn per slot";
            const userdata::EquipmentCollectData* weapon = hero->GetInventoryData()->GetEquipmentCollectData(
                *hero->GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("WEAPON"));
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->configId.Rarity, config::Rarity::RARE) << "the bundle's weapon is worn";
        } else {
            // Group 2 paid owns two weapons but has one weapon slot, so a single WEAPON is worn,
            // just as for group 3 with its one piece.
            EXPECT_EQ(worn, std::vector<T>{T::WEAPON});
        }
        EXPECT_EQ(hero->GetInventoryData()->petCollectDatas.Count(), c.pet ? 1u : 0u);
        if (c.pet) {
            // The companion's id must lead to a pet in the inventory; a hero without a pet keeps
            // -1 instead.
            EXPECT_NE(hero->GetInventoryData()->GetPetCollectData(hero->GetPetEquippedData().petCollectId), nullptr);
        } else {
            EXPECT_EQ(hero->GetPetEquippedData().petCollectId, -1);
        }
        EXPECT_TRUE(hero->GetPreset(userdata::Preset::PVE).HasInited());
    }
}

// The demo hero wears the bundle the selection showed when its data lists
// it; any other asked bundle is one of its own at random.
TEST_F(CreateCharacterTest, TheDemoHeroTakesTheBundleItWasShownWhenItsDataListsIt) {
    // Repeated because a bundle may be picked at random. If the asked 1102 were ignored for an
    // even pick between the two, all four rounds would still bring the pet only once in 16 runs.
    for (int round = 0; round < 4; ++round) {
        auto shown = app::UserDataUtils::CreateCharacter(1, 1, CharacterCreationContext::Demo, *configs, 1102);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetInventoryData()->petCollectDatas.Count(), 1u) << "bundle 1102 brings its pet";
        // Six demo pieces plus one from the shown bundle; applying both listed bundles would give
        // 8.
        EXPECT_EQ(shown->GetInventoryData()->TotalEquipmentCount(), 7);

        // The row lists 1101 and 1102, not 4242. Either of them adds one piece, so 7 holds
        // whatever is picked, while the number of pets depends on the pick and is not checked.
        auto unlisted = app::UserDataUtils::CreateCharacter(1, 1, CharacterCreationContext::Demo, *configs, 4242);
        ASSERT_NE(unlisted, nullptr);
        EXPECT_EQ(unlisted->GetInventoryData()->TotalEquipmentCount(), 7) << "one of its own bundles";
    }
}

TEST_F(CreateCharacterTest, AHeroIsAddedWithTheNextIdAndNoneWithoutStartingData) {
    userdata::UserData account;
    userdata::MainCharacterData* first = app::UserDataUtils::CreateCharacter(account, 1, 1, CharacterCreationContext::Free, *configs);
    userdata::MainCharacterData* second = app::UserDataUtils::CreateCharacter(account, 4, 1, CharacterCreationContext::Free, *configs);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Reads first after the second hero was added, so the pointer has to stay valid while the
    // account grows.
    EXPECT_EQ(second->id, first->id + 1);

    test_support::LogCapture log;
    EXPECT_EQ(app::UserDataUtils::CreateCharacter(account, 5, 1, CharacterCreationContext::Free, *configs), nullptr);
    // Group 3 has a Free row but no Demo row, and the result is still null: the context does not
    // fall back to another table.
    EXPECT_EQ(app::UserDataUtils::CreateCharacter(account, 3, 1, CharacterCreationContext::Demo, *configs), nullptr);
    EXPECT_TRUE(log.HasError("No Free starting data for hero 5_1: no hero created"));
    // Both failed calls must leave the account at the two heroes made above.
    EXPECT_EQ(account.MainCharacterCollectDatas.size(), 2u);
}

}  // namespace GAME_FILE_LOCAL
