/*
 * Exercises the resurrection offer, the pause popup and the pickup banner in a test world that
 * records what they ask of the game. A test makes a world, adjusts its settings, shows a popup,
 * then taps it or calls its methods. Where a popup asks for confirmation, the test answers through
 * the world. The outcome is read from the world's records, such as prices, losses, pauses and
 * exits, and from whether the popup is still active. Animations advance only when the test ticks
 * the world, and two of the banner tests count memory allocations as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "dungeon/ui/death/DeathScreenWorld.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "dungeon/ui/win/RewardCell.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "support/core/AllocationCounter.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using death_test::DeathScreenWorld;
using dungeon::DungeonPausePopup;
using dungeon::DungeonPickupPopup;
using dungeon::DungeonResurrectionPopup;

// The game configuration's price when no table sets it.
constexpr int32_t kPrice = 50;

// Builds the full path from the UI root that the driver needs. The world's Text and Shown helpers
// take the shorter path that starts at the popup's name.
std::string Path(DeathScreenWorld& world, const std::string& below) {
    return world.world.ui.Root().Name() + "/Screen/" + below;
}

// Set the player's points before calling this, since the popup's texts are compared right after
// Show.
DungeonResurrectionPopup& ShowOffer(DeathScreenWorld& world) {
    auto& popup = world.Popup<DungeonResurrectionPopup>(DungeonResurrectionPopup::kTemplatePath);
    popup.Show();
    return popup;
}

TEST(ResurrectionPopupTest, ThePriceAndThePointsAreShownAndPayingRaisesTheHero) {
    DeathScreenWorld world;
    // Above the price of 50, so the offer can be paid.
    world.videos->points = 60;
    DungeonResurrectionPopup& popup = ShowOffer(world);
    EXPECT_EQ(world.Text("DungeonResurrectionPopup/Panel/Cost"), std::to_string(kPrice));
    EXPECT_EQ(world.Text("DungeonResurrectionPopup/Panel/Points"), "60");

    world.Driver().Tap(Path(world, "DungeonResurrectionPopup/Panel/Resurrect"));
    // The whole list is compared, so a second request from the same tap would fail here too.
    EXPECT_EQ(world.videos->prices, std::vector<int32_t>{kPrice});
    EXPECT_EQ(world.resurrections, 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST(ResurrectionPopupTest, TooFewPointsShowTheTooltipWithoutAVideoAndARefusedVideoKeepsTheOffer) {
    {
        DeathScreenWorld world;
        // One point below the price, 49 against 50: the nearest amount that must be turned down,
        // and without a video being asked for.
        world.videos->points = kPrice - 1;
        DungeonResurrectionPopup& popup = ShowOffer(world);
        popup.ClickResurrection();
        EXPECT_EQ(world.tooltips, std::vector<std::string>{"Not enough video points"});
        EXPECT_TRUE(world.videos->prices.empty());
        EXPECT_TRUE(popup.Owner().ActiveSelf());
    }
    DeathScreenWorld world;
    // The points keep the world's default, which has to cover the price, because one request is
    // expected. The refusal comes from the video and not from the points.
    world.videos->paid = false;
    DungeonResurrectionPopup& popup = ShowOffer(world);
    popup.ClickResurrection();
    EXPECT_EQ(world.videos->prices.size(), 1u);
    EXPECT_EQ(world.resurrections, 0);
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "the player may try again or give up";
}

TEST(ResurrectionPopupTest, GivingUpAsksFirstNoKeepsTheOfferYesLosesTheRun) {
    // Both ways out must lead to the same question. A fresh world per round keeps the recorded
    // confirmations and losses from adding up.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "exit button");
        DeathScreenWorld world;
        DungeonResurrectionPopup& popup = ShowOffer(world);
        if (byBackKey)
            popup.ExecuteBack();
        else
            world.Driver().Tap(Path(world, "DungeonResurrectionPopup/Panel/GiveUp"));
        ASSERT_EQ(world.confirms.size(), 1u);
        const auto& confirm = world.confirms.back();
        EXPECT_EQ(confirm.btnLefttext, "No");
        EXPECT_EQ(confirm.btnRightText, "Yes");
        // The question has no close button but may be left with the back key.
        EXPECT_FALSE(confirm.enableClose);
        EXPECT_TRUE(confirm.enableBack);

        // Both answers go to the same recorded question: No has to change nothing, so that Yes
        // afterwards still finds an offer to give up.
        world.AnswerConfirm(false);
        EXPECT_TRUE(popup.Owner().ActiveSelf());
        EXPECT_TRUE(world.losses.empty());
        world.AnswerConfirm(true);
        EXPECT_FALSE(popup.Owner().ActiveSelf());
        EXPECT_EQ(world.losses, std::vector<battle::DungeonLoseReason>{battle::DungeonLoseReason::MainCharacterDeath});
    }
}

// The shipped death settings give both text tweens 2 s: the height first,
// the fade after it.
TEST(ResurrectionPopupTest, TheTextGrowsInAndThenFadesIn) {
    DeathScreenWorld world;
    ShowOffer(world);
    // The height tween runs to 2 s and the fade to 4 s. At 1.9 s the title is still hidden; at 2.9
    // s it is shown with the fade about halfway; at 4.1 s both have ended and the alpha is full.
    world.Seconds(1.9f);
    EXPECT_FALSE(world.Shown("DungeonResurrectionPopup/Panel/Texts/Title")) << "still growing";
    world.Seconds(1.0f);
    EXPECT_TRUE(world.Shown("DungeonResurrectionPopup/Panel/Texts/Title"));
    const float fading = platform::ui::AlphaOfChain(*world.Driver().Find(Path(world, "DungeonResurrectionPopup/Panel/Texts")));
    EXPECT_LT(fading, 0.9f);
    world.Seconds(1.2f);
    EXPECT_FLOAT_EQ(platform::ui::AlphaOfChain(*world.Driver().Find(Path(world, "DungeonResurrectionPopup/Panel/Texts"))), 1.0f);
}

// Without the application's confirmation popup the offer and the pause
// give up and leave at once rather than hold the player; without its
// settings the pause stays open.
TEST(DeathPopupsWithoutConfirmationTest, GivingUpAndLeavingGoAtOnce) {
    {
        DeathScreenWorld world;
        // Unbound before the popup is made, so the popup never has a confirmation signal to use.
        world.world.context.Injection().Unbind<dungeon::ShowConfirmPopupSignal>();
        DungeonResurrectionPopup& popup = ShowOffer(world);
        popup.Exit();
        EXPECT_FALSE(popup.Owner().ActiveSelf());
        EXPECT_EQ(world.losses, std::vector<battle::DungeonLoseReason>{battle::DungeonLoseReason::MainCharacterDeath});
    }
    DeathScreenWorld world;
    world.world.context.Injection().Unbind<dungeon::ShowConfirmPopupSignal>();
    world.world.context.Injection().Unbind<dungeon::ShowSettingPopupSignal>();
    auto& pause = world.Popup<DungeonPausePopup>(DungeonPausePopup::kTemplatePath);
    pause.Show();
    // With no settings popup to return from, hiding here would leave the player with a paused
    // battle and no popup.
    pause.Setting();
    EXPECT_TRUE(pause.Owner().ActiveSelf()) << "no settings to open: the pause stays";
    pause.Exit();
    EXPECT_EQ(world.exits.pauseExits, 1);
}

// Use this instead of Show alone when the test goes on to tap, so that the taps meet a panel that
// has finished growing.
DungeonPausePopup& ShowPause(DeathScreenWorld& world) {
    auto& popup = world.Popup<DungeonPausePopup>(DungeonPausePopup::kTemplatePath);
    popup.Show();
    // Past its scale-in of a quarter second.
    for (int tick = 0; tick < 14; ++tick) world.world.Tick();
    return popup;
}

TEST(PausePopupTest, ContinueAndTheBackKeyResumeTheBattle) {
    for (const bool byBackKey : {false, true}) {
        DeathScreenWorld world;
        DungeonPausePopup& popup = ShowPause(world);
        if (byBackKey)
            popup.ExecuteBack();
        else
            world.Driver().Tap(Path(world, "DungeonPausePopup/Panel/Continue"));
        // A single false means that the battle was told once to run on.
        EXPECT_EQ(world.pauses, std::vector<bool>{false});
        EXPECT_FALSE(popup.Owner().ActiveSelf());
    }
}

TEST(PausePopupTest, ExitAsksFirstInTheModesThatWarnAndNoComesBackStillPaused) {
    {
        DeathScreenWorld world;
        // Switches the warning off; the second half of the test relies on the world warning by
        // default.
        world.exits.warnOnPauseExit = false;
        DungeonPausePopup& popup = ShowPause(world);
        world.Driver().Tap(Path(world, "DungeonPausePopup/Panel/Exit"));
        EXPECT_TRUE(world.confirms.empty()) << "arena and trial modes leave at once";
        EXPECT_EQ(world.exits.pauseExits, 1);
        EXPECT_FALSE(popup.Owner().ActiveSelf());
    }
    DeathScreenWorld world;
    DungeonPausePopup& popup = ShowPause(world);
    world.Driver().Tap(Path(world, "DungeonPausePopup/Panel/Exit"));
    ASSERT_EQ(world.confirms.size(), 1u);
    // The pause steps aside while the question is open, unlike the resurrection offer, which stays
    // active behind its own.
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    world.AnswerConfirm(false);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(world.exits.pauseExits, 0);
    EXPECT_TRUE(world.pauses.empty()) << "the time stays paused";

    // Shown again, it waits out its frame on the ghost layer and scales in.
    for (int tick = 0; tick < 14; ++tick) world.world.Tick();
    // The second tap raises a new question. The first was answered with No, so the exit count
    // moves from 0 to 1 only after this Yes.
    world.Driver().Tap(Path(world, "DungeonPausePopup/Panel/Exit"));
    world.AnswerConfirm(true);
    EXPECT_EQ(world.exits.pauseExits, 1);
}

TEST(PausePopupTest, TheSettingsReturnToThePauseWithTheTimeStillPaused) {
    DeathScreenWorld world;
    DungeonPausePopup& popup = ShowPause(world);
    world.Driver().Tap(Path(world, "DungeonPausePopup/Panel/Setting"));
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    // The pause passes along what to run when the settings close. Without that callback nothing
    // would bring it back, so the test stops here if it is empty.
    ASSERT_TRUE(world.settingsOnHide);
    world.CloseSettings();
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    // No entry at all means that the battle was never told to resume on the way to the settings
    // and back.
    EXPECT_TRUE(world.pauses.empty());
}

// Leaves EquipmentConfigId unset, so it suits kinds such as souls or runes. Equipment needs the id
// filled in, as RareWeapon does.
std::shared_ptr<const userdata::ItemInfo> Item(userdata::ItemType type, int32_t quantity) {
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = type;
    item->quantity = quantity;
    return item;
}

// A rare tier-3 weapon, as a battle's drop is picked up.
std::shared_ptr<const userdata::ItemInfo> RareWeapon() {
    auto piece = std::make_shared<userdata::ItemInfo>();
    piece->type = userdata::ItemType::Equipment;
    piece->quantity = 1;
    piece->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    piece->EquipmentConfigId->EquipmentType = config::EquipmentType::WEAPON;
    piece->EquipmentConfigId->Rarity = config::Rarity::RARE;
    piece->EquipmentConfigId->Tier = config::EquipmentTier::THREE;
    return piece;
}

// Items picked up in quick succession queue up, and each banner shows only
// after the previous one has ended, as the battle's queue does it.
TEST(PickupPopupTest, BannersShowOneAfterAnother) {
    DeathScreenWorld world;
    auto& popup = world.Popup<DungeonPickupPopup>(DungeonPickupPopup::kTemplatePath);
    std::vector<std::shared_ptr<const userdata::ItemInfo>> queue = {
        Item(userdata::ItemType::Soul, 30), Item(userdata::ItemType::Crystal, 2), Item(userdata::ItemType::Exp, 5)};
    std::vector<std::string> shown;
    // Passes itself on as the banner's end callback, so each ending pulls the next item. It
    // captures by reference, which holds as long as the queue, popup and list outlive the banners.
    std::function<void()> showNext = [&] {
        if (queue.empty()) return;
        auto item = queue.front();
        // Taken off the queue before Show, because a banner with nothing to play calls back from
        // within Show and would otherwise find the same item again.
        queue.erase(queue.begin());
        popup.Show({item, showNext});
        shown.push_back(world.Text("DungeonPickupPopup/Banner/Enhance"));
    };
    showNext();
    EXPECT_EQ(shown, std::vector<std::string>{"x30"});
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    // The first banner is still up at 1.4 s and has given way by 1.6 s. The later checks, at 3.1 s
    // and 4.6 s, likewise fall just after the second and third have ended.
    world.Seconds(1.4f);
    EXPECT_EQ(shown.size(), 1u) << "the first banner still plays";
    world.Seconds(0.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{"x30", "x2"}));
    world.Seconds(1.5f);
    EXPECT_EQ(shown.size(), 3u);
    world.Seconds(1.5f);
    // The queue is empty by now, so the last callback returns at once and nothing shows the popup
    // again.
    EXPECT_FALSE(popup.Owner().ActiveSelf()) << "the last banner hides itself";
    EXPECT_FALSE(popup.EnableBack()) << "the back key leaves the banner alone";
}

TEST(PickupPopupTest, KeptKindsKeepTheIconsHeight) {
    DeathScreenWorld world;
    auto& popup = world.Popup<DungeonPickupPopup>(DungeonPickupPopup::kTemplatePath);
    auto* icon = popup.sp_icon.Get()->GetComponent<platform::ui::Widget>();
    EXPECT_EQ(popup.OriginalHeight(), 64);
    // A height different from the original 64 reveals which kinds touch it: the soul leaves it at
    // 20, the rune sets it back to 64. The original must have been read before this line.
    icon->height = 20.0f;
    popup.Show({Item(userdata::ItemType::Soul, 1), nullptr});
    EXPECT_FLOAT_EQ(icon->height, 20.0f);
    popup.Show({Item(userdata::ItemType::Rune, 1), nullptr});
    EXPECT_FLOAT_EQ(icon->height, 64.0f);
}

// The banner names the item in the player's language and shows its icon
// and rarity frame from the shipped atlas.
TEST(PickupPopupTest, ABannerNamesTheItemAndShowsItsIconAndFrame) {
    // One row per kind of item. Rarity and tier stay empty for souls and runes, which carry no
    // equipment id, and their frame falls back to the common one.
    struct Case {
        const char* name;
        std::shared_ptr<const userdata::ItemInfo> item;
        std::string text;
        std::string icon;
        std::string frame;
        std::string rarity;
        std::string tier;
    };
    const std::vector<Case> cases{
        {"a rare weapon", RareWeapon(), "[60A5FA]Weapon[-]", "icon_slot_WEAPON", "item_frame_RARE", "Rare", "T3"},
        {"souls", Item(userdata::ItemType::Soul, 30), "Soul", "icon_item_Soul", "item_frame_COMMON", "", ""},
        {"a rune", Item(userdata::ItemType::Rune, 1), "Rune", "icon_item_Rune", "item_frame_COMMON", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathScreenWorld world;
        auto& popup = world.Popup<DungeonPickupPopup>(DungeonPickupPopup::kTemplatePath);
        popup.Show({c.item, nullptr});
        EXPECT_EQ(world.Text("DungeonPickupPopup/Banner/Text"), c.text);
        EXPECT_EQ(world.Text("DungeonPickupPopup/Banner/RarityName"), c.rarity);
        EXPECT_EQ(world.Text("DungeonPickupPopup/Banner/Tier/Label"), c.tier);
        // Pairs each handle with its expected sprite by address, so the loop reads the popup's own
        // handles.
        for (const auto& [part, sprite] : {std::pair{&popup.sp_icon, c.icon}, std::pair{&popup.sp_rarity, c.frame}}) {
            const auto* shown = part->Get()->GetComponent<platform::ui::Sprite>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->spriteName, sprite);
            // The right name alone is not enough: a sprite missing from the atlas would keep its
            // name and still have nothing to draw.
            EXPECT_NE(shown->Find(), nullptr) << sprite << " is in the banner's atlas";
        }
    }
}

// A battle shows a banner for every piece picked up: once one has played,
// the next one's texts, sprites and animation take no memory.
TEST(PickupPopupTest, ABannerShownAgainTakesNoMemory) {
    DeathScreenWorld world;
    auto& popup = world.Popup<DungeonPickupPopup>(DungeonPickupPopup::kTemplatePath);
    int ended = 0;
    const auto show = [&] {
        // Built before the first count is taken, so the memory for the item and its callback is
        // not charged to the banner.
        dungeon::DungeonPickupParameters shown{RareWeapon(), [&ended] { ++ended; }};
        const std::size_t before = testsupport::AllocationCount();
        // The parameters are moved in, since a copy could allocate inside the measured stretch.
        popup.Show(std::move(shown));
        const std::size_t taken = testsupport::AllocationCount() - before;
        // Outside the measured stretch: it plays the banner past its end, so that the next call
        // starts from an idle popup.
        world.Seconds(1.6f);
        return taken;
    };
    // The first showing may take memory for texts and animation, so its count is dropped; the
    // second has to manage with what is already there.
    show();
    EXPECT_EQ(show(), 0u);
    EXPECT_EQ(ended, 2) << "each banner played to its end";
}

// The battle's load keeps the texts of every piece: the banner then names
// a piece, and shows its icon and frame, without keeping a text in play.
TEST(PickupPopupTest, EveryPiecesTextsAreKeptAtTheLoad) {
    DeathScreenWorld world;
    // Has to run before the loop. Texts first built inside the measured stretch would count as
    // allocations.
    dungeon::reward_cell::KeepEquipmentTexts();
    userdata::ItemInfo piece;
    piece.type = userdata::ItemType::Equipment;
    piece.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    // Goes through each pairing of equipment type and rarity, so a value added to either enum is
    // covered without a change here. The tier keeps its default.
    for (const auto& type : helpers::EnumMembers<config::EquipmentType>()) {
        for (const auto& rarity : helpers::EnumMembers<config::Rarity>()) {
            piece.EquipmentConfigId->EquipmentType = type.value;
            piece.EquipmentConfigId->Rarity = rarity.value;
            const std::size_t before = testsupport::AllocationCount();
            // Bound by reference, since copying the string could allocate and spoil the count.
            const std::string& name = dungeon::reward_cell::ItemName(piece);
            dungeon::reward_cell::ItemIconSprite(piece);
            dungeon::reward_cell::RarityFrameSprite(static_cast<int32_t>(rarity.value));
            EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << name;
        }
    }
}

// A banner whose template plays nothing ends at once, so the queue goes on.
TEST(PickupPopupTest, ABannerWithNothingToPlayEndsAtOnce) {
    DeathScreenWorld world;
    auto& popup = world.Popup<DungeonPickupPopup>(DungeonPickupPopup::kTemplatePath);
    // Removes the object that holds the banner's animation. The tick lets the destruction take
    // effect before the popup is shown.
    platform::engine::SceneObject::Destroy(*popup.PlayTween.Get());
    world.world.Tick();
    int ended = 0;
    popup.Show({Item(userdata::ItemType::Soul, 3), [&ended] { ++ended; }});
    // No time passes between Show and this check, so the callback has to run inside Show itself.
    // Callers must therefore be ready to be called back before Show returns.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
