/*
 * Checks a developer scene in which two heroes are edited side by side and sent into a duel, along
 * with two helpers that need no scene. The fixture stores both heroes as JSON in a DevTools
 * object; opening the scene reads them into one editor per side, and edits are written back as
 * JSON, so a later visit shows them. Tests drive the controls by path and then compare the labels,
 * the live hero and the stored text. Starting a duel ends in a callback that only collects the
 * parameters. Component and record pointers are fetched again after a step that may replace them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/templates/HeroRunData.h"
#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/devtools/DevTools.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/devtools/scenes/PvPTestCreateEquipment.h"
#include "features/devtools/scenes/PvPTestScene.h"
#include "features/devtools/scenes/PvpTestCharacterContainer.h"
#include "features/devtools/scenes/PvpTestEquipmentView.h"
#include "features/devtools/scenes/PvpTestSkillContainer.h"
#include "features/devtools/scenes/SlotSelect.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/UserData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::SlotType;
using features::EquipmentTypeExtension;
using features::SlotSelect;

// The two directions are checked by separate tables because they are not inverses. ANCIENT_2
// becomes the type ANCIENT with SLOT_2, but ANCIENT turned back without its slot type gives
// ANCIENT_1.
TEST(SlotSelectKinds, MapToEquipmentTypesAndBack) {
    struct Case {
        SlotSelect slot;
        EquipmentType type;
        SlotType slotType;
    };
    // A slot is described by two values together: both ancient slots share one equipment type, and
    // only the SlotType tells them apart. PET has no equipment type and so gives UNDIFINED, the
    // same answer as for 40, a number cast into the enum to stand outside the listed kinds.
    const Case cases[] = {
        {SlotSelect::WEAPON, EquipmentType::WEAPON, SlotType::DEFAULT},
        {SlotSelect::HELMET, EquipmentType::HELMET, SlotType::DEFAULT},
        {SlotSelect::CHEST_ARMOR, EquipmentType::CHEST_ARMOR, SlotType::DEFAULT},
        {SlotSelect::COSMETIC_HELMET, EquipmentType::COSMETIC_HELMET, SlotType::DEFAULT},
        {SlotSelect::COSMETIC_CHEST_ARMOR, EquipmentType::COSMETIC_CHEST_ARMOR, SlotType::DEFAULT},
        {SlotSelect::COSMETIC_WING, EquipmentType::COSMETIC_WING, SlotType::DEFAULT},
        {SlotSelect::PET, EquipmentType::UNDIFINED, SlotType::DEFAULT},
        {SlotSelect::ANCIENT_1, EquipmentType::ANCIENT, SlotType::SLOT_1},
        {SlotSelect::ANCIENT_2, EquipmentType::ANCIENT, SlotType::SLOT_2},
        {SlotSelect::UNDIFINED, EquipmentType::UNDIFINED, SlotType::DEFAULT},
        {static_cast<SlotSelect>(40), EquipmentType::UNDIFINED, SlotType::DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        EXPECT_EQ(EquipmentTypeExtension::ToEquipmentType(c.slot), c.type);
        EXPECT_EQ(EquipmentTypeExtension::SlotTypeOf(c.slot), c.slotType);
    }
    // The type ANCIENT_2 is not the way back to the second ancient slot; it gives UNDIFINED, as
    // does the out-of-range 33.
    const std::pair<EquipmentType, SlotSelect> back[] = {
        {EquipmentType::HELMET, SlotSelect::HELMET},          {EquipmentType::CHEST_ARMOR, SlotSelect::CHEST_ARMOR},
        {EquipmentType::COSMETIC_HELMET, SlotSelect::COSMETIC_HELMET}, {EquipmentType::ANCIENT, SlotSelect::ANCIENT_1},
        {EquipmentType::ANCIENT_2, SlotSelect::UNDIFINED},    {EquipmentType::UNDIFINED, SlotSelect::UNDIFINED},
        {static_cast<EquipmentType>(33), SlotSelect::UNDIFINED},
    };
    for (const auto& [type, slot] : back) EXPECT_EQ(EquipmentTypeExtension::ToSlotSelect(type), slot) << static_cast<int>(type);
}

// A new pet's look category favours categories not drawn yet while the
// panel stays open.
TEST(PetCategoryPick, FavoursCategoriesNotDrawnYet) {
    // The fixed seed makes the run repeatable, yet the expectations hold for either order of the
    // first two draws.
    platform::engine::Random random(7);
    // The third look has no category, so it can never count as not drawn yet. That leaves exactly
    // one candidate for the second pick: if the first gives "a", only "b" remains.
    const std::vector<std::vector<std::string>> looks = {{"a"}, {"b"}, {}};
    std::vector<std::string> drawn;
    const std::string first = features::PvPTestCreateEquipment::PickPetCategory(looks, drawn, random);
    const std::string second = features::PvPTestCreateEquipment::PickPetCategory(looks, drawn, random);
    EXPECT_NE(first, second) << "a look with a drawn category is left out while another is left";
    // The picker appends its result to the list it is given, so the caller must pass the same list
    // again for the preference to work.
    EXPECT_EQ(drawn, (std::vector<std::string>{first, second}));
    // Every look is now excluded (one has none, two are drawn): nothing is.
    for (int i = 0; i < 20; ++i) {
        // Made anew in each round because the picker changes the list. With two drawn against
        // three looks the list is not yet full, so each round meets the case where every look is
        // excluded, not the one where the list starts over.
        std::vector<std::string> both = {"a", "b"};
        const std::string again = features::PvPTestCreateEquipment::PickPetCategory(looks, both, random);
        EXPECT_TRUE(again.empty() || again == "a" || again == "b");
    }
    // As many drawn as there are looks: the list starts over.
    std::vector<std::string> full = {"a", "b", "c"};
    // Three drawn against three looks empties the list before the pick, and the pick then adds its
    // own category, which leaves a size of 1 rather than 4.
    features::PvPTestCreateEquipment::PickPetCategory({{"a"}, {"b"}, {"c"}}, full, random);
    EXPECT_EQ(full.size(), 1u);
    std::vector<std::string> none;
    // With no looks there is nothing to pick from, and the result is an empty string rather than a
    // failure.
    EXPECT_EQ(features::PvPTestCreateEquipment::PickPetCategory({}, none, random), "");
}

// The shipped PvP test scene with two heroes stored in the developer
// switches; the duels it enters are kept.
class PvpTestScene : public test_support::DevTestSceneRig {
protected:
    PvpTestScene() : DevTestSceneRig(features::PvPTestScene::kSceneName, "UI_Camera/TestPvP/") {
        // The services keep the address of the fixture's own switches, so a test may change or
        // replace the contents of tools before Open and the scene will read the new ones.
        services->devTools = &tools;
        // Stands in for entering a duel: the parameter is kept through its shared pointer, so a
        // test can look at it after the click and no battle has to run.
        services->enterDuel = [this](std::shared_ptr<battle::ArenaModeParameter> duel) { duels.push_back(std::move(duel)); };
        tools.pvpLeftData = HeroText(1);
        tools.pvpRightData = HeroText(2);
        // DIVISION is static and outlives the scene and the fixture. Without this reset, a test
        // that picks another tier would change what the next test in the same process starts with.
        features::PvPTestScene::DIVISION = "CHAMPION";
    }
    ~PvpTestScene() override {
        // The overload with an error code does not throw for a file system error, which matters in
        // a destructor. Most tests never create the folder, and a missing path simply removes
        // nothing.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Builds a whole test account but writes out only its current hero, since the switches store a
    // hero, not an account. The first argument ends up as the hero's groupId.
    std::string HeroText(int32_t group) {
        const auto account = app::UserDataUtils::InitDataTest(group, 1, *configs);
        return platform::json::Write(*account->GetCurrentCharacterData());
    }
    // Dereferences the component without a check, so the scene must be open. The reference belongs
    // to that visit and must be fetched again after Close and Open.
    features::PvpTestCharacterContainer& Editor(const std::string& side) {
        return *At(side).GetComponent<features::PvpTestCharacterContainer>();
    }
    // Needs a side whose stored hero was read. Where it was not, mainCharacterData is null and a
    // test has to go through Editor instead.
    userdata::MainCharacterData& Hero(const std::string& side) { return *Editor(side).mainCharacterData; }
    // Returns null when nothing is worn in the slot. The slot type matters for the relics, which
    // share the type ANCIENT; the other gear looked up here uses DEFAULT.
    const userdata::EquipmentCollectData* Worn(const std::string& side, EquipmentType type, SlotType slot) {
        return config::EquipmentTools::GetEquipmentEquippedInSlot(Hero(side), type, slot);
    }
    // Opens the item maker from the slot view's add control and takes its
    // first candidate.
    void Create(const std::string& side, features::PvpTestEquipmentView& view) {
        // Raising the event only opens the maker with a candidate; the hero gets the item when
        // btn_ok is clicked, so both steps are needed. The maker is looked up under the side, so
        // the view has to belong to that same side.
        view.OnCreate.Raise(view.type);
        Click(side + "/PvPTestCreateEquipment/btn_ok");
    }

    // The only store that carries heroes from one visit to the next within a test: pvpLeftData and
    // pvpRightData are read on opening and rewritten by edits.
    features::DevTools tools;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pvp-test-scene";
    std::vector<std::shared_ptr<battle::ArenaModeParameter>> duels;
};

TEST_F(PvpTestScene, OpeningEditsTheTwoStoredHeroesOnATestAccount) {
    test_support::LogCapture log;
    Open();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Both sides are edited on a single account; a second one would show here as 2.
    EXPECT_EQ(accountsMade, 1);
    EXPECT_EQ(Hero("Left").groupId, 1);
    EXPECT_EQ(Hero("Right").groupId, 2);
    EXPECT_EQ(Field("Left/input_level"), "1");
    EXPECT_FALSE(Text("Left/lb_attack").empty());
    EXPECT_FALSE(Text("Right/lb_power").empty());
    EXPECT_EQ(Text("lb_division"), "CHAMPION");
    const auto* list = At("PopupList").GetComponent<platform::ui::PopupList>();
    // The order is part of the check, since a click on the list moves one item on. The duel test
    // relies on GOLD following SILVER and on CHAMPION being last.
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"UNDIFINED", "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "CHAMPION"}));
}

TEST_F(PvpTestScene, SlotViewsFollowTheGearAndCosmeticListsWithTheSymmetricLayout) {
    Open();
    features::PvpTestCharacterContainer& editor = Editor("Left");
    ASSERT_EQ(editor.equipment.size(), 8u);
    ASSERT_EQ(editor.cosmetic.size(), 6u);
    ASSERT_NE(editor.pet, nullptr);
    // These positions are used as plain indices by other tests: 1 is the weapon, 6 and 7 are the
    // two relic slots.
    const SlotSelect gear[] = {SlotSelect::HELMET, SlotSelect::WEAPON,    SlotSelect::CHEST_ARMOR, SlotSelect::AMULET,
                               SlotSelect::PANT,   SlotSelect::RING,      SlotSelect::ANCIENT_1,   SlotSelect::ANCIENT_2};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor.equipment[i]->type, gear[i]);
        const float x = editor.equipment[i]->btn_add.Get()->GetTransform().LocalPosition().x;
        const float removeX = editor.equipment[i]->btn_remove.Get()->GetTransform().LocalPosition().x;
        // The comparison works both ways: controls at odd positions must sit at the symmetric x
        // and those at even positions must not. The helmet at 0 gives false, the weapon at 1 gives
        // true.
        EXPECT_EQ(x == features::PvpTestCharacterContainer::kSymmetricControlX, i % 2 == 1);
        EXPECT_EQ(removeX == features::PvpTestCharacterContainer::kSymmetricControlX, i % 2 == 1);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // There are six cosmetic anchors but only four kinds in use, so views 4 and 5 exist yet
        // stay inactive, and their layout is not checked.
        EXPECT_EQ(editor.cosmetic[i]->Owner().ActiveSelf(), i < 4) << "the two UNDIFINED anchors are switched off";
        if (i < 4) {
            EXPECT_EQ(editor.cosmetic[i]->btn_add.Get()->GetTransform().LocalPosition().x ==
                          features::PvpTestCharacterContainer::kSymmetricControlX,
                      i % 2 == 1);
        }
    }
    EXPECT_EQ(editor.pet->type, SlotSelect::PET);
}

// Sets the editor's own groupId, not the hero's, so that the first click on next starts at the
// last group and has to wrap. The click on previous then wraps the other way, from 1 to 4.
TEST_F(PvpTestScene, GroupChangesRerollTheGearButLevelChangesKeepIt) {
    Open();
    // Group 4 to 1 by next; the worn weapon's look is drawn anew, its
    // rarity, tier and collect id stay, the relics stay as they were.
    Editor("Left").groupId = 4;
    const userdata::EquipmentCollectData* weapon = Worn("Left", EquipmentType::WEAPON, SlotType::DEFAULT);
    ASSERT_NE(weapon, nullptr);
    // Copied by value, because the group change may replace the record behind the pointer and
    // there would be nothing left to compare with.
    const userdata::EquipmentCollectData before = *weapon;
    Click("Left/next");
    EXPECT_EQ(Hero("Left").groupId, 1);
    weapon = Worn("Left", EquipmentType::WEAPON, SlotType::DEFAULT);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->collectID, before.collectID);
    EXPECT_EQ(weapon->Rarity(), before.Rarity());
    EXPECT_EQ(weapon->Tier(), before.Tier());
    Click("Left/previous");
    EXPECT_EQ(Hero("Left").groupId, 4);
    Click("Left/next");

    // Taken after the last group change, so that only the level edits lie between this copy and
    // the comparison.
    const userdata::EquipmentCollectData kept = *Worn("Left", EquipmentType::WEAPON, SlotType::DEFAULT);
    Submit("Left/input_level", "10");
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    EXPECT_EQ(config::SkillDataUtils::GetCharacterLevel(Hero("Left"), *heroes), 10);
    // Comparing the written JSON covers every serialized field of the weapon at once, so a reroll
    // of any of them would be noticed.
    EXPECT_EQ(platform::json::Write(*Worn("Left", EquipmentType::WEAPON, SlotType::DEFAULT)), platform::json::Write(kept));
    // A level the tables do not know is not refused: the hero gets the fixed experience value for
    // unknown levels.
    Submit("Left/input_level", "100000");
    EXPECT_EQ(Hero("Left").GetExp(), app::UserDataUtils::kExpOfUnknownLevel);
}

TEST_F(PvpTestScene, EveryEditRewritesTheStoredHero) {
    Open();
    Submit("Right/input_level", "12");
    // Reads the stored text back instead of trusting the live hero, which proves that the edit was
    // written out and that the result can be read again.
    auto stored = platform::json::Read<userdata::MainCharacterData>(tools.pvpRightData);
    ASSERT_TRUE(stored.Ok()) << stored.ErrorMessage();
    EXPECT_EQ(stored.Value().GetExp(), Hero("Right").GetExp());
    EXPECT_EQ(tools.pvpLeftData, platform::json::Write(Hero("Left"))) << "the other side is left as it was";
    // A new visit in the run shows the edited hero.
    Close();
    // Closing drops the edited objects, so level 12 can only come from the text in tools.
    Open();
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    EXPECT_EQ(config::SkillDataUtils::GetCharacterLevel(Hero("Right"), *heroes), 12);
    EXPECT_EQ(Field("Right/input_level"), "12");
}

TEST_F(PvpTestScene, RelicsOfTheSecondSlotAndPetsAreMadeAndRemovedOnTheirOwn) {
    Open();
    features::PvpTestCharacterContainer& editor = Editor("Left");
    Create("Left", *editor.equipment[6]);
    Create("Left", *editor.equipment[7]);
    const userdata::EquipmentCollectData* first = Worn("Left", EquipmentType::ANCIENT, SlotType::SLOT_1);
    const userdata::EquipmentCollectData* second = Worn("Left", EquipmentType::ANCIENT, SlotType::SLOT_2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->collectID, second->collectID);
    // The id is saved as a number because the record pointers are not relied on once an item has
    // been removed.
    const int32_t firstId = first->collectID;
    editor.equipment[7]->Remove();
    EXPECT_EQ(Worn("Left", EquipmentType::ANCIENT, SlotType::SLOT_2), nullptr);
    ASSERT_NE(Worn("Left", EquipmentType::ANCIENT, SlotType::SLOT_1), nullptr);
    EXPECT_EQ(Worn("Left", EquipmentType::ANCIENT, SlotType::SLOT_1)->collectID, firstId);

    userdata::InventoryData& inventory = *Hero("Left").GetInventoryData();
    // Counts are compared with this starting value, so the test does not depend on how many pets
    // the test account begins with.
    const int32_t pets = inventory.TotalPetCount();
    Create("Left", *editor.pet);
    EXPECT_EQ(inventory.TotalPetCount(), pets + 1);
    const int32_t worn = Hero("Left").GetPetEquippedData().GetPetCollectId();
    // The equipped id must lead to a record in the inventory; an id alone would not show that the
    // pet was really added.
    EXPECT_NE(inventory.GetPetCollectData(worn), nullptr);
    editor.pet->Remove();
    // An id of -1 means that no pet is equipped. Removing also takes the pet out of the inventory,
    // so the count returns to where it began.
    EXPECT_EQ(Hero("Left").GetPetEquippedData().GetPetCollectId(), -1);
    EXPECT_EQ(inventory.TotalPetCount(), pets);
}

TEST_F(PvpTestScene, TheItemMakerOffersEveryRarityAndKeepsOneHandler) {
    Open();
    features::PvpTestCharacterContainer& editor = Editor("Left");
    auto& maker = *At("Left/PvPTestCreateEquipment").GetComponent<features::PvPTestCreateEquipment>();
    editor.equipment[1]->OnCreate.Raise(SlotSelect::WEAPON);
    // The second raise opens the maker again while it is already open. The expectations that
    // follow describe the same state as after a single opening.
    editor.equipment[1]->OnCreate.Raise(SlotSelect::WEAPON);
    EXPECT_TRUE(maker.Owner().ActiveSelf());
    EXPECT_EQ(Text("Left/PvPTestCreateEquipment/lb_equipmnentType"), "WEAPON");
    EXPECT_EQ(Text("Left/PvPTestCreateEquipment/lb_text"), "ULTIMATE");
    // Asserted rather than expected, because the next lines read through both pointers.
    ASSERT_TRUE(maker.equipmentConfigId && maker.equipmentConfigId->equipment);
    EXPECT_EQ(maker.equipmentConfigId->Rarity(), config::Rarity::ULTIMATE);
    // A candidate that has not been confirmed carries the collect id 0.
    EXPECT_EQ(maker.equipmentConfigId->CollectId(), 0);
    auto* list = At("Left/PvPTestCreateEquipment/PopupList").GetComponent<platform::ui::PopupList>();
    EXPECT_EQ(list->Items().size(), 6u);
    list->OnUiClick();
    EXPECT_EQ(Text("Left/PvPTestCreateEquipment/lb_text"), list->Value());
    Click("Left/PvPTestCreateEquipment/btn_create");
    EXPECT_EQ(maker.equipmentConfigId->Rarity(), config::Rarity::DAMAGED);
    Click("Left/PvPTestCreateEquipment/btn_close");
    EXPECT_FALSE(maker.Owner().ActiveSelf());
}

TEST_F(PvpTestScene, TheUpdateControlEnhancesToTwentyThenAwakens) {
    Open();
    features::PvpTestCharacterContainer& editor = Editor("Left");
    Create("Left", *editor.equipment[1]);
    // Worn gives a const record, so the same item is looked up in the inventory by its collect id
    // to get one that can be changed.
    userdata::EquipmentCollectData* weapon = Hero("Left").GetInventoryData()->GetEquipmentCollectData(
        Worn("Left", EquipmentType::WEAPON, SlotType::DEFAULT)->collectID);
    // Starts one step below the limit of 20, so a single click reaches it and the control's label
    // must switch from Enhance to Awaken.
    weapon->enhanceLevelObscuredInt = 19;
    // The level was written straight into the record, past the editor, so the slot views have to
    // be refreshed by hand.
    editor.ShowEquipment();
    // A tap on the slot's frame opens its item.
    platform::ui::EventListener::Get(*editor.equipment[1]->sp_rarity.Get()).onClick.Raise();
    EXPECT_TRUE(At("Left/wg_info").ActiveSelf());
    EXPECT_EQ(Text("Left/wg_info/btn_update/Label"), "Enhance");
    Click("Left/wg_info/btn_update");
    EXPECT_EQ(weapon->enhanceLevel(), 20);
    EXPECT_EQ(Text("Left/wg_info/btn_update/Label"), "Awaken");
    Click("Left/wg_info/btn_update");
    // From here the same control feeds the awaken experience, and the enhance level must stay at
    // 20.
    EXPECT_EQ(weapon->enhanceLevel(), 20);
    EXPECT_GT(weapon->awakenExp(), 0);
    // The number of clicks to the highest awaken level depends on the configuration, so the loop
    // stops when the control disappears. The cap of 40 turns a control that never disappears into
    // a failed expectation instead of an endless loop.
    for (int i = 0; i < 40 && At("Left/wg_info/btn_update").ActiveSelf(); ++i) Click("Left/wg_info/btn_update");
    EXPECT_FALSE(At("Left/wg_info/btn_update").ActiveSelf()) << "gone at the highest awaken level";
    Click("Left/wg_info/btn_close");
    EXPECT_FALSE(At("Left/wg_info").ActiveSelf());
}

TEST_F(PvpTestScene, TheDuelFightsTheTwoHeroesAtTheChosenTier) {
    Open();
    auto* list = At("PopupList").GetComponent<platform::ui::PopupList>();
    // Setting the value only places the list; the click moves it on by one item and lets the scene
    // take over the new tier.
    list->SetValue("SILVER");
    list->OnUiClick();  // to GOLD
    EXPECT_EQ(Text("lb_division"), "GOLD");
    EXPECT_EQ(features::PvPTestScene::DIVISION, "GOLD");
    Click("btn_start");
    ASSERT_EQ(duels.size(), 1u);
    // Compares addresses: the duel gets the very hero objects being edited, not copies of them.
    EXPECT_EQ(duels[0]->leftData.get(), Editor("Left").mainCharacterData.get());
    EXPECT_EQ(duels[0]->rightData.get(), Editor("Right").mainCharacterData.get());
    EXPECT_EQ(duels[0]->ArenaTier, battle::ArenaTier::GOLD);
    EXPECT_EQ(duels[0]->ArenaDivision, 1);
    EXPECT_EQ(duels[0]->rank, 0);
    EXPECT_EQ(duels[0]->OpponentId, "Test");
    EXPECT_FALSE(duels[0]->IsReplay());
    // The tier outlives the scene; UNDIFINED fights at -1.
    Close();
    Open();
    EXPECT_EQ(Text("lb_division"), "GOLD");
    // The earlier pointer belonged to the closed scene, so the list is looked up again.
    list = At("PopupList").GetComponent<platform::ui::PopupList>();
    // CHAMPION is the last item, so the click wraps to the first, UNDIFINED, which is why the duel
    // below has the tier -1.
    list->SetValue("CHAMPION");
    list->OnUiClick();
    Click("btn_start");
    ASSERT_EQ(duels.size(), 2u);
    EXPECT_EQ(static_cast<int>(duels[1]->ArenaTier), -1);
    Click("btn_back");
    EXPECT_EQ(backs, 1);
}

// The heroes a run's first visit shows: a hero of group 1 against one of
// group 2, both of which the game can field.
TEST_F(PvpTestScene, TheShippedSwitchesHoldTwoHeroesToFight) {
    std::ifstream in(Content() / "tools" / "DevTools.json");
    std::ostringstream text;
    text << in.rdbuf();
    auto shipped = platform::json::Read<features::DevTools>(text.str());
    ASSERT_TRUE(shipped.Ok()) << shipped.ErrorMessage();
    // Replaces the heroes set up by the fixture's constructor. This has to happen before Open,
    // which is when the stored texts are read.
    tools = std::move(shipped).Value();
    test_support::LogCapture log;
    Open();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(Hero("Left").groupId, 1);
    EXPECT_EQ(Hero("Right").groupId, 2);
    EXPECT_NE(Text("Left/lb_power"), "0");
    Click("btn_start");
    EXPECT_EQ(duels.size(), 1u);
}

TEST_F(PvpTestScene, AStoredHeroThatDoesNotReadLeavesItsSideEmpty) {
    tools.pvpRightData = "";
    // The capture must exist before Open, since the unreadable hero is reported while the scene
    // opens.
    test_support::LogCapture log;
    Open();
    EXPECT_TRUE(log.HasError("The PvP test's right hero does not read"));
    EXPECT_EQ(Editor("Right").mainCharacterData, nullptr);
    Click("btn_start");
    // With one side empty the start is refused with a logged error, and the duel callback is not
    // reached.
    EXPECT_TRUE(duels.empty());
    EXPECT_TRUE(log.HasError("The PvP test needs a hero on each side"));
}

TEST_F(PvpTestScene, AccountFilesAreReadAsUntrustedInput) {
    Open();
    // Must come before the first write, because an output file stream does not create missing
    // folders.
    std::filesystem::create_directories(folder);
    const auto write = [this](const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    auto account = app::UserDataUtils::InitDataTest(3, 1, *configs);
    const std::string good = write("hero.json", platform::json::Write(*account, {.typeHinting = true}));
    // Selects a hero that the account does not hold. The good file is already written by now, so
    // only the second file gets this selection.
    account->SetSelectCharacter(42);
    const std::string none = write("none.txt", platform::json::Write(*account, {.typeHinting = true}));
    struct Case {
        const char* label;
        std::string path;
        const char* error;
    };
    // Each case fails at a different stage: finding the file, its extension, reading it as an
    // account, and finding the selected hero. The truncated JSON has an accepted extension so that
    // it gets as far as the parser.
    const Case cases[] = {
        {"missing", (folder / "missing.json").string(), "There is no account file"},
        {"other kind", write("hero.bin", "{}"), "is not a .json or .txt file"},
        {"no JSON", write("broken.json", "{\"currentSelectCharacter\": "), "holds no account"},
        {"no hero selected", none, "Not create any character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto read = Editor("Left").ReadAccountFile(c.path);
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.ErrorMessage().find(c.error), std::string::npos) << read.ErrorMessage();
    }
    // A failed load must leave the stored hero untouched, so the text is kept for comparison. The
    // good file holds group 3, which differs from the left hero's group 1, so a successful load is
    // visible.
    const std::string before = tools.pvpLeftData;
    test_support::LogCapture log;
    Submit("Left/input_path", none);
    Click("Left/btn_load");
    EXPECT_TRUE(log.HasError("Not create any character"));
    EXPECT_EQ(tools.pvpLeftData, before) << "the record is unchanged";
    Submit("Left/input_path", good);
    Click("Left/btn_load");
    EXPECT_EQ(Hero("Left").groupId, 3);
    EXPECT_EQ(platform::json::Read<userdata::MainCharacterData>(tools.pvpLeftData).Value().groupId, 3);
}

// The skill editor over the left hero's PVP preset.
TEST_F(PvpTestScene, SkillRowsWriteThePvpPreset) {
    Open();
    auto& skills = *At("Left/PvpTestSkillContainer").GetComponent<features::PvpTestSkillContainer>();
    ASSERT_EQ(skills.activeSkills.size(), 8u);
    ASSERT_EQ(skills.signatureSkillViews.size(), 12u);
    ASSERT_EQ(skills.passiveSkills.size(), 12u);
    userdata::SkillEquippedData& preset = features::PvpSkills(Hero("Left"));
    features::PvpTestActiveSkill& row = *skills.activeSkills[0];
    ASSERT_NE(row.skillStat, nullptr);
    const int32_t skill = row.skillStat->skillId;
    const std::vector<int32_t>& bar = preset.GetListActiveSkillEquipped();
    const bool equipped = std::find(bar.begin(), bar.end(), skill) != bar.end();
    const std::string place = Field("Left/PvpTestSkillContainer/table_active/Active1/order");
    if (!equipped) {
        // A skill that is not on the bar shows 99 as its place.
        EXPECT_EQ(place, "99");
    }

    int edits = 0;
    skills.onEdit.Add([&] { ++edits; });
    const int32_t maxPower = row.skillStat->GetRuneMaxLevel(config::loadout::RuneType::Power);
    struct RuneCase {
        const char* typed;
        int32_t stored;
        const char* shown;
    };
    // Rune levels are clamped and then stored: 999 becomes the rune's maximum and -5 becomes 0. A
    // null shown text stands for that maximum, which is only known at run time.
    const RuneCase runes[] = {{"2", 2, "2"}, {"999", maxPower, nullptr}, {"-5", 0, "0"}};
    for (const RuneCase& c : runes) {
        SCOPED_TRACE(c.typed);
        Submit("Left/PvpTestSkillContainer/table_active/Active1/wg_rune/powerLevel", c.typed);
        EXPECT_EQ(features::PvpSkills(Hero("Left")).GetRuneLevel(skill, config::loadout::RuneType::Power), c.stored);
        EXPECT_EQ(Field("Left/PvpTestSkillContainer/table_active/Active1/wg_rune/powerLevel"),
                  c.shown ? c.shown : std::to_string(maxPower));
    }
    // The two corrected inputs count as edits too, giving one report per submission.
    EXPECT_EQ(edits, 3);

    // Place 4 takes only an ultimate: the bar stays, the edit is reported.
    ASSERT_FALSE(config::SkillDataUtils::IsUltimateSkill(std::to_string(skill))) << "the first row's skill is no ultimate";
    // Has to be a copy; a reference would follow the preset and always equal itself.
    const std::vector<int32_t> barBefore = features::PvpSkills(Hero("Left")).GetListActiveSkillEquipped();
    for (const char* refused : {"4", "0", "-3"}) {
        SCOPED_TRACE(refused);
        // Reset in each round so that exactly one report is counted per refused place.
        edits = 0;
        Submit("Left/PvpTestSkillContainer/table_active/Active1/order", refused);
        EXPECT_EQ(features::PvpSkills(Hero("Left")).GetListActiveSkillEquipped(), barBefore);
        EXPECT_EQ(edits, 1);
    }
    Submit("Left/PvpTestSkillContainer/table_active/Active1/order", "1");
    const std::vector<int32_t>& barAfter = features::PvpSkills(Hero("Left")).GetListActiveSkillEquipped();
    ASSERT_FALSE(barAfter.empty());
    // Places are counted from 1 while the bar is indexed from 0, so place 1 is the first entry.
    EXPECT_EQ(barAfter[0], skill);
    EXPECT_EQ(Field("Left/PvpTestSkillContainer/table_active/Active1/order"), "1");

    // A signature level out of bounds is only corrected in the input.
    features::PvpTestSignatureSkill& signature = *skills.signatureSkillViews[0];
    ASSERT_NE(signature.skillStat, nullptr);
    const int32_t signatureId = signature.skillStat->skillId;
    const int32_t max = signature.GetMaxLevel(*signature.skillStat);
    const int32_t level = features::PvpSkills(Hero("Left")).GetSignatureSkillLevel(signatureId);
    Submit("Left/PvpTestSkillContainer/table_signature/Signature1/wg_rune/level", "99");
    // Unlike the rune levels, a signature level that is too high is not stored at the maximum. The
    // input shows the maximum, but the preset keeps its old level until that number is submitted
    // itself.
    EXPECT_EQ(Field("Left/PvpTestSkillContainer/table_signature/Signature1/wg_rune/level"), std::to_string(max));
    EXPECT_EQ(features::PvpSkills(Hero("Left")).GetSignatureSkillLevel(signatureId), level);
    Submit("Left/PvpTestSkillContainer/table_signature/Signature1/wg_rune/level", std::to_string(max));
    EXPECT_EQ(features::PvpSkills(Hero("Left")).GetSignatureSkillLevel(signatureId), max);
    // The edits reach the stored hero.
    auto stored = platform::json::Read<userdata::MainCharacterData>(tools.pvpLeftData);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(features::PvpSkills(stored.Value()).GetSignatureSkillLevel(signatureId), max);
}

TEST_F(PvpTestScene, SignatureSkillsOfTheJumpKindAreShownInNoRow) {
    Open();
    auto& skills = *At("Left/PvpTestSkillContainer").GetComponent<features::PvpTestSkillContainer>();
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    int shown = 0;
    for (const features::PvpTestSignatureSkill* view : skills.signatureSkillViews) {
        // Inactive rows show no skill and are skipped, so their skillStat is not looked at.
        if (!view->Owner().ActiveSelf()) continue;
        ++shown;
        const auto* stat = dynamic_cast<const config::CharacterSignatureSkillStat*>(view->skillStat);
        ASSERT_NE(stat, nullptr);
        EXPECT_NE(stat->GetSkillCategory(), config::SignatureSkillCategory::Jump);
    }
    // Without this check the loop above would also pass for a hero that has no jump skill at all.
    // The count of shown rows likewise rules out an empty table.
    bool hasJump = false;
    for (const auto* stat : heroes->GetAllSignatureSkillStats(1, 1))
        hasJump = hasJump || stat->GetSkillCategory() == config::SignatureSkillCategory::Jump;
    EXPECT_TRUE(hasJump) << "the fixture hero has a jump skill to leave out";
    EXPECT_GT(shown, 0);
}

}  // namespace GAME_FILE_LOCAL
