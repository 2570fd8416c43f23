/*
 * Checks the three hint groups 101, 102 and 103, which point a new hero to nodes 1 to 3. The
 * fixture owns the hero, and the groups are built with that hero, so a change to its world map
 * decides which of them still apply. The first test asks the groups directly for each node status,
 * the second compares their stage lists with a table, and the third runs them together through a
 * TutorialManager. In that last test a key is dispatched, frames are run, and the screen recorder
 * in world tells which stages were shown.
 */
#include "features/tutorial/groups/NodeHintGroups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../TutorialStageScreenRecorder.h"
#include "av/localization/LocalizationScope.h"
#include "features/tutorial/TutorialManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::TutAnchorObject;
using features::TutDisableWhenComplete;
using features::TutType;
using userdata::NodeStatus;

// A new hero: the record holds node 0 alone; the world map's nodes 1 to 3
// have none yet.
class NodeHintGroupsTest : public ::testing::Test {
protected:
    // Every test begins with a map of its own, because gtest builds a new fixture for each TEST_F.
    // The map is filled before it is moved into the hero, which owns it from then on.
    void SetUp() override {
        auto worldMap = std::make_unique<userdata::WorldMapData>();
        worldMap->LoadDataSave(-1);
        hero.SetWorldMapData(std::move(worldMap));
    }
    // Brings a node to ONE_STAR, the lowest status at which its hint group is ruled out. It works
    // on the hero's own map, so a manager built earlier sees the change.
    void Clear(int32_t nodeId) {
        userdata::WorldMapData& worldMap = *hero.GetWorldMapData();
        // A node without a record gets one first, so that the status update has something to write
        // to. A node that already has a record skips this step.
        if (worldMap.FindNodeProgress(nodeId) == nullptr) worldMap.ValidateWithConfig({nodeId});
        worldMap.UpdateNodeProgress(nodeId, NodeStatus::ONE_STAR);
    }
    // The manager with the three groups, in the order the game registers them.
    std::unique_ptr<features::TutorialManager> Manager() {
        // The groups share keys such as SHOW_MAIN, so which one answers depends on what the hero
        // has cleared. The caller owns the manager, and the hero must outlive it.
        auto manager = std::make_unique<features::TutorialManager>();
        manager->AddTutorialGroup(std::make_unique<features::TutorialGroup101>("Node 1-1", hero));
        manager->AddTutorialGroup(std::make_unique<features::TutorialGroup102>("Node 1-2", hero));
        manager->AddTutorialGroup(std::make_unique<features::TutorialGroup103>("Node 1-3", hero));
        // The empty argument stands for a player with no saved tutorial progress, so the greeting
        // of group 101 is still to come.
        manager->LoadTutorialProgress({});
        return manager;
    }

    // The expected hints are English texts, so the localization is loaded from the source tree's
    // data folder. Members are built in this order and destroyed in reverse, which keeps the texts
    // in place for as long as world and hero exist.
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    test_support::TutorialStageWorld world;
    userdata::MainCharacterData hero;
};

// A hint group is ruled out once its node is cleared; a node without a
// record counts as locked.
TEST_F(NodeHintGroupsTest, AGroupIsRuledOutOnceItsNodeIsCleared) {
    struct Case {
        int32_t group;
        int32_t node;
    };
    // Group and node numbers run in step: 101 belongs to node 1, 102 to node 2 and 103 to node 3.
    // With five statuses for each this gives fifteen rounds.
    const Case groups[] = {{101, 1}, {102, 2}, {103, 3}};
    // The line runs between UNLOCKED and ONE_STAR: a node that is merely open keeps its hint, and
    // one star is as good as three for ending it.
    const std::pair<NodeStatus, bool> statuses[] = {{NodeStatus::LOCKED, false},    {NodeStatus::UNLOCKED, false},
                                                    {NodeStatus::ONE_STAR, true},   {NodeStatus::TWO_STAR, true},
                                                    {NodeStatus::THREE_STAR, true}};
    for (const Case& c : groups) {
        for (const auto& [status, ruledOut] : statuses) {
            userdata::WorldMapData& worldMap = *hero.GetWorldMapData();
            // Nodes 1 to 3 need records before a status can be set, and a new hero has a record
            // for node 0 alone.
            worldMap.ValidateWithConfig({1, 2, 3});
            worldMap.UpdateNodeProgress(c.node, status);
            // The group is built anew after the status is set, so its answer comes from that
            // status and not from an earlier round.
            std::unique_ptr<features::NodeHintTutorialGroup> group;
            if (c.group == 101) group = std::make_unique<features::TutorialGroup101>("g", hero);
            if (c.group == 102) group = std::make_unique<features::TutorialGroup102>("g", hero);
            if (c.group == 103) group = std::make_unique<features::TutorialGroup103>("g", hero);
            EXPECT_EQ(group->GetId(), c.group);
            EXPECT_EQ(group->IsErrorData(), ruledOut) << c.group << " status " << static_cast<int>(status);
            EXPECT_FALSE(group->IsComplete());
            EXPECT_TRUE(group->IsCanInterrupt());
            EXPECT_TRUE(group->IsAlwayCheckError());
            // The hero is shared by all rounds, so the node is put back. Otherwise node 1 would
            // still stand at THREE_STAR while group 102 is checked, and a group looking at the
            // wrong node could go unnoticed.
            worldMap.UpdateNodeProgress(c.node, NodeStatus::LOCKED);
        }
    }
    // A hero without any world map does not rule a group out; the question must be answered
    // without a map to read.
    userdata::MainCharacterData noMap;
    EXPECT_FALSE(features::TutorialGroup102("g", noMap).IsErrorData());
}

// Every stage of the three groups in the order they are laid out.
TEST_F(NodeHintGroupsTest, TheStagesPointTheWayToTheirNode) {
    // What one stage should look like. The anchor, hint and clone fields are compared for pointer
    // stages alone; in the DIALOG and NONE rows they are mere fillers.
    struct Row {
        TutorialKey key;
        TutType type;
        TutAnchorObject anchor;
        std::string hint;
        bool clone;
        bool required;
        TutDisableWhenComplete mode;
    };
    const auto P = TutType::POINTER;
    const auto ENABLE = TutDisableWhenComplete::ENABLE;
    const auto DISABLE = TutDisableWhenComplete::DISABLE;
    // The hub pointer is the same in all three groups, and it is the one row here with mode
    // DISABLE.
    const Row adventure{TutorialKey::SHOW_MAIN, P, TutAnchorObject::BTN_ADVENTURE, "Start your adventure", true, false,
                        DISABLE};
    const Row fight{TutorialKey::SHOW_NODE_INFO, P, TutAnchorObject::BTN_NODE_START, "Fight!", true, false, ENABLE};
    // Groups 102 and 103 both have this row, at opposite ends: 102 closes with the win popup and
    // 103 opens with it. Group 101 has none.
    const Row next{TutorialKey::SHOW_DUNGEON_WIN_POPUP, P, TutAnchorObject::BTN_NEXT_DUNGEON, "Next node", true, false,
                   ENABLE};
    struct Case {
        // A function and not a finished group, so that the group is built when its case comes up,
        // from the fixture's hero.
        std::function<std::unique_ptr<features::BaseTutorialGroup>()> make;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {[&] { return std::make_unique<features::TutorialGroup101>("g", hero); },
         {{TutorialKey::SHOW_MAIN, TutType::DIALOG, TutAnchorObject::NONE, "", false, true, ENABLE},
          adventure,
          {TutorialKey::SHOW_WORLD_MAP, P, TutAnchorObject::BTN_NODE_1_1, "Go to node 1-1", false, false, ENABLE},
          fight,
          {TutorialKey::DUNGEON_START, TutType::NONE, TutAnchorObject::NONE, "", false, false, ENABLE}}},
        {[&] { return std::make_unique<features::TutorialGroup102>("g", hero); },
         {adventure,
          {TutorialKey::SHOW_WORLD_MAP, P, TutAnchorObject::BTN_NODE_1_2, "Go to node 1-2", false, false, ENABLE},
          fight,
          next}},
        {[&] { return std::make_unique<features::TutorialGroup103>("g", hero); },
         {next,
          adventure,
          {TutorialKey::SHOW_WORLD_MAP, P, TutAnchorObject::BTN_NODE_1_3, "Go to node 1-3", false, false, ENABLE},
          fight}},
    };
    for (const Case& c : cases) {
        const auto group = c.make();
        const auto& stages = group->TotalStages();
        // This has to stop the test on a mismatch, because the loop below uses the stage index to
        // read c.rows as well.
        ASSERT_EQ(stages.size(), c.rows.size()) << group->GetId();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const features::TutorialStage& stage = *stages[i];
            const Row& row = c.rows[i];
            const std::string at = std::to_string(group->GetId()) + " row " + std::to_string(i + 1);
            EXPECT_EQ(stage.key, row.key) << at;
            EXPECT_EQ(stage.parameter->type(), row.type) << at;
            EXPECT_EQ(stage.isRequired, row.required) << at;
            EXPECT_EQ(stage.disableWhenComplete, row.mode) << at;
            // The cast gives null for a stage whose parameter is not a pointer, such as the
            // greeting of group 101. Such a stage is done after the four checks above.
            const auto* pointer = dynamic_cast<const features::PointerTutParameter*>(stage.parameter.get());
            if (pointer == nullptr) continue;
            EXPECT_EQ(pointer->anchorObject, row.anchor) << at;
            EXPECT_EQ(pointer->text_tapHere, row.hint) << at;
            EXPECT_EQ(pointer->clone, row.clone) << at;
            EXPECT_FALSE(pointer->RequireTouchToTarget()) << at;
        }
    }
}

// Group 101 greets once, then points the way every time; once node 1 is
// cleared group 102 takes the hub, the map and the win popup, and after
// node 2 group 103.
TEST_F(NodeHintGroupsTest, TheFirstUnclearedNodesGroupTakesTheKeys) {
    // Stages complete as soon as they are shown, so a key can run on to its next stage without a
    // player's tap.
    world.screen.completeOnShow = true;
    auto manager = Manager();
    // Plays one key from a cleared recorder and returns the kinds of the stages shown, in the
    // order they appeared. An empty result means that no group had anything to show for the key.
    auto shownKinds = [&](TutorialKey key) {
        world.screen.Clear();
        world.screen.completeOnShow = true;
        manager->Dispatch(key);
        // The stages appear over several frames, and one key may bring two of them, as the first
        // SHOW_MAIN does with the greeting and the pointer.
        world.Frames(8);
        std::vector<TutType> kinds;
        for (const features::TutorialStage* stage : world.screen.shown) kinds.push_back(stage->parameter->type());
        return kinds;
    };
    EXPECT_EQ(shownKinds(TutorialKey::SHOW_MAIN), (std::vector<TutType>{TutType::DIALOG, TutType::POINTER}));
    EXPECT_EQ(manager->GetCurrentTutorialGroupId(), 101);
    // The greeting is done; the pointer shows again.
    EXPECT_EQ(shownKinds(TutorialKey::SHOW_MAIN), (std::vector<TutType>{TutType::POINTER}));
    EXPECT_EQ(shownKinds(TutorialKey::SHOW_WORLD_MAP), (std::vector<TutType>{TutType::POINTER}));
    EXPECT_EQ(shownKinds(TutorialKey::SHOW_WORLD_MAP), (std::vector<TutType>{TutType::POINTER}));
    EXPECT_EQ(shownKinds(TutorialKey::DUNGEON_START), (std::vector<TutType>{TutType::NONE}));
    // A second battle gets no hold: the empty stage ran once.
    EXPECT_TRUE(shownKinds(TutorialKey::DUNGEON_START).empty());

    struct Step {
        int32_t clearedNode;
        int32_t takerOfWinPopup;
    };
    // The manager built at the start stays in use, so its groups must follow the hero's map as it
    // changes. Clearing node 1 hands the win popup from 101's time to 102, and clearing node 2
    // hands it on to 103.
    for (const Step step : {Step{1, 102}, Step{2, 103}}) {
        Clear(step.clearedNode);
        EXPECT_EQ(shownKinds(TutorialKey::SHOW_DUNGEON_WIN_POPUP), (std::vector<TutType>{TutType::POINTER}));
        EXPECT_EQ(manager->GetCurrentTutorialGroupId(), step.takerOfWinPopup);
        const auto* pointer =
            dynamic_cast<const features::PointerTutParameter*>(world.screen.shown.front()->parameter.get());
        EXPECT_EQ(pointer->anchorObject, TutAnchorObject::BTN_NEXT_DUNGEON);
        EXPECT_EQ(shownKinds(TutorialKey::SHOW_WORLD_MAP), (std::vector<TutType>{TutType::POINTER}));
        pointer = dynamic_cast<const features::PointerTutParameter*>(world.screen.shown.front()->parameter.get());
        EXPECT_EQ(pointer->anchorObject,
                  step.takerOfWinPopup == 102 ? TutAnchorObject::BTN_NODE_1_2 : TutAnchorObject::BTN_NODE_1_3);
    }
    // With nodes 1 to 3 all cleared each of the three groups is ruled out, so even the hub key
    // shows nothing.
    Clear(3);
    EXPECT_TRUE(shownKinds(TutorialKey::SHOW_MAIN).empty());
}

}  // namespace GAME_FILE_LOCAL
