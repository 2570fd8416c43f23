/*
 * Drives the win popup from the outside: a WinScreenWorld is prepared for one case, ShowWin puts
 * the popup up and may let frames pass, and the test then reads which controls show or taps them
 * by path. The cases cover the timing of the stars, the buttons of the adventure and tower rows,
 * the ways to the lobby and the bonus offers. What a tap asks for is caught by listeners on
 * signals or by records the world keeps, such as opened and mainSceneLoads. Node statuses,
 * bindings and the hero's level go in before ShowWin, so that the popup finds them when it comes
 * up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "dungeon/ports/InterstitialAfterWin.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/win/DungeonGetStarConditionView.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/ui/win/DungeonWinStarContainer.h"
#include "dungeon/ui/win/WinScreenWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"

namespace GAME_FILE_LOCAL {

using win_test::WinRun;
using win_test::WinScreenWorld;

const std::vector<std::string> kSections = {"UserInfoContainer", "DungeonWinRewardContainer"};
const std::vector<std::string> kCommonButtons = {"CommonButtons/Lobby", "CommonButtons/Skill",
                                                 "CommonButtons/Inventory", "CommonButtons/Mastery"};
// Ends in a slash so that a button's name can be appended. The path is relative to the popup; taps
// through the driver need "UI/Screen/DungeonWinPopup/" in front of it.
const std::string kAdventureRow = "RightBottom/AdventureWinButtonContainer/Row/";

// Counts visible stars without saying which ones they are, so a caller that cares about one star
// has to ask for its path.
int StarsShown(WinScreenWorld& world) {
    int shown = 0;
    for (const char* star : {"StarContainer/Stars/Star1", "StarContainer/Stars/Star2", "StarContainer/Stars/Star3"})
        shown += world.Shown(star) ? 1 : 0;
    return shown;
}

// A rule row counts as lit when its sprite carries the name kStarSprite. The rows stay in place
// either way, so their visibility would tell nothing here.
int RowsLit(WinScreenWorld& world) {
    auto* stars = world.Popup().StarContainer.Get()->GetComponent<dungeon::DungeonWinStarContainer>();
    int lit = 0;
    for (const auto* row : stars->Rows())
        lit += row->sp_star.Get()->GetComponent<platform::ui::Sprite>()->spriteName ==
                       dungeon::DungeonGetStarConditionView::kStarSprite
                   ? 1
                   : 0;
    return lit;
}

// Returns true as soon as one section, common button or the bonus container shows. A false result
// therefore means that not one of these has come out yet, which is what the star test needs while
// the stars are still running.
bool AnySectionShown(WinScreenWorld& world) {
    for (const auto& path : kSections)
        if (world.Shown(path)) return true;
    for (const auto& path : kCommonButtons)
        if (world.Shown(path)) return true;
    return world.Shown("DungeonWinBonusRewardContainer");
}

// The stars come out one by one after a second, each lighting its rule 0.3 s
// later, and only then do the sections and buttons show.
TEST(WinPopupStarsTest, EachEarnedStarAppearsInTurnAndTheRestWaitsForTheLast) {
    // Zero stars is a case of its own: the loop over the stars below does not run, and the
    // sections are due right after the first second.
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        WinScreenWorld world;
        WinRun run;
        run.stars = stars;
        world.ShowWin(run);
        EXPECT_EQ(StarsShown(world), 0);
        EXPECT_EQ(RowsLit(world), 0);
        EXPECT_FALSE(AnySectionShown(world));

        // Stops 0.02 s short of the first second, so a star that came out early would be caught.
        world.Seconds(0.98f);
        EXPECT_EQ(StarsShown(world), 0) << "nothing in the first second";
        // Star i + 1 is due 1.0 + 0.3 * i seconds in. The steps of 0.04 and 0.26 s put each read
        // 0.02 s after that moment: with three stars at 1.02, 1.32 and 1.62 s. Each read finds one
        // more star, while the rule of the newest star is still dark, hence i lit rows against i +
        // 1 stars.
        for (int i = 0; i < stars; ++i) {
            world.Seconds(0.04f);
            EXPECT_EQ(StarsShown(world), i + 1);
            EXPECT_EQ(RowsLit(world), i);
            EXPECT_FALSE(AnySectionShown(world));
            world.Seconds(0.26f);
        }
        // With no stars this lands at 1.02 s, with three at 1.92 s. The last rule must be lit and
        // the sections out by the same read, as no further wait follows the last rule.
        world.Seconds(0.04f);
        EXPECT_EQ(RowsLit(world), stars);
        for (const auto& path : kSections) EXPECT_TRUE(world.Shown(path)) << path;
        EXPECT_TRUE(world.Shown("CommonButtons/Lobby"));
        auto* container = world.Popup().StarContainer.Get()->GetComponent<dungeon::DungeonWinStarContainer>();
        EXPECT_EQ(platform::ui::parts::TextOf(container->Rows().at(0)->lb_desc), "RULE_1");
    }
}

// One state of the run and of the world map, with the buttons that must show for it.
struct ButtonCase {
    const char* name;
    bool tutorialNode;
    bool masteryUnlocked;
    bool nextValid;
    // With nullopt the test writes no status for node 2, which stands for a next node the player
    // has no record of.
    std::optional<userdata::NodeStatus> nextStatus;
    // Compared as a whole vector, so the names must stand in the order the test collects them: the
    // common buttons first, then the adventure row.
    std::vector<std::string> shown;
};

// Next needs both a valid next node and a recorded status other than LOCKED; UNLOCKED and TWO_STAR
// each will do. A tutorial node takes away the whole adventure row but leaves the common buttons,
// and a locked mastery drops its own button without touching the others.
TEST(WinPopupButtonsTest, TheAdventureRowAndTheCommonButtonsShowWhatTheRunAllows) {
    using userdata::NodeStatus;
    const std::vector<std::string> common = {"Lobby", "Skill", "Inventory"};
    const std::vector<ButtonCase> cases = {
        {"next unlocked", false, true, true, NodeStatus::UNLOCKED, {"Lobby", "Skill", "Inventory", "Mastery", "WorldMap", "Retry", "Next"}},
        {"next already cleared", false, true, true, NodeStatus::TWO_STAR, {"Lobby", "Skill", "Inventory", "Mastery", "WorldMap", "Retry", "Next"}},
        {"next locked", false, true, true, NodeStatus::LOCKED, {"Lobby", "Skill", "Inventory", "Mastery", "WorldMap", "Retry"}},
        {"next without a record", false, true, true, std::nullopt, {"Lobby", "Skill", "Inventory", "Mastery", "WorldMap", "Retry"}},
        {"next not valid", false, true, false, NodeStatus::UNLOCKED, {"Lobby", "Skill", "Inventory", "Mastery", "WorldMap", "Retry"}},
        {"mastery locked", false, false, true, NodeStatus::UNLOCKED, {"Lobby", "Skill", "Inventory", "WorldMap", "Retry", "Next"}},
        {"tutorial dungeon", true, true, true, NodeStatus::UNLOCKED, {"Lobby", "Skill", "Inventory", "Mastery"}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        if (c.tutorialNode) world.mode.node.mode = "TUTORIAL";
        // Emptying the set of unlocked features affects just the Mastery button here; Skill and
        // Inventory are still expected in that case.
        if (!c.masteryUnlocked) world.features->unlocked.clear();
        world.worldMap->nextValid = c.nextValid;
        // The default run is on node 1, so node 2 is the one that Next leads to.
        if (c.nextStatus) world.worldMap->statuses[2] = *c.nextStatus;
        // 120 frames take the popup past the stars, so that the buttons have come out before they
        // are read.
        world.ShowWin(WinRun{}, 120);
        std::vector<std::string> shown;
        for (const char* name : {"Lobby", "Skill", "Inventory", "Mastery"})
            if (world.Shown(std::string("CommonButtons/") + name)) shown.push_back(name);
        for (const char* name : {"WorldMap", "Retry", "Next"})
            if (world.Shown(kAdventureRow + name)) shown.push_back(name);
        EXPECT_EQ(shown, c.shown);
    }
}

// Compares the local x of the buttons rather than fixed positions, so the test holds whatever the
// spacing of the row is. It first reads the row without Next, then the row with it.
TEST(WinPopupButtonsTest, TheTableClosesTheGapOfAHiddenButton) {
    WinScreenWorld world;
    world.worldMap->statuses[2] = userdata::NodeStatus::LOCKED;
    world.ShowWin(WinRun{}, 120);
    const auto x = [&world](const char* name) {
        return dungeon::FindControlBelow(world.Popup().Owner(), kAdventureRow + name)->GetTransform().LocalPosition().x;
    };
    EXPECT_LT(x("WorldMap"), x("Retry"));
    // The popup is already up when the status changes, so SetActiveButton(true) is called to work
    // out the row again before the positions are read.
    world.worldMap->statuses[2] = userdata::NodeStatus::UNLOCKED;
    world.Popup().SetActiveButton(true);
    EXPECT_LT(x("Retry"), x("Next"));
}

// Listens to the two signals the row sends and taps each button once. The run is on node 1, so
// Next must name node 2 and Retry node 1, both with the second argument false.
TEST(WinPopupButtonsTest, RetryAndNextAskForTheirNodeAndTheWorldMapForTheCurrentOne) {
    WinScreenWorld world;
    world.worldMap->statuses[2] = userdata::NodeStatus::UNLOCKED;
    std::vector<std::pair<int32_t, bool>> nodes;
    // Bound as singletons so that the listeners added below and the popup share one signal object.
    // With an instance for each request, the listeners would hear nothing of the taps.
    world.screen.context.Injection().Bind<dungeon::ShowNodeInfoPopupSignal>().ToSingleton();
    world.screen.context.Injection().Bind<dungeon::ShowWorldmapPopupSignal>().ToSingleton();
    world.screen.Signal<dungeon::ShowNodeInfoPopupSignal>()->AddListener(
        [&nodes](int32_t node, bool back) { nodes.emplace_back(node, back); });
    int worldMaps = 0;
    world.screen.Signal<dungeon::ShowWorldmapPopupSignal>()->AddListener(
        [&worldMaps](const dungeon::ShowWorldmapParameter& parameter) {
            EXPECT_EQ(parameter.type, dungeon::ShowWorldmapType::CurrentNode);
            ++worldMaps;
        });
    world.ShowWin(WinRun{}, 120);

    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "Next"));
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "Retry"));
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "WorldMap"));
    // The order follows the taps, Next before Retry, so swapping the taps above means swapping the
    // pairs here.
    EXPECT_EQ(nodes, (std::vector<std::pair<int32_t, bool>>{{2, false}, {1, false}}));
    EXPECT_EQ(worldMaps, 1);
}

// An interstitial gate with a fixed answer, counting the times it is asked.
class FixedInterstitialGate final : public dungeon::InterstitialAfterWin {
public:
    explicit FixedInterstitialGate(bool open) : open(open) {}
    bool MayShowInterstitial() override {
        ++asked;
        return open;
    }

    bool open;
    // Public so that a test can read it after the taps through the pointer it kept.
    int asked = 0;
};

// Next and Retry take the way through the world map focused on their node
// when the gate may show an interstitial on that scene change, else they
// open the node's popup at once; the world-map button never asks the gate.
TEST(WinPopupButtonsTest, NextAndRetryGoThroughTheWorldMapOnlyWhenTheInterstitialGateIsOpen) {
    // The two lists exclude each other: for either answer of the gate, one holds both nodes and
    // the other stays empty. The nodes stand in tap order, 2 for Next and then 1 for Retry.
    struct Case {
        const char* name;
        bool gateOpen;
        std::vector<std::pair<int32_t, bool>> nodePopups;
        std::vector<int32_t> focusedNodes;
    };
    const std::vector<Case> cases = {
        {"gate open", true, {}, {2, 1}},
        {"gate shut", false, {{2, false}, {1, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        world.worldMap->statuses[2] = userdata::NodeStatus::UNLOCKED;
        // The test keeps its own pointer to the gate that it binds, so it can read the count of
        // questions at the end. The binding has to be in place before the taps.
        auto gate = std::make_shared<FixedInterstitialGate>(c.gateOpen);
        auto& binder = world.screen.context.Injection();
        binder.Bind<dungeon::InterstitialAfterWin>().ToValue(gate);
        binder.Bind<dungeon::ShowNodeInfoPopupSignal>().ToSingleton();
        binder.Bind<dungeon::ShowWorldmapPopupSignal>().ToSingleton();
        std::vector<std::pair<int32_t, bool>> nodePopups;
        world.screen.Signal<dungeon::ShowNodeInfoPopupSignal>()->AddListener(
            [&nodePopups](int32_t node, bool back) { nodePopups.emplace_back(node, back); });
        std::vector<int32_t> focusedNodes;
        int currentNodeMaps = 0;
        world.screen.Signal<dungeon::ShowWorldmapPopupSignal>()->AddListener(
            [&](const dungeon::ShowWorldmapParameter& parameter) {
                // The world-map button sends the same signal with CurrentNode. Counting it apart
                // keeps it out of focusedNodes and away from the checks below, which hold for Next
                // and Retry.
                if (parameter.type == dungeon::ShowWorldmapType::CurrentNode) {
                    ++currentNodeMaps;
                    return;
                }
                EXPECT_EQ(parameter.type, dungeon::ShowWorldmapType::SpecificNode);
                EXPECT_TRUE(parameter.showNodeInfo);
                EXPECT_TRUE(parameter.allowInterstitialAd);
                focusedNodes.push_back(parameter.specificNode);
            });
        world.ShowWin(WinRun{}, 120);

        EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "Next"));
        EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "Retry"));
        EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + kAdventureRow + "WorldMap"));
        EXPECT_EQ(nodePopups, c.nodePopups);
        EXPECT_EQ(focusedNodes, c.focusedNodes);
        EXPECT_EQ(currentNodeMaps, 1);
        // Next and Retry ask once each, also when the answer is no. A third question would mean
        // that the world-map button had asked too.
        EXPECT_EQ(gate->asked, 2);
    }
}

// The first way out wins; the lobby paths do nothing after it.
TEST(WinPopupLobbyTest, OnlyTheFirstLobbyRequestLoadsTheMainScene) {
    struct Case {
        const char* name;
        std::function<void(WinScreenWorld&)> first;
    };
    const std::vector<Case> cases = {
        {"lobby button", [](WinScreenWorld& w) { w.Popup().BackLobby(); }},
        {"back key", [](WinScreenWorld& w) { w.Popup().ExecuteBack(); }},
        {"lobby signal", [](WinScreenWorld& w) { w.screen.Signal<dungeon::ClickBtnLobbySignal>()->Dispatch(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        world.ShowWin(WinRun{}, 120);
        c.first(world);
        // Frames run before the count is read, and again after the second round, so that a load
        // started a frame late would still be counted.
        world.screen.Ticks(2);
        EXPECT_EQ(world.mainSceneLoads, 1);
        EXPECT_EQ(world.opened, std::vector<std::string>{"hub"});
        world.Popup().BackLobby();
        world.Popup().ExecuteBack();
        world.screen.Signal<dungeon::ClickBtnLobbySignal>()->Dispatch();
        world.screen.Ticks(2);
        EXPECT_EQ(world.mainSceneLoads, 1);
        EXPECT_TRUE(world.Popup().IsClickBtnLobby());
    }
}

// ShowWin is given no frame count here, so the stars are still due and no button has come out yet.
// The lobby button that shows must therefore come from the signal, which takes effect without a
// further frame.
TEST(WinPopupLobbyTest, AskedToShowOnlyTheLobbyItShowsTheLobbyButtonAlone) {
    WinScreenWorld world;
    world.ShowWin(WinRun{});
    world.screen.Signal<dungeon::HideAllButtonAndOnlyShowLobbySignal>()->Dispatch();
    EXPECT_TRUE(world.Shown("CommonButtons/Lobby"));
    for (const char* hidden : {"CommonButtons/Skill", "CommonButtons/Inventory", "CommonButtons/Mastery"})
        EXPECT_FALSE(world.Shown(hidden)) << hidden;
    EXPECT_FALSE(world.Shown(kAdventureRow + "Retry"));
}

// Skill, Inventory and Mastery leave for their screens without setting the flag that
// IsClickBtnLobby reads. Were one of them to set it, the later tap on Lobby would do nothing and
// "hub" would be missing from the opened screens.
TEST(WinPopupLobbyTest, TheFeatureButtonsOpenTheirScreenWithoutClosingTheLobbyPath) {
    WinScreenWorld world;
    world.ShowWin(WinRun{}, 120);
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/CommonButtons/Skill"));
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/CommonButtons/Inventory"));
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/CommonButtons/Mastery"));
    EXPECT_FALSE(world.Popup().IsClickBtnLobby());
    EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/CommonButtons/Lobby"));
    EXPECT_EQ(world.opened, (std::vector<std::string>{"skills", "inventory", "mastery", "hub"}));
    // One load for each of the four taps: the feature screens are reached through the main scene
    // as well.
    EXPECT_EQ(world.mainSceneLoads, 4);
}

// One mode and tutorial state, with whether the bonus container must show; nullopt means that no
// tutorial is running.
struct OfferCase {
    const char* name;
    bool modeOffers;
    std::optional<dungeon::TutorialKey> tutorial;
    bool shown;
};

// Being in a tutorial is not enough to hide the offers: the two keys of the win popup do, while
// CLEAR_STAGE leaves them in place.
TEST(WinPopupOffersTest, TheBonusOffersShowOnlyInAModeThatOffersThemOutsideTheWinTutorial) {
    using dungeon::TutorialKey;
    const std::vector<OfferCase> cases = {
        {"adventure", true, std::nullopt, true},
        {"a mode without offers", false, std::nullopt, false},
        {"tutorial on the win popup", true, TutorialKey::SHOW_DUNGEON_WIN_POPUP, false},
        {"tutorial on the win buttons", true, TutorialKey::DUNGEON_WIN_ENABLE_BUTTON, false},
        {"another tutorial", true, TutorialKey::CLEAR_STAGE, true},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world;
        world.screens.offersBonus = c.modeOffers;
        if (c.tutorial) world.tutorial->running.insert(*c.tutorial);
        world.ShowWin(WinRun{}, 120);
        EXPECT_EQ(world.Shown("DungeonWinBonusRewardContainer"), c.shown);
        // The popup reports itself to the tutorial exactly once in each case, also where the
        // offers are hidden.
        EXPECT_EQ(world.tutorial->dispatched, std::vector<TutorialKey>{TutorialKey::SHOW_DUNGEON_WIN_POPUP});
    }
}

// floorEntered is a dungeon id, such as 301, while floorsRecorded holds floor numbers, such as 1
// and 2. Mixing them up makes the lookup of the next floor miss.
struct FloorCase {
    const char* name;
    int32_t floorEntered;
    std::vector<int32_t> floorsRecorded;
    int32_t heroLevel;
    bool next;
};

// The shipped tower: floors 1 to 30 (dungeons 301 to 330), floor 2 asks for
// level 9, the highest playable floor is 30.
TEST(WinPopupButtonsTest, TheTowerRowOffersTheNextFloorOnlyWhenItCanBePlayed) {
    // The first row meets every condition; the next two each break one of them. In the fourth,
    // dungeon 330 is floor 30, so floor 31 is refused although it is recorded and the level is 99.
    // In the last, 999 belongs to no floor, so there is no next one to offer.
    const std::vector<FloorCase> cases = {
        {"next floor open", 301, {1, 2}, 9, true},
        {"no record of the next floor", 301, {1}, 9, false},
        {"below the next floor's level", 301, {1, 2}, 8, false},
        {"above the highest playable floor", 330, {30, 31}, 99, false},
        {"no floor entered", 999, {1, 2}, 9, false},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenWorld world(WinScreenWorld::kTowerRow);
        world.screens.offersBonus = false;
        // Uses the shipped table, so the ids, levels and highest floor in the cases must be
        // changed along with that file.
        world.screen.configs->MapConfig<config::BloodyTowerConfig>(win_test::ShippedFile("config/BloodyTowerConfig.json"));
        world.screen.playState->bloodyDungeonEnter = c.floorEntered;
        for (int32_t floor : c.floorsRecorded)
            world.screen.hero.GetBloodyTowerProgressData().bloodyTowerFloorDatas.push_back({floor, userdata::FloorStatus::Unlocked});
        world.account->level = c.heroLevel;
        world.screen.context.Injection().Bind<dungeon::CheckEnterBloodyTowerFloorSignal>().ToSingleton();
        world.screen.context.Injection().Bind<dungeon::ShowBloodyTowerPopupSignal>().ToSingleton();
        std::vector<int32_t> entered;
        world.screen.Signal<dungeon::CheckEnterBloodyTowerFloorSignal>()->AddListener(
            [&entered](int32_t floor) { entered.push_back(floor); });
        int towers = 0;
        world.screen.Signal<dungeon::ShowBloodyTowerPopupSignal>()->AddListener([&towers] { ++towers; });
        world.ShowWin(WinRun{}, 120);
        const std::string row = "RightBottom/BloodyTowerWinButtonContainer/Row/";
        EXPECT_TRUE(world.Shown(row + "Tower"));
        // The Tower button shows in each case; Next is the one that depends on the floor.
        EXPECT_EQ(world.Shown(row + "Next"), c.next);
        EXPECT_FALSE(world.Shown("DungeonWinBonusRewardContainer"));
        EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + row + "Tower"));
        EXPECT_EQ(towers, 1);
        if (c.next) {
            EXPECT_TRUE(world.Driver().Tap("UI/Screen/DungeonWinPopup/" + row + "Next"));
            // The signal carries the floor number, not the dungeon id: from dungeon 301, floor 1,
            // it is 2 and not 302. The fixed 2 holds because the one case that offers Next starts
            // there.
            EXPECT_EQ(entered, std::vector<int32_t>{2});
        }
    }
}

}  // namespace GAME_FILE_LOCAL
