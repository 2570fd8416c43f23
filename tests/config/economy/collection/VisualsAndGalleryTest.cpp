/*
 * Checks how equipment looks are indexed, filtered and turned into asset paths, and how the
 * cosmetic gallery builds its offers from them. Look and VisualTable produce the JSON for the
 * looks, which the gallery tests reuse as the source of names, icons and rarities. A gallery has
 * to be set up with the visual table, a bundle catalog and a hero before it offers anything. After
 * that, a validator picks entries and a comparer orders them, and the small structs here stand in
 * for both.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// Builds the JSON of one look. Doubled braces come out as single ones, and the categories are
// inserted unquoted, so the caller passes a complete JSON array. The path templates are uneven on
// purpose: the rare one is null_path and the legendary one is empty, which lets the path test
// cover both. The icon has a character11 entry only, while names and folders also cover
// character31.
std::string Look(const char* type, int id, const char* lowest, const char* highest, const char* categories = "[]") {
    return fmt::format(R"({{"equipmentType": "{0}", "visualId": {1}, "minRarity": "{2}", "maxRarity": "{3}",
        "visualCategory": {4},
        "localizeName": {{"character11": "LOOK_{1}", "character31": "LOOK_{1}_DORAV"}},
        "icon": {{"character11": "icon_{1}"}},
        "visualFolderParent": {{"character11": "Equipment/Char1/Weapon", "character31": "Equipment/Char3/Weapon"}},
        "visualCommonPath": "weapon_{1}_damaged", "visualUnCommonPath": "weapon_{1}_common",
        "visualMagicPath": "weapon_{1}_magic", "visualRarePath": "null_path", "visualLegendaryPath": "",
        "visualUltimatePath": "weapon_{1}_ultimate"}})",
                       type, id, lowest, highest, categories);
}

// One table for the tests below, with its odd rows built in: weapon 7 is filed under helmet and
// chest armor, weapon 9 has a lowest rarity above its highest, set 1 has weapon id 0, and set 2
// has an unknown rarity.
std::string VisualTable() {
    return fmt::format(R"({{
      "helmetAvailables": {{"a": {0}}},
      "chestArmorAvailables": {{"a": {1}}},
      "weaponAvailables": {{"a": {2}, "b": {3}}},
      "cosmeticWingAvailables": {{"a": {4}, "b": {5}}},
      "ancientAvailables": {{"a": {6}}},
      "defaults": {{"WEAPON": {{"visualFolderParent": {{"character21": "Equipment/Char2/Weapon"}}, "path": "weapon_default"}}}},
      "sets": {{"1": {{"id": 1, "weaponVisualId": 0, "wingVisualId": 101, "rarity": "RARE",
                       "localizeName": "SET_1", "icon": {{"character11": "icon_set_1"}}}},
               "2": {{"id": 2, "wingVisualId": 102, "rarity": "SHINY", "localizeName": "SET_2"}}}}
    }})",
                       Look("WEAPON", 7, "RARE", "RARE"),        // a weapon look filed in the helmet dictionary
                       Look("WEAPON", 7, "DAMAGED", "DAMAGED"),  // the same type and id, indexed later
                       Look("WEAPON", 3, "MAGIC", "LEGENDARY"), Look("WEAPON", 9, "ULTIMATE", "RARE"),
                       Look("COSMETIC_WING", 101, "RARE", "RARE", R"(["cosmetic"])"),
                       Look("COSMETIC_WING", 102, "LEGENDARY", "LEGENDARY", R"(["event"])"),
                       Look("ANCIENT", 7005, "RARE", "ULTIMATE", R"(["ancient", "ancient_7005"])"));
}

TEST(EquipmentVisualConfigTest, LooksAreIndexedUnderEveryRarityOfTheirRange) {
    const auto table = LoadTable<EquipmentVisualConfig>(VisualTable());
    struct Case {
        Rarity rarity;
        std::vector<int32_t> weapons;
    };
    // The row's own equipmentType decides the index, not the dictionary it is filed in. Weapon 7
    // shows up at RARE from the helmet dictionary and at DAMAGED from the chest armor one. Weapon
    // 3 runs from MAGIC to LEGENDARY, and at RARE it follows 7 because the helmet dictionary comes
    // first. Weapon 9 covers no rarity, so ULTIMATE is empty.
    const Case cases[] = {{Rarity::DAMAGED, {7}}, {Rarity::COMMON, {}},     {Rarity::MAGIC, {3}},
                          {Rarity::RARE, {7, 3}}, {Rarity::LEGENDARY, {3}}, {Rarity::ULTIMATE, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(table->GetListEquipmentVisualVailable(EquipmentType::WEAPON, c.rarity), c.weapons)
            << helpers::EnumToString(c.rarity);
    }
    EquipmentVisualAvailableInfo look;
    ASSERT_TRUE(table->GetEquipmentVisualInfo(EquipmentType::WEAPON, 9, look))
        << "a look whose lowest rarity is above its highest is still found by id";
    // Two rows share this type and id. The first one indexed is kept for lookups by id, so the
    // result is RARE and not DAMAGED.
    EXPECT_EQ(table->GetEquipmentVisualInfo(EquipmentType::WEAPON, 7).minRarity, "RARE")
        << "the helmet dictionary is indexed before the chest armor one";
    // This overload returns a look by value, so an unknown id gives a default one with visualId 0
    // instead of an error.
    const auto missing = table->GetEquipmentVisualInfo(EquipmentType::WEAPON, 8);
    EXPECT_EQ(missing.visualId, 0);
    EXPECT_TRUE(missing.visualCategory.empty());
    // A marker value, to show that a failed lookup leaves the caller's object as it was.
    look.visualId = -3;
    EXPECT_FALSE(table->GetEquipmentVisualInfo(EquipmentType::PANT, 3, look));
    EXPECT_EQ(look.visualId, -3);
}

TEST(EquipmentVisualConfigTest, CategoriesFilterOnlyCosmeticAndAncientLooks) {
    const auto table = LoadTable<EquipmentVisualConfig>(VisualTable());
    struct Case {
        EquipmentType type;
        Rarity rarity;
        const char* category;
        std::vector<int32_t> expected;
    };
    // Plain weapons ignore the category, even one that does not exist. For wings and ancients it
    // must equal a whole entry of the look's list: cosmetics does not match cosmetic, and wing 102
    // is left out because its list holds just event.
    const Case cases[] = {
        {EquipmentType::WEAPON, Rarity::RARE, "", {7, 3}},
        {EquipmentType::WEAPON, Rarity::RARE, "no such category", {7, 3}},
        {EquipmentType::COSMETIC_WING, Rarity::RARE, "cosmetic", {101}},
        {EquipmentType::COSMETIC_WING, Rarity::RARE, "cosmetics", {}},
        {EquipmentType::COSMETIC_WING, Rarity::LEGENDARY, "cosmetic", {}},
        {EquipmentType::ANCIENT, Rarity::ULTIMATE, "ancient_7005", {7005}},
        {EquipmentType::ANCIENT, Rarity::RARE, "ancient_7000", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table->GetListEquipmentVisualVailable(c.type, c.rarity, c.category), c.expected)
            << helpers::EnumToString(c.type) << " " << c.category;
    }
}

TEST(EquipmentVisualConfigTest, PathsJoinTheHerosFolderAndTheRaritysTemplate) {
    const auto table = LoadTable<EquipmentVisualConfig>(VisualTable());
    const auto look = table->GetEquipmentVisualInfo(EquipmentType::WEAPON, 3);
    struct Case {
        int32_t groupId, subId;
        Rarity rarity;
        const char* path;
    };
    // The folder comes from the hero and the file name from the rarity, joined by a slash. A
    // template of null_path or an empty one is returned as it stands, without a folder. Hero 3, 2
    // is served by the character31 entry, but hero 1, 2 is not served by character11 and gets the
    // text null as its folder.
    const Case cases[] = {
        {1, 1, Rarity::DAMAGED, "Equipment/Char1/Weapon/weapon_3_damaged"},
        {1, 1, Rarity::COMMON, "Equipment/Char1/Weapon/weapon_3_common"},
        {3, 2, Rarity::MAGIC, "Equipment/Char3/Weapon/weapon_3_magic"},
        {1, 1, Rarity::RARE, "null_path"},
        {1, 1, Rarity::LEGENDARY, ""},
        {1, 2, Rarity::ULTIMATE, "null/weapon_3_ultimate"},  // a hero the row does not cover
    };
    LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(look.GetVisualPath(c.groupId, c.subId, c.rarity), c.path) << c.path;
    // The name is chosen by the same hero entry as the folder.
    EXPECT_EQ(look.GetLocalizeName(3, 2), "LOOK_3_DORAV");
    // A default look has one path for all rarities, so the hero is the sole argument.
    EXPECT_EQ(table->GetEquipmentDefaultVisualInfo(EquipmentType::WEAPON).GetVisualPath(2, 1),
              "Equipment/Char2/Weapon/weapon_default");
    // A type without a default gives an empty path and does not throw.
    EXPECT_EQ(table->GetEquipmentDefaultVisualInfo(EquipmentType::RING).path, "");
}

TEST(EquipmentVisualConfigTest, SetsMatchCosmeticVisualIdsAboveZero) {
    const auto table = LoadTable<EquipmentVisualConfig>(VisualTable());
    // Reused as the output of several lookups, so the order of the calls decides what it holds at
    // each check.
    EquipmentSetInfo set;
    EXPECT_TRUE(table->IsInSet(EquipmentType::COSMETIC_WING, 102, set));
    EXPECT_EQ(set.id, 2);
    // Set 1 stores weapon id 0, so comparing ids alone would wrongly match it.
    EXPECT_FALSE(table->IsInSet(EquipmentType::COSMETIC_WEAPON, 0, set)) << "a set's 0 names no look";
    // 101 is the wing of set 1, but the type asked for is an ordinary weapon, which belongs to no
    // set.
    EXPECT_FALSE(table->IsInSet(EquipmentType::WEAPON, 101, set));
    ASSERT_TRUE(table->GetEquipmentSetInfo(1, set));
    EXPECT_EQ(set.GetVisualId(EquipmentType::COSMETIC_WING), 101);
    // A type that sets do not cover answers 0, the same value as an empty slot.
    EXPECT_EQ(set.GetVisualId(EquipmentType::WEAPON), 0);
    EXPECT_EQ(set.Rarity(), Rarity::RARE);
    LogCapture log;
    ASSERT_TRUE(table->GetEquipmentSetInfo(2, set));
    EXPECT_EQ(set.Rarity(), Rarity::DAMAGED) << "an unknown rarity reads as DAMAGED";
    EXPECT_FALSE(table->GetEquipmentSetInfo(3, set));
}

TEST(EquipmentVisualConfigTest, AnUnknownNameInALookFailsTheLoad) {
    // Unlike the unknown rarity of a set, which falls back when it is read, an unknown type in a
    // look is rejected during the load.
    const std::string text = fmt::format(R"({{"ringAvailables": {{"a": {0}}}}})", Look("RINGG", 1, "RARE", "RARE"));
    EXPECT_THROW(LoadTable<EquipmentVisualConfig>(text), core::FormatError);
}

// The shop's bundles as a set of product ids.
struct Bundles final : ICosmeticBundleCatalog {
    std::set<int32_t> ids;
    bool HasBundleProduct(int32_t id) const override { return ids.count(id) > 0; }
};

// Lets everything through, so what is missing from a result was dropped by the gallery's own
// setup.
struct AcceptAll final : ICosmeticGalleryValidator {
    bool IsValid(const ICosmeticGalleryItemData&) const override { return true; }
};

struct NewOnly final : ICosmeticGalleryValidator {
    bool IsValid(const ICosmeticGalleryItemData& info) const override {
        return info.CosmeticGalleryInfo().HasCategory(CosmeticGalleryCategory::NEW);
    }
};

// Higher rarity first, then kind, then order.
struct DefaultOrder final : ICosmeticGalleryComparer {
    // A negative result puts a first.
    int Comparer(const ICosmeticGalleryItemData& a, const ICosmeticGalleryItemData& b) const override {
        // The signs are turned round compared with the kind below, because the higher rarity has
        // to come first.
        if (a.Rarity() != b.Rarity()) return a.Rarity() > b.Rarity() ? -1 : 1;
        if (a.ItemType() != b.ItemType()) return a.ItemType() < b.ItemType() ? -1 : 1;
        // The plain difference is enough as a sign, since the orders in these tests are small and
        // cannot overflow.
        return a.CosmeticGalleryInfo().Order() - b.CosmeticGalleryInfo().Order();
    }
};

// Seven entries, of which four must drop out for different reasons: a set id the visual table
// lacks, an entry that is not enabled, a bundle 999 that is not sold, and a wing 150 without a
// look. The wings a and b are stored against their order values, so sorting can be told apart from
// stored order.
const char* const kGallery = R"({
  "sets": {"royal": {"name": "Royal", "setId": 1, "enable": true, "bundleProductId": 1120, "order": 1, "category": ["NEW"]},
           "missing set": {"name": "Lost", "setId": 5, "enable": true, "bundleProductId": 1120, "order": 2},
           "off": {"name": "Off", "setId": 1, "enable": false, "bundleProductId": 1120, "order": 3}},
  "cosmeticWings": {"a": {"visualId": 102, "equipmentType": "COSMETIC_WING", "enable": true, "bundleProductId": 1125,
                          "order": 2, "category": ["POPULAR", "NEW"]},
                    "b": {"visualId": 101, "equipmentType": "COSMETIC_WING", "enable": true, "bundleProductId": 1125,
                          "order": 1},
                    "unsold": {"visualId": 101, "equipmentType": "COSMETIC_WING", "enable": true, "bundleProductId": 999,
                               "order": 0},
                    "no look": {"visualId": 150, "equipmentType": "COSMETIC_WING", "enable": true,
                                "bundleProductId": 1125, "order": 0}}
})";

TEST(CosmeticGalleryConfigTest, OnlyEnabledEntriesWithTheirLooksAndBundlesAreOffered) {
    const auto visuals = LoadTable<EquipmentVisualConfig>(VisualTable());
    const auto gallery = LoadTable<CosmeticGalleryConfig>(kGallery);
    EXPECT_TRUE(gallery->GetItemInfos(AcceptAll{}, DefaultOrder{}).empty()) << "nothing before the setup";
    Bundles bundles;
    // Covers the bundles of the good entries and leaves out 999.
    bundles.ids = {1120, 1125};
    // Must exist before SetupTable, which is where the dropped entries are logged.
    LogCapture log;
    // Joins the gallery rows with looks and bundles for hero 1, 1. Names and icons are resolved
    // for that hero, hence the character11 icons expected below.
    gallery->SetupTable(*visuals, bundles, 1, 1);
    EXPECT_TRUE(log.HasError("Not found product info with productId: 999 of item COSMETIC_WING 101"));
    EXPECT_TRUE(log.HasError("Not found item : COSMETIC_WING 150"));

    const auto offered = gallery->GetItemInfos(AcceptAll{}, DefaultOrder{});
    // The royal set and the wings 101 and 102 are left.
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]->ItemType(), CosmeticGalleryItemType::WING);
    // Wing 102 leads through its rarity, although its order of 2 is the highest of the three.
    EXPECT_EQ(offered[0]->Rarity(), Rarity::LEGENDARY);
    EXPECT_EQ(offered[0]->SetName(), "SET_2") << "the wing belongs to set 2, named by its key without a text";
    EXPECT_EQ(offered[1]->ItemType(), CosmeticGalleryItemType::SET) << "sets before single looks of one rarity";
    EXPECT_EQ(offered[1]->Icon(), "icon_set_1");
    EXPECT_EQ(offered[1]->EquipmentVisualAvailableInfos().size(), 1u) << "the set's weapon id 0 names no look";
    // Wing 101 is RARE like the set before it, so the kind decides between them.
    EXPECT_EQ(offered[2]->Icon(), "icon_101");

    // The royal set and wing 102 carry NEW, while wing 101 has no category. Wing 102 comes first
    // again, because the comparer applies after the validator's choice.
    const auto fresh = gallery->GetItemInfos(NewOnly{}, DefaultOrder{});
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0]->CosmeticGalleryInfo().Order(), 2);
}

// Every entry ties with every other.
struct NoOrder final : ICosmeticGalleryComparer {
    // Leaves the sorting nothing to go by, so any order in the result comes from the table.
    int Comparer(const ICosmeticGalleryItemData&, const ICosmeticGalleryItemData&) const override { return 0; }
};

TEST(CosmeticGalleryConfigTest, EntriesTheComparerCallsEqualKeepTheTablesOrder) {
    const auto visuals = LoadTable<EquipmentVisualConfig>(VisualTable());
    const auto gallery = LoadTable<CosmeticGalleryConfig>(kGallery);
    Bundles bundles;
    bundles.ids = {1120, 1125};
    LogCapture log;
    gallery->SetupTable(*visuals, bundles, 1, 1);
    // Needs a stable sort: an unstable one could shuffle entries that compare as equal.
    const auto offered = gallery->GetItemInfos(AcceptAll{}, NoOrder{});
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]->ItemType(), CosmeticGalleryItemType::SET) << "sets are built first";
    EXPECT_EQ(offered[1]->CosmeticGalleryInfo().Order(), 2) << "then the wings in their stored order";
    EXPECT_EQ(offered[2]->CosmeticGalleryInfo().Order(), 1);
}

TEST(CosmeticGalleryConfigTest, CategoriesAreAnsweredFromTheRowsList) {
    CosmeticGalleryItemInfo row;
    row.category = {"EVENT"};
    EXPECT_TRUE(row.HasCategory(CosmeticGalleryCategory::EVENT));
    EXPECT_FALSE(row.HasCategory(CosmeticGalleryCategory::NEW));
    // The list is replaced after HasCategory has already answered false for NEW, so a kept answer
    // would show up as a failure in the next line.
    row.SetCategory({"NEW"});
    EXPECT_TRUE(row.HasCategory(CosmeticGalleryCategory::NEW)) << "setting the list forgets the old answers";
    EXPECT_FALSE(CosmeticGallerySetInfo{}.HasCategory(CosmeticGalleryCategory::POPULAR));
    LogCapture log;
    row.equipmentType = "HAT";
    // An unknown type in a gallery row falls back to COSMETIC_WEAPON, where a look with an unknown
    // type fails its load.
    EXPECT_EQ(row.GetEquipmentType(), EquipmentType::COSMETIC_WEAPON);
}

}  // namespace
}  // namespace config
