/*
 * Checks which equipment DisplayCharacterInfo takes from the rules and where it puts it.
 * ShownSlots pairs each shown type with a pointer to its member, and both tests walk that table,
 * so its order is also the order in which the rules must be asked. The rules double gives each
 * type its own visual id, so that a look stored in the wrong slot is noticed.
 */
#include "services/state/DisplayCharacterInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "dungeon/ports/EquipmentVisualRules.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;

// Equipment rules under which the hero wears a piece of visual id 100 + type
// in every slot but the cosmetic wing, and which note what was asked.
class WornEverywhereButTheWing final : public dungeon::EquipmentVisualRules {
public:
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, EquipmentType type, bool checkEnableVisual,
                                dungeon::CharacterVisualInfo& info) override {
        asked.push_back(type);
        // One question without the switch turns this false for good, whatever the later ones pass.
        checkedSwitches = checkedSwitches && checkEnableVisual;
        // Leaves info as it came, and the test expects an unfilled look to become an empty slot.
        if (type == EquipmentType::COSMETIC_WING) return;
        info.visualId = 100 + static_cast<int32_t>(type);
        info.available = true;
    }
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}

    std::vector<EquipmentType> asked;
    bool checkedSwitches = true;
};

using Slot = std::optional<dungeon::CharacterVisualInfo> app::DisplayCharacterInfo::*;

struct SlotCase {
    EquipmentType type;
    Slot slot;
};

// A newly shown slot must be added at the place where the constructor asks for it, because the
// first test compares the order too.
const std::vector<SlotCase>& ShownSlots() {
    static const std::vector<SlotCase> slots{
        {EquipmentType::WEAPON, &app::DisplayCharacterInfo::weapon},
        {EquipmentType::COSMETIC_WEAPON, &app::DisplayCharacterInfo::cosmeticWeapon},
        {EquipmentType::HELMET, &app::DisplayCharacterInfo::helmet},
        {EquipmentType::COSMETIC_HELMET, &app::DisplayCharacterInfo::cosmeticHelmet},
        {EquipmentType::CHEST_ARMOR, &app::DisplayCharacterInfo::chestArmor},
        {EquipmentType::COSMETIC_CHEST_ARMOR, &app::DisplayCharacterInfo::cosmeticChestArmor},
        {EquipmentType::COSMETIC_WING, &app::DisplayCharacterInfo::cosmeticWing},
    };
    return slots;
}

TEST(DisplayCharacterInfoTest, TakesTheSevenShownSlotsOfTheHeroInOrder) {
    const userdata::MainCharacterData hero;
    WornEverywhereButTheWing rules;
    const app::DisplayCharacterInfo info(hero, rules);
    std::vector<EquipmentType> order;
    for (const SlotCase& c : ShownSlots()) order.push_back(c.type);
    EXPECT_EQ(rules.asked, order);
    EXPECT_TRUE(rules.checkedSwitches);
    for (const SlotCase& c : ShownSlots()) {
        // Reads the member that the table's pointer names, so one loop serves all the slots.
        const auto& look = info.*c.slot;
        if (c.type == EquipmentType::COSMETIC_WING) {
            EXPECT_FALSE(look.has_value());
        } else {
            ASSERT_TRUE(look.has_value()) << static_cast<int>(c.type);
            EXPECT_EQ(look->visualId, 100 + static_cast<int32_t>(c.type));
        }
    }
}

TEST(DisplayCharacterInfoTest, UpdatesOnlyTheShownSlots) {
    const std::vector<EquipmentType> notShown{EquipmentType::PANT, EquipmentType::RING, EquipmentType::AMULET,
                                              EquipmentType::ANCIENT, EquipmentType::UNDIFINED};
    // A fresh object for each type, so a slot wrongly filled by one cannot be blamed on the next.
    for (const EquipmentType type : notShown) {
        app::DisplayCharacterInfo info;
        info.UpdateInfo(type, dungeon::CharacterVisualInfo{7, 1, true});
        for (const SlotCase& c : ShownSlots()) EXPECT_FALSE((info.*c.slot).has_value()) << static_cast<int>(type);
    }
    for (const SlotCase& shown : ShownSlots()) {
        app::DisplayCharacterInfo info;
        info.UpdateInfo(shown.type, dungeon::CharacterVisualInfo{7, 1, true});
        // For each updated type all seven slots are read: its own must be filled and the other six
        // empty, which also catches a look written to two places.
        for (const SlotCase& c : ShownSlots()) {
            EXPECT_EQ((info.*c.slot).has_value(), c.type == shown.type) << static_cast<int>(shown.type);
        }
        EXPECT_EQ((info.*shown.slot)->visualId, 7);
    }
}

}  // namespace GAME_FILE_LOCAL
