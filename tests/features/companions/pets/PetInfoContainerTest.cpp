/*
 * Checks the pet panel in the three popups that host it: the comparer, the preview and the awaken
 * success popup. The fixture stores one pet wearing one weapon in the hero's inventory; tests open
 * a popup by dispatching its signal, let the world settle with Opened, then read the panel or tap
 * its widgets by scene path. Expected stat texts are computed from freshly generated pet data
 * through the same formatter, so they follow the shipped tables instead of fixed numbers. The
 * share texts are also checked directly, without a popup.
 */
#include "features/companions/pets/PetInfoContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy/pets/PetGenerationConfig.h"
#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/ScenePath.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::InventoryType;
using features::PetInfoContainer;
using platform::ui::parts::TextOf;

// Scene paths of the popups, as IsShown expects them.
constexpr const char* kComparer = "UI_Camera2/EquipmentComparerPopup";
constexpr const char* kPreview = "UI_Camera2/EquipmentPreviewPopup";
constexpr const char* kSkillTooltip = "UI_Camera4/EquipmentSkillInfoPopup";
// The pet and weapon ids differ, so a panel showing the wrong one of the two fails the id checks.
constexpr int32_t kPet = 3;
constexpr int32_t kWeapon = 1;

// Lists the positions of active views, so a comparison with {0, 1} proves both that two are shown
// and that they are the first two.
std::vector<int> ShownIndexes(const auto& views) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]->Owner().ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// A hero owning a shipped pet look (group 1001, sub 1: two skill groups)
// that shares 3 % of its attack and 5 % of its health and wears weapon 1.
class PetInfoContainerTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first: the inventory dereferenced on the next line belongs to these records.
        equipment_test::GiveEmptyRecords(world.Hero());
        userdata::InventoryData& inventory = *world.Hero().GetInventoryData();
        // Stored under its collect id as text. The pet's weapon slot below holds just that id, so
        // the piece has to be in the inventory for the slot to show it.
        inventory.equipmentCollectDatas.Set(std::to_string(kWeapon),
                                            equipment_test::Piece(kWeapon, EquipmentType::WEAPON, 40.0f));
        userdata::PetCollectData pet;
        pet.collectID = kPet;
        pet.PetConfigId.visualId = 1;
        pet.PetConfigId.mainStat = {{60.0f, config::StatType::BONUS_ATK}, {600.0f, config::StatType::BONUS_HP}};
        // Shares are fractions: 0.03 is displayed as "3%".
        pet.PetConfigId.shareStats = {{0.03f, userdata::ShareStatType::SHARE_ATK},
                                      {0.05f, userdata::ShareStatType::SHARE_HP}};
        pet.petEquippedEquipmentData.EquipEquipment(EquipmentType::WEAPON, kWeapon);
        inventory.petCollectDatas.Set(std::to_string(kPet), pet);
    }
    // Returns the stored record itself, so a test that changes it changes what the next opened
    // popup or generated data sees.
    userdata::PetCollectData& Pet() { return *world.Hero().GetInventoryData()->GetPetCollectData(kPet); }
    // Builds a new item from the record's present state on every call.
    std::shared_ptr<const features::IItem> PetItem() { return std::make_shared<features::PetItem>(Pet()); }

    // A pet cell of an inventory: the pet alone on the comparer's right.
    PetInfoContainer& OpenOnTheRight() {
        world.Get<features::ShowItemComparerPopupSignal>().Dispatch(
            {nullptr, PetItem(), config::EquipmentTarget::CHARACTER, false});
        world.Opened();
        auto* comparer = ui::ShellPopup<features::EquipmentComparerPopup>(world.Binder());
        EXPECT_TRUE(world.IsShown(kComparer));
        // RightPanel is typed as a general item panel; the cast succeeds only if the comparer
        // chose the pet's own kind.
        auto* panel = comparer ? dynamic_cast<PetInfoContainer*>(comparer->RightPanel()) : nullptr;
        EXPECT_NE(panel, nullptr) << "the pet's own panel";
        return *panel;
    }
    // The at lookup throws if the block has no line for the stat, so a missing line fails the
    // test.
    std::string StatText(PetInfoContainer& panel, config::StatType type) {
        return TextOf(panel.petStatDetailContainer->subStas.at(type)->lb_value);
    }
    // Taps through the driver at the object's path, then waits for whatever the tap opened, so
    // callers can check the result at once.
    bool Tap(const platform::engine::SceneObject& object) {
        const bool tapped = world.Driver().Tap(equipment_test::PathOf(object));
        world.Opened();
        return tapped;
    }
    // Generates the pet's data anew and calls the chosen getter on its total, for example
    // FinalAttack. Equipment changes made just before are therefore included.
    double PetTotal(double (config::EntityAbilities::*stat)() const) {
        const auto data = config::PetUtilities::GeneratePetData(world.Hero(), Pet(), world.Binder().Get<config::ConfigManager>());
        return (*data->GetTotalStats().*stat)();
    }

    ui_test::ShellWorld world;
};

TEST_F(PetInfoContainerTest, TheComparerShowsAPetWithItsStatsSharesSkillsAndSlots) {
    PetInfoContainer& panel = OpenOnTheRight();
    ASSERT_TRUE(panel.isShow && panel.Owner().ActiveSelf());
    ASSERT_NE(panel.Pet(), nullptr);
    EXPECT_EQ(panel.Pet()->collectID, kPet);

    EXPECT_EQ(ShownIndexes(panel.PetShareStatViews), (std::vector<int>{0, 1})) << "one view per share stat";
    EXPECT_EQ(TextOf(panel.PetShareStatViews[0]->lb_percent), "3%");
    EXPECT_EQ(TextOf(panel.PetShareStatViews[1]->lb_percent), "5%");
    EXPECT_EQ(ShownIndexes(panel.PetSkillViews), (std::vector<int>{0, 1})) << "one skill per skill group";

    // Six slots in slot order, then two inert ones.
    ASSERT_EQ(panel.slotViews.size(), 6u);
    const std::vector<EquipmentType> order = {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::CHEST_ARMOR,
                                              EquipmentType::PANT,   EquipmentType::AMULET, EquipmentType::RING};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(panel.slotViews[i]->type, order[i]);
        EXPECT_EQ(panel.slotViews[i]->Shown() != nullptr, i == 0) << "only the weapon is worn";
    }
    // The table holds more than slotViews does: children 0 to 5 are the six slots, and 6 and 7 are
    // the inert ones marked as coming soon.
    platform::engine::SceneObject* table = panel.tableEquipment.Get();
    ASSERT_EQ(table->ChildCount(), 8);
    for (int i = 6; i < 8; ++i)
        EXPECT_TRUE(table->GetChild(i)->GetComponent<features::EquipmentSlotView>()->wgComingSoon.Get()->ActiveSelf());

    // The stat block is the pet's own total, the worn weapon in it.
    const std::string withWeapon = StatText(panel, config::StatType::BONUS_ATK);
    const std::string attack =
        features::Utils::SubstatValueFormat(config::StatType::BONUS_ATK, PetTotal(&config::EntityAbilities::FinalAttack));
    // The label wraps the number in bracketed markup. Matching the brackets too keeps a short
    // number from being found inside a longer one.
    EXPECT_NE(withWeapon.find("]" + attack + "["), std::string::npos) << withWeapon << " for " << attack;
    // The open panel is not read until the popup is dispatched again. The readings after that go
    // through the earlier panel reference, which relies on the comparer reusing the same panel.
    Pet().petEquippedEquipmentData.UnequipAll();
    OpenOnTheRight();
    EXPECT_NE(StatText(panel, config::StatType::BONUS_ATK), withWeapon) << "taking the weapon off lowers the attack";
    EXPECT_EQ(panel.slotViews[0]->Shown(), nullptr);
}

TEST_F(PetInfoContainerTest, SlotTapsChooseTheManagersTabAndCompareTheWornPiece) {
    PetInfoContainer& panel = OpenOnTheRight();
    std::vector<InventoryType> tabs;
    // The listener stays registered for all cases, so the list is cleared before each tap to leave
    // that tap's tabs alone.
    world.Get<features::ChangeEquipmentInventoryTabSignal>().AddListener([&tabs](InventoryType tab) { tabs.push_back(tab); });
    struct Case {
        std::size_t slot;
        InventoryType tab;
        int32_t leftShown;  // what the comparer's left side shows after the tap; 0 for nothing
    };
    // Slot numbers follow the order checked above: 5 is the ring, 1 the helmet, 0 the weapon. The
    // worn weapon comes last, so the empty slots are tapped while nothing has been put on the
    // left.
    const Case cases[] = {{5, InventoryType::ACCESORIES, 0}, {1, InventoryType::ARMOR, 0}, {0, InventoryType::WEAPON, kWeapon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        tabs.clear();
        ASSERT_TRUE(Tap(panel.slotViews[c.slot]->Owner()));
        EXPECT_EQ(tabs, std::vector<InventoryType>{c.tab});
        auto* comparer = ui::ShellPopup<features::EquipmentComparerPopup>(world.Binder());
        const ui::AbsItemInfoContainer* left = comparer->LeftPanel();
        // The left side counts as empty when it has no panel, a hidden panel or a panel without
        // data; each maps to 0 below.
        const bool leftShown = left != nullptr && left->isShow && left->collectData;
        EXPECT_EQ(leftShown ? left->collectData->collectID() : 0, c.leftShown);
        if (leftShown) {
            EXPECT_NE(dynamic_cast<const features::EquipmentInfoContainer*>(left), nullptr) << "the piece's own panel";
            // The popup was opened with CHARACTER as its target, so the slot tap must have
            // switched it to the pet.
            EXPECT_EQ(comparer->Parameter().EquipmentTarget, config::EquipmentTarget::PET);
        }
    }
}

TEST_F(PetInfoContainerTest, ShareAndSkillTapsShowTheirTooltips) {
    PetInfoContainer& panel = OpenOnTheRight();
    // The share is the float 0.05f widened to double, about 0.0500000007, to match the precision
    // of the stored share.
    const std::string healthGiven = features::Utils::SubstatValueFormat(
        config::StatType::BONUS_ATK, PetTotal(&config::EntityAbilities::FinalHp) * static_cast<double>(0.05f));
    struct Case {
        const char* name;
        // Refers to the handle inside the panel's view, so the views must outlive the cases.
        const platform::engine::ObjectHandle& icon;
        std::string title, desc;
    };
    const Case cases[] = {
        {"the health share", panel.PetShareStatViews[1]->sp_icon, "Shared health",
         "Gives the hero 5% of the pet's health: +" + healthGiven + " health."},
        {"the first skill", panel.PetSkillViews[0]->sp_icon, "Claw Swipe", "Slashes the nearest enemy."},
    };
    auto* tooltip = ui::ShellPopup<features::EquipmentSkillInfoPopup>(world.Binder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Tap(*c.icon.Get()));
        tooltip = ui::ShellPopup<features::EquipmentSkillInfoPopup>(world.Binder());
        ASSERT_NE(tooltip, nullptr);
        ASSERT_TRUE(world.IsShown(kSkillTooltip));
        EXPECT_EQ(TextOf(tooltip->lb_name), c.title);
        EXPECT_EQ(TextOf(tooltip->lb_lv), "");
        EXPECT_EQ(TextOf(tooltip->lb_desc), c.desc);
        // Hidden and given frames to close, so the next case's IsShown check cannot be met by this
        // tooltip.
        tooltip->Hide();
        world.Frames();
    }
}

TEST_F(PetInfoContainerTest, ShareTextsGiveTheShareAndWhatItAddsToTheHero) {
    // The pet's own soul bonus 0.2: a 5 % share adds 1 % to the hero's.
    Pet().PetConfigId.bonusStats = {{0.2f, config::StatType::BONUS_SOUL_GAIN}};
    const auto configs = world.Binder().Get<config::ConfigManager>();
    const auto generation = configs->GetConfig<config::PetGenerationConfig>();
    const auto data = config::PetUtilities::GeneratePetData(world.Hero(), Pet(), configs);
    const std::string health = features::Utils::SubstatValueFormat(
        config::StatType::BONUS_ATK, data->GetTotalStats()->FinalHp() * static_cast<double>(0.05f));
    struct Case {
        userdata::ShareStatType type;
        // May be null, which stands for having no table to take the texts from.
        const config::PetGenerationConfig* table;
        std::string name, desc;
    };
    // The last case repeats the health share without a table, so the missing table alone accounts
    // for the "Undifined" texts.
    const Case cases[] = {
        {userdata::ShareStatType::SHARE_HP, generation.get(), "Shared health",
         "Gives the hero 5% of the pet's health: +" + health + " health."},
        {userdata::ShareStatType::SHARE_SOUL_BONUS, generation.get(), "Shared soul bonus",
         "Gives the hero 5% of the pet's soul bonus: +1% souls."},
        {userdata::ShareStatType::SHARE_HP, nullptr, "Undifined", "Undifined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The share is passed in directly, so the soul bonus can be tested although the fixture's
        // pet does not carry that share.
        const auto text = features::PetUtilities::GetShareStatInfo({0.05f, c.type}, *data, c.table);
        EXPECT_EQ(text.name, c.name);
        EXPECT_EQ(text.desc, c.desc);
    }
}

TEST_F(PetInfoContainerTest, InAPreviewASlotPreviewsItsPieceAndClosingItReturnsToThePet) {
    features::ShowEquipmentPreviewParameter preview;
    preview.item = PetItem();
    world.Get<features::ShowEquipmentPreviewPopupSignal>().Dispatch(preview);
    world.Opened();
    auto* popup = ui::ShellPopup<features::EquipmentPreviewPopup>(world.Binder());
    ASSERT_NE(popup, nullptr);
    PetInfoContainer* panel = popup->Panels().Pet();
    ASSERT_NE(panel, nullptr);
    // The preview flag is what separates this from the comparer, where a tap on the same slot
    // opens a comparison.
    ASSERT_TRUE(panel->isShow && panel->isPreview);

    ASSERT_TRUE(Tap(panel->slotViews[0]->Owner()));
    ASSERT_TRUE(world.IsShown(kPreview));
    // Panel() is now the weapon's panel, separate from the pet's, which has to be hidden while the
    // piece is previewed in the same popup.
    ASSERT_TRUE(popup->Panel()->isShow) << "the weapon's preview";
    EXPECT_EQ(popup->Panel()->collectData->collectID(), kWeapon);
    EXPECT_FALSE(panel->isShow);

    // Confirming closes one level only: the popup stays open and shows the pet it came from.
    popup->ClickOk();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kPreview)) << "back to the pet";
    EXPECT_TRUE(panel->isShow);
    EXPECT_EQ(panel->Pet()->collectID, kPet);
}

TEST_F(PetInfoContainerTest, TheAwakenSuccessPopupShowsAnAwakenedPet) {
    world.Get<features::ShowAwakenEquipmentSuccessPopupSignal>().Dispatch({}, PetItem());
    world.Opened();
    auto* popup = ui::ShellPopup<features::AwakenEquipmentSuccessPopup>(world.Binder());
    ASSERT_NE(popup, nullptr);
    // A null result would mean the popup picked a panel for another kind of item.
    auto* panel = dynamic_cast<PetInfoContainer*>(popup->Panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShow);
    EXPECT_EQ(panel->Pet()->collectID, kPet);
}

}  // namespace GAME_FILE_LOCAL
