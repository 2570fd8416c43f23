/*
 * Checks which looks and pet a hero wears when trying out a shop package. The component under test
 * takes the rolled picks from a preview on its own scene object, builds a battle mode around them
 * and sends it by LoadDungeonSignal, where the fixture keeps it instead of starting a battle.
 * Tests either ask for the composed look directly or read it back from the kept mode. The try is
 * also noted in a record shared through core::Service.
 */
#include "features/shop/ui/TestPackageEquipment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/Service.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/OneProductData.h"
#include "features/shop/PackagePlayTestData.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::Rarity;
using dungeon::CharacterVisualInfo;
using features::OneProductEquipmentData;

// A preview that rolled the given cosmetics and pet.
class RolledPreview final : public platform::engine::Component, public features::OneProductPreview {
public:
    const features::OneProductPicks& Cosmetic() const override { return cosmetic; }
    // Null stands for a package without a pet. Otherwise the pointer leads into the optional below
    // and holds until that is reset or filled again.
    const features::OneProductPetData* MyPetPick() const override { return pet ? &*pet : nullptr; }

    // Both fields are open so that a test can fill in the roll before it starts the try-out.
    features::OneProductPicks cosmetic;
    std::optional<features::OneProductPetData> pet;
};

// Wraps type, visual and rarity as a rolled product. The random-equipment settings stay at their
// defaults because these tests read nothing from them.
std::shared_ptr<const OneProductEquipmentData> Rolled(EquipmentType type, int32_t visualId, Rarity rarity) {
    userdata::EquipmentConfigId item;
    item.EquipmentType = type;
    item.visualId = visualId;
    item.Rarity = rarity;
    return std::make_shared<OneProductEquipmentData>(item, config::JsonRandomEquipmentConfig::RandomEquipment{});
}

// Lives in this namespace and not beside CharacterVisualInfo, so argument-dependent lookup inside
// GoogleTest's templates would not find it. That is why the tests write EXPECT_TRUE(a == b) and
// not EXPECT_EQ.
bool operator==(const CharacterVisualInfo& a, const CharacterVisualInfo& b) {
    return a.visualId == b.visualId && a.Rarity == b.Rarity && a.available == b.available;
}

class TestPackageEquipmentTest : public testing::Test {
protected:
    TestPackageEquipmentTest() {
        // Preview and try-out must share one object, for the try-out finds its roll there; the
        // last test shows what happens without a preview.
        platform::engine::SceneObject& popup = world.Scene().CreateObject("OneProductPopup");
        preview = &popup.AddComponent<RolledPreview>();
        tryOut = &popup.AddComponent<features::TestPackageEquipment>();
        // The try's battle is only asked for here.
        world.Commands().Unbind<dungeon::LoadDungeonSignal>();
        world.Get<dungeon::LoadDungeonSignal>().AddListener(
            [this](std::shared_ptr<dungeon::IBattleModeLogic> mode, dungeon::BattleSeed) { tries.push_back(mode); });
        // The try-out record the start-up registers.
        core::Service::Set(tried);
    }
    // The service registry outlives the fixture, so the record is taken out again before the next
    // test registers its own.
    ~TestPackageEquipmentTest() override { core::Service::Unset<features::PackagePlayTestData>(); }

    ui_test::ShellWorld world;
    // This pointer and the next are borrowed: the components belong to the popup object in the
    // world's scene.
    RolledPreview* preview = nullptr;
    features::TestPackageEquipment* tryOut = nullptr;
    // Shared ownership keeps each mode alive after the dispatch, so its looks can be examined
    // later.
    std::vector<std::shared_ptr<dungeon::IBattleModeLogic>> tries;
    std::shared_ptr<features::PackagePlayTestData> tried = std::make_shared<features::PackagePlayTestData>(false, false);
};

TEST_F(TestPackageEquipmentTest, APackageWithoutCosmeticsTriesOutInTheHerosOwnLooksAndNoWing) {
    const dungeon::CosmeticTestData look = tryOut->GetCosmeticTestData({}, std::nullopt);
    // An empty cosmetic slot is visual 0 of common rarity, marked not available.
    const CharacterVisualInfo nothing{0, static_cast<int32_t>(Rarity::COMMON), false};
    // The three real equipment slots fall back to the hero's defaults, while the cosmetic slots
    // below have no fallback and stay empty.
    EXPECT_TRUE(look.weapon == tryOut->GetDefaultVisualInfo(EquipmentType::WEAPON));
    EXPECT_TRUE(look.helmet == tryOut->GetDefaultVisualInfo(EquipmentType::HELMET));
    EXPECT_TRUE(look.chestArmor == tryOut->GetDefaultVisualInfo(EquipmentType::CHEST_ARMOR));
    EXPECT_TRUE(look.cosmeticWeapon == nothing);
    EXPECT_TRUE(look.cosmeticHelmet == nothing);
    EXPECT_TRUE(look.cosmeticChestArmor == nothing);
    EXPECT_TRUE(look.cosmeticWing == nothing);
    EXPECT_FALSE(look.pet.has_value());
    // Compares addresses: the component holds on to the hero itself, not to a copy.
    EXPECT_EQ(tryOut->mainCharacterData, &world.Hero()) << "the hero read is remembered";
}

TEST_F(TestPackageEquipmentTest, TheTryOutWearsTheRolledCosmeticsAndPetAndIsRememberedForTheWayBack) {
    preview->cosmetic[EquipmentType::COSMETIC_WEAPON] = Rolled(EquipmentType::COSMETIC_WEAPON, 11, Rarity::RARE);
    preview->cosmetic[EquipmentType::COSMETIC_WING] = Rolled(EquipmentType::COSMETIC_WING, 14, Rarity::ULTIMATE);
    // The key is present with a null pointer, which has to count the same as a slot missing from
    // the map.
    preview->cosmetic[EquipmentType::COSMETIC_HELMET] = nullptr;  // a slot the roll left empty
    userdata::PetConfigId pet;
    pet.visualId = 3;
    preview->pet.emplace(pet, config::RandomPet{});
    tryOut->TestPackageScene();
    // The flag is read through the fixture's own pointer, which shows that the component wrote to
    // the registered record.
    EXPECT_TRUE(tried->IsTestBtnClicked);
    ASSERT_EQ(tries.size(), 1u);
    dungeon::IEquippedEquipmentVisualInfo& worn = tries[0]->EquippedEquipmentVisualInfo();
    CharacterVisualInfo weapon, cosmeticWeapon, helmet, cosmeticHelmet, wing;
    // Each call fills its real look first and the cosmetic worn over it second; the wing has a
    // cosmetic look only.
    worn.GetWeaponInfo(world.Hero(), weapon, cosmeticWeapon);
    worn.GetHelmetInfo(world.Hero(), helmet, cosmeticHelmet);
    worn.GetWingInfo(world.Hero(), wing);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE(cosmeticWeapon == (CharacterVisualInfo{11, static_cast<int32_t>(Rarity::RARE), true}));
    EXPECT_TRUE(wing == (CharacterVisualInfo{14, static_cast<int32_t>(Rarity::ULTIMATE), true}));
    EXPECT_FALSE(cosmeticHelmet.available);
    // A rolled cosmetic weapon leaves the weapon underneath at the hero's default.
    EXPECT_TRUE(weapon == tryOut->GetDefaultVisualInfo(EquipmentType::WEAPON));
    dungeon::PetCollectVisualData shownPet;
    worn.GetPetCollectData(world.Hero(), shownPet);
    ASSERT_TRUE(shownPet.pet.has_value());
    // The package's pet goes by a fixed collection id during the try, while its visual, 3, comes
    // from the roll.
    EXPECT_EQ(shownPet.pet->collectID, features::TestPackageEquipment::kTryOutPetCollectId);
    EXPECT_EQ(shownPet.pet->PetConfigId.visualId, 3);
}

TEST_F(TestPackageEquipmentTest, WithoutAPreviewNothingIsTriedOut) {
    platform::engine::SceneObject& bare = world.Scene().CreateObject("Bare");
    auto& alone = bare.AddComponent<features::TestPackageEquipment>();
    // Without a preview the call has to stop before both of its effects, so neither the signal nor
    // the flag may show a trace.
    alone.TestPackageScene();
    EXPECT_TRUE(tries.empty());
    EXPECT_FALSE(tried->IsTestBtnClicked);
}

}  // namespace GAME_FILE_LOCAL
