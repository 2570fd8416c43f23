/*
 * Drives the equipment popups through a simulated shell and checks what they show and which
 * signals they send. A case first fills the hero's records, then dispatches a show signal and
 * calls Opened before it looks the popup up by its scene path. From there it reads labels and
 * lists or taps objects through the driver. What a popup asks for in return arrives as a signal,
 * which the case catches with its own listener. The fixture's world carries the scene, the signals
 * and the hero, so records changed between two steps are seen by the popup's next computation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/stats/EntityAbilities.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSkillView.h"
#include "features/equipment/ScenePath.h"
#include "features/equipment/ShownPieces.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventSystem.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentCombinedType;
using config::EquipmentType;
using config::Rarity;
using platform::ui::parts::TextOf;

// Gives null both when nothing is at the path and when the object there lacks the component.
// Finding a popup doesn't mean it is visible, so cases check IsShown as well.
template <class Popup>
Popup* PopupAt(ui_test::ShellWorld& world, const std::string& path) {
    platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path);
    return object ? object->GetComponent<Popup>() : nullptr;
}

// A hero with empty records who owns the pieces given. Public, so the
// cases' steps can drive the world.
class EquipmentPopupsTest : public testing::Test {
public:
    // The helpers below write through the record pointers without checking them, so the empty
    // records have to be in place before Own or Wear is called. A derived fixture with its own
    // SetUp must call this one first.
    void SetUp() override { equipment_test::GiveEmptyRecords(world.Hero()); }
    // Stores the piece under its collect id written as text, and returns an item made from the
    // same piece for cases that hand an item to a popup directly.
    std::shared_ptr<const features::IItem> Own(int32_t collectId, EquipmentType type, Rarity rarity) {
        userdata::EquipmentCollectData piece = equipment_test::Piece(collectId, type);
        // Set before the piece is stored, so that the record and the returned item agree on the
        // rarity.
        piece.configId.Rarity = rarity;
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(collectId), piece);
        return std::make_shared<features::EquipmentItem>(piece);
    }
    // Records only the id under the slot's name. Whether the hero owns such a piece isn't checked
    // here.
    void Wear(const char* slot, int32_t collectId) {
        world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, collectId);
    }
    // Can also be called while a popup is open, which is how a case changes what may be sold
    // between two taps.
    void Lock(int32_t collectId) { world.Hero().GetItemLockData().listCollectId.push_back(collectId); }

    ui_test::ShellWorld world;
};

// Sell all.

constexpr const char* kSellAll = "UI_Camera2/SellAllEquipmentPopup";

// The six pieces differ from each other in one respect at a time: 1 and 2 are plain damaged
// weapons, 3 is rare, 4 is a ring, 5 is worn and 6 is locked. Damaged weapons for sale are
// therefore 1 and 2. Changing a piece here changes the expected lists in the cases below.
class SellAllEquipmentPopupTest : public EquipmentPopupsTest {
protected:
    void SetUp() override {
        EquipmentPopupsTest::SetUp();
        Own(1, EquipmentType::WEAPON, Rarity::DAMAGED);
        Own(2, EquipmentType::WEAPON, Rarity::DAMAGED);
        Own(3, EquipmentType::WEAPON, Rarity::RARE);
        Own(4, EquipmentType::RING, Rarity::DAMAGED);
        Own(5, EquipmentType::WEAPON, Rarity::DAMAGED);
        Own(6, EquipmentType::WEAPON, Rarity::DAMAGED);
        Wear("WEAPON", 5);
        Lock(6);
    }
    // Shows the popup for a category and returns it once it has opened. It doesn't close an
    // earlier show, so calling it again tests showing the popup over its previous state.
    features::SellAllEquipmentPopup& Open(EquipmentCombinedType category) {
        world.Get<features::ShowSellAllEquipmentPopupSignal>().Dispatch(category);
        world.Opened();
        features::SellAllEquipmentPopup* popup = PopupAt<features::SellAllEquipmentPopup>(world, kSellAll);
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(world.IsShown(kSellAll));
        return *popup;
    }
    // Keeps the list's order, so comparing the result checks the sorting as well as the contents.
    static std::vector<int32_t> Ids(const features::SellAllEquipmentPopup& popup) {
        std::vector<int32_t> ids;
        for (const auto& item : popup.List()) ids.push_back(item->collectID());
        return ids;
    }
    template <class Box, class Value>
    static void Tap(const std::vector<Box*>& boxes, Value value) {
        for (Box* box : boxes)
            if (box->value == value) return box->ClickObject();
        FAIL() << "no box";
    }
};

// The cases share one world and the popup isn't closed between them, so each show after the first
// must replace the ticks left by the one before.
TEST_F(SellAllEquipmentPopupTest, EachShowTicksItsCategoryAndTheLowestRarity) {
    struct Case {
        EquipmentCombinedType category;
        std::vector<EquipmentCombinedType> ticked;
        std::vector<int32_t> listed;  // neither worn nor locked
    };
    // With WEAPON, the damaged rarity drops 3, the category drops 4, and 5 and 6 are worn and
    // locked, which leaves 1 and 2. PET is empty because no pet is owned. UNDIFINED ticks no
    // category, so nothing is listed although a rarity is ticked.
    const Case cases[] = {
        {EquipmentCombinedType::WEAPON, {EquipmentCombinedType::WEAPON}, {1, 2}},
        {EquipmentCombinedType::ACCESSORY, {EquipmentCombinedType::ACCESSORY}, {4}},
        {EquipmentCombinedType::PET, {EquipmentCombinedType::PET}, {}},
        {EquipmentCombinedType::UNDIFINED, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(helpers::EnumToString(c.category));
        features::SellAllEquipmentPopup& popup = Open(c.category);
        EXPECT_EQ(popup.Categories(), c.ticked);
        EXPECT_EQ(popup.Rarities(), std::vector<Rarity>{Rarity::DAMAGED});
        EXPECT_EQ(Ids(popup), c.listed);
        EXPECT_EQ(popup.CurrentCount(), static_cast<int32_t>(c.listed.size()));
        EXPECT_EQ(TextOf(popup.lb_count), std::to_string(c.listed.size()) + " items chosen");
        // The price is positive exactly when something is listed. The amount itself isn't pinned,
        // so a change to the price tables doesn't break this case.
        EXPECT_EQ(popup.CurrentPrice() > 0, !c.listed.empty());
        // Counts the ticks over both rows of boxes: 2 for WEAPON, one rarity and one category, but
        // 1 for UNDIFINED, which has the rarity alone. A tick left from an earlier show would
        // raise the sum.
        int ticks = 0;
        for (const auto* box : popup.RarityBoxes()) ticks += box->isTick;
        for (const auto* box : popup.CategoryBoxes()) ticks += box->isTick;
        EXPECT_EQ(ticks, 1 + static_cast<int>(c.ticked.size())) << "an earlier show's ticks are cleared";
    }
}

// Of the three rare pets, 12 is the companion and 13 is locked, so 11 alone may be sold. Pet 14 is
// magic, a rarity that is never ticked here.
TEST_F(SellAllEquipmentPopupTest, PetsJoinWhilePetsAreTickedLeavingOutTheCompanionAndLockedOnes) {
    for (const auto& [id, rarity] : {std::pair{11, Rarity::RARE}, std::pair{12, Rarity::RARE},
                                     std::pair{13, Rarity::RARE}, std::pair{14, Rarity::MAGIC}}) {
        userdata::PetCollectData pet;
        pet.collectID = id;
        pet.PetConfigId.Rarity = rarity;
        pet.PetConfigId.mainStat = {{40.0f, config::StatType::BONUS_ATK}};
        world.Hero().GetInventoryData()->petCollectDatas.Set(std::to_string(id), pet);
    }
    // The companion and the lock are recorded before the popup opens, so its first list already
    // has to respect them.
    world.Hero().GetPetEquippedData().EquipPet(12);
    world.Hero().GetItemLockData().LockPet(13);
    features::SellAllEquipmentPopup& popup = Open(EquipmentCombinedType::PET);
    EXPECT_TRUE(popup.List().empty()) << "no damaged pet";
    // Adds to the damaged rarity ticked by the show; it doesn't replace it. That is why the
    // weapons 1 and 2 appear beside the rare 3 further down.
    Tap(popup.RarityBoxes(), Rarity::RARE);
    ASSERT_EQ(Ids(popup), std::vector<int32_t>{11});
    EXPECT_EQ(popup.List().front()->EnhanceItemType(), app::EnhanceItemType::PET);
    EXPECT_GT(popup.CurrentPrice(), 0) << "priced by the pet table";
    Tap(popup.CategoryBoxes(), EquipmentCombinedType::WEAPON);
    EXPECT_EQ(Ids(popup), (std::vector<int32_t>{1, 2, 3, 11})) << "equipment first, then pets";
    // Unticking the category takes out pet 11 and leaves the weapons in their order.
    Tap(popup.CategoryBoxes(), EquipmentCombinedType::PET);
    EXPECT_EQ(Ids(popup), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(SellAllEquipmentPopupTest, TheBoxesAreTitledInTheirOrder) {
    features::SellAllEquipmentPopup& popup = Open(EquipmentCombinedType::WEAPON);
    // The sizes are asserted first because the checks below index into the vectors, up to category
    // 7.
    ASSERT_EQ(popup.RarityBoxes().size(), 6u);
    ASSERT_EQ(popup.CategoryBoxes().size(), 8u);
    EXPECT_EQ(popup.RarityBoxes().front()->value, Rarity::ULTIMATE);
    EXPECT_EQ(popup.RarityBoxes().back()->value, Rarity::DAMAGED);
    EXPECT_EQ(TextOf(popup.RarityBoxes()[2]->lb_title), "Rare");
    EXPECT_EQ(TextOf(popup.CategoryBoxes()[5]->lb_title), "Wings");
    EXPECT_EQ(TextOf(popup.CategoryBoxes()[7]->lb_title), "Relics");
}

// One popup is taken through a series of taps, where each expected list depends on the ticks left
// by the taps before. Inserting or removing a tap shifts the results after it.
TEST_F(SellAllEquipmentPopupTest, TicksAndUnticksRecomputeTheList) {
    features::SellAllEquipmentPopup& popup = Open(EquipmentCombinedType::WEAPON);
    // The price of 1 and 2, kept so that adding the rare weapon 3 can be seen to raise it.
    const int32_t twoPrice = popup.CurrentPrice();
    Tap(popup.RarityBoxes(), Rarity::RARE);
    EXPECT_EQ(Ids(popup), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_GT(popup.CurrentPrice(), twoPrice);
    // Looks for the number inside the label, because the label may wrap it in markup, as the zero
    // price at the end shows.
    EXPECT_NE(TextOf(popup.lb_price).find(std::to_string(popup.CurrentPrice())), std::string::npos)
        << TextOf(popup.lb_price);
    Tap(popup.CategoryBoxes(), EquipmentCombinedType::ACCESSORY);
    EXPECT_EQ(Ids(popup), (std::vector<int32_t>{1, 2, 3, 4}));
    // Damaged, rare and accessory stay ticked, so the ring 4 is what remains.
    Tap(popup.CategoryBoxes(), EquipmentCombinedType::WEAPON);
    EXPECT_EQ(Ids(popup), std::vector<int32_t>{4});
    // The accessory category is still ticked after both taps, so the empty list comes from the
    // missing rarities and not from a missing category.
    Tap(popup.RarityBoxes(), Rarity::RARE);
    Tap(popup.RarityBoxes(), Rarity::DAMAGED);
    EXPECT_TRUE(popup.List().empty()) << "no rarity ticked";
    EXPECT_EQ(popup.CurrentPrice(), 0);
    EXPECT_EQ(TextOf(popup.lb_price), "[b]0[/b]");
}

// The confirmed sale takes what matches at the tap: a piece locked while
// the confirmation was up stays.
TEST_F(SellAllEquipmentPopupTest, TheConfirmedSaleSendsWhatMayBeSoldAtTheTap) {
    // The listener keeps the latest request here, and the case then plays the player's answer by
    // calling the stored action.
    dungeon::ShowConfirmPopupParameter confirm;
    world.Get<dungeon::ShowConfirmPopupSignal>().AddListener(
        [&](dungeon::ShowConfirmPopupParameter parameter) { confirm = std::move(parameter); });
    // One entry of ids for each sale sent, so both the number of sales and their contents can be
    // checked.
    std::vector<std::vector<int32_t>> sold;
    world.Get<features::SellAllEquipmentSignal>().AddListener([&](std::vector<std::shared_ptr<const features::IItem>> items) {
        std::vector<int32_t> ids;
        for (const auto& item : items) ids.push_back(item->collectID());
        sold.push_back(ids);
    });
    features::SellAllEquipmentPopup& popup = Open(EquipmentCombinedType::WEAPON);
    ASSERT_TRUE(world.Driver().Tap(std::string(kSellAll) + "/Panel/Sell"));
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // price after it open.
    EXPECT_EQ(confirm.content.rfind("Sell 2 items for ", 0), 0u) << confirm.content;
    EXPECT_EQ(confirm.btnRightText, "Sell");
    EXPECT_FALSE(confirm.enableClose);
    // The confirmation already speaks of 2 items. Locking 2 now means that only 1 may be sent,
    // which fails if the popup sends a list it took when the confirmation opened.
    Lock(2);
    ASSERT_TRUE(confirm.btnRightAction);
    confirm.btnRightAction();
    EXPECT_EQ(sold, (std::vector<std::vector<int32_t>>{{1}}));

    // With nothing ticked the empty list is sent all the same.
    Tap(popup.RarityBoxes(), Rarity::DAMAGED);
    // Asks for confirmation a second time, which overwrites the stored request, so the action
    // called next belongs to this sale and not to the first.
    popup.Sell();
    confirm.btnRightAction();
    ASSERT_EQ(sold.size(), 2u);
    EXPECT_TRUE(sold.back().empty());

    // The case itself plays the reply to the sale. Frames lets the closing take effect before the
    // visibility is checked.
    world.Get<features::OnSellAllEquipmentSuccessSignal>().Dispatch();
    world.Frames();
    EXPECT_FALSE(world.IsShown(kSellAll)) << "a sale that went through closes the popup";
}

// The second Open also shows that the popup can come back after its close button was used.
TEST_F(SellAllEquipmentPopupTest, TheCloseButtonAndTheBackKeyCloseIt) {
    Open(EquipmentCombinedType::WEAPON);
    ASSERT_TRUE(world.Driver().Tap(std::string(kSellAll) + "/Panel/Close"));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kSellAll));
    Open(EquipmentCombinedType::WEAPON);
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kSellAll));
}

// Auto-equip.

constexpr const char* kAutoEquip = "UI_Camera2/AutoEquipEquipmentPopup";

// Sets the three values the popup compares and leaves the other abilities at their defaults.
std::shared_ptr<config::EntityAbilities> Abilities(double attack, double defense, double hp) {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->Atk = attack;
    abilities->Def = defense;
    abilities->HP = hp;
    return abilities;
}

// A proposal with fixed values on both sides. The popup reads it through the interface, and cases
// compare the pointer to see whether it was passed on.
class Proposal final : public features::IAutoEquipEquipmentParameter {
public:
    Proposal(std::shared_ptr<config::EntityAbilities> before, std::shared_ptr<config::EntityAbilities> after)
        : before(std::move(before)), after(std::move(after)) {}
    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesBefore() const override { return before; }
    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesAfter() const override { return after; }
    // Does nothing, so a case watches for the signal and not for a change to the hero.
    void Equip() override {}

private:
    std::shared_ptr<config::EntityAbilities> before, after;
};

// Values are cut to whole numbers for display, but the gain is taken before cutting. From 100.7 to
// 101.2 the labels read 100 and 101, yet the gain of 0.5 shows no text; subtracting the labels
// would wrongly give +1. From 100.0 to 150.9 the gain of 50.9 is shown as +50.
TEST_F(EquipmentPopupsTest, AutoEquipShowsWholeValuesAndOnlyWholeGains) {
    struct Case {
        const char* name;
        double before, after;
        const char* beforeText;
        const char* afterText;
        const char* diff;
    };
    const Case cases[] = {
        {"a gain under one", 100.7, 101.2, "100", "101", ""},
        {"a gain cut to whole", 100.0, 150.9, "100", "150", "[63893BFF] (+50)[-]"},
        {"a gain of exactly one", 10.0, 11.0, "10", "11", "[63893BFF] (+1)[-]"},
        {"a loss", 500.0, 420.5, "500", "420", ""},
        {"no change", 42.0, 42.0, "42", "42", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Attack and health take the case's values while defense stays at 1 on both sides, so its
        // difference must be blank even when the other two show a gain.
        world.Get<features::ShowAutoEquipEquipmentPopupSignal>().Dispatch(
            std::make_shared<Proposal>(Abilities(c.before, 1, c.before), Abilities(c.after, 1, c.after)));
        world.Opened();
        auto* popup = PopupAt<features::AutoEquipEquipmentPopup>(world, kAutoEquip);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->lb_attack_before), c.beforeText);
        EXPECT_EQ(TextOf(popup->lb_attack_after), c.afterText);
        EXPECT_EQ(TextOf(popup->lb_attack_diff), c.diff);
        EXPECT_EQ(TextOf(popup->lb_hp_diff), c.diff);
        EXPECT_EQ(TextOf(popup->lb_defense_diff), "");
    }
}

TEST_F(EquipmentPopupsTest, AutoEquipChangesNothingUntilOk) {
    std::vector<std::shared_ptr<features::IAutoEquipEquipmentParameter>> asked;
    world.Get<features::AutoEquipEquipmentSignal>().AddListener(
        [&](std::shared_ptr<features::IAutoEquipEquipmentParameter> p) { asked.push_back(std::move(p)); });
    const auto proposal = std::make_shared<Proposal>(Abilities(1, 1, 1), Abilities(5, 5, 5));
    // The assertion inside leaves only this lambda when it fails, not the whole case.
    const auto open = [&] {
        world.Get<features::ShowAutoEquipEquipmentPopupSignal>().Dispatch(proposal);
        world.Opened();
        ASSERT_TRUE(world.IsShown(kAutoEquip));
    };
    open();
    ASSERT_TRUE(world.Driver().Tap(std::string(kAutoEquip) + "/Panel/Close"));
    // Opened again after the close button, so that the back key is tried on a visible popup. The
    // proposal must not have been sent by either way out.
    open();
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kAutoEquip));
    EXPECT_TRUE(asked.empty());
    open();
    ASSERT_TRUE(world.Driver().Tap(std::string(kAutoEquip) + "/Panel/Ok"));
    EXPECT_FALSE(world.IsShown(kAutoEquip));
    ASSERT_EQ(asked.size(), 1u);
    // Compares pointers: the very proposal that was shown has to be sent on, not another one with
    // equal values.
    EXPECT_EQ(asked.front(), proposal);
}

// The skill tooltip, opened by a skill row of an item panel.

constexpr const char* kComparer = "UI_Camera2/EquipmentComparerPopup";
constexpr const char* kSkillTooltip = "UI_Camera4/EquipmentSkillInfoPopup";

// The tooltip must not cover the row it explains, so a row on the right opens it to the left and
// the other way round.
TEST_F(EquipmentPopupsTest, ASkillRowOpensItsTooltipOnTheScreensOtherHalf) {
    userdata::EquipmentCollectData sword = equipment_test::Piece(1, EquipmentType::WEAPON);
    sword.configId.AddActiveSkill("1_1_1001", 3);
    world.Hero().GetInventoryData()->equipmentCollectDatas.Set("1", sword);
    world.Hero().groupId = 1;
    const auto item = std::make_shared<features::EquipmentItem>(sword);
    struct Case {
        const char* name;
        bool showLeft;  // a worn slot's panel, on the left half
        const char* side;
        bool opensLeft;
    };
    const Case cases[] = {{"a row of the right panel", false, "Right", true},
                          {"a row of the left panel", true, "Left", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the comparer of the previous case before it is shown with the other side
        // filled. In the first case there is none yet and the lookup gives null.
        if (auto* comparer = PopupAt<features::EquipmentComparerPopup>(world, kComparer)) comparer->Hide();
        // The first item fills the left panel and the second the right one. Only one is given, and
        // the flag at the end matches the side that has it.
        world.Get<features::ShowItemComparerPopupSignal>().Dispatch(
            {c.showLeft ? item : nullptr, c.showLeft ? nullptr : item, config::EquipmentTarget::CHARACTER, c.showLeft});
        world.Opened();
        auto* comparer = PopupAt<features::EquipmentComparerPopup>(world, kComparer);
        ASSERT_NE(comparer, nullptr);
        // The panel accessors give a more general type, and the skill rows are reached through
        // this one. The cast gives null if the panel is of another kind, which the next check
        // catches.
        const auto* panel = dynamic_cast<const features::EquipmentInfoContainer*>(c.showLeft ? comparer->LeftPanel() : comparer->RightPanel());
        ASSERT_NE(panel, nullptr);
        // The sword has a single skill, so its row is the first.
        const features::EquipmentSkillView* row = panel->GetEquipmentSkillViews().front();
        ASSERT_TRUE(row->Owner().ActiveInHierarchy());
        ASSERT_TRUE(world.Driver().Tap(equipment_test::PathOf(*row->btn_click.Get())));
        world.Opened();
        ASSERT_TRUE(world.IsShown(kSkillTooltip));
        auto* tooltip = PopupAt<features::EquipmentSkillInfoPopup>(world, kSkillTooltip);
        EXPECT_EQ(TextOf(tooltip->lb_name), "Rising Slash");
        EXPECT_EQ(TextOf(tooltip->lb_desc).rfind("An upward slash", 0), 0u);
        // Positions are read after the tooltip has opened, since its place is chosen from the row
        // that was tapped.
        const float rowX = row->btn_click.Get()->GetTransform().Position().x;
        const float tooltipX = tooltip->container.Get()->GetTransform().Position().x;
        EXPECT_EQ(tooltipX < rowX, c.opensLeft) << "row " << rowX << " tooltip " << tooltipX;
        ASSERT_TRUE(world.Driver().Tap(std::string(kSkillTooltip) + "/Mask"));
        world.Frames();
        EXPECT_FALSE(world.IsShown(kSkillTooltip)) << "a tap anywhere closes it";
    }
}

// A weapon's passive skill leads its skill rows and its tooltip reads the
// skill's values at its level from the hero group's generation table.
TEST_F(EquipmentPopupsTest, APassiveSkillRowAndTooltipShowItsTextsWithItsValues) {
    userdata::EquipmentCollectData sword = equipment_test::Piece(1, EquipmentType::WEAPON);
    sword.configId.AddPassiveSkill("Rage", 1);
    sword.configId.AddActiveSkill("1_1_1001", 3);
    world.Hero().GetInventoryData()->equipmentCollectDatas.Set("1", sword);
    world.Hero().groupId = 1;
    world.Get<features::ShowItemComparerPopupSignal>().Dispatch(
        {nullptr, std::make_shared<features::EquipmentItem>(sword), config::EquipmentTarget::CHARACTER, false});
    world.Opened();
    auto* comparer = PopupAt<features::EquipmentComparerPopup>(world, kComparer);
    ASSERT_NE(comparer, nullptr);
    // Holds the panel's own list of rows, which is read again after the Reshow below. A cast to a
    // reference throws on a mismatch, so no null check is needed.
    const std::vector<features::EquipmentSkillView*>& rows =
        dynamic_cast<const features::EquipmentInfoContainer&>(*comparer->RightPanel()).GetEquipmentSkillViews();
    ASSERT_TRUE(rows[0]->Owner().ActiveInHierarchy());
    EXPECT_EQ(TextOf(rows[0]->lb_name), "Rage");
    EXPECT_EQ(TextOf(rows[0]->lb_lv), "Lv 1");
    EXPECT_EQ(platform::ui::parts::ComponentOf<platform::ui::Sprite>(rows[0]->sp_icon)->spriteName, "icon_passive_Rage");
    EXPECT_EQ(TextOf(rows[1]->lb_name), "Rising Slash") << "the active skills follow";
    // Two skills fill rows 0 and 1, so the third row has to be hidden.
    EXPECT_FALSE(rows[2]->Owner().ActiveSelf());

    ASSERT_TRUE(world.Driver().Tap(equipment_test::PathOf(*rows[0]->btn_click.Get())));
    world.Opened();
    auto* tooltip = PopupAt<features::EquipmentSkillInfoPopup>(world, kSkillTooltip);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(TextOf(tooltip->lb_name), "Rage");
    EXPECT_EQ(TextOf(tooltip->lb_lv), "Lv 1");
    EXPECT_EQ(TextOf(tooltip->lb_desc), "Below 30% health, attack rises by 10% for 5 seconds.");

    // A passive skill the hero group's table lacks has no row.
    world.Hero().groupId = 2;
    // Draws the same item again under the new group. Row 0 is hidden and the active skill stays in
    // row 1, so the first row is kept for the passive skill and the others don't move up.
    comparer->Reshow();
    EXPECT_FALSE(rows[0]->Owner().ActiveSelf());
    EXPECT_EQ(TextOf(rows[1]->lb_name), "Rising Slash");
}

// The same tooltip given its texts ready to show, as the companion screens
// ask for it: each opening replaces every text of the one before.
TEST_F(EquipmentPopupsTest, TheSkillTooltipShowsTheTextsGivenBesideTheTappedObject) {
    // Opened once without a tapped object, so that the popup exists and its camera can be asked
    // for. It isn't closed before the first case, which therefore replaces the texts of a visible
    // tooltip.
    world.Get<features::ShowSkillInfoPopupSignal>().Dispatch(
        features::ShowSkillInfoParameter("First", "Lv. 2", "First text", {}, {40.0f, 40.0f}));
    world.Opened();
    auto* tooltip = PopupAt<features::EquipmentSkillInfoPopup>(world, kSkillTooltip);
    ASSERT_NE(tooltip, nullptr) << "the one tooltip of the item panels";
    platform::engine::SceneObject& popup = tooltip->Owner();
    // The camera that draws the popup, needed to turn a place on the screen into a world position
    // for the tapped objects.
    const platform::ui::UiCamera* camera = platform::ui::UiCamera::Drawing(world.Scene(), popup);
    ASSERT_NE(camera, nullptr);
    struct Case {
        const char* name;
        // Runs from 0 at the left edge to 1 at the right, so 0.5 is the middle.
        float viewportX;  // where the tapped object is
        const char* level;
        bool opensLeft;
    };
    // The empty level comes right after "Lv. 2", so a label that is merely skipped when its text
    // is empty would still show the old level.
    const Case cases[] = {{"an object on the left half", 0.25f, "", false},
                          {"an object on the right half", 0.75f, "Lv. 3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sibling of the popup on the same layer, so that the camera found above is the one that
        // applies to it.
        platform::engine::SceneObject& tapped = world.Scene().CreateObject(c.name, popup.Parent());
        tapped.SetLayer(popup.Layer());
        tapped.GetTransform().SetPosition(camera->GetCamera().ViewportToWorldPoint({c.viewportX, 0.5f, 0.0f}));
        world.Get<features::ShowSkillInfoPopupSignal>().Dispatch(features::ShowSkillInfoParameter(
            c.name, c.level, std::string("About ") + c.name, tapped.Handle(), {40.0f, 40.0f}));
        world.Opened();
        ASSERT_TRUE(world.IsShown(kSkillTooltip));
        EXPECT_EQ(TextOf(tooltip->lb_name), c.name);
        EXPECT_EQ(TextOf(tooltip->lb_lv), c.level);
        EXPECT_EQ(TextOf(tooltip->lb_desc), std::string("About ") + c.name);
        const platform::engine::Vector3 at = tooltip->container.Get()->GetTransform().Position();
        const platform::engine::Vector3 from = tapped.GetTransform().Position();
        EXPECT_EQ(at.x < from.x, c.opensLeft) << "object " << from.x << " tooltip " << at.x;
        EXPECT_GT(at.y, from.y) << "moved up by the offset";
        ASSERT_TRUE(world.Driver().Tap(std::string(kSkillTooltip) + "/Mask"));
        world.Frames();
        EXPECT_FALSE(world.IsShown(kSkillTooltip));
    }
}

// The preview.

TEST_F(EquipmentPopupsTest, TheShopsPreviewIsASecondInstanceAndComparesWithItsTarget) {
    const auto worn = Own(1, EquipmentType::WEAPON, Rarity::RARE);
    // Not put into the inventory: the preview works from the item it is given. The +20 looked for
    // below is the lead of its 30 over the worn piece.
    userdata::EquipmentCollectData strongerPiece = equipment_test::Piece(2, EquipmentType::WEAPON, 30.0f);
    const auto stronger = std::make_shared<features::EquipmentItem>(strongerPiece);
    features::ShowEquipmentPreviewParameter compared;
    compared.item = stronger;
    compared.targetCompare = worn;
    world.Get<features::ShowPreviewPopupInShopSignal>().Dispatch(compared);
    // No target is set here, and the worn weapon in the inventory must not be picked up in its
    // place, so the arrow stays hidden.
    features::ShowEquipmentPreviewParameter plain;
    plain.item = stronger;
    world.Get<features::ShowEquipmentPreviewPopupSignal>().Dispatch(plain);
    world.Opened();
    const auto* shop = PopupAt<features::EquipmentPreviewPopup>(world, "UI_Camera4/EquipmentPreviewPopup");
    const auto* other = PopupAt<features::EquipmentPreviewPopup>(world, "UI_Camera2/EquipmentPreviewPopup");
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(world.IsShown("UI_Camera4/EquipmentPreviewPopup"));
    EXPECT_TRUE(world.IsShown("UI_Camera2/EquipmentPreviewPopup"));
    EXPECT_TRUE(shop->Panel()->mainArrow.Get()->ActiveSelf()) << "the difference to the worn weapon";
    EXPECT_NE(TextOf(shop->Panel()->lb_mainStatValue).find("+20"), std::string::npos)
        << TextOf(shop->Panel()->lb_mainStatValue);
    EXPECT_FALSE(other->Panel()->mainArrow.Get()->ActiveSelf()) << "nothing to compare with";
}

// Each popup is drawn from its atlases: no picture is missing.
TEST_F(EquipmentPopupsTest, EachPopupIsDrawnWithEveryPartFromItsAtlases) {
    Own(1, EquipmentType::WEAPON, Rarity::DAMAGED);
    struct Case {
        const char* popup;
        // A plain function pointer, so the lambdas can't capture anything and get the fixture as
        // an argument. They reach its world because that member is public.
        void (*open)(EquipmentPopupsTest&);
    };
    const Case cases[] = {
        {kSellAll,
         [](EquipmentPopupsTest& t) {
             t.world.Get<features::ShowSellAllEquipmentPopupSignal>().Dispatch(EquipmentCombinedType::WEAPON);
         }},
        {kAutoEquip,
         [](EquipmentPopupsTest& t) {
             t.world.Get<features::ShowAutoEquipEquipmentPopupSignal>().Dispatch(
                 std::make_shared<Proposal>(Abilities(10, 10, 10), Abilities(20, 20, 20)));
         }},
    };
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        c.open(*this);
        world.Opened();
        ASSERT_TRUE(world.IsShown(c.popup));
        // The same name serves each case, so a picture is read before the next one is saved over
        // it.
        const auto file = folder.Path() / "popup.png";
        world.SavePng(file);
        std::string error;
        const auto picture = test_support::PngPicture::Read(file, &error);
        ASSERT_TRUE(picture) << error;
        // Magenta marks a missing sprite in the drawn picture, so finding it means that a part has
        // no image.
        EXPECT_FALSE(picture->Shows(0xFF, 0x00, 0xFF, 20)) << "a sprite missing from its atlas";
        // Closes this popup before the next case, so that each picture shows one popup alone.
        world.PressBack();
        world.Opened();
    }
}

}  // namespace GAME_FILE_LOCAL
