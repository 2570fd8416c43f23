/*
 * Opens the world map and its popups inside a ShellWorld and checks them as a player would meet
 * them: texts, sprites, tooltips, grants and analytics. MapWorld holds a hero with a new record
 * and writes down the tooltips and death-penalty warnings the screens send. A typical test sets
 * node statuses in the record, opens the map through its signal, lets some frames run, then acts
 * by taps on scene paths or by calling the views, and reads the result from the views, the record
 * or the recorded signals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/DifficultySelection.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Texture.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/GameStaticData.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ShellPopups.h"
#include "ui/notices/PopupNotifyManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using config::ScenarioDifficulty;
using ui_test::ShellWorld;
using userdata::NodeStatus;

constexpr const char* kMap = "UI_Camera2/WorldmapPopup";
constexpr const char* kInfo = "UI_Camera2/NodeInfoPopup";

// A shell world whose hero holds a new world-map record, with the map's
// tooltips and requests written down.
struct MapWorld {
    ShellWorld world;
    std::vector<std::string> tooltips;
    std::vector<std::pair<int32_t, bool>> infoRequests;
    std::vector<features::DeathPenaltyWarningParameter> warnings;

    MapWorld() {
        world.Hero().SetWorldMapData(config::WorldMapUtils::CreateWorldMapData(Constants(), Dungeons()));
        // The listeners capture this, so a MapWorld has to stay where it was built; a copy or a
        // move would leave them writing to the old one.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<features::ShowDeathPenaltyWarningPopupSignal>().AddListener(
            [this](const features::DeathPenaltyWarningParameter& warning) { warnings.push_back(warning); });
    }

    std::shared_ptr<config::ConfigManager> Configs() { return world.Get<dungeon::GameStaticData>().GetConfigManager(); }
    // The pointers made here are gone when the function returns; the reference holds as long as
    // the world's config manager keeps the table.
    const config::DungeonConfig& Dungeons() { return *Configs()->GetConfig<config::DungeonConfig>(); }
    const config::GameConfig& Constants() { return *Configs()->GetConfig<config::GameConfigConstant>()->config; }
    userdata::WorldMapData& Record() { return *world.Hero().GetWorldMapData(); }
    // Turns a map, a one-based order and a difficulty into the node id the record uses. The node
    // must be in the shipped table, as the lookup's answer is used directly.
    int32_t Node(int32_t map, int32_t order, ScenarioDifficulty difficulty = ScenarioDifficulty::NORMAL) {
        return Dungeons().GetDungeonInfo(map, order, difficulty)->id;
    }
    // Writes the status straight into the record: the rules of a win do not run, so the next node
    // stays as it was.
    void Set(int32_t nodeId, NodeStatus status) { Record().UpdateNodeProgress(nodeId, status); }
    // Every node of the map and difficulty with three stars.
    void ClearMap(int32_t map, ScenarioDifficulty difficulty) {
        for (const config::Dungeon* node : Dungeons().GetListDungeons(map, difficulty)) Set(node->id, NodeStatus::THREE_STAR);
    }

    template <class Popup>
    Popup* Shown() {
        // A popup that was never bound and one that exists but is hidden both give null, so a null
        // answer means not visible rather than not created.
        const auto bound = world.Binder().TryGet<dungeon::PopupBinding<Popup>>("");
        Popup* popup = bound ? bound->Get() : nullptr;
        return popup && popup->Owner().ActiveInHierarchy() ? popup : nullptr;
    }
    features::WorldmapPopup& OpenMap(int32_t nodeId, bool showInfo = false) {
        // Opening goes through the show signal, and the popup is looked for after three frames. A
        // missing one throws here, which ends the test with a clear reason instead of a null
        // reference later on.
        world.Get<dungeon::ShowWorldmapPopupSignal>().Dispatch(
            dungeon::ShowWorldmapParameter{config::ShowWorldMapType::SpecificNode, showInfo, nodeId, false});
        world.Frames(3);
        auto* popup = Shown<features::WorldmapPopup>();
        if (popup == nullptr) throw std::runtime_error("The world map did not open");
        return *popup;
    }
    features::WorldmapNodeView& NodeView(int32_t order) {
        // Orders count from 1 and the views from 0, so order 10 is view 9; at() throws for an
        // order outside the region.
        return *OpenedMap().RegionView()->WorldmapNodeViews.at(static_cast<std::size_t>(order - 1));
    }
    // Call it while the map is showing, since the pointer from Shown is dereferenced at once.
    features::WorldmapPopup& OpenedMap() { return *Shown<features::WorldmapPopup>(); }
    features::DifficultySelectionView& DifficultyButton(ScenarioDifficulty difficulty) {
        for (auto* view : OpenedMap().DifficultyView()->difficultySelectionViews)
            if (view->Difficulty == difficulty) return *view;
        throw std::runtime_error("no such difficulty button");
    }
    std::string Text(const std::string& path) { return world.Driver().Text(path); }
};

// A node's look follows its record, its difficulty and whether it is the
// map's boss: name, background, icon and stars.
TEST(WorldMapScreensTest, ANodeViewShowsItsStatusDifficultyAndBoss) {
    struct Case {
        const char* what;
        int32_t map;
        int32_t order;
        ScenarioDifficulty difficulty;
        NodeStatus status;
        std::string name;
        std::string background;
        std::string icon;
        std::vector<std::string> stars;
    };
    const std::vector<std::string> none{"empty", "empty", "empty"};
    // A locked node and a boss both show an empty name between the bold tags, the one with a lock
    // and the other with its map's boss icon. The number of bright stars follows the status:
    // TWO_STAR gives two bright and one dark, UNLOCKED three dark ones, and LOCKED shows none at
    // all.
    const std::vector<Case> cases = {
        {"locked", 1, 4, ScenarioDifficulty::NORMAL, NodeStatus::LOCKED, "[b][/b]", "bg_node_NORMAL", "icon_lock", none},
        {"unlocked hard", 2, 4, ScenarioDifficulty::HARD, NodeStatus::UNLOCKED, "[b][FFFFFFFF]2-4[-][/b]", "bg_node_HARD",
         "empty", {"icon_star_dark", "icon_star_dark", "icon_star_dark"}},
        {"hell with two stars", 1, 3, ScenarioDifficulty::HELL, NodeStatus::TWO_STAR, "[b][BD1506FF]1-3[-][/b]",
         "bg_node_HELL", "empty", {"icon_star", "icon_star", "icon_star_dark"}},
        {"boss", 2, 10, ScenarioDifficulty::NORMAL, NodeStatus::ONE_STAR, "[b][/b]", "bg_node_boss_NORMAL", "icon_boss_2",
         {"icon_star", "icon_star_dark", "icon_star_dark"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, and the status is in the record before the map opens, so
        // it is the opening that has to draw it.
        MapWorld map;
        const int32_t id = map.Node(c.map, c.order, c.difficulty);
        map.Set(id, c.status);
        map.OpenMap(id);
        features::WorldmapNodeView& node = map.NodeView(c.order);
        EXPECT_EQ(node.NameText(), c.name);
        EXPECT_EQ(node.Background(), c.background);
        EXPECT_EQ(node.IconSprite(), c.icon);
        EXPECT_EQ(node.StarSprites(), c.stars);
    }
}

// A locked node answers a touch with the lock's tooltip; an open one asks
// for its info popup, which returns to the map when closed.
TEST(WorldMapScreensTest, TouchingALockedNodeSaysSoAndAnOpenOneOpensItsInfo) {
    MapWorld map;
    map.OpenMap(map.Node(1, 1));
    map.world.Opened();
    // In a new record node 1 is open and node 3 is locked, so the same map gives both answers
    // without any status being set.
    ASSERT_TRUE(map.world.Driver().Tap(std::string(kMap) + "/RegionView/Nodes/Node3/Background"));
    ASSERT_EQ(map.tooltips.size(), 1u);
    EXPECT_EQ(map.tooltips[0], "Clear the previous dungeon to unlock this one");
    EXPECT_EQ(map.Shown<features::NodeInfoPopup>(), nullptr);
    ASSERT_TRUE(map.world.Driver().Tap(std::string(kMap) + "/RegionView/Nodes/Node1/Background"));
    map.world.Frames(2);
    features::NodeInfoPopup* info = map.Shown<features::NodeInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->NodeId(), map.Node(1, 1));
}

// The arrows offer the neighbouring maps that hold ten nodes of the
// difficulty; moving shows the next map and its name.
TEST(WorldMapScreensTest, TheArrowsFollowTheMapsOfTheDifficulty) {
    MapWorld map;
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    EXPECT_FALSE(map.world.IsShown(std::string(kMap) + "/Left")) << "the first map";
    EXPECT_TRUE(map.world.IsShown(std::string(kMap) + "/Right"));
    EXPECT_EQ(map.Text(std::string(kMap) + "/RegionView/Name"), "Thornwood");
    // No frame runs between the move and the checks, so MoveRight itself must change the region,
    // the name and the arrows.
    popup.MoveRight();
    EXPECT_EQ(popup.CurrentMapId(), 2);
    EXPECT_TRUE(map.world.IsShown(std::string(kMap) + "/Left"));
    EXPECT_FALSE(map.world.IsShown(std::string(kMap) + "/Right")) << "no third map";
    EXPECT_EQ(map.Text(std::string(kMap) + "/RegionView/Name"), "Ashen Quarry");
}

// The highest-node effect stands on the highest open node, and only on the
// map and difficulty that node lies in.
TEST(WorldMapScreensTest, TheHighestNodeEffectMarksTheHighestOpenNodeOnItsMapOnly) {
    MapWorld map;
    // Node 1 is cleared and node 2 unlocked, so the highest open node is 2; on map 2, where that
    // node does not lie, the effect node must be null.
    map.Set(map.Node(1, 1), NodeStatus::THREE_STAR);
    map.Set(map.Node(1, 2), NodeStatus::UNLOCKED);
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    map.world.Frames(3);
    ASSERT_NE(popup.RegionView()->EffectNode(), nullptr);
    EXPECT_EQ(popup.RegionView()->EffectNode(), &map.NodeView(2));
    popup.MoveRight();
    map.world.Frames(3);
    EXPECT_EQ(popup.RegionView()->EffectNode(), nullptr);
}

// A difficulty opens with the stars its rule asks and its first node open;
// the ones above the highest playable come later, and with only NORMAL
// playable the selector would hide.
TEST(WorldMapScreensTest, DifficultyGatesAnswerWithTheirTooltipAndChangeNothing) {
    MapWorld map;
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    // Taken from the shipped rule, so the expected text follows a change of the table.
    const int32_t required = map.Dungeons().GetDifficultyInfo(ScenarioDifficulty::HARD)->requireStar;
    map.DifficultyButton(ScenarioDifficulty::HARD).Select();
    ASSERT_EQ(map.tooltips.size(), 1u);
    EXPECT_EQ(map.tooltips[0], "You need " + std::to_string(required) + " stars to open this difficulty");
    EXPECT_EQ(popup.CurrentDifficulty(), ScenarioDifficulty::NORMAL);

    // The stars are there, the first HARD node is not open yet.
    map.ClearMap(1, ScenarioDifficulty::NORMAL);
    // Twenty nodes with three stars make 60 stars, which is enough for HARD. The refusal must now
    // come from the locked first node and not from the star count, hence another tooltip.
    map.ClearMap(2, ScenarioDifficulty::NORMAL);
    map.DifficultyButton(ScenarioDifficulty::HARD).Select();
    ASSERT_EQ(map.tooltips.size(), 2u);
    EXPECT_EQ(map.tooltips[1], "This difficulty is locked");

    // INSANE lies above the highest playable difficulty, and its answer is neither the star count
    // nor the lock.
    map.DifficultyButton(ScenarioDifficulty::INSANE).Select();
    ASSERT_EQ(map.tooltips.size(), 3u);
    EXPECT_EQ(map.tooltips[2], "Coming soon");

    map.Set(map.Node(1, 1, ScenarioDifficulty::HARD), NodeStatus::UNLOCKED);
    map.DifficultyButton(ScenarioDifficulty::HARD).Select();
    EXPECT_EQ(map.tooltips.size(), 3u);
    EXPECT_EQ(popup.CurrentDifficulty(), ScenarioDifficulty::HARD);
    EXPECT_TRUE(map.DifficultyButton(ScenarioDifficulty::HARD).IsMarked());
    EXPECT_FALSE(map.DifficultyButton(ScenarioDifficulty::NORMAL).IsMarked());
    EXPECT_EQ(map.NodeView(1).Background(), "bg_node_HARD");
}

// The first death-penalty difficulty asks once: the confirmation selects
// HELL and later choices go straight in.
TEST(WorldMapScreensTest, HellAsksForAConfirmationOncePerProcess) {
    MapWorld map;
    // NORMAL and HARD in full and an open first HELL node get past the star and lock gates, so the
    // confirmation is the one thing left in the way.
    for (const ScenarioDifficulty d : {ScenarioDifficulty::NORMAL, ScenarioDifficulty::HARD})
        for (int32_t m : {1, 2}) map.ClearMap(m, d);
    map.Set(map.Node(1, 1, ScenarioDifficulty::HELL), NodeStatus::UNLOCKED);
    // The test reads and sets the flag on the concrete play state; a cast to a reference throws
    // std::bad_cast if something else is bound.
    auto& playState = dynamic_cast<app::GameStaticData&>(map.world.Get<dungeon::GameStaticData>());
    // Cleared before the map opens and again at the end, so an earlier acceptance cannot skip the
    // question and this one does not carry over.
    playState.isAcceptPlayHellMode = false;
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    map.DifficultyButton(ScenarioDifficulty::HELL).Select();
    ASSERT_EQ(map.warnings.size(), 1u);
    EXPECT_EQ(map.warnings[0].type, features::DeathPenaltyWarningType::ConfirmWarning);
    EXPECT_EQ(popup.CurrentDifficulty(), ScenarioDifficulty::NORMAL) << "nothing changes before the answer";
    // Stands for the player's yes: the warning carries the callback, which both remembers the
    // acceptance and completes the choice that was held back.
    map.warnings[0].confirmCallBack();
    EXPECT_TRUE(playState.isAcceptPlayHellMode);
    EXPECT_EQ(popup.CurrentDifficulty(), ScenarioDifficulty::HELL);
    // Leaving HELL and coming back checks that the acceptance is used: still one warning, and the
    // difficulty changes at once.
    map.DifficultyButton(ScenarioDifficulty::NORMAL).Select();
    map.DifficultyButton(ScenarioDifficulty::HELL).Select();
    EXPECT_EQ(map.warnings.size(), 1u);
    EXPECT_EQ(popup.CurrentDifficulty(), ScenarioDifficulty::HELL);
    playState.isAcceptPlayHellMode = false;
}

// The info popup shows the node's texts and cost, at most six drops, the
// four boost items; closing it reopens the map on the node without its
// info popup.
TEST(WorldMapScreensTest, TheInfoPopupShowsTheNodeAndClosesBackToTheMapOnIt) {
    MapWorld map;
    map.Set(map.Node(1, 2), NodeStatus::UNLOCKED);
    map.OpenMap(map.Node(1, 2), true);
    map.world.Frames(2);
    features::NodeInfoPopup* info = map.Shown<features::NodeInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(map.Text(std::string(kInfo) + "/Panel/Name"), "Thornwood 2");
    EXPECT_EQ(map.Text(std::string(kInfo) + "/Panel/Description"), "Wolves gather where the path narrows.");
    EXPECT_EQ(map.Text(std::string(kInfo) + "/Panel/Enter/Cost"),
              "-" + std::to_string(map.Dungeons().GetDungeonInfo(map.Node(1, 2))->staminaRequire));
    auto* boosts = platform::ui::parts::ComponentOf<features::NodeBoostItemContainer>(info->nodeBoostItemContainer);
    ASSERT_NE(boosts, nullptr);
    EXPECT_EQ(boosts->boostItemViews.size(), 4u);
    auto* drops = platform::ui::parts::ComponentOf<features::NodeRewardContainer>(info->nodeRewardContainer);
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(drops->rewardItemViews.size(), features::NodeRewardContainer::kCells);

    map.world.Opened();
    // Back closes the info popup and must bring the map back on map 1, where node 2 lies.
    map.world.PressBack();
    map.world.Frames(3);
    EXPECT_EQ(map.Shown<features::NodeInfoPopup>(), nullptr);
    ASSERT_NE(map.Shown<features::WorldmapPopup>(), nullptr);
    EXPECT_EQ(map.OpenedMap().CurrentMapId(), 1);
    // More frames give a wrongly requested info popup time to appear before its absence is
    // checked.
    map.world.Frames(3);
    EXPECT_EQ(map.Shown<features::NodeInfoPopup>(), nullptr) << "showInfo false";
}

// The boost description: one line per kind switched on, the percentages
// cut toward zero, the auto ticket an empty line.
TEST(WorldMapScreensTest, TheBoostDescriptionHasALinePerKindSwitchedOn) {
    using userdata::BoostItemType;
    config::GameConfig constants;
    constants.hpPotionValue = 0.35;
    constants.hpPotionCooldown = 5;
    // 0.29 has no exact binary form: times 100 it comes out just under 29, and the cut toward zero
    // makes it 28. Rounding would give 29, so this value tells the two apart, which 0.35 and 0.5
    // do not.
    constants.bonusExpGainTicketValue = 0.29;
    constants.bonusSoulGainTicketvalue = 0.5;
    struct Case {
        std::vector<BoostItemType> on;
        std::string text;
    };
    // Description is static and takes no world; the shell has to be alive while the cases run so
    // that its texts can be looked up.
    ShellWorld world;  // the texts
    const std::vector<Case> cases = {
        {{}, ""},
        {{BoostItemType::AutoTicket}, "\n"},
        {{BoostItemType::HpPotion}, "Potion: restores 35% health, 5 s between drinks\n"},
        {{BoostItemType::BonusExpGainTicket, BoostItemType::BonusSoulGainTicket},
         "EXP ticket: +28% EXP this run\nSoul ticket: +50% souls this run\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(features::NodeBoostItemContainer::Description(c.on, constants), c.text);
}

// A boost item without stock shows its lock and says so when touched; one
// in stock switches on and off from its cell.
TEST(WorldMapScreensTest, ABoostCellSwitchesItsKindOrSaysItIsLacking) {
    MapWorld map;
    map.world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
    // The key is the enum's name as text and the type is set by hand in the entry. Two potions are
    // the whole stock, so the potion cell is free and the auto ticket's is locked.
    userdata::BoostItemCollectData& potions = map.world.Hero().GetInventoryData()->boostItemCollectDatas.GetOrAdd("HpPotion");
    potions.BoostItemType = userdata::BoostItemType::HpPotion;
    potions.quantity = 2;
    map.world.Get<dungeon::ShowNodeInfoPopupSignal>().Dispatch(map.Node(1, 1), false);
    map.world.Frames(2);
    features::NodeInfoPopup* info = map.Shown<features::NodeInfoPopup>();
    ASSERT_NE(info, nullptr);
    auto* boosts = platform::ui::parts::ComponentOf<features::NodeBoostItemContainer>(info->nodeBoostItemContainer);
    ASSERT_NE(boosts, nullptr);
    features::BoostItemView& potion = *boosts->boostItemViews[0];
    features::BoostItemView& autoTicket = *boosts->boostItemViews[3];
    EXPECT_FALSE(potion.wg_lock.Get()->ActiveSelf());
    EXPECT_TRUE(autoTicket.wg_lock.Get()->ActiveSelf());
    autoTicket.ClickLock();
    ASSERT_EQ(map.tooltips.size(), 1u);
    EXPECT_EQ(map.tooltips[0], "Not enough auto tickets");
    // The cell is switched off first, so the test does not depend on how it starts; off, on and
    // off again covers both directions.
    potion.UnSelect();
    EXPECT_FALSE(potion.wg_select.Get()->ActiveSelf());
    potion.Select();
    EXPECT_TRUE(potion.wg_select.Get()->ActiveSelf());
    potion.UnSelect();
    EXPECT_FALSE(potion.wg_select.Get()->ActiveSelf());
}

// The chest bar of a map with 17 stars and chests at 10, 20 and 30: the
// first can be opened, once, granting its reward; the list orders the
// chests from the highest requirement and marks the opened one.
TEST(WorldMapScreensTest, TheStarChestBarOpensAnAvailableChestOnce) {
    MapWorld map;
    // Five nodes with three stars and one with two: 5 x 3 + 2 = 17 stars. That passes the chest at
    // 10 and falls short of those at 20 and 30, so one chest is available and two are closed.
    for (int32_t order = 1; order <= 5; ++order) map.Set(map.Node(1, order), NodeStatus::THREE_STAR);
    map.Set(map.Node(1, 6), NodeStatus::TWO_STAR);
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 6));
    auto* bar = platform::ui::parts::ComponentOf<features::StarChestProgressContainer>(popup.starChestProgress);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(map.Text(std::string(kMap) + "/StarChestProgress/Stars"), "[b]17");
    const std::vector<std::string> before{"chest_0_available", "chest_1_close", "chest_2_close"};
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(bar->Chest(i)->ChestSprite(), before[i]);
    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;
    map.world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
        [&grants](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(std::move(grant)); });
    bar->Chest(0)->Open();
    map.world.Frames(2);
    EXPECT_EQ(bar->Chest(0)->ChestSprite(), "chest_0_open");
    EXPECT_TRUE(map.Record().IsStarChestOpened(101));
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->rewardReason, userdata::RewardReason::StarChest);
    EXPECT_EQ(grants[0]->source, "Reward.StarChest");
    EXPECT_TRUE(grants[0]->showPopup);
    ASSERT_FALSE(grants[0]->ItemInfos.empty());
    EXPECT_EQ(grants[0]->ItemInfos[0]->type, userdata::ItemType::Soul) << "the chest of 10 stars pays souls";
    // Sends the first chest's request again past the bar, so the refusal has to come from whatever
    // handles the signal and not from the chest's button.
    map.world.Get<features::OpenStarChestSignal>().Dispatch(
        map.Configs()->GetConfig<config::ScenarioStarChestConfig>()->GetChestRewardInfos(1, ScenarioDifficulty::NORMAL)[0]);
    EXPECT_EQ(grants.size(), 1u) << "an opened chest grants nothing";

    bar->Chest(1)->Open();
    map.world.Frames(2);
    features::StarChestRewardPopup* list = map.Shown<features::StarChestRewardPopup>();
    ASSERT_NE(list, nullptr);
    // Rows run from 30 stars down to 10, the reverse of the bar, so the opened chest is row 2 here
    // and chest 0 there.
    ASSERT_EQ(list->rows.size(), 3u);
    EXPECT_EQ(map.Text("UI_Camera2/StarChestRewardPopup/Panel/Rows/" + list->rows[0]->Owner().Name() + "/Star/Count"),
              "[b]30");
    EXPECT_FALSE(list->rows[0]->wgReceived.Get()->ActiveSelf());
    EXPECT_TRUE(list->rows[2]->wgReceived.Get()->ActiveSelf()) << "the opened chest of 10 stars";
}

// The map's resource bar: the back corner with the map's title, the
// hero's numbers that follow its currencies, and a back button that closes
// the map.
TEST(WorldMapScreensTest, TheResourceBarShowsTheTitleAndNumbersAndItsBackClosesTheMap) {
    MapWorld map;
    const std::string bar = std::string(kMap) + "/ResourcesContainer/UserResourceBar/";
    // 12 is there before the map opens and 12345 comes while it is open: the first checks the
    // filling of the bar, the second that the label follows the hero, with a comma between the
    // thousands.
    map.world.Hero().SetCrystal(12, "test");
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    ASSERT_NE(popup.UserResources(), nullptr);
    EXPECT_TRUE(map.world.IsShown(bar + "TitleContainer/btn_back"));
    EXPECT_FALSE(map.world.IsShown(bar + "UserDataContainer/UserDataView"));
    EXPECT_EQ(map.Text(bar + "TitleContainer/lb_title"), "World map");
    EXPECT_EQ(map.Text(bar + "ResourcesContainer/Table/wg_crystal/lb_crystal"), "12");
    map.world.Hero().SetCrystal(12345, "test");
    map.world.Frames(1);
    EXPECT_EQ(map.Text(bar + "ResourcesContainer/Table/wg_crystal/lb_crystal"), "12,345");

    map.world.Opened();
    ASSERT_TRUE(map.world.Driver().Tap(bar + "TitleContainer/btn_back"));
    map.world.Frames(3);
    EXPECT_EQ(map.Shown<features::WorldmapPopup>(), nullptr);
}

// The region and the node's info show the background of the map shown.
TEST(WorldMapScreensTest, TheRegionAndTheNodeInfoShowTheMapsBackground) {
    MapWorld map;
    // The path must exist in the scene. An object without a Texture, or a Texture without a
    // picture, gives an empty string, so the comparison fails with a readable message.
    const auto pictureAt = [&map](const std::string& path) -> std::string {
        const auto* texture = map.world.Driver().Find(path)->GetComponent<platform::ui::Texture>();
        return texture != nullptr && texture->mainTexture ? texture->mainTexture->path : std::string();
    };
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1), true);
    map.world.Frames(2);
    EXPECT_EQ(pictureAt(std::string(kMap) + "/RegionView/Picture"), "GUITextures/Map/bg_map_1");
    EXPECT_EQ(pictureAt(std::string(kInfo) + "/Panel/Picture/Map"), "GUITextures/Map/bg_map_1");
    popup.MoveRight();
    EXPECT_EQ(pictureAt(std::string(kMap) + "/RegionView/Picture"), "GUITextures/Map/bg_map_2");
}

// Opening the map ends a tracked time to open it and tells analytics the
// adventure's screen is shown, on every opening.
TEST(WorldMapScreensTest, OpeningTheMapIsSentToAnalytics) {
    MapWorld map;
    auto metric = std::make_shared<dungeon_test::RecordingMetric>();
    // The recorder replaces the shell's metric before the first opening, so that opening is
    // already written to it.
    map.world.Binder().Unbind<dungeon::Metric>();
    map.world.Binder().Bind<dungeon::Metric>().ToValue(metric);
    // With a tracking under way the first opening ends it and sends General.EnterWorldMap; the
    // second finds none and adds just its two screen entries. That is why the list has six
    // entries: four, then two.
    metric->trackingWorldMap = true;
    map.OpenMap(map.Node(1, 1));
    map.OpenMap(map.Node(1, 2));
    EXPECT_EQ(metric->events, (std::vector<std::string>{"end enter world map", "General.EnterWorldMap", "screen 13",
                                                        "screen tracked 13", "screen 13", "screen tracked 13"}));
}

// The tutorial hears the map is shown on its showing and whenever a popup
// over it is hidden while the map is the latest popup, not when the hidden
// popup opened another one.
TEST(WorldMapScreensTest, HidingAPopupOverTheMapCountsAsShowingIt) {
    MapWorld map;
    // These two pointers keep the replaced services alive until the test ends, after their
    // bindings are gone.
    const auto kept = map.world.Binder().Get<dungeon::TutorialManager>();
    const auto notices = map.world.Binder().Get<ui::PopupNotifyManager>();
    auto tutorial = std::make_shared<dungeon_test::RecordingTutorial>();
    map.world.Binder().Unbind<dungeon::TutorialManager>();
    map.world.Binder().Bind<dungeon::TutorialManager>().ToValue(tutorial);
    map.world.Binder().Unbind<ui::PopupNotifyManager>();
    const auto mapKeys = [&tutorial] {
        return std::count(tutorial->keys.begin(), tutorial->keys.end(), dungeon::TutorialKey::SHOW_WORLD_MAP);
    };
    features::WorldmapPopup& popup = map.OpenMap(map.Node(1, 1));
    map.world.Opened();
    EXPECT_EQ(mapKeys(), 1);
    dungeon::ShowConfirmPopupParameter question;
    question.content = "Sure?";
    map.world.Get<dungeon::ShowConfirmPopupSignal>().Dispatch(question);
    map.world.Opened();
    // Called by hand with true, which stands for a hidden popup that opened another one; the count
    // must stay at 1. The tap below closes the same popup for real, the map is then the latest
    // popup again, and the count goes to 2.
    popup.OnHidePopup(*ui::ShellPopup<ui::ConfirmPopup>(map.world.Binder()), true);
    EXPECT_EQ(mapKeys(), 1) << "the hidden popup opened another one";
    ASSERT_TRUE(map.world.Driver().Tap("UI_Camera3/ConfirmPopup/Panel/Left"));
    EXPECT_EQ(mapKeys(), 2);
}

// A picture of the map shows its background and its resource bar.
TEST(WorldMapScreensTest, APictureOfTheMapShowsItsBackgroundAndItsBar) {
    MapWorld map;
    map.OpenMap(map.Node(1, 1));
    test_support::TempFolder folder;
    const auto file = folder.Path() / "map.png";
    map.world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The colours are looked for in the saved file, so this fails when the scene is right but the
    // drawing is not.
    EXPECT_TRUE(picture->Shows(0x2A, 0x5C, 0x3F)) << "the first map's background";
    EXPECT_TRUE(picture->Shows(0x67, 0xE8, 0xF9)) << "the bar's crystal gem";
}

}  // namespace GAME_FILE_LOCAL
