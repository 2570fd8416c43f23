/*
 * Plays the reward popup, the reward queues, the quest notices and the reward rows inside a
 * ShellWorld. Most tests dispatch a signal or add to a queue, run a few frames so that the popup
 * opens, then read its text by path and close it with a tap or the back key. Closing is what runs
 * the reward's callback or lets a queue go on, so the order of frames and taps matters. The row
 * and cell tests call the views directly with one item per kind. The last tests check that each
 * icon is found in the atlas it is drawn from, one of them by counting pixels in a saved picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/PiggyBankPorts.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/rewards/RewardQueues.h"
#include "ui/rewards/RewardReceivePopup.h"
#include "ui/rewards/RewardSignals.h"
#include "ui/rewards/RewardViews.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using ui_test::ShellWorld;
using userdata::ItemType;

// The popup hangs under the camera of whatever opened it first. This path holds when a reward
// opens it; the layout test below uses a path of its own.
constexpr const char* kReward = "UI_Camera4/RewardReceivePopup";
constexpr const char* kNotice = "UI_Camera3/AchievementUnlockNotifyPopup";

// Makes a fresh item for each call. What value means depends on the type: an amount for souls or
// crystals, the card's id for a random card.
ui::RewardItem Item(ItemType type, int32_t value, int32_t quantity = 1) {
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = type;
    item->value = value;
    item->quantity = quantity;
    return item;
}

TEST(RewardsInTheGame, TheMultiRewardQueueShowsEachItemAfterThePreviousClosedThenFinishesOnce) {
    ShellWorld world;
    int finished = 0;
    // The list goes in with one callback for the whole of it, not one for each item.
    world.Get<ui::ShowMultiRewardReceivePopupSignal>().Dispatch(
        {Item(ItemType::Soul, 100), Item(ItemType::Crystal, 5), Item(ItemType::SkillPoint, 2)}, [&finished] { ++finished; });
    const std::vector<std::string> shown = {"Souls x100", "Crystals x5", "Skill points x2"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        // After a close the queue needs frames to open the next reward; the same wait covers the
        // first one.
        world.Frames(2);
        ASSERT_TRUE(world.IsShown(kReward));
        const std::string text = world.Driver().Text(std::string(kReward) + "/Panel/Description");
        // The amounts differ from item to item, so finding the right number also proves that the
        // order of the list was kept.
        EXPECT_NE(text.find(i == 0 ? "100" : (i == 1 ? "5" : "2")), std::string::npos) << text;
        // Still 0 while the last item is open: the callback waits for the last close, not for the
        // last opening.
        EXPECT_EQ(finished, 0);
        // The first two by a tap on the backdrop, the last by the back key.
        if (i + 1 < shown.size()) {
            ASSERT_TRUE(world.Driver().Tap(std::string(kReward) + "/Mask"));
        } else {
            world.PressBack();
        }
    }
    EXPECT_FALSE(world.IsShown(kReward));
    // No frame runs after the back key, so the final close must call back at once, and exactly
    // once for three items.
    EXPECT_EQ(finished, 1);
}

// With nothing to show there is no close to wait for. The callback has to run during the dispatch
// itself, or a caller waiting for it would be stuck.
TEST(RewardsInTheGame, AnEmptyRewardListFinishesAtOnce) {
    ShellWorld world;
    int finished = 0;
    world.Get<ui::ShowMultiRewardReceivePopupSignal>().Dispatch({}, [&finished] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(world.IsShown(kReward));
}

// A reward shown while the mode notice is open reuses the one popup: the item
// layout replaces the mode layout and the new callback the old one.
TEST(RewardsInTheGame, TheLayoutSwitchesAndTheLastCallbackIsTheOneRun) {
    ShellWorld world;
    // The notice makes the popup first, so it stays under the notice's camera.
    const char* kReward = "UI_Camera3/RewardReceivePopup";
    // Records which callback ran, so the final comparison shows both that the item's ran and that
    // the mode's did not.
    std::vector<std::string> calls;
    world.Get<ui::ShowNotifyUnlockNewFeatureSignal>().Dispatch(
        {[&calls] { calls.push_back("mode"); }, "icon_mode_tower", "Tower"});
    world.Frames(2);
    EXPECT_TRUE(world.IsShown(std::string(kReward) + "/Panel/Skill"));
    EXPECT_FALSE(world.IsShown(std::string(kReward) + "/Panel/Item"));
    EXPECT_EQ(world.Driver().Text(std::string(kReward) + "/Panel/Description"), "New mode unlocked: Tower");
    // Dispatched with the mode notice still open, so the popup has to switch its layout in place.
    world.Get<ui::ShowRewardReceivePopupSignal>().Dispatch(Item(ItemType::Soul, 50), [&calls] { calls.push_back("item"); });
    world.Frames(2);
    EXPECT_FALSE(world.IsShown(std::string(kReward) + "/Panel/Skill"));
    EXPECT_TRUE(world.IsShown(std::string(kReward) + "/Panel/Item"));
    ASSERT_TRUE(world.Driver().Tap(std::string(kReward) + "/Mask"));
    EXPECT_EQ(calls, std::vector<std::string>{"item"});
}

TEST(RewardsInTheGame, TheSingleRewardQueueShowsItemsAddedWhileOneIsOpenInTurn) {
    ShellWorld world;
    auto& queue = world.Get<ui::ShowRewardReceiveQueueManager>();
    // Both items are added before any frame runs, so the second must wait in the queue and not
    // overwrite the first.
    queue.AddToQueue(Item(ItemType::Soul, 7));
    queue.AddToQueue(Item(ItemType::Crystal, 8));
    world.Frames(2);
    EXPECT_TRUE(queue.IsShowing());
    EXPECT_NE(world.Driver().Text(std::string(kReward) + "/Panel/Description").find("7"), std::string::npos);
    ASSERT_TRUE(world.Driver().Tap(std::string(kReward) + "/Mask"));
    world.Frames(2);
    EXPECT_NE(world.Driver().Text(std::string(kReward) + "/Panel/Description").find("8"), std::string::npos);
    ASSERT_TRUE(world.Driver().Tap(std::string(kReward) + "/Mask"));
    // The last tap empties the queue, and it must report itself idle without another frame.
    EXPECT_FALSE(queue.IsShowing());
}

TEST(RewardsInTheGame, QuestNoticesPlayOneAfterAnotherAndAcrossACutOff) {
    ShellWorld world;
    auto& notices = world.Get<ui::QuestUnlockNotifyManager>();
    const auto achievements = world.Get<config::ConfigManager>().GetConfig<config::JsonAchievementConfig>();
    for (const char* id : {"1", "2", "3"})
        notices.AddToQueue(ui::QuestUnlockNotifyParameter::Achievement(*achievements->achievements.Find(id)));
    world.Frames(2);
    ASSERT_TRUE(world.IsShown(kNotice));
    EXPECT_NE(world.Driver().Text(std::string(kNotice) + "/Notice/Text").find("Rootmother slayer"), std::string::npos);
    // Three were added and one is on screen, so two wait; the shown notice no longer counts as
    // waiting.
    EXPECT_EQ(notices.Waiting(), 2u);
    // The notice plays, then the next follows.
    world.Seconds(3.0f);
    EXPECT_NE(world.Driver().Text(std::string(kNotice) + "/Notice/Text").find("Rootmother nemesis"), std::string::npos);
    // A scene change cuts the notice off: the queue waits for the next one added.
    world.Driver().Find(kNotice)->SetActive(false);
    // Hiding the object from outside must also clear the queue's showing state, or the next notice
    // added would wait for an end that does not come.
    EXPECT_FALSE(notices.IsShowing());
    world.Seconds(3.0f);
    EXPECT_FALSE(world.IsShown(kNotice));
    // Time alone does not resume the queue after a cut-off. The third achievement is the one still
    // waiting.
    EXPECT_EQ(notices.Waiting(), 1u);
    const auto dailyQuests = world.Get<config::ConfigManager>().GetConfig<config::DailyQuestConfig>();
    // Adding a notice starts the queue again from its front. The third achievement, "Giant
    // slayer", is therefore shown first and this daily quest, "Dungeon runner", follows it three
    // seconds later.
    notices.AddToQueue(ui::QuestUnlockNotifyParameter::DailyQuest(*dailyQuests->quests.Find("1")));
    world.Frames(2);
    EXPECT_NE(world.Driver().Text(std::string(kNotice) + "/Notice/Text").find("Giant slayer"), std::string::npos);
    world.Seconds(3.0f);
    EXPECT_NE(world.Driver().Text(std::string(kNotice) + "/Notice/Text").find("Dungeon runner"), std::string::npos);
    world.Seconds(3.0f);
    EXPECT_FALSE(world.IsShown(kNotice));
    EXPECT_FALSE(notices.IsShowing());
}

// The adventure win's piggy-bank saving reaches the game's quest notices.
TEST(RewardsInTheGame, APiggyBankSavingOfTheWinShowsAsAQuestNotice) {
    ShellWorld world;
    dungeon::PiggyBankItem bank;
    bank.type = userdata::PiggyBankType::CRYSTAL;
    bank.lv = 2;
    // The item is added to the dungeon's own manager, yet the last check asks the interface's
    // manager. The test covers the link that hands the saving over and turns it into a notice
    // text.
    world.Get<dungeon::QuestUnlockNotifyManager>().AddToQueue({bank, 120});
    world.Frames(2);
    ASSERT_TRUE(world.IsShown(kNotice));
    EXPECT_EQ(world.Driver().Text(std::string(kNotice) + "/Notice/Text"), "Piggy bank Lv2 saved 120 crystals");
    EXPECT_TRUE(world.Get<ui::QuestUnlockNotifyManager>().IsShowing());
}

// Each form from a row of its shipped table, or from a piggy bank; a row
// whose name has no text is named by its key.
TEST(RewardsInTheGame, QuestNoticeTextsPerForm) {
    ShellWorld world;
    auto& configs = world.Get<config::ConfigManager>();
    const auto& achievement = *configs.GetConfig<config::JsonAchievementConfig>()->achievements.Find("13");
    const auto& dailyQuest = *configs.GetConfig<config::DailyQuestConfig>()->quests.Find("2");
    const auto& campaignQuest = *configs.GetConfig<config::CampaignConfig>()->quests.Find("101");
    // A quest row made by hand with a key that has no text. It borrows a real icon, so the name is
    // the one thing that differs from an ordinary row.
    config::CampaignQuestItem untold;
    untold.icon = campaignQuest.icon;
    untold.localizationName = "NO_SUCH_QUEST_NAME";
    struct Case {
        ui::QuestUnlockNotifyParameter notice;
        std::string icon;
        std::string text;
        bool atlas;
    };
    // The piggy bank arguments are the bank's type, the amount saved and the level. Type 0 gives
    // the soul icon and the word souls, type 1 the crystal icon and crystals, and type 2 the soul
    // icon with crystals. Amounts are grouped by thousands, so 1500 reads "1,500".
    const std::vector<Case> cases = {
        {ui::QuestUnlockNotifyParameter::PiggyBank(0, 1500, 3), "PiggySoul", "Piggy bank Lv3 saved 1,500 souls", true},
        {ui::QuestUnlockNotifyParameter::PiggyBank(1, 20, 1), "PiggyCrystal", "Piggy bank Lv1 saved 20 crystals", true},
        {ui::QuestUnlockNotifyParameter::PiggyBank(2, 20, 1), "PiggySoul", "Piggy bank Lv1 saved 20 crystals", true},
        {ui::QuestUnlockNotifyParameter::Achievement(achievement), "icon_achievement_8", "Achievement unlocked: Slayer",
         false},
        {ui::QuestUnlockNotifyParameter::DailyQuest(dailyQuest), "icon_dailyQuest", "Daily quest complete: Monster hunter",
         false},
        {ui::QuestUnlockNotifyParameter::CampaignQuest(campaignQuest), "icon_campaign_0",
         "Campaign quest complete: Check in", false},
        {ui::QuestUnlockNotifyParameter::CampaignQuest(untold), "icon_campaign_0",
         "Campaign quest complete: NO_SUCH_QUEST_NAME", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.notice.icon, c.icon);
        EXPECT_EQ(c.notice.text, c.text);
        // An atlas comes with the piggy bank notices alone; for achievements and quests it stays
        // unset.
        EXPECT_EQ(c.notice.atlas.has_value(), c.atlas);
    }
}

// The reward row by the item's kind: the icon's height, the name (a random
// card's from the shipped tables), and whether the background and rarity
// frame show.
TEST(RewardsInTheGame, TheRewardRowPerItemType) {
    ShellWorld world;
    struct Case {
        ItemType type;
        int32_t value;
        float iconHeight;
        std::string name;
        bool background;
    };
    // Each item is built with a quantity of 4 so that the two numbers can be told apart: souls,
    // skill points, tickets and potions show their value, 250, while crafting material shows its
    // quantity, 4. The random cards use their value as the card's id and show a coloured name with
    // no number.
    const std::vector<Case> cases = {
        {ItemType::Soul, 250, 120.0f, "[b]250", true},
        {ItemType::SkillPoint, 250, 50.0f, "[b]250", true},
        {ItemType::SoulTicket, 250, 100.0f, "[b]250", false},
        {ItemType::CommonHpPotion, 250, 120.0f, "[b]250", false},
        {ItemType::CraftingMaterial, 250, 90.0f, "[b]4", true},
        {ItemType::RandomRune, 1, 100.0f, "[9CA3AF]Damaged rune card[-]", true},
        {ItemType::RandomPet, 1, 100.0f, "[34D399]Pet egg[-]", true},
        {ItemType::RandomEquipment, 1, 100.0f, "[F9FAFB]Common weapon[-]", false},
    };
    auto& row = *platform::engine::InstantiateTemplate(world.Get<core::ResourcesLoader>().Assets(), world.Scene(),
                                                        "GUIPrefabs/RewardReceiveView")
                     .Value()
                     ->GetComponent<ui::RewardReceiveView>();
    // Set before the first Show, because the names of the random cards come from the config
    // tables.
    row.SetConfigManager(world.Binder().Get<config::ConfigManager>());
    // One row serves every case, so each Show also has to undo the one before it. The background
    // goes from on to off and back on along the list, which would reveal a state left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto item = Item(c.type, c.value, 4);
        row.Show(*item);
        EXPECT_FLOAT_EQ(row.IconHeight(), c.iconHeight);
        EXPECT_EQ(world.Driver().Text("RewardReceiveView/Name"), c.name);
        EXPECT_EQ(row.Owner().GetComponent<platform::ui::Widget>()->Enabled(), c.background);
    }
    // After the second background, the row keeps its own off.
    row.EnableBg2();
    row.Show(*Item(ItemType::Soul, 1));
    EXPECT_FALSE(row.Owner().GetComponent<platform::ui::Widget>()->Enabled());
    EXPECT_TRUE(world.IsShown("RewardReceiveView/Background2"));
}

// An equipment reward in a reward cell is drawn as the inventory would hold
// it: the look's name and icon, the coloured tier, the rarity frame, the
// rarity's colours without its title and no quantity.
TEST(RewardsInTheGame, AnEquipmentRewardCellIsDrawnAsAnInventoryCell) {
    ShellWorld world;
    platform::engine::SceneObject& cellObject = world.Scene().CreateObject("RewardItemView");
    auto& cell = cellObject.AddComponent<ui::RewardItemView>();
    // Adds a child to the cell with either a Sprite or a Label and returns its handle, standing in
    // for the parts a template would bring.
    const auto part = [&](const char* name, bool sprite) {
        platform::engine::SceneObject& object = world.Scene().CreateObject(name, &cellObject);
        if (sprite)
            object.AddComponent<platform::ui::Sprite>();
        else
            object.AddComponent<platform::ui::Label>();
        return object.Handle();
    };
    // The parts must be connected before Show, which writes into them through these handles.
    cell.lb_name = part("Name", false);
    cell.lb_leftTop = part("LeftTop", false);
    cell.lb_rightTop = part("RightTop", false);
    cell.lb_tier = part("Tier", false);
    cell.lb_quantity = part("Quantity", false);
    cell.sp_rarity = part("Rarity", true);
    cell.sp_icon = part("Icon", true);
    cell.SetConfigManager(world.Binder().Get<config::ConfigManager>());
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = ItemType::Equipment;
    // The item owns its equipment description. Type, rarity, tier and look are set here because
    // each one decides something checked below: the name and icon, the frame and colours, and the
    // tier's text.
    item->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item->EquipmentConfigId->EquipmentType = config::EquipmentType::WEAPON;
    item->EquipmentConfigId->Rarity = config::Rarity::RARE;
    item->EquipmentConfigId->Tier = config::EquipmentTier::THREE;
    item->EquipmentConfigId->visualId = 4;
    cell.Show(*item);
    const auto text = [](const platform::engine::ObjectHandle& label) {
        return label.Get()->GetComponent<platform::ui::Label>()->text;
    };
    const auto sprite = [](const platform::engine::ObjectHandle& icon) {
        return icon.Get()->GetComponent<platform::ui::Sprite>()->spriteName;
    };
    EXPECT_EQ(text(cell.lb_name), "Stormsteel Blade");  // the look's name, from its text
    EXPECT_EQ(text(cell.lb_tier), "[FFED00FF]T3");
    EXPECT_EQ(text(cell.lb_leftTop), "") << "a reward is not enhanced";
    EXPECT_EQ(text(cell.lb_rightTop), "");
    // The title is left empty, but its label still takes the colour of the rarity: 60A5FA, the one
    // used for RARE.
    EXPECT_EQ(cell.lb_rightTop.Get()->GetComponent<platform::ui::Label>()->color,
              (platform::engine::Color{0x60 / 255.0f, 0xA5 / 255.0f, 0xFA / 255.0f, 1.0f}));
    EXPECT_EQ(sprite(cell.sp_rarity), "bg_rarity_rare");
    // The icon's name is made from the equipment type and the look: a weapon with visualId 4 gives
    // "item_weapon_4".
    EXPECT_EQ(sprite(cell.sp_icon), "item_weapon_4");
    // The quantity label starts active, so Show has to switch it off for equipment.
    EXPECT_FALSE(cell.lb_quantity.Get()->ActiveSelf());
}

// The reward popup and a reward row drawn for each kind of icon they take
// (item icons, equipment slot icons and rarity frames live in the win
// screens' atlas): no sprite is missing from its atlas, so no magenta shows.
TEST(RewardsInTheGame, TheRewardPopupAndRowDrawEveryIconFromItsAtlas) {
    // Built apart from Item because a weapon needs its EquipmentConfigId, which holds the type and
    // rarity that pick its icon and frame.
    const auto equipment = [] {
        auto item = std::make_shared<userdata::ItemInfo>();
        item->type = ItemType::Equipment;
        item->quantity = 1;
        item->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
        item->EquipmentConfigId->EquipmentType = config::EquipmentType::WEAPON;
        item->EquipmentConfigId->Rarity = config::Rarity::RARE;
        return item;
    };
    struct Case {
        const char* name;
        ui::RewardItem item;
    };
    const std::vector<Case> cases = {
        {"souls", Item(ItemType::Soul, 100)},
        {"crystals", Item(ItemType::Crystal, 5)},
        {"skill points", Item(ItemType::SkillPoint, 2)},
        {"a random rune", Item(ItemType::RandomRune, 1)},
        {"a weapon", equipment()},
    };
    // One folder takes the pictures of every case; the file is named after the case, so none
    // overwrites another.
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the popup and the row of the previous one out of the
        // picture.
        ShellWorld world;
        world.Get<ui::ShowRewardReceivePopupSignal>().Dispatch(c.item, [] {});
        world.Frames(20);
        ASSERT_TRUE(world.IsShown(kReward));
        // A row as the chest popups show it, beside the popup's panel.
        auto* row = platform::engine::InstantiateTemplate(world.Get<core::ResourcesLoader>().Assets(), world.Scene(),
                                                          ui::RewardReceiveView::kTemplatePath,
                                                          world.Scene().FindRoot("UI_Camera4"))
                        .Value();
        // Moves the row to the left of the popup's panel, so that neither hides the other's icons
        // in the picture.
        row->GetTransform().SetLocalPosition({-480.0f, 0.0f, 0.0f});
        row->GetComponent<ui::RewardReceiveView>()->Show(*c.item);
        world.Frames(1);
        const auto file = folder.Path() / (std::string(c.name) + ".png");
        world.SavePng(file);
        std::string error;
        const auto picture = test_support::PngPicture::Read(file, &error);
        ASSERT_TRUE(picture) << error;
        int magenta = 0;
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                const auto [r, g, b, a] = picture->At(x, y);
                // The limits leave room for blending at the edges: pure magenta, 255, 0, 255, is
                // counted, while white fails on its green value and a plain red or blue fails on
                // the channel it lacks.
                if (r > 200 && g < 60 && b > 200) ++magenta;
            }
        }
        EXPECT_EQ(magenta, 0) << "pixels of a missing sprite";
    }
}

// A skill's icon lives in the skills' own atlas, a mode's in the element
// atlas: the announcing popup draws each from the atlas that holds it, in
// either order.
TEST(RewardsInTheGame, AnAnnouncedSkillOrModeDrawsItsIconFromTheAtlasHoldingIt) {
    ShellWorld world;
    // An ordinary reward is shown first to get the popup created; its announcing methods can then
    // be called directly on the component.
    world.Get<ui::ShowRewardReceivePopupSignal>().Dispatch(Item(ItemType::Soul, 1), [] {});
    world.Frames(2);
    auto* object = world.Driver().Find(kReward);
    ASSERT_NE(object, nullptr);
    auto& popup = *object->GetComponent<ui::RewardReceivePopup>();
    // One sprite serves both announcements, so the pointer is taken once and read after each
    // switch.
    const auto* icon = world.Driver().Find(std::string(kReward) + "/Panel/Skill/Icon")->GetComponent<platform::ui::Sprite>();
    ui::ShowNotifyUnlockNewFeatureParameter mode;
    mode.IconName = "icon_bloodyTower";
    // In the first round the skill follows the plain reward, in the second it follows a mode. The
    // second round is needed to catch an atlas left over from the mode's icon.
    for (int round = 0; round < 2; ++round) {
        popup.ShowUnlockSkill({"skill_1_1_30", "Signature", "Aerial Strike"}, {});
        EXPECT_EQ(icon->spriteName, "skill_1_1_30");
        // The sprite name alone would be right even with the wrong atlas set. Find looks the name
        // up in the current atlas and gives null when it is not there.
        EXPECT_NE(icon->Find(), nullptr) << "the skill's icon is missing from " << round;
        popup.NofityUnlockBloodyTower(mode);
        EXPECT_EQ(icon->spriteName, "icon_bloodyTower");
        EXPECT_NE(icon->Find(), nullptr) << "the mode's icon is missing from " << round;
    }
}

}  // namespace GAME_FILE_LOCAL
