/*
 * Builds item pictures from the shipped template and checks which widgets each kind keeps and what
 * they show for a piece or a pet. Make turns a fresh template object into a view or a card, and
 * Show then fills it from an item, the hero's records and the configs. Visibility is read from
 * each widget's own active flag, and pictures are compared by sprite name.
 */
#include "features/equipment/EquipmentView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using features::EquipmentCardInfo;
using features::EquipmentView;
using platform::engine::SceneObject;
using platform::ui::parts::TextOf;

constexpr const char* kItemTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// Item pictures made from the shipped generic item template.
class EquipmentViewTest : public testing::Test {
protected:
    void SetUp() override { equipment_test::GiveEmptyRecords(world.Hero()); }

    // Each call makes its own holder and template copy, because Make removes widgets and a
    // stripped item can't serve the next case.
    SceneObject& NewItem() {
        SceneObject& parent = world.Scene().CreateObject("Holder");
        SceneObject* item = features::MakeTemplateUnder(&world.Binder(), kItemTemplate, parent);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    config::ConfigManager* Configs() { return world.Binder().TryGet<config::ConfigManager>().get(); }
    // Reads the part's own flag and ignores its parents. An empty handle counts as not shown.
    static bool Shown(const platform::engine::ObjectHandle& part) {
        return part.Get() != nullptr && part.Get()->ActiveSelf();
    }
    // A destroyed part may still be found in the tree, so being marked as destroyed counts as gone
    // too.
    static bool Gone(SceneObject& item, const char* path) {
        SceneObject* part = dungeon::FindControlBelow(item, path);
        return part == nullptr || part->IsDestroyed();
    }
    // A part without a sprite gives an empty name, which fails the comparison with an expected
    // name instead of crashing.
    static std::string SpriteOf(const platform::engine::ObjectHandle& part) {
        const auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(part);
        return sprite ? sprite->spriteName : "";
    }

    ui_test::ShellWorld world;
};

// One template serves both pictures, and each Make strips what its picture doesn't use. The card
// loses the runes, lock, in-use mark and skills that the item view keeps.
TEST_F(EquipmentViewTest, EachPictureKeepsTheWidgetsItShowsAndTheBadgeAtTheCellsPlace) {
    struct Case {
        const char* name;
        bool card;
        std::vector<const char*> kept, gone;
    };
    const Case cases[] = {
        {"item view", false, {"Name", "LeftTop", "RightTop", "Tier", "Rarity", "Icon", "Runes", "Lock", "InUse",
                              "Skills/Skill0"},
         {"Quantity", "StatDiff"}},
        {"card", true, {"Name", "LeftTop", "RightTop", "Tier", "Rarity", "Icon"},
         {"Quantity", "StatDiff", "Runes", "Lock", "InUse", "Skills/Skill0"}},
    };
    for (const Case& c : cases) {
        SceneObject& item = NewItem();
        dungeon::AwakenLevelView* badge = c.card ? EquipmentCardInfo::Make(&world.Binder(), item).awakenLevelView
                                                 : EquipmentView::Make(&world.Binder(), item).awakenLevelView;
        // Lets the removals made by Make take effect before the tree is searched.
        world.Frames();
        for (const char* part : c.kept) EXPECT_FALSE(Gone(item, part)) << c.name << ": " << part;
        for (const char* part : c.gone) EXPECT_TRUE(Gone(item, part)) << c.name << ": " << part;
        ASSERT_NE(badge, nullptr) << c.name;
        // The badge starts hidden, and showing an awakened piece turns it on.
        EXPECT_FALSE(badge->Owner().ActiveSelf()) << c.name;
        EXPECT_FLOAT_EQ(badge->Owner().GetTransform().LocalPosition().x, dungeon::AwakenLevelView::kCellX);
        EXPECT_FLOAT_EQ(badge->Owner().GetTransform().LocalPosition().y, dungeon::AwakenLevelView::kCellY);
    }
}

// The lock is looked up in the hero's records by id, while the level, awakening and runes come
// from the item itself.
TEST_F(EquipmentViewTest, APieceShowsItsLevelsLockAndRunesAndAPetItsFrameWithoutRunes) {
    struct Case {
        const char* name;
        bool pet;
        bool locked;
        int32_t enhance, awakenExp;
        const char* leftTop;
        bool badge;
        const char* frame;
    };
    // Order matters: the hero is shared and locks are never taken back, so the unlocked piece and
    // pet come before the locked ones with the same ids. An awakened piece at 20 shows the badge
    // in place of its level, and a pet at level 0 shows no level text at all.
    const Case cases[] = {
        {"a piece at +7", false, false, 7, 0, "[b]+7[/b]", false, "bg_rarity_rare"},
        {"a locked piece at the cap, awakened", false, true, 20, 5, "", true, "bg_rarity_rare"},
        {"a pet at +3", true, false, 3, 0, "[b]+3[/b]", false, "rarity_magic"},
        {"a locked pet", true, true, 0, 0, "", false, "rarity_magic"},
    };
    userdata::MainCharacterData& hero = world.Hero();
    for (const Case& c : cases) {
        SceneObject& item = NewItem();
        EquipmentView& view = EquipmentView::Make(&world.Binder(), item);
        std::shared_ptr<const features::IItem> shown;
        if (c.pet) {
            userdata::PetCollectData pet;
            pet.collectID = 9;
            pet.PetConfigId.visualId = 1;
            pet.enhanceLevel = c.enhance;
            if (c.locked) hero.GetItemLockData().LockPet(9);
            shown = std::make_shared<features::PetItem>(pet);
        } else {
            userdata::EquipmentCollectData piece = equipment_test::Piece(4, EquipmentType::WEAPON);
            piece.enhanceLevelObscuredInt = c.enhance;
            piece.awakenExpObscured = c.awakenExp;
            userdata::RuneSlot slot;
            slot.Equip(userdata::RuneType::OFFENSE, userdata::RuneRarity::MAGIC);
            // The only rune, so its icon is the first child of the rune table, where the check
            // below looks for it.
            piece.runeSlots = {slot};
            if (c.locked) hero.GetItemLockData().LockIEquipment(4);
            shown = std::make_shared<features::EquipmentItem>(piece);
        }
        view.Show(shown, &hero, Configs());
        EXPECT_EQ(view.Item(), shown) << c.name;
        EXPECT_TRUE(view.Owner().ActiveSelf()) << c.name;
        EXPECT_EQ(TextOf(view.lb_leftTop), c.leftTop) << c.name;
        EXPECT_EQ(view.awakenLevelView->Owner().ActiveSelf(), c.badge) << c.name;
        EXPECT_EQ(SpriteOf(view.sp_rarity), c.frame) << c.name;
        EXPECT_EQ(Shown(view.icon_lock), c.locked) << c.name;
        EXPECT_EQ(Shown(view.table_rune), !c.pet) << c.name;
        EXPECT_FALSE(TextOf(view.lb_name).empty()) << c.name;
        // Neither the piece nor the pet is given a skill here, so the skill icons have to be
        // hidden.
        for (const auto& icon : view.skillIcon) EXPECT_FALSE(Shown(icon)) << c.name;
        if (!c.pet) {
            EXPECT_EQ(SpriteOf(view.table_rune.Get()->GetChild(0)->Handle()), "rune_offense_magic") << c.name;
        }
        // Show doesn't get told whether the item is in use; the caller sets the mark separately.
        view.SetActiveWgInUse(true);
        EXPECT_TRUE(Shown(view.wg_inUse)) << c.name;
        view.Hide();
        EXPECT_FALSE(view.Owner().ActiveSelf()) << c.name;
    }
}

TEST_F(EquipmentViewTest, ACardShowsThePieceAndItsAwakenBadge) {
    SceneObject& item = NewItem();
    EquipmentCardInfo& card = EquipmentCardInfo::Make(&world.Binder(), item);
    userdata::EquipmentCollectData piece = equipment_test::Piece(4, EquipmentType::RING);
    // Above the cap on purpose: once the awakening is taken away below, the label reads +20 and
    // not +25.
    piece.enhanceLevelObscuredInt = 25;
    piece.awakenExpObscured = 1;
    card.Show(piece, &world.Hero(), Configs());
    EXPECT_EQ(TextOf(card.lb_leftTop), "");
    EXPECT_TRUE(card.awakenLevelView->Owner().ActiveSelf());
    EXPECT_EQ(SpriteOf(card.sp_rarity), "bg_rarity_rare");
    // Shows the same card again without awakening, so the badge from the first Show must be hidden
    // and the level text must come back.
    piece.awakenExpObscured = 0;
    card.Show(piece, &world.Hero(), Configs());
    EXPECT_EQ(TextOf(card.lb_leftTop), "[b]+20[/b]");
    EXPECT_FALSE(card.awakenLevelView->Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
