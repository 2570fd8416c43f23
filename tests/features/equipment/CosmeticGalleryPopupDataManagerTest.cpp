/*
 * Drives the gallery's try-on state, then its tab filters and default order, with entries built by
 * hand so that each result can be traced to a few numbers. Entry carries the looks that go on and
 * the categories and order it is listed by, while Look and TriedOn write and read visual ids by
 * slot. The gallery tests change one gallery step by step, so later expectations rest on the
 * earlier calls. The last test runs one list through each validator, sorts what passes and
 * compares it with the expected entries.
 */
#include "features/equipment/CosmeticGalleryPopupDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/equipment/CosmeticGalleryValidators.h"

namespace GAME_FILE_LOCAL {

using config::CosmeticGalleryItemType;
using config::EquipmentType;
using config::Rarity;
using features::CosmeticGalleryPopupDataManager;

// The look stores its equipment type as text, so the enum goes through EnumToString rather than a
// name spelled by hand.
config::EquipmentVisualAvailableInfo Look(EquipmentType type, int32_t visualId) {
    config::EquipmentVisualAvailableInfo look;
    look.equipmentType = helpers::EnumToString(type);
    look.visualId = visualId;
    return look;
}

// A gallery entry with the looks it tries on and the row it is listed by.
class Entry final : public config::ICosmeticGalleryItemData {
public:
    // The parameters hide the members of the same name, and in the body looks has already been
    // moved from. Categories and order go into the row; left out, they mean no category and order
    // 0.
    Entry(CosmeticGalleryItemType type, config::Rarity rarity, std::vector<config::EquipmentVisualAvailableInfo> looks,
          std::vector<std::string> categories = {}, int32_t order = 0)
        : type(type), rarity(rarity), looks(std::move(looks)) {
        row.SetCategory(std::move(categories));
        row.order = order;
    }
    bool AllConfigIsValid() const override { return true; }
    CosmeticGalleryItemType ItemType() const override { return type; }
    std::string Icon() const override { return {}; }
    config::Rarity Rarity() const override { return rarity; }
    std::string Name() const override { return {}; }
    std::string SetName() const override { return {}; }
    // Hands out a reference into this entry, as the looks getter does, so the entry must outlive
    // whoever holds the result.
    const config::ICosmeticGalleryInfo& CosmeticGalleryInfo() const override { return row; }
    const std::vector<config::EquipmentVisualAvailableInfo>& EquipmentVisualAvailableInfos() const override {
        return looks;
    }

private:
    CosmeticGalleryItemType type;
    config::Rarity rarity;
    std::vector<config::EquipmentVisualAvailableInfo> looks;
    config::CosmeticGalleryItemInfo row;
};

// Turns "nothing tried on" into 0, so the looks in these tests use ids above 0 to stay
// distinguishable from an empty slot.
int32_t TriedOn(const CosmeticGalleryPopupDataManager& gallery, EquipmentType type) {
    const auto look = gallery.GetEquipmentInfo(type);
    return look ? look->visualId : 0;
}

TEST(CosmeticGalleryPopupDataManager, ASetReplacesOnlyTheSlotsItDefinesAndASingleLookUnselectsTheSet) {
    CosmeticGalleryPopupDataManager gallery;
    const Entry helmet(CosmeticGalleryItemType::HELMET, Rarity::RARE, {Look(EquipmentType::COSMETIC_HELMET, 101)});
    const Entry wing(CosmeticGalleryItemType::WING, Rarity::RARE, {Look(EquipmentType::COSMETIC_WING, 104)});
    // Covers weapon, helmet and chest armour but no wing, so one set shows both a slot that is
    // replaced and one that is left alone.
    const Entry set(CosmeticGalleryItemType::SET, Rarity::LEGENDARY,
                    {Look(EquipmentType::COSMETIC_WEAPON, 201), Look(EquipmentType::COSMETIC_HELMET, 202),
                     Look(EquipmentType::COSMETIC_CHEST_ARMOR, 203)});
    const Entry otherHelmet(CosmeticGalleryItemType::HELMET, Rarity::RARE, {Look(EquipmentType::COSMETIC_HELMET, 102)});

    // The single looks go on before the set: helmet 101 must then give way to 202, while wing 104
    // has to survive.
    gallery.EquipCosmetic(helmet);
    gallery.EquipCosmetic(wing);
    gallery.EquipCosmetic(set);
    EXPECT_EQ(TriedOn(gallery, EquipmentType::COSMETIC_HELMET), 202);
    EXPECT_EQ(TriedOn(gallery, EquipmentType::COSMETIC_WING), 104) << "the set defines no wing";
    EXPECT_TRUE(gallery.IsSelect(set));
    EXPECT_FALSE(gallery.IsSelect(helmet)) << "a set clears every single selection";
    EXPECT_FALSE(gallery.IsSelect(wing));

    // One single look is enough to unselect the set, even though its weapon 201 is still worn; the
    // helmet slot goes from 202 to 102.
    gallery.EquipCosmetic(otherHelmet);
    EXPECT_EQ(TriedOn(gallery, EquipmentType::COSMETIC_HELMET), 102);
    EXPECT_EQ(TriedOn(gallery, EquipmentType::COSMETIC_WEAPON), 201) << "the set's other looks stay on";
    EXPECT_FALSE(gallery.IsSelect(set));
    EXPECT_TRUE(gallery.IsSelect(otherHelmet));

    // This switch starts on, so turning it off before the reset is what lets the last check tell a
    // kept switch from one put back to its default.
    gallery.SetEnableVisual(EquipmentType::COSMETIC_WING, false);
    gallery.ResetEquipment();
    // Asks for has_value instead of using TriedOn, which would report 0 both for no look and for a
    // look with id 0.
    for (const EquipmentType type : CosmeticGalleryPopupDataManager::kCosmeticTypes)
        EXPECT_FALSE(gallery.GetEquipmentInfo(type).has_value());
    EXPECT_FALSE(gallery.IsSelect(otherHelmet));
    EXPECT_FALSE(gallery.IsEnableVisual(EquipmentType::COSMETIC_WING)) << "the reset keeps the switches";
}

TEST(CosmeticGalleryPopupDataManager, SwitchesStartOnExceptArmourAndHelmets) {
    CosmeticGalleryPopupDataManager gallery;
    struct Case {
        EquipmentType type;
        bool on;
    };
    // Of the types listed here, only the plain CHEST_ARMOR and HELMET start off; their cosmetic
    // counterparts start on.
    for (const Case& c : {Case{EquipmentType::COSMETIC_WEAPON, true}, Case{EquipmentType::COSMETIC_HELMET, true},
                          Case{EquipmentType::COSMETIC_CHEST_ARMOR, true}, Case{EquipmentType::COSMETIC_WING, true},
                          Case{EquipmentType::WEAPON, true}, Case{EquipmentType::CHEST_ARMOR, false},
                          Case{EquipmentType::HELMET, false}})
        EXPECT_EQ(gallery.IsEnableVisual(c.type), c.on) << helpers::EnumToString(c.type);
    gallery.SetEnableVisual(EquipmentType::HELMET, true);
    EXPECT_TRUE(gallery.IsEnableVisual(EquipmentType::HELMET));
}

TEST(CosmeticGalleryPopupDataManager, ListenersHearEachChangeInOrderUntilRemoved) {
    CosmeticGalleryPopupDataManager gallery;
    std::vector<std::string> heard;
    // The returned id is dropped because this listener stays to the end; only the second one needs
    // its id, for the removal.
    gallery.ListenOnChangeCosmetic([&] { heard.push_back("first"); });
    const uint64_t second = gallery.ListenOnChangeCosmetic([&] { heard.push_back("second"); });
    // A switch change notifies too, not just a change of looks. It gives "first", "second"; after
    // the removal the equip and the reset add one "first" each, which makes the four entries
    // expected below.
    gallery.SetEnableVisual(EquipmentType::COSMETIC_WING, false);
    gallery.UnListenOnChangeCosmetic(second);
    // The entry is a temporary that is gone when this statement ends, so nothing after it may
    // refer to the entry.
    gallery.EquipCosmetic(Entry(CosmeticGalleryItemType::WING, Rarity::RARE, {Look(EquipmentType::COSMETIC_WING, 1)}));
    gallery.ResetEquipment();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "first"}));
}

// The tab filters and the default order, on one mixed list.
TEST(CosmeticGalleryValidators, EachTabListsItsEntriesInTheDefaultOrder) {
    const Entry newSet(CosmeticGalleryItemType::SET, Rarity::LEGENDARY, {}, {"NEW"}, 2);
    const Entry eventSet(CosmeticGalleryItemType::SET, Rarity::RARE, {}, {"EVENT", "POPULAR"}, 1);
    const Entry newWeapon(CosmeticGalleryItemType::WEAPON, Rarity::LEGENDARY, {}, {"NEW"}, 1);
    const Entry magicWeapon(CosmeticGalleryItemType::WEAPON, Rarity::MAGIC, {}, {}, 0);
    const Entry ultimateWing(CosmeticGalleryItemType::WING, Rarity::ULTIMATE, {}, {"POPULAR"}, 5);
    const Entry helmet(CosmeticGalleryItemType::HELMET, Rarity::RARE, {}, {}, 3);
    const Entry armour(CosmeticGalleryItemType::CHEST_ARMOR, Rarity::RARE, {}, {}, 4);
    // The list starts out of the expected order: newWeapon and eventSet both stand before newSet,
    // and eventSet before ultimateWing. Without a working sort, several cases below would fail.
    const std::vector<const Entry*> all = {&magicWeapon, &armour, &helmet, &eventSet, &newWeapon, &ultimateWing, &newSet};

    using namespace features;
    struct Case {
        const char* tab;
        const config::ICosmeticGalleryValidator* validator;
        std::vector<const Entry*> listed;
    };
    const CosmeticGalleryRecommendValidator recommendNew(CosmeticGalleryRecommendTabType::NEW);
    const CosmeticGalleryRecommendValidator popular(CosmeticGalleryRecommendTabType::POPULAR);
    const CosmeticGallerySetValidator allSets(CosmeticGallerySetSubTabType::ALL);
    const CosmeticGallerySetValidator eventSets(CosmeticGallerySetSubTabType::EVENT);
    const CosmeticGalleryWeaponValidator legendaryWeapons(CosmeticGalleryWeaponSubTabType::LEGENDARY);
    const CosmeticGalleryWeaponValidator rareWeapons(CosmeticGalleryWeaponSubTabType::RARE);
    const CosmeticGalleryArmorValidator heads(CosmeticGalleryArmorSubTabType::HEAD);
    const CosmeticGalleryArmorValidator bodies(CosmeticGalleryArmorSubTabType::BODY);
    const CosmeticGalleryWingValidator ultimateWings(CosmeticGalleryWingSubTabType::ULTIMATE);
    // The rows also fix which key counts first. The ultimate wing with order 5 precedes the rare
    // set with order 1, so rarity beats order; newSet with order 2 precedes newWeapon with order
    // 1, so at equal rarity the item type beats order.
    const Case cases[] = {
        // Sets come before single looks of the same rarity.
        {"recommended new", &recommendNew, {&newSet, &newWeapon}},
        {"popular", &popular, {&ultimateWing, &eventSet}},
        {"all sets", &allSets, {&newSet, &eventSet}},
        {"event sets", &eventSets, {&eventSet}},
        {"legendary weapons", &legendaryWeapons, {&newWeapon}},
        {"rare weapons (a magic one is on no tab)", &rareWeapons, {}},
        {"heads", &heads, {&helmet}},
        {"bodies", &bodies, {&armour}},
        {"ultimate wings", &ultimateWings, {&ultimateWing}},
    };
    const CosmeticGalleryDefaultComparer order;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        std::vector<const Entry*> listed;
        for (const Entry* entry : all)
            if (c.validator->IsValid(*entry)) listed.push_back(entry);
        // Comparer gives a signed number, while std::sort needs a strict "comes before". Testing
        // for < 0 keeps equal entries from each preceding the other, which std::sort does not
        // allow.
        std::sort(listed.begin(), listed.end(),
                  [&](const Entry* a, const Entry* b) { return order.Comparer(*a, *b) < 0; });
        // Compares pointers, so the very same entries must appear in the same order; Entry needs
        // no equality of its own.
        EXPECT_EQ(listed, c.listed);
    }
    EXPECT_LT(order.Comparer(helmet, armour), 0) << "same rarity: helmets before chest armours";
    EXPECT_EQ(order.Comparer(helmet, helmet), 0);
}

}  // namespace GAME_FILE_LOCAL
