/*
 * Checks what the inventory helpers write on screen by handing them labels and sprites made in a
 * test scene and reading the components back. Piece builds the equipment record that goes in, Cell
 * holds handles to the six parts that are written, and Badge adds a plate whose label tells the
 * awaken level. Several tests reuse one cell from case to case, so an expectation can also show
 * that the text of the case before was replaced. Equipment comes first, followed by the title,
 * icon and stat texts that need no scene, then the awaken badge and the rune and material stacks.
 */
#include "ui/items/InventoryTools.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/ui/ShellWorld.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentTier;
using config::EquipmentType;
using config::Rarity;
using config::StatType;
using platform::engine::ObjectHandle;
using ui_test::ShellWorld;

// The labels and sprites of one inventory cell.
struct Cell {
    // The loops go over the addresses of the members, so each handle is filled in place: four get
    // an object with a Label, two an object with a Sprite. A part therefore holds just one of the
    // two components, and LabelOf works on the first four only.
    explicit Cell(platform::engine::Scene& scene) {
        for (auto* part : {&name, &tier, &rarity, &enhance}) {
            platform::engine::SceneObject& object = scene.CreateObject("Label");
            object.AddComponent<platform::ui::Label>();
            *part = object.Handle();
        }
        for (auto* part : {&frame, &icon}) {
            platform::engine::SceneObject& object = scene.CreateObject("Sprite");
            object.AddComponent<platform::ui::Sprite>();
            *part = object.Handle();
        }
    }
    // There is no check for a missing object or component, so the part must be a label of a scene
    // that is still alive. The result refers to the component itself, which lets a test set the
    // text as well as read it.
    static platform::ui::Label& LabelOf(const ObjectHandle& part) { return *part.Get()->GetComponent<platform::ui::Label>(); }
    static std::string SpriteOf(const ObjectHandle& part) {
        return part.Get()->GetComponent<platform::ui::Sprite>()->spriteName;
    }

    ObjectHandle name, tier, rarity, enhance, frame, icon;
};

// The look is fixed at visualId 1, which is where the 1 in "ITEM_WEAPON_1" and "item_weapon_1"
// comes from; a test that needs another look changes the record afterwards.
userdata::EquipmentCollectData Piece(EquipmentType type, Rarity rarity, EquipmentTier tier, int32_t enhance = 0) {
    userdata::EquipmentCollectData piece;
    piece.collectID = 4;
    piece.configId.EquipmentType = type;
    piece.configId.Rarity = rarity;
    piece.configId.Tier = tier;
    piece.configId.visualId = 1;
    piece.enhanceLevelObscuredInt = enhance;
    return piece;
}

TEST(InventoryTools, TheEnhanceLevelIsHeldTo20AndHiddenBelow1) {
    ShellWorld world;
    Cell cell(world.Scene());
    auto& configs = world.Get<config::ConfigManager>();
    struct Case {
        int32_t level;
        const char* text;
    };
    // The values stand on both sides of each bound: 0 gives no text while 1 gives "+1", and 25 is
    // written as "+20", just as 20 is. A negative level gives an empty text, not "-3".
    for (const Case& c : {Case{-3, ""}, Case{0, ""}, Case{1, "[b]+1[/b]"}, Case{7, "[b]+7[/b]"},
                          Case{20, "[b]+20[/b]"}, Case{25, "[b]+20[/b]"}}) {
        features::InventoryTools::ShowEquipmentEnhanceLevel(
            &configs, Piece(EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::ONE, c.level), cell.enhance);
        EXPECT_EQ(Cell::LabelOf(cell.enhance).text, c.text) << c.level;
    }
    // A relic shows its skill's power level instead; without a relic skill
    // that is level 1, whatever its enhance level.
    features::InventoryTools::ShowEquipmentEnhanceLevel(
        &configs, Piece(EquipmentType::ANCIENT, Rarity::RARE, EquipmentTier::ONE, 9), cell.enhance);
    EXPECT_EQ(Cell::LabelOf(cell.enhance).text, "[b]Lv 1[/b]");
}

// A cell is written for the current hero (group 1): the look's name in the
// rarity's colours, the coloured tier title at size 22, the rarity label's
// colours without its text, the rarity frame and the look's icon; in craft
// mode a relic shows the empty relic slot instead of its look.
TEST(InventoryTools, ACellShowsThePiecesLookTierAndRarity) {
    ShellWorld world;
    Cell cell(world.Scene());
    auto& configs = world.Get<config::ConfigManager>();
    const auto piece = Piece(EquipmentType::WEAPON, Rarity::COMMON, EquipmentTier::TWO, 3);
    features::InventoryTools::ShowEquipmentInInventory(&configs, &world.Hero(), piece, cell.name, cell.tier, cell.rarity,
                                                       cell.enhance, cell.frame, cell.icon, false);
    // The tag in brackets belongs to the title itself: tier TWO gives "T2" with the colour put in
    // front, all in one string. The size is no part of that text, so it is read from the label
    // separately.
    EXPECT_EQ(Cell::LabelOf(cell.tier).text, "[FFED00FF]T2");
    EXPECT_EQ(Cell::LabelOf(cell.tier).fontSize, features::InventoryTools::kTierFontSize);
    EXPECT_EQ(Cell::LabelOf(cell.enhance).text, "[b]+3[/b]");
    EXPECT_EQ(Cell::LabelOf(cell.name).text, "ITEM_WEAPON_1") << "the look's name key, no text for it yet";
    EXPECT_EQ(Cell::LabelOf(cell.rarity).text, "");
    // Channels are floats from 0 to 1, so the bytes F9, FA and FB become about 0.976, 0.980 and
    // 0.984. The rarity label and the name must both carry this colour.
    const platform::engine::Color common{0xF9 / 255.0f, 0xFA / 255.0f, 0xFB / 255.0f, 1.0f};
    EXPECT_EQ(Cell::LabelOf(cell.rarity).color, common);
    EXPECT_EQ(Cell::LabelOf(cell.name).color, common);
    EXPECT_EQ(Cell::SpriteOf(cell.frame), "bg_rarity_common");
    EXPECT_EQ(Cell::SpriteOf(cell.icon), "item_weapon_1");

    auto relic = Piece(EquipmentType::ANCIENT, Rarity::RARE, EquipmentTier::ONE);
    relic.configId.visualId = 7005;
    // The same relic goes through the same cell twice, so craft mode alone makes the difference
    // between the two icons.
    for (const bool craftMode : {false, true}) {
        features::InventoryTools::ShowEquipmentInInventory(&configs, &world.Hero(), relic, cell.name, cell.tier,
                                                           cell.rarity, cell.enhance, cell.frame, cell.icon, craftMode);
        // The comparison is itself compared with craftMode: true demands exactly "icon_ancient",
        // while false accepts any other sprite name. The sprite is printed on failure because the
        // two booleans would not tell which one was found.
        EXPECT_EQ(Cell::SpriteOf(cell.icon) == "icon_ancient", craftMode) << Cell::SpriteOf(cell.icon);
    }
}

// Without the tables the texts that need none are still written and the
// name and icon stay as they were.
TEST(InventoryTools, WithoutTablesTheNameAndIconStay) {
    ShellWorld world;
    Cell cell(world.Scene());
    // A marker text is set first, because an untouched label could not otherwise be told from one
    // that was written empty.
    Cell::LabelOf(cell.name).text = "before";
    features::InventoryTools::ShowEquipmentInInventory(nullptr, nullptr,
                                                       Piece(EquipmentType::RING, Rarity::RARE, EquipmentTier::ONE),
                                                       cell.name, cell.tier, cell.rarity, cell.enhance, cell.frame,
                                                       cell.icon, false);
    EXPECT_EQ(Cell::LabelOf(cell.name).text, "before");
    // The tier title and the rarity frame follow from the piece's own enum values, so they are
    // right even with neither tables nor hero given.
    EXPECT_EQ(Cell::LabelOf(cell.tier).text, "[FFED00FF]T1");
    EXPECT_EQ(Cell::SpriteOf(cell.frame), "bg_rarity_rare");
}

TEST(EquipmentUtils, TierTitlesRarityKeysAndSlotIcons) {
    using features::Utils::EquipmentRarityTitleKey;
    using features::Utils::EquipmentSlotIconDefault;
    using config::GetEquipmentTierTitle;
    EXPECT_EQ(GetEquipmentTierTitle(EquipmentTier::ONE, false), "T1");
    EXPECT_EQ(GetEquipmentTierTitle(EquipmentTier::THREE, true), "[FFED00FF]T3");
    // Values just outside ONE to THREE give an empty title. With colour asked for, the colour tag
    // is dropped too, so no bare tag is left over.
    EXPECT_EQ(GetEquipmentTierTitle(static_cast<EquipmentTier>(0), true), "");
    EXPECT_EQ(GetEquipmentTierTitle(static_cast<EquipmentTier>(4), false), "");

    EXPECT_EQ(EquipmentRarityTitleKey(Rarity::DAMAGED), "EQUIPEMNT_RARITY_DAMAGED");
    EXPECT_EQ(EquipmentRarityTitleKey(Rarity::ULTIMATE), "EQUIPMENT_RARITY_ULTIMATE");
    // An unknown rarity still gives a key, the INVALID one, whereas unknown tiers above and the
    // undefined slot below give an empty string.
    EXPECT_EQ(EquipmentRarityTitleKey(static_cast<Rarity>(9)), "EQUIPMENT_RARITY_INVALID");

    EXPECT_EQ(EquipmentSlotIconDefault(EquipmentType::CHEST_ARMOR), "icon_chestArmor");
    EXPECT_EQ(EquipmentSlotIconDefault(EquipmentType::COSMETIC_WING), "icon_cosmetic_wing");
    // The second relic slot shares the icon of the relic slot, so the icon name can't be built
    // from the enum name alone.
    EXPECT_EQ(EquipmentSlotIconDefault(EquipmentType::ANCIENT_2), "icon_ancient");
    EXPECT_EQ(EquipmentSlotIconDefault(EquipmentType::UNDIFINED), "");
}

TEST(EquipmentUtils, StatValuesAreWrittenByTheirDisplayKind) {
    struct Case {
        StatType type;
        double value;
        const char* text;
        double multiplier;
    };
    // The text is made from the value as given, without the multiplier: a crit chance of 5.0 with
    // multiplier 100 is written "5", not "500". Attack loses its fraction (120.4 gives "120"),
    // crit chance keeps it (12.5 gives "12.5"), and whole values carry no trailing zero. The last
    // case makes sure that a tiny negative value reads "0" and not "-0".
    const Case cases[] = {
        {StatType::BONUS_ATK, 120.4, "120", 1},          {StatType::BONUS_ATTACK_SPEED, 3.0, "3", 1},
        {StatType::BONUS_CRIT_CHANCE, 5.0, "5", 100},     {StatType::BONUS_CRIT_CHANCE, 12.5, "12.5", 100},
        {StatType::BONUS_DAMAGE_AGAINST_BOSS, 1.0, "1", 100}, {StatType::BONUS_HP_PER_SECOND, 7.0, "7", 1},
        {StatType::BONUS_DAMAGE_PVP, -0.01, "0", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.type));
        EXPECT_EQ(features::Utils::SubstatValueFormat(c.type, c.value), c.text);
        EXPECT_EQ(features::Utils::GetStatOnVisual(c.type).multiplier, c.multiplier);
    }
    // Attack has a key of its own, without the BONUS_ part that the PVP stat keeps, so keys can't
    // be formed for every stat by putting STAT_ before the enum name.
    EXPECT_EQ(features::Utils::StatTypeLocalizeKey(StatType::BONUS_ATK), "STAT_ATTACK");
    EXPECT_EQ(features::Utils::StatTypeLocalizeKey(StatType::BONUS_DAMAGE_PVP), "STAT_BONUS_DAMAGE_PVP");
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// A badge with its label, in a cell of its own.
struct Badge {
    // The label is a child of the plate and its handle is wired into the view by hand, which must
    // be done before Text is called, since Text looks the label up through the view.
    explicit Badge(platform::engine::Scene& scene) {
        platform::engine::SceneObject& plate = scene.CreateObject("Badge");
        platform::engine::SceneObject& label = scene.CreateObject("Label", &plate);
        label.AddComponent<platform::ui::Label>();
        view = &plate.AddComponent<dungeon::AwakenLevelView>();
        view->lb_awaken = label.Handle();
    }
    bool Shown() const { return view->Owner().ActiveSelf(); }
    std::string Text() const { return Cell::LabelOf(view->lb_awaken).text; }

    // Borrowed from the plate object in the scene, so a Badge must not be used once its world is
    // gone.
    dungeon::AwakenLevelView* view = nullptr;
};

TEST(InventoryTools, TheAwakenBadgeTakesTheEnhanceTextsPlaceOnlyAtTheEnhanceCapWithAwakenExp) {
    ShellWorld world;
    Cell cell(world.Scene());
    Badge badge(world.Scene());
    auto& configs = world.Get<config::ConfigManager>();
    struct Case {
        int32_t enhance;
        int32_t awakenExp;
        bool badgeShown;
        const char* enhanceText;
    };
    // Both conditions are needed: 20 with no exp and 19 with 500 exp keep the enhance text, while
    // 20 with a single point of exp brings the badge. A level of 25 counts as being at the cap.
    for (const Case& c : {Case{20, 0, false, "[b]+20[/b]"}, Case{19, 500, false, "[b]+19[/b]"},
                          Case{20, 1, true, ""}, Case{25, 900, true, ""}}) {
        auto piece = Piece(EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::ONE, c.enhance);
        piece.awakenExpObscured = c.awakenExp;
        // The badge is switched on before each case, so the first two cases show that
        // ShowAwakenLevel hides it and doesn't merely leave it alone.
        badge.view->Show(9);
        // The order matters: this call writes "+20" and the next one clears it when the badge
        // takes over. The other way round, the text would be written back beside the badge.
        features::InventoryTools::ShowEquipmentEnhanceLevel(&configs, piece, cell.enhance);
        features::InventoryTools::ShowAwakenLevel(&configs, piece, cell.enhance, badge.view);
        EXPECT_EQ(badge.Shown(), c.badgeShown) << c.enhance << "/" << c.awakenExp;
        EXPECT_EQ(Cell::LabelOf(cell.enhance).text, c.enhanceText) << c.enhance << "/" << c.awakenExp;
    }
    // No badge: nothing changes.
    auto capped = Piece(EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::ONE, 20);
    // Level 20 with 5 exp meets both conditions, so the missing badge is the only reason for the
    // text to stay.
    capped.awakenExpObscured = 5;
    features::InventoryTools::ShowEquipmentEnhanceLevel(&configs, capped, cell.enhance);
    features::InventoryTools::ShowAwakenLevel(&configs, capped, cell.enhance, nullptr);
    EXPECT_EQ(Cell::LabelOf(cell.enhance).text, "[b]+20[/b]");
}

TEST(InventoryTools, TheBadgeReadsPlusTheLevelAndNothingAtLevelZero) {
    ShellWorld world;
    Badge badge(world.Scene());
    // Each std::pair decays its literal to const char*, which gives the three pairs one common
    // type although the strings differ in length.
    for (const auto& [level, text] : {std::pair{0, ""}, std::pair{1, "+1"}, std::pair{12, "+12"}}) {
        // Hiding first makes the check below prove that Show switches the badge on, at level 0 as
        // well, where the plate is up but its text is empty.
        badge.view->Hide();
        badge.view->Show(level);
        EXPECT_TRUE(badge.Shown());
        EXPECT_EQ(badge.Text(), text) << level;
    }
}

TEST(InventoryTools, StackCountsSitAtTheCellsBottomRightRunesInDigitsMaterialsGrouped) {
    ShellWorld world;
    Cell cell(world.Scene());
    struct Case {
        int32_t count;
        const char* rune;
        const char* material;
    };
    // The kinds part ways at two points: an empty stack is "0" for a rune but blank for a
    // material, and from 1000 on only materials get commas.
    for (const Case& c : {Case{0, "0", ""}, Case{1, "1", "1"}, Case{999, "999", "999"}, Case{1000, "1000", "1,000"},
                          Case{1234567, "1234567", "1,234,567"}}) {
        // The first label passed takes the kind's name and the second the count. The cell's tier
        // label is passed first here, so the count is read from cell.name.
        features::InventoryTools::ShowRuneInInventory(userdata::RuneType::OFFENSE, userdata::RuneRarity::RARE, c.count,
                                                      cell.tier, cell.name, cell.frame, cell.icon);
        EXPECT_EQ(Cell::LabelOf(cell.name).text, c.rune) << c.count;
        features::InventoryTools::ShowMaterialInInventory(userdata::CraftingMaterialType::POWDER, Rarity::MAGIC,
                                                          c.count, cell.tier, cell.name, cell.frame, cell.icon);
        EXPECT_EQ(Cell::LabelOf(cell.name).text, c.material) << c.count;
    }
    // The position is read once after the loop, when both helpers have written to this label
    // several times; repeated calls must not move it further.
    const platform::engine::SceneObject& label = *cell.name.Get();
    EXPECT_EQ(label.GetComponent<platform::ui::Label>()->pivot, platform::ui::Pivot::BottomRight);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().y, -71.0f);
}

TEST(InventoryTools, StacksShowTheirKindsNameIconAndTheFrameOfTheRaritysRank) {
    ShellWorld world;
    Cell cell(world.Scene());
    // One table serves both kinds: the rune flag decides which rarity is used, and the fields of
    // the other kind are fillers.
    struct Case {
        bool rune;
        userdata::RuneType runeType;
        userdata::RuneRarity runeRarity;
        Rarity materialRarity;
        const char* nameKey;
        const char* icon;
        const char* frame;
    };
    using userdata::RuneRarity;
    using userdata::RuneType;
    const Case cases[] = {
        {true, RuneType::OFFENSE, RuneRarity::DAMAGED, Rarity::DAMAGED, "OFFENSE_DAMAGED", "rune_offense_damaged",
         "bg_rarity_damaged"},
        {true, RuneType::TACTIC, RuneRarity::LEGENDARY, Rarity::DAMAGED, "TACTIC_LEGENDARY", "rune_tactic_legendary",
         "bg_rarity_legendary"},
        {true, RuneType::REFORGE_SKILL_LEVEL, RuneRarity::MAGIC, Rarity::DAMAGED, "REFORGE_SKILL_LEVEL_MAGIC",
         "rune_reforge_skill_level_magic", "bg_rarity_magic"},
        {false, RuneType::OFFENSE, RuneRarity::DAMAGED, Rarity::RARE, "POWDER_RARE", "material_powder_rare",
         "bg_rarity_rare"},
        {false, RuneType::OFFENSE, RuneRarity::DAMAGED, Rarity::ULTIMATE, "POWDER_ULTIMATE",
         "material_powder_ultimate", "bg_rarity_ultimate"},
    };
    for (const Case& c : cases) {
        if (c.rune) {
            // The 2 is the count, which is expected back as the text "2" on the second label.
            userdata::Rune rune = userdata::Rune::WithInitialCount(3, 2, c.runeType, c.runeRarity);
            features::InventoryTools::ShowRuneInInventory(rune, cell.name, cell.tier, cell.frame, cell.icon);
            EXPECT_EQ(features::Utils::RuneNameKey(c.runeType, c.runeRarity), c.nameKey);
            EXPECT_EQ(Cell::LabelOf(cell.tier).text, "2") << c.nameKey;
        } else {
            // The type keeps its default, and the expected keys and icons that begin with POWDER
            // depend on that default.
            userdata::CraftingMaterial material;
            material.rarity = c.materialRarity;
            material.SetQuantity(1500);
            features::InventoryTools::ShowMaterialInInventory(material, cell.name, cell.tier, cell.frame, cell.icon);
            EXPECT_EQ(features::Utils::MaterialNameKey(material.type, c.materialRarity), c.nameKey);
            EXPECT_EQ(Cell::LabelOf(cell.tier).text, "1,500") << c.nameKey;
        }
        EXPECT_EQ(Cell::SpriteOf(cell.icon), c.icon) << c.nameKey;
        EXPECT_EQ(Cell::SpriteOf(cell.frame), c.frame) << c.nameKey;
        // The exact key was checked above through the key functions. The label itself only has to
        // hold something, so the test doesn't depend on the wording of a text table.
        EXPECT_FALSE(Cell::LabelOf(cell.name).text.empty()) << c.nameKey;
    }
}

}  // namespace GAME_FILE_LOCAL
