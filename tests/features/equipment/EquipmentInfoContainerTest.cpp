/*
 * Drives the equipment detail panel, made from its real template in a test world, and checks what
 * it shows and which signals its buttons send. Cases write pieces, worn slots and locks straight
 * into the hero's records, then call Show, because the panel reads those records when it decides
 * what applies. The fixture shares one world and one panel pointer between its helpers. Changes
 * made after Show reach the panel through a signal or another Show. The closing tests build worlds
 * of their own, since one replaces the tutorial binding and the other opens the preview popup by
 * its signal.
 */
#include "features/equipment/EquipmentInfoContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Service.h"
#include "features/companions/ancients/AncientSkillView.h"
#include "platform/ui/Parts.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "features/crafting/ui/EquipmentRuneSlotView.h"
#include "features/equipment/EquipmentInfoButtons.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "services/state/GameStaticData.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentTier;
using config::EquipmentType;
using config::Rarity;
using config::StatType;
using features::EquipmentInfoContainer;
using features::ShowSubStatParameter;
using ui_test::ShellWorld;

// Builds a tier ONE piece with a fixed main stat (120 attack) and two bonus stats (0.05 crit
// chance, 30 HP), so the expected texts below can be worked out by hand: 0.05 reads as 5% and 30
// stays 30. The collect id is written both on the record and inside its config, and the two have
// to agree.
userdata::EquipmentCollectData Piece(int32_t collectId, EquipmentType type, Rarity rarity, int32_t enhance) {
    userdata::EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.collectId = collectId;
    piece.configId.EquipmentType = type;
    piece.configId.Rarity = rarity;
    piece.configId.Tier = EquipmentTier::ONE;
    piece.configId.visualId = 5;
    piece.configId.MainStat = {120.0f, StatType::BONUS_ATK, 0.0f};
    piece.configId.Stats = {{0.05f, StatType::BONUS_CRIT_CHANCE, 0.0f}, {30.0f, StatType::BONUS_HP, 0.0f}};
    piece.enhanceLevelObscuredInt = enhance;
    return piece;
}

// Starts from a rare ANCIENT piece at enhance level 0 and puts the skill id in two places, the
// visual id and the skill list. Piece alone with type ANCIENT gives a relic without a skill, which
// one of the strip cases relies on.
userdata::EquipmentCollectData Relic(int32_t collectId, int32_t skill) {
    userdata::EquipmentCollectData relic = Piece(collectId, EquipmentType::ANCIENT, Rarity::RARE, 0);
    relic.configId.visualId = skill;
    relic.configId.ancientSkills = {{skill, 1}};
    return relic;
}

// The shipped panel under the second popup camera, for the hero of the
// world, whose inventory holds the pieces the cases give it.
class EquipmentInfoContainerTest : public testing::Test {
protected:
    // Builds the camera first, because the panel is instantiated as its child and takes its layer.
    // The three hero records are then replaced by empty ones, so nothing is owned, worn or locked.
    // Calling it again in the same test gives a new panel and fresh records in the same world.
    void SetUp() override {
        auto& resources = world.Get<core::ResourcesLoader>();
        platform::engine::SceneObject& camera =
            dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
        auto made = platform::engine::InstantiateTemplate(resources.Assets(), world.Scene(),
                                                          EquipmentInfoContainer::kTemplatePath, &camera);
        // The result is checked before Value() is used, and the component before the tests call
        // into it; a failed template load therefore reports its own message.
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        made.Value()->SetLayer(camera.Layer(), true);
        panel = made.Value()->GetComponent<EquipmentInfoContainer>();
        ASSERT_NE(panel, nullptr);
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        world.Hero().SetEquipmentLockData(std::make_unique<userdata::ItemLockData>());
    }

    // Stores the piece under its collect id written as text and returns a separate item built from
    // the same data, ready for Show. Ids should differ within a test unless a piece is meant to
    // take the place of an earlier one.
    std::shared_ptr<const features::IItem> Own(const userdata::EquipmentCollectData& piece) {
        world.Hero().GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        return std::make_shared<features::EquipmentItem>(piece);
    }
    // Writes the worn slot directly, without the equip logic or any signal. Slot names are text
    // such as "WEAPON" or "ANCIENT-1", and the piece itself still has to be added with Own.
    void Wear(const std::string& slot, int32_t collectId) {
        world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(slot, collectId);
    }
    // Changes the record alone and sends no signal, so call it before Show, or dispatch the lock
    // success signal afterwards as the lock test does.
    void Lock(int32_t collectId) { world.Hero().GetItemLockData().listCollectId.push_back(collectId); }

    // The strip buttons shown, by class.
    std::set<std::string> Shown() {
        // The names here are the vocabulary of the expected sets in the cases. A button pointer
        // may be null and then counts as hidden. ActiveSelf reads the button's own flag, so a
        // hidden parent would not show up here.
        const std::vector<std::pair<const char*, features::AbsEquipmentInfoButton*>> buttons = {
            {"equip", panel->equipButton},
            {"remove", panel->removeButton},
            {"enhance", panel->enhanceButton},
            {"awaken", panel->awakenButton},
            {"sell", panel->sellButton},
            {"ancient enhance", panel->ancientEnhanceButton},
            {"slot 1", panel->equipSlot1Button},
            {"slot 2", panel->equipSlot2Button}};
        std::set<std::string> shown;
        for (const auto& [name, button] : buttons)
            if (button != nullptr && button->Owner().ActiveSelf()) shown.insert(name);
        // The lock is held as an object handle and not as a button pointer like the others, so it
        // is added to the set separately.
        if (panel->LockButton.Get()->ActiveSelf()) shown.insert("lock");
        return shown;
    }
    // Returns the raw label text with its colour tags, such as [63893BFF], so the comparisons
    // cover the colouring as well as the words. The part has to exist and carry a Label.
    std::string Text(const platform::engine::ObjectHandle& part) {
        return part.Get()->GetComponent<platform::ui::Label>()->text;
    }
    features::EquipmentInfoLockButton& LockButton() {
        return *panel->LockButton.Get()->GetComponent<features::EquipmentInfoLockButton>();
    }

    // Owns the scene that the panel lives in; the panel pointer below is only borrowed from it and
    // is valid as long as this world is.
    ShellWorld world;
    EquipmentInfoContainer* panel = nullptr;
};

// Nothing has been shown at this point, so the rows, the slot buttons with their titles and the
// hidden state must all come from the panel's creation and not from a first Show.
TEST_F(EquipmentInfoContainerTest, MakesItsRowsAndItsStripOnce) {
    EXPECT_EQ(panel->SubstatRows().size(), EquipmentInfoContainer::kSubstatRows);
    EXPECT_EQ(panel->GetEquipmentSkillViews().size(), EquipmentInfoContainer::kSkillRows);
    ASSERT_NE(panel->equipSlot1Button, nullptr);
    ASSERT_NE(panel->equipSlot2Button, nullptr);
    EXPECT_EQ(Text(panel->equipSlot1Button->lb_title), "Slot 1");
    EXPECT_EQ(Text(panel->equipSlot2Button->lb_title), "Slot 2");
    EXPECT_TRUE(Shown().empty()) << "every button starts hidden";
}

// Which buttons apply to an item, as the strip refreshes them.
TEST_F(EquipmentInfoContainerTest, EachButtonDecidesWhetherItApplies) {
    // One item together with the records around it and the exact set of buttons expected. The
    // weapon cases walk the levels: a legendary piece at 5 or 19 offers enhance, at 20 or 25
    // awaken instead, and a common one at its limit of 10 offers neither. Wearing swaps equip and
    // sell for remove; locking takes away only sell.
    struct Case {
        const char* name;
        userdata::EquipmentCollectData piece;
        // The slot the piece is worn in, or null when it is not worn.
        const char* wornIn;
        bool locked;
        std::set<std::string> shown;
    };
    // A legendary weapon of grade 1 enhances to 25.
    const std::vector<Case> cases = {
        {"an unworn piece", Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 19), nullptr, false,
         {"equip", "enhance", "sell", "lock"}},
        {"a worn piece", Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 5), "WEAPON", false,
         {"remove", "enhance", "lock"}},
        {"an unworn locked piece", Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 5), nullptr, true,
         {"equip", "enhance", "lock"}},
        {"a piece at level 20 (below its highest, 25)", Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 20), nullptr,
         false, {"equip", "awaken", "sell", "lock"}},
        {"a piece at its highest level", Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 25), nullptr, false,
         {"equip", "awaken", "sell", "lock"}},
        {"a piece below level 20 at its highest level", Piece(4, EquipmentType::WEAPON, Rarity::COMMON, 10), nullptr,
         false, {"equip", "sell", "lock"}},
        {"an unworn relic", Relic(4, 7005), nullptr, false, {"slot 1", "slot 2", "ancient enhance", "sell", "lock"}},
        {"a worn relic", Relic(4, 7005), "ANCIENT-1", false, {"ancient enhance", "remove", "lock"}},
        {"a relic without a skill", Piece(4, EquipmentType::ANCIENT, Rarity::RARE, 0), nullptr, false,
         {"slot 1", "slot 2", "sell", "lock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses collect id 4, so worn and locked entries left by the previous case would
        // change the next one. Running SetUp again clears the records and gives a new panel.
        SetUp();
        const auto item = Own(c.piece);
        if (c.wornIn != nullptr) Wear(c.wornIn, c.piece.collectID);
        if (c.locked) Lock(c.piece.collectID);
        // The records are filled in before this call because the strip decides from them here. The
        // true asks for the buttons; the preview at the end of the file covers the panel without
        // them.
        panel->Show(item, true);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// Covers both forms of Show on one panel: first with lines handed in, each being a stat, its value
// and its difference, then with the item alone. Using the same panel also proves that the second
// call removes what the first one left.
TEST_F(EquipmentInfoContainerTest, ThePanelShowsTheLinesItIsGivenOrThePiecesOwn) {
    const auto item = Own(Piece(4, EquipmentType::WEAPON, Rarity::RARE, 0));
    panel->Show(item, {{StatType::BONUS_ATK, 120.0f, 12.0f}},
                {{StatType::BONUS_CRIT_CHANCE, 0.05f, 0.01f}, {StatType::BONUS_HP, 30.0f, 0.2f},
                 {StatType::BONUS_DEF, 8.0f, -3.0f}},
                false);
    EXPECT_EQ(Text(panel->lb_mainStatTitle), "Attack");
    // The main line was given as 120 with a difference of 12, so the gain follows in green
    // brackets. On its own further down, the same stat reads plain "120".
    EXPECT_EQ(Text(panel->lb_mainStatValue), "120 [63893BFF](+12)[-]");
    const auto& rows = panel->SubstatRows();
    // A percentage row shows its value and the bracketed difference before
    // the percent sign; a difference that reads 0 shows neither arrow nor
    // difference; a loss is red.
    EXPECT_EQ(Text(rows[0]->lb_value), "[B8B1A6FF]5[-] [63893BFF](+1)%[-]");
    EXPECT_TRUE(rows[0]->sp_arrow.Get()->ActiveSelf());
    EXPECT_EQ(Text(rows[1]->lb_value), "[B8B1A6FF]30[-]");
    EXPECT_FALSE(rows[1]->sp_arrow.Get()->ActiveSelf());
    EXPECT_EQ(Text(rows[2]->lb_value), "[B8B1A6FF]8[-] [A7000CFF](-3)[-]");
    EXPECT_EQ(Text(rows[2]->lb_title), "Defence");
    // Only three lines were passed, so the rows from index 3 on have nothing to show and must be
    // hidden.
    for (std::size_t i = 3; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->Owner().ActiveSelf()) << i;

    // Alone, the panel asks the equipment's logic: its final main stat and
    // its own bonus stats, none compared.
    panel->Show(item, false);
    EXPECT_EQ(Text(panel->lb_mainStatValue), "120");
    EXPECT_EQ(Text(rows[0]->lb_value), "[B8B1A6FF]5%[-]");
    EXPECT_EQ(Text(rows[1]->lb_value), "[B8B1A6FF]30[-]");
    // Piece carries two bonus stats, so the third row, which held Defence a moment ago, has to be
    // hidden again.
    EXPECT_FALSE(rows[2]->Owner().ActiveSelf());
    EXPECT_EQ(Text(panel->lb_rarityTitle), "Rare");

    // The piece's picture is its worn slot's, without the slot's rarity title.
    ASSERT_NE(panel->equipmentSlotView, nullptr);
    ASSERT_NE(panel->equipmentSlotView->Shown(), nullptr);
    EXPECT_EQ(panel->equipmentSlotView->Shown()->collectID, 4);
    EXPECT_FALSE(panel->equipmentSlotView->lb_rarity.Get()->ActiveSelf());
}

// Shows a crafted weapon and then a relic on the same panel. The order matters: the reforge and
// crafter lines are visible after the first Show, so the second one has to hide them actively.
TEST_F(EquipmentInfoContainerTest, ReforgesCraftersAndSkillsShowOnlyWhereThePieceHasThem) {
    auto crafted = Piece(4, EquipmentType::WEAPON, Rarity::RARE, 0);
    crafted.reforgeCount = 1;
    crafted.ownerName = "Guest";
    panel->Show(Own(crafted), false);
    EXPECT_TRUE(panel->lb_reforgeCount.Get()->ActiveSelf());
    // rfind with position 0 returns 0 only when the text starts with the given words. The limit
    // after the slash is left open, so a change to it in the game data does not break this check.
    EXPECT_EQ(Text(panel->lb_reforgeCount).rfind("Reforged 1/", 0), 0u) << Text(panel->lb_reforgeCount);
    EXPECT_EQ(Text(panel->lb_craftName), "Crafted by Guest");
    EXPECT_FALSE(panel->wgSkill.Get()->ActiveSelf()) << "a piece without skills hides the skill block";
    EXPECT_FALSE(panel->widgetAncient.Get()->ActiveSelf());

    panel->Show(Own(Relic(5, 7005)), false);
    EXPECT_FALSE(panel->lb_reforgeCount.Get()->ActiveSelf()) << "relics are never reforged";
    EXPECT_FALSE(panel->lb_craftName.Get()->ActiveSelf());
    EXPECT_TRUE(panel->widgetAncient.Get()->ActiveSelf());
    EXPECT_EQ(Text(panel->lb_chargeCount), "Charges: 3");
}

// The taps send the requests of their buttons, with the item shown.
TEST_F(EquipmentInfoContainerTest, TapsSendTheirRequests) {
    // The listeners write into this one list, so a single comparison checks the signals, the ids
    // they carry, their order and that none was sent twice.
    std::vector<std::string> sent;
    dungeon::ShowConfirmPopupParameter confirm;
    std::string tooltip;
    world.Get<features::LockEquipmentSignal>().AddListener(
        [&](std::shared_ptr<const features::IItem> item) { sent.push_back("lock " + std::to_string(item->collectID())); });
    world.Get<features::SellOneEquipmentSignal>().AddListener(
        [&](std::shared_ptr<const features::IItem> item) { sent.push_back("sell " + std::to_string(item->collectID())); });
    world.Get<features::EnhanceEquipmentSignal>().AddListener(
        [&](std::shared_ptr<const features::IItem> item) { sent.push_back("enhance " + std::to_string(item->collectID())); });
    // Listening alone would leave the worn record as it was. The handler runs Equip on the logic
    // it receives, and the later checks of "WEAPON" and "ANCIENT-1" depend on that.
    world.Get<features::EquipEquipmentSignal>().AddListener([&](std::shared_ptr<features::AbsEquipItemLogic> equip) {
        sent.push_back("equip " + std::to_string(equip->ItemSelect()->collectID()));
        equip->Equip();
    });
    // The request is kept and not answered, so the test can look at its texts first and then press
    // the right button itself by calling the stored action.
    world.Get<dungeon::ShowConfirmPopupSignal>().AddListener(
        [&](dungeon::ShowConfirmPopupParameter parameter) { confirm = std::move(parameter); });
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&](dungeon::ShowTooltipParameter parameter) { tooltip = parameter.message; });

    panel->Show(Own(Piece(4, EquipmentType::WEAPON, Rarity::RARE, 2)), true);
    LockButton().Click();
    panel->enhanceButton->Click();
    panel->sellButton->Click();
    EXPECT_EQ(confirm.btnRightText, "Sell");
    // The price is asked of the button and looked up in the question, so the test holds whatever
    // the price is.
    EXPECT_NE(confirm.content.find(std::to_string(static_cast<features::EquipmentInfoSellButton*>(panel->sellButton)->Price())),
              std::string::npos)
        << confirm.content;
    EXPECT_FALSE(confirm.enableClose);
    // Calling an empty function object would throw, so the test stops here if no action was
    // supplied. The sale is sent by that action: the list below holds "sell 4" once.
    ASSERT_TRUE(confirm.btnRightAction);
    confirm.btnRightAction();
    panel->equipButton->Click();
    EXPECT_EQ(sent, (std::vector<std::string>{"lock 4", "enhance 4", "sell 4", "equip 4"}));
    EXPECT_EQ(*world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("WEAPON"), 4);

    // A relic whose skill the other relic slot already carries is refused.
    sent.clear();
    // Relic 8 sits in "ANCIENT-1" with skill 7005 and relic 9 has the same skill. Slot 1 is
    // refused, because the skill would then be worn twice. Slot 2 is the button that fills
    // "ANCIENT-1", so there relic 9 simply takes the place of relic 8 and the record turns from 8
    // to 9.
    Own(Relic(8, 7005));
    Wear("ANCIENT-1", 8);
    panel->Show(Own(Relic(9, 7005)), true);
    panel->equipSlot1Button->Click();
    EXPECT_EQ(tooltip, "A relic with this skill is already worn");
    panel->equipSlot2Button->Click();
    EXPECT_EQ(sent, (std::vector<std::string>{"equip 9"}));
    EXPECT_EQ(*world.Hero().GetCharacterEquippedEquipmentData()->equippedEquipmentData.Find("ANCIENT-1"), 9);

    // While a pet is chosen a relic cannot go into a relic slot.
    sent.clear();
    tooltip.clear();
    // The play state is a global service that may already be set. The test remembers whether it
    // added the service and removes it only in that case, so other tests find the global state as
    // it was.
    const bool hadPlayState = core::Service::IsSet<app::GameStaticData>();
    if (!hadPlayState) core::Service::Set(std::make_shared<app::GameStaticData>());
    const auto playState = core::Service::Get<app::GameStaticData>();
    playState->SelectPet(std::make_shared<userdata::PetCollectData>());
    // Skill 7006 differs from the 7005 worn by relic 9, so the duplicate skill rule cannot be the
    // reason for the refusal; only the chosen pet is left.
    panel->Show(Own(Relic(10, 7006)), true);
    panel->equipSlot1Button->Click();
    // The pet is released and the service restored before the results are compared. The local
    // pointer keeps the object alive until the end of the test.
    playState->UnSelectPet();
    if (!hadPlayState) core::Service::Unset<app::GameStaticData>();
    EXPECT_EQ(tooltip, "This item cannot go there");
    EXPECT_TRUE(sent.empty());
}

// The piece starts unlocked and for sale, which makes the change afterwards meaningful. The record
// is updated first and the signal sent second, because the panel looks the lock up again when it
// hears the signal.
TEST_F(EquipmentInfoContainerTest, TheLockButtonFollowsTheLockRecordAfterALockSucceeds) {
    const auto item = Own(Piece(4, EquipmentType::WEAPON, Rarity::RARE, 0));
    panel->Show(item, true);
    EXPECT_FALSE(LockButton().Locked());
    EXPECT_TRUE(Shown().contains("sell"));
    Lock(4);
    world.Get<features::OnLockEquipmentSuccessSignal>().Dispatch(item);
    EXPECT_TRUE(LockButton().Locked());
    EXPECT_FALSE(Shown().contains("sell")) << "a locked piece is not for sale";
}

// A row per rune slot: the empty slot's line, a rune's stat in the piece, or
// the line of a rune that adds nothing to that kind of piece.
TEST_F(EquipmentInfoContainerTest, ShowsARowPerRuneSlot) {
    userdata::EquipmentCollectData piece = Piece(4, EquipmentType::WEAPON, Rarity::RARE, 0);
    // Slots have to be added before they can be found and filled. Numbering starts at 0: slot 0
    // stays empty, slot 1 gets the offence rune and slot 2 the reforge rune, matching rows 0 to 2
    // below.
    for (int i = 0; i < 3; ++i) piece.AddRuneSlot();
    piece.FindRuneSlot(1)->Equip(userdata::RuneType::OFFENSE, userdata::RuneRarity::COMMON);
    piece.FindRuneSlot(2)->Equip(userdata::RuneType::REFORGE_TIER, userdata::RuneRarity::COMMON);
    panel->Show(Own(piece), true);
    // This reference is used again after the later Show calls. A piece with one slot leaves rows 1
    // and 2 in the list, only hidden, so they can still be indexed.
    const auto& rows = panel->RuneSlotViews();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(panel->table_runeSlot.Get()->ActiveSelf());
    EXPECT_EQ(Text(rows[0]->lb_desc), "Empty rune slot");
    // Only the green colour and the plus sign are checked, so the amount the rune gives may change
    // without touching this test.
    EXPECT_NE(Text(rows[1]->lb_desc).find("[63893BFF]+"), std::string::npos) << Text(rows[1]->lb_desc);
    EXPECT_EQ(Text(rows[2]->lb_desc), "This rune adds nothing to this piece");

    // A piece with fewer slots hides the rows it does not use; one without
    // slots hides the block.
    userdata::EquipmentCollectData fewer = Piece(5, EquipmentType::WEAPON, Rarity::RARE, 0);
    fewer.AddRuneSlot();
    panel->Show(Own(fewer), true);
    EXPECT_TRUE(rows[0]->Owner().ActiveSelf());
    EXPECT_FALSE(rows[1]->Owner().ActiveSelf());
    EXPECT_FALSE(rows[2]->Owner().ActiveSelf());
    // Comes after pieces that had slots, so the block was visible and has to be switched off by
    // this call.
    panel->Show(Own(Piece(6, EquipmentType::WEAPON, Rarity::RARE, 0)), true);
    EXPECT_FALSE(panel->table_runeSlot.Get()->ActiveSelf());
}

// Checks the rendered picture, not the object state: the panel's background colour must appear in
// the middle of the 1280 by 720 screen, and the magenta that marks a missing sprite must appear
// nowhere on it.
TEST_F(EquipmentInfoContainerTest, IsDrawnWithEveryPartFromItsAtlases) {
    panel->Show(Own(Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 19)), true);
    // Lets the world run a few frames after Show before the picture is taken.
    world.Frames(3);
    // The picture is written here and read back while the folder object is still in scope.
    test_support::TempFolder folder;
    const auto file = folder.Path() / "equipment-info.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_TRUE(picture->Shows(0x1F, 0x29, 0x37, 0, test_support::PngPicture::Box{400, 40, 880, 680}))
        << "the panel's background";
    EXPECT_FALSE(picture->Shows(0xFF, 0x00, 0xFF, 20, test_support::PngPicture::Box{0, 0, 1280, 720}))
        << "a sprite missing from its atlas";
}

// The hero's tutorial progress as a test sets it.
class UpgradeTutorial final : public dungeon::TutorialManager {
public:
    // Fixes the answer to the upgrade question for the whole life of the object; the other
    // tutorial questions are answered with false, so no other tutorial step appears to be running.
    explicit UpgradeTutorial(bool complete) : complete(complete) {}
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
    bool IsCompleteUpgradeEquipment() const override { return complete; }

private:
    bool complete;
};

// Until the equipment-upgrade tutorial is done, a new panel's close takes
// no tap for half a second, so the tap that opened it cannot close it.
TEST(EquipmentInfoContainerClose, IsLockedBrieflyOnlyDuringTheUpgradeTutorial) {
    // Each round needs its own world, because the tutorial binding is replaced and the lock is
    // measured from the creation of the panel.
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "tutorial done" : "tutorial running");
        ShellWorld world;
        // The default binding is removed and the replacement put in before the panel is
        // instantiated, since the state of the close button is already checked right after
        // creation.
        world.Binder().Unbind<dungeon::TutorialManager>();
        world.Binder().Bind<dungeon::TutorialManager>().ToValue(std::make_shared<UpgradeTutorial>(complete));
        auto& resources = world.Get<core::ResourcesLoader>();
        platform::engine::SceneObject& camera =
            dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
        auto made = platform::engine::InstantiateTemplate(resources.Assets(), world.Scene(),
                                                          EquipmentInfoContainer::kTemplatePath, &camera);
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        const auto* panel = made.Value()->GetComponent<EquipmentInfoContainer>();
        ASSERT_NE(panel, nullptr);
        const auto* close = panel->btn_close.Get()->GetComponent<platform::ui::TouchArea>();
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->Enabled(), complete);
        // After 0.4 seconds the half second is not over, so the button is still closed to taps
        // while the tutorial runs. The further 0.2 make 0.6 in total, and it must be open in both
        // rounds.
        world.Seconds(0.4f);
        EXPECT_EQ(close->Enabled(), complete);
        world.Seconds(0.2f);
        EXPECT_TRUE(close->Enabled());
    }
}

// The preview opens by its signal with the panel read-only (no strip, no
// lock); the back key confirms and closes it.
TEST(EquipmentPreviewPopup, ShowsThePanelWithoutButtonsAndConfirmsOnBack) {
    ShellWorld world;
    // The inventory stays empty: the piece to preview travels inside the signal's parameter and
    // need not be owned by the hero.
    world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
    int confirmed = 0;
    features::ShowEquipmentPreviewParameter preview;
    preview.item = std::make_shared<features::EquipmentItem>(Piece(4, EquipmentType::WEAPON, Rarity::LEGENDARY, 19));
    // Counts the calls, so the check after the back key proves that it confirmed exactly once and
    // did not merely close the popup.
    preview.onClickOk = [&confirmed] { ++confirmed; };
    world.Get<features::ShowEquipmentPreviewPopupSignal>().Dispatch(std::move(preview));
    // The popup is looked up in the scene only after the world has been given the time to open it.
    world.Opened();
    ASSERT_TRUE(world.IsShown("UI_Camera2/EquipmentPreviewPopup"));
    const features::EquipmentInfoContainer* panel =
        world.Scene().FindRoot("UI_Camera2")->FindChild("EquipmentPreviewPopup")->GetComponent<features::EquipmentPreviewPopup>()->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShow);
    EXPECT_FALSE(panel->LockButton.Get()->ActiveSelf());
    EXPECT_FALSE(panel->sellButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel->equipButton->Owner().ActiveSelf());
    EXPECT_EQ(panel->lb_rarityTitle.Get()->GetComponent<platform::ui::Label>()->text, "Legendary");

    test_support::TempFolder folder;
    const auto file = folder.Path() / "equipment-preview.png";
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_FALSE(picture->Shows(0xFF, 0x00, 0xFF, 20)) << "a sprite missing from its atlas";

    world.PressBack();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(world.IsShown("UI_Camera2/EquipmentPreviewPopup"));
}

}  // namespace GAME_FILE_LOCAL
