/*
 * Checks the hero side of the equipment popup, from the plain functions that work out levels and
 * stat values up to slots, stat rows and models in a simulated shell. The first tests need no
 * world. The others open the popup by signal and read sprites, labels and visibility back, while
 * listeners collect the signals that taps send out. Records that a slot shows are written before
 * the popup opens, or are followed by a call to UpdateData.
 */
#include "features/equipment/CharacterEquipmentView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "config/ConfigTables.h"
#include "config/fighters/HeroData.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/pets/PetSlotView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/tutorial/TutorialTools.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "features/equipment/ShownPieces.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using equipment_test::Piece;

using config::EquipmentType;
using config::InventoryType;
using config::StatType;
using features::CharacterEquipmentView;
using features::CharacterStatDetail;
using features::EquipmentPopup;
using features::EquipmentSlotView;
using platform::ui::parts::TextOf;

constexpr const char* kHero = "UI_Camera1/EquipmentPopup/Hero";

// The percentage is cut, not rounded: 12.379 gives 37% and 7.999 gives 99%, so a level not yet
// gained does not read as 100%. At the top level the fraction is set to 1 and a text replaces the
// percentage, so 30.99 is level 30 with a full bar.
TEST(HeroLevelProgress, ShowsTheWholeLevelAndTheShareOfTheNextCutToAWholePercent) {
    struct Case {
        float progress;
        bool isMax;
        int32_t level;
        float fraction;
        const char* text;
    };
    // Kept in a named string because a Case holds just the pointer from c_str, which has to stay
    // valid for the whole loop.
    const std::string max = av::LocalizationText::LEVEL_MAX();
    for (const Case& c : {Case{12.379f, false, 12, 0.379f, "37%"}, Case{5.0f, false, 5, 0.0f, "0%"},
                          Case{7.999f, false, 7, 0.999f, "99%"}, Case{30.99f, true, 30, 1.0f, max.c_str()}}) {
        const auto shown = features::HeroLevelProgress::Of(c.progress, c.isMax);
        EXPECT_EQ(shown.level, c.level) << c.progress;
        EXPECT_NEAR(shown.fraction, c.fraction, 1e-4) << c.progress;
        EXPECT_EQ(shown.progressText, c.text) << c.progress;
    }
    EXPECT_EQ(features::HeroLevelProgress::Of(12.4f, false).LevelText(), av::LocalizationText::LV() + " 12.");
}

// Speed is the plain sum 5.0 + 0.5, while attack is scaled by its bonus, 100 * 1.1 = 110, and the
// drop rate comes back unchanged as a fraction.
TEST(StatDetailValue, MovementSpeedAddsItsBonusToTheBaseSpeed) {
    config::EntityAbilities stats;
    stats.MovSpd = 5.0;
    stats.BonusMovSpd = 0.5;
    stats.Atk = 100.0;
    stats.BonusAttackPercent = 0.1;
    stats.BonusItemDropRate = 0.15;
    EXPECT_DOUBLE_EQ(features::StatDetailValue(StatType::BONUS_MOV_SPD, stats), 5.5);
    EXPECT_DOUBLE_EQ(features::StatDetailValue(StatType::BONUS_ATK, stats), 110.0);
    EXPECT_DOUBLE_EQ(features::StatDetailValue(StatType::BONUS_ITEM_DROP, stats), 0.15);
    // The groups together have to list as many stats as the detail panel has rows, which a later
    // test also counts as 22.
    std::size_t rows = 0;
    for (const auto& group : features::StatDetailGroups()) rows += group.stats.size();
    EXPECT_EQ(rows, 22u);
}

// The run speed a hero's model gives it, in units a second.
double ModelRunSpeed(const std::filesystem::path& content, int group, int sub) {
    // Hero 3, 2 is read from templates/Characters/Group_3/2/3_2_Prefab.json under the content
    // directory.
    const std::string id = std::to_string(group) + "_" + std::to_string(sub);
    std::ifstream file(content / "templates" / "Characters" / ("Group_" + std::to_string(group)) / std::to_string(sub) /
                       (id + "_Prefab.json"));
    std::stringstream text;
    text << file.rdbuf();
    const platform::json::Json model = platform::json::Parse(text.str());
    // A component without a type reads as an empty one and is passed over. The first movement
    // component found decides.
    for (const auto& component : model.at("components"))
        if (component.value("type", "") == "MovementConfigData") return component.at("moveSpeed").get<double>();
    // Records the failure without stopping the test, so the caller goes on to compare against 0.
    ADD_FAILURE() << "hero " << id << " has no movement";
    return 0;
}

// A fresh hero's sheet shows its own run speed as its move speed, in the
// move-speed bonus's hundredths of a unit a second, so that a bonus adds to
// what the hero runs at.
TEST(StatDetailValue, AFreshHerosMoveSpeedIsWhatItsModelRunsAt) {
    // GAME_SOURCE_DIR is fixed at build time, so the test does not depend on the directory it is
    // run from.
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(content, queue);
    const auto configs =
        std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    configs->Init();
    const std::pair<int, int> heroes[] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 1}};
    for (const auto& [group, sub] : heroes) {
        SCOPED_TRACE(testing::Message() << "hero " << group << "_" << sub);
        const auto stats = config::HeroData(group, sub, 1, configs).GetTotalStats();
        ASSERT_NE(stats, nullptr);
        // A model that runs at 4, for example, has to show as 400.
        EXPECT_DOUBLE_EQ(features::StatDetailValue(StatType::BONUS_MOV_SPD, *stats),
                         100.0 * ModelRunSpeed(content, group, sub));
    }
}

// The shipped popup's hero side for the world's hero.
class CharacterEquipmentViewTest : public testing::Test {
protected:
    // The hero starts from empty records, so a slot shows just what the test puts on. The two
    // listeners keep what slot taps ask for.
    void SetUp() override {
        equipment_test::GiveEmptyRecords(world.Hero());
        world.Get<features::ShowItemComparerPopupSignal>().AddListener(
            [this](const features::ShowItemComparerParameter& p) { compared.push_back(p); });
        world.Get<features::ChangeEquipmentInventoryTabSignal>().AddListener(
            [this](InventoryType tab) { tabs.push_back(tab); });
    }
    // Takes two records: the inventory holds the piece and the slot holds just its id. The ids
    // have to agree, or the slot would name a piece the hero does not own. The tests call it
    // before Open.
    void Wear(const userdata::EquipmentCollectData& piece, const std::string& slot) {
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, piece.collectID);
    }
    EquipmentPopup& Open() {
        world.Get<dungeon::ShowEquipmentPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), "UI_Camera1/EquipmentPopup");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<EquipmentPopup>();
    }
    // Searches slotViews alone, not the ancient or cosmetic slots. When no slot has the type, the
    // failure is recorded and the first slot is handed back, as a reference has to refer to
    // something.
    EquipmentSlotView& Slot(CharacterEquipmentView& view, EquipmentType type) {
        for (EquipmentSlotView* slot : view.slotViews)
            if (slot->type == type) return *slot;
        ADD_FAILURE() << "no slot of type " << static_cast<int>(type);
        return *view.slotViews.front();
    }
    // A part without a sprite gives an empty string, so the comparison fails with a message
    // instead of reading through null.
    static std::string SpriteOf(const platform::engine::ObjectHandle& part) {
        const auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(part);
        return sprite ? sprite->spriteName : "";
    }

    ui_test::ShellWorld world;
    std::vector<features::ShowItemComparerParameter> compared;
    std::vector<InventoryType> tabs;
};

TEST_F(CharacterEquipmentViewTest, SlotsShowWhatTheHeroWearsAndTheirOwnIconWhenEmpty) {
    userdata::EquipmentCollectData weapon = Piece(3, EquipmentType::WEAPON);
    // The skill's name becomes part of its icon's name: Rage is drawn as icon_passive_Rage.
    weapon.configId.AddPassiveSkill("Rage", 1);
    Wear(weapon, "WEAPON");
    CharacterEquipmentView& view = *Open().Hero();
    ASSERT_EQ(view.slotViews.size(), 6u);
    ASSERT_EQ(view.ancientSlotViews.size(), 2u);
    EXPECT_EQ(view.cosmeticSlotViews.size(), 4u) << "the two unused cosmetic places are disabled";

    ASSERT_NE(Slot(view, EquipmentType::WEAPON).Shown(), nullptr);
    EXPECT_EQ(Slot(view, EquipmentType::WEAPON).Shown()->collectID, 3);
    const std::vector<platform::engine::ObjectHandle>& skills = Slot(view, EquipmentType::WEAPON).sp_passiveSkill;
    ASSERT_FALSE(skills.empty());
    EXPECT_EQ(SpriteOf(skills.front()), "icon_passive_Rage");
    EXPECT_TRUE(skills.front().Get()->ActiveSelf()) << "the worn weapon's passive skill shows";
    // Nothing is worn on the head, so the slot falls back to its own icon and the damaged
    // background, with its tier label off.
    EXPECT_EQ(Slot(view, EquipmentType::HELMET).Shown(), nullptr);
    EXPECT_EQ(SpriteOf(Slot(view, EquipmentType::HELMET).sp_icon), "icon_helmet");
    EXPECT_EQ(SpriteOf(Slot(view, EquipmentType::HELMET).sp_rarity), "bg_rarity_damaged");
    EXPECT_FALSE(Slot(view, EquipmentType::HELMET).lb_tier.Get()->ActiveSelf());
    EXPECT_EQ(SpriteOf(view.ancientSlotViews[0]->sp_icon), "icon_ancient1");
    EXPECT_EQ(SpriteOf(view.ancientSlotViews[1]->sp_icon), "icon_ancient2");
    // The tutorial's pointer finds the weapon's slot.
    EXPECT_EQ(features::TutorialTools::GetAnchorObj(features::TutAnchorObject::WEAPON_EQUIPPED),
              &Slot(view, EquipmentType::WEAPON).Owner());
}

TEST_F(CharacterEquipmentViewTest, ASlotTapTurnsTheGridToItsTabAndComparesTheWornPiece) {
    // Just the amulet is worn; the helmet and weapon cases tap empty slots, which turn the tab but
    // compare nothing.
    Wear(Piece(5, EquipmentType::AMULET), "AMULET");
    EquipmentPopup& popup = Open();
    CharacterEquipmentView& view = *popup.Hero();
    struct Case {
        EquipmentType slot;
        InventoryType tab;
        bool compares;
    };
    for (const Case& c : {Case{EquipmentType::AMULET, InventoryType::ACCESORIES, true},
                          Case{EquipmentType::HELMET, InventoryType::ARMOR, false},
                          Case{EquipmentType::WEAPON, InventoryType::WEAPON, false}}) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        compared.clear();
        tabs.clear();
        Slot(view, c.slot).OnClickObject();
        EXPECT_EQ(tabs, std::vector<InventoryType>{c.tab});
        EXPECT_EQ(popup.CurrentTab(), c.tab);
        // Asserted rather than expected, because the lines below index the first entry.
        ASSERT_EQ(compared.size(), c.compares ? 1u : 0u);
        if (c.compares) {
            // The worn piece goes on the left and the right side stays empty, as no second piece
            // has been chosen.
            EXPECT_TRUE(compared[0].showLeft);
            ASSERT_NE(compared[0].LeftCollectData, nullptr);
            EXPECT_EQ(compared[0].rightCollectData, nullptr);
        }
    }
}

TEST_F(CharacterEquipmentViewTest, TheCosmeticTabShowsTheCosmeticSlotsAndTheirLookSwitches) {
    EquipmentPopup& popup = Open();
    CharacterEquipmentView& view = *popup.Hero();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera1/EquipmentPopup/Tabs/Cosmetic"));
    world.Frames();
    // The two groups of slots take turns: showing the cosmetic one hides the ordinary one.
    EXPECT_TRUE(view.wgCosmeticEquipped.Get()->ActiveSelf());
    EXPECT_FALSE(view.wgEquipmentEquipped.Get()->ActiveSelf());
    // Hidden behind the first tab when the popup opened, the empty cosmetic
    // slots take their own icons once they show.
    const std::vector<std::string> icons = {"icon_cosmetic_helmet", "icon_cosmetic_weapon",
                                            "icon_cosmetic_chestArmor", "icon_cosmetic_wing"};
    // The loop indexes both lists together, so their sizes must agree. The expected icons follow
    // the order of the slots: helmet, weapon, chest armor, wing.
    ASSERT_EQ(view.cosmeticSlotViews.size(), icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(SpriteOf(view.cosmeticSlotViews[i]->sp_icon), icons[i]) << "cosmetic slot " << i;

    std::vector<EquipmentType> disabled, enabled;
    world.Get<features::DisableEquipmentVisualSignal>().AddListener([&](EquipmentType t) { disabled.push_back(t); });
    world.Get<features::EnableEquipmentVisualSignal>().AddListener([&](EquipmentType t) { enabled.push_back(t); });
    EquipmentSlotView& wing = *view.cosmeticSlotViews[3];
    // Index 3 has to be the wing, since the taps below reach the same slot by the name Slot3.
    ASSERT_EQ(wing.type, EquipmentType::COSMETIC_WING);
    ASSERT_NE(wing.CurrentBtnChangeVisual().Get(), nullptr);
    EXPECT_TRUE(wing.CurrentBtnChangeVisual().Get()->ActiveSelf());
    // A look is on until the hero switches it off.
    ASSERT_TRUE(world.Driver().Tap(std::string(kHero) + "/CosmeticSlots/Slot3/CosmeticSlotView/VisualLeft"));
    // No setting is stored for the wing's look yet, and a missing one counts as on, so the first
    // tap asks to switch it off.
    EXPECT_EQ(disabled, std::vector<EquipmentType>{EquipmentType::COSMETIC_WING});
    // The test writes the switched-off state itself, and the same button then asks for the
    // opposite.
    world.Hero().GetCharacterEquippedEquipmentData()->visualEnableData.Set("COSMETIC_WING", false);
    ASSERT_TRUE(world.Driver().Tap(std::string(kHero) + "/CosmeticSlots/Slot3/CosmeticSlotView/VisualLeft"));
    EXPECT_EQ(enabled, std::vector<EquipmentType>{EquipmentType::COSMETIC_WING});

    // The commands' answers switch the button's look, the first active
    // slot of the type for "on", any slot for "off".
    world.Get<features::OnDisableEquipmentVisualSignal>().Dispatch(EquipmentType::COSMETIC_WING);
    EXPECT_EQ(SpriteOf(wing.CurrentBtnChangeVisual()), EquipmentSlotView::kDisabledVisual);
    world.Get<features::OnEnableEquipmentVisualSignal>().Dispatch(EquipmentType::COSMETIC_WING);
    EXPECT_EQ(SpriteOf(wing.CurrentBtnChangeVisual()), EquipmentSlotView::kEnabledVisual);
}

TEST_F(CharacterEquipmentViewTest, TheStatDetailOpensFromTheHeroSideWithEveryStatAndClosesItself) {
    EquipmentPopup& popup = Open();
    CharacterStatDetail& detail = *popup.StatDetail();
    // ActiveInHierarchy also takes hidden parents into account, so it tells whether the panel can
    // be on screen at all.
    EXPECT_FALSE(detail.Owner().ActiveInHierarchy());
    ASSERT_TRUE(world.Driver().Tap(std::string(kHero) + "/Detail"));
    world.Frames();
    EXPECT_TRUE(detail.Owner().ActiveInHierarchy());
    EXPECT_EQ(detail.subStas.size(), 22u);
    const std::string attack = TextOf(detail.subStas.at(StatType::BONUS_ATK)->lb_value);
    EXPECT_EQ(attack.rfind("[F1AD4DFF]", 0), 0u) << attack;
    // A rate has a percent sign just before its colour tag closes, while move speed is an amount
    // without one.
    EXPECT_NE(TextOf(detail.subStas.at(StatType::BONUS_CRIT_CHANCE)->lb_value).find("%[-]"), std::string::npos);
    EXPECT_EQ(TextOf(detail.subStas.at(StatType::BONUS_MOV_SPD)->lb_value).find('%'), std::string::npos);

    ASSERT_TRUE(world.Driver().Tap("UI_Camera1/EquipmentPopup/StatDetail/Close"));
    world.Frames();
    EXPECT_FALSE(detail.Owner().ActiveInHierarchy());
}

// The hero's model stands inside a model window (without one nothing of it
// is drawn) with the worn pet beside it; the stat detail covers and clears
// it, and closing the detail brings it back.
TEST_F(CharacterEquipmentViewTest, TheHeroAndTheWornPetStandInTheModelWindowUntilTheStatDetailCoversThem) {
    userdata::PetCollectData pet;
    // The same id 3 goes into the record, its key and the equipped entry, which together make this
    // the worn pet.
    pet.collectID = 3;
    pet.PetConfigId.visualId = 1;
    world.Hero().GetInventoryData()->petCollectDatas.Set("3", pet);
    world.Hero().GetPetEquippedData().petCollectId = 3;
    CharacterEquipmentView& view = *Open().Hero();
    world.Seconds(0.5f);
    platform::engine::SceneObject* root = view.modelRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->HasComponent<platform::ui::ModelView>());
    // A child already destroyed can still be listed under the root, so it is left out of the
    // names.
    const auto models = [root] {
        std::vector<std::string> names;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (!root->GetChild(i)->IsDestroyed()) names.push_back(root->GetChild(i)->Name());
        return names;
    };
    // The hero comes first, then the pet, whose visualId of 1 is drawn with the 1001_1 model.
    EXPECT_EQ(models(), (std::vector<std::string>{"1_1_Prefab", "1001_1_Prefab"}));

    ASSERT_TRUE(world.Driver().Tap(std::string(kHero) + "/Detail"));
    world.Seconds(0.5f);
    EXPECT_TRUE(models().empty());
    ASSERT_TRUE(world.Driver().Tap("UI_Camera1/EquipmentPopup/StatDetail/Close"));
    // The detail cleared the models, so they need time again to be put back.
    world.Seconds(0.5f);
    EXPECT_EQ(models(), (std::vector<std::string>{"1_1_Prefab", "1001_1_Prefab"}));
}

TEST_F(CharacterEquipmentViewTest, TheItemDropRowAddsTheSoulLinkBonusOnlyWhileTheFeatureIsOn) {
    CharacterStatDetail& detail = *Open().StatDetail();
    world.Get<features::ShowCharacterStatDetailSignal>().Dispatch();
    const platform::engine::ObjectHandle& drop = detail.subStas.at(StatType::BONUS_ITEM_DROP)->lb_value;
    // Called directly to fix the rate at 0.15, whatever the hero's own stats are.
    detail.ShowStat(StatType::BONUS_ITEM_DROP, 0.15);
    EXPECT_EQ(TextOf(drop), "[B6B5B1FF]15%[-]");
    EXPECT_FALSE(detail.soulLinkDesc.Get()->ActiveSelf());
    // The bonus is shown next to the rate and not added to it: 0.05 becomes (+5) in a colour of
    // its own while the rate stays 15. The label is read after a second ShowStat, which writes it
    // with the bonus.
    detail.SetSoulLinkDropBonus(0.05);
    detail.ShowStat(StatType::BONUS_ITEM_DROP, 0.15);
    EXPECT_EQ(TextOf(drop), "[B6B5B1FF]15[98DB51FF](+5)[-]%[-]");
    EXPECT_TRUE(detail.soulLinkDesc.Get()->ActiveSelf());
}

TEST(EquipmentSlotView, ARarityTitleTurnedOffStaysOffWhateverTheTextsAsk) {
    ui_test::ShellWorld world;
    world.Get<dungeon::ShowEquipmentPopupSignal>().Dispatch();
    world.Opened();
    auto* object = platform::ui::FindByPath(world.Scene(), std::string(kHero) + "/EquipmentSlots/Slot0/EquipmentSlotView");
    ASSERT_NE(object, nullptr);
    EquipmentSlotView& slot = *object->GetComponent<EquipmentSlotView>();
    // Turned on once first, so that the later off state can be put down to DisableRarityTitle.
    slot.ActiveText(true);
    EXPECT_TRUE(slot.lb_rarity.Get()->ActiveSelf());
    slot.DisableRarityTitle();
    slot.ActiveText(true);
    EXPECT_FALSE(slot.lb_rarity.Get()->ActiveSelf());
    EXPECT_TRUE(slot.lb_tier.Get()->ActiveSelf());

    // Hidden, an empty-out keeps the icon but hides the runes and badge.
    platform::ui::parts::SetSprite(slot.sp_icon, "item_helmet_1");
    // The order matters: the slot is inactive before UnEquip runs, which then leaves item_helmet_1
    // in place. An empty slot on screen shows its own icon instead.
    slot.Owner().SetActive(false);
    slot.UnEquip();
    EXPECT_EQ(platform::ui::parts::ComponentOf<platform::ui::Sprite>(slot.sp_icon)->spriteName, "item_helmet_1");
    EXPECT_FALSE(slot.tableRune.Get()->ActiveSelf());
}

TEST_F(CharacterEquipmentViewTest, ThePetSlotShowsTheHerosPetAndOpensItsManagerOrTheList) {
    int lists = 0;
    std::vector<int32_t> managed;
    std::vector<std::string> tooltips;
    world.Get<features::ShowPetListPopupSignal>().AddListener([&lists] { ++lists; });
    world.Get<features::ShowPetManagerPopupSignal>().AddListener(
        [&managed](const userdata::PetCollectData& pet) { managed.push_back(pet.collectID); });
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&tooltips](const dungeon::ShowTooltipParameter& shown) { tooltips.push_back(shown.message); });
    // Named for its first state; the same view is filled with a pet further down.
    CharacterEquipmentView& empty = *Open().Hero();
    ASSERT_NE(empty.petSlotView, nullptr);
    EXPECT_FALSE(empty.petSlotView->ShownPet().has_value());
    EXPECT_EQ(SpriteOf(empty.petSlotView->sp_icon), "pet_slot_empty");
    EXPECT_FALSE(empty.petSlotView->lb_tier.Get()->ActiveSelf());
    const std::string slotPath = std::string(kHero) + "/EquipmentSlots/PetSlot/PetSlotView";
    ASSERT_TRUE(world.Driver().Tap(slotPath));
    EXPECT_EQ(lists, 1) << "an empty slot opens the pet list";
    EXPECT_TRUE(managed.empty());

    userdata::PetCollectData pet;
    pet.collectID = 7;
    pet.PetConfigId.visualId = 1;
    pet.enhanceLevel = 25;
    world.Hero().GetInventoryData()->petCollectDatas.Set("7", pet);
    world.Hero().GetPetEquippedData().EquipPet(7);
    world.Hero().GetItemLockData().LockPet(7);
    // The popup is already open, so this call is what brings the changed records onto the slot.
    empty.UpdateData(world.Hero());
    ASSERT_TRUE(empty.petSlotView->ShownPet().has_value());
    EXPECT_EQ(empty.petSlotView->ShownPet()->collectID, 7);
    EXPECT_EQ(TextOf(empty.petSlotView->lb_enhance), "[b]+20[/b]") << "the enhance level stops at 20";
    EXPECT_TRUE(empty.petSlotView->icon_lock.Get()->ActiveSelf());
    // The pet list the first tap opened lies over the slot now.
    empty.petSlotView->OnClickObject();
    EXPECT_EQ(managed, std::vector<int32_t>{7}) << "a filled slot opens the pet's manager";

    // A slot its template locks only says it is coming.
    empty.petSlotView->isLock = true;
    // The lock is looked at before the pet: the slot still holds pet 7, yet neither count below
    // moves and a tooltip is sent instead.
    empty.petSlotView->OnClickObject();
    EXPECT_EQ(managed.size(), 1u);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(tooltips, std::vector<std::string>{av::LocalizationText::GetString("COMING_SOON", true)});
}

}  // namespace GAME_FILE_LOCAL
