/*
 * Drives the progression metrics through a rig and checks which engine events come out, in which
 * order and with which parameters. A run is described by a hero and a node; start calls record a
 * time, later calls add details, and the end or send calls turn them into events. Many steps yield
 * two events, a dotted camel-case one followed by a snake-case one. Times are passed in as plain
 * seconds, so durations can be worked out by hand. The tests share the fixture's rig type and its
 * helper for entering an adventure node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/stats/EntityAbilities.h"
#include "helpers/PlayerPrefsX.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/progression/MatchEvents.h"
#include "services/analytics/progression/PlayerProgressionData.h"
#include "support/core/LogCapture.h"
#include "support/services/ProgressionRig.h"
#include "userdata/records/UserSeasonProgress.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using Value = Rig::Value;
using services::DefaultPlayerProgressionData;

class ProgressionEvents : public testing::Test {
protected:
    // Builds a description straight from the rig's hero and dungeon table. It returns a shared
    // pointer because the tower description is built around one. A node id of -1 describes a hero
    // who is at no node.
    std::shared_ptr<DefaultPlayerProgressionData> Describe(int32_t nodeId) {
        return std::make_shared<DefaultPlayerProgressionData>(rig.hero, nodeId, &rig.Dungeons(),
                                                              services::BaseData::OfRunningGame(*rig.hero),
                                                              rig.progress->GenerateHeroData(*rig.hero, 1));
    }
    // The names sent from the n-th engine event on.
    std::vector<std::string> NamesFrom(std::size_t first) const {
        const std::vector<std::string> names = rig.Names();
        // Clamping the start to the list's size keeps the iterator in range: a start past the end
        // gives an empty list instead of undefined behaviour. Both iterators come from the one
        // local list.
        return {names.begin() + static_cast<std::ptrdiff_t>(std::min(first, names.size())), names.end()};
    }
    // An adventure node's entry as the world map makes it, at that time.
    void EnterNode(int32_t nodeId, double now) {
        const dungeon::DefaultPlayerProgressionData data = rig.At(nodeId);
        // The start calls send nothing by themselves; they fix the time that later durations are
        // measured from. With now = 10.0, a win ended at 100.0 reports 90 seconds.
        rig.metric.StartTrackEnterDungeonMode(now);
        rig.metric.StartTrackPlayerProgressionLoseDungeonMode(data, now);
        rig.metric.StartTrackPlayerProgressionDieInDungeonMode(data, now);
        rig.metric.StartTrackPlayerProgressionWinDungeonMode(data, now);
        // These details belong to the win tracker, so they are set after it has been started. The
        // second slot is empty, which is written as an empty name and the id -1.
        rig.metric.SetAncientOfPlayerProgressionWinDungeonMode({1, "Horn", 7000}, {2, "", -1});
        // These abilities give the win event its character_power. The fixed numbers make the
        // result predictable: 317 in the adventure run below.
        config::EntityAbilities stats;
        stats.Atk = 100;
        stats.HP = 1000;
        stats.Def = 50;
        rig.metric.SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(stats);
        rig.metric.SendPlayerProgressionEnterDungeonMode(data, true, false, true, {1, "Horn", 7000}, {2, "", -1});
        // The match start and the match end tracker are separate from the dungeon ones, and both
        // must be called for a later end-of-match event to be sent.
        rig.metric.SendPlayerProgressionStartMatch(data, config::BattleMode::Adventure, "null", -1);
        rig.metric.StartTrackPlayerProgressionEndMatch(data, config::BattleMode::Adventure, "null", -1, now);
    }

    Rig rig;
};

// Node labels and values, including no node and a hard node; a tower
// floor's label is its number, its value its id.
TEST_F(ProgressionEvents, DescriptionsNameTheirNodes) {
    struct Case {
        int32_t node;
        std::string nodeId;
        std::string nodeValue;
    };
    // Node 21 has the same map and order as node 1, so the difficulty alone tells them apart: a
    // suffix in the id, and 01 instead of 00 at the front of the value.
    for (const Case& c : std::vector<Case>{{1, "1_1", "00_01_01"}, {3, "1_3", "00_01_03"}, {21, "1_1_HARD", "01_01_01"}}) {
        const auto data = Describe(c.node);
        EXPECT_EQ(data->NodeId(), c.nodeId) << c.node;
        EXPECT_EQ(data->NodeValue(), c.nodeValue) << c.node;
    }
    // Without a node the value still has a text, but the id has none and throws. The camel-case
    // bag carries nodeId and fails with it, while the snake-case bag can be built.
    const auto none = Describe(-1);
    EXPECT_EQ(none->NodeValue(), "null");
    EXPECT_ANY_THROW(none->NodeId());
    EXPECT_ANY_THROW(services::PlayerProgressionCustomEventData(*none).CustomEventData())
        << "a camel-case bag needs a node";
    EXPECT_NO_THROW(services::PlayerProgressionCustomEventData(*none).NewCustomEventData());

    // The tower description wraps an ordinary one. Floor id 307 is looked up in the tower table
    // for its number, 7, while the highest node is still answered from the wrapped description.
    const services::TowerPlayerProgressionData floor7(Describe(1), &rig.Tower(), 307);
    EXPECT_EQ(floor7.NodeId(), "Floor_7");
    EXPECT_EQ(floor7.NodeValue(), "307");
    EXPECT_EQ(floor7.HighestNodeValue(), Describe(1)->HighestNodeValue()) << "the world map's highest node";
    // Constructing with an unknown floor does not throw; the failure comes when the label is asked
    // for.
    const services::TowerPlayerProgressionData unknown(Describe(1), &rig.Tower(), 9999);
    // A try block is used so that the message can be checked as well as the type. ADD_FAILURE
    // records a failure if the call returns, and the rest of the test still runs.
    try {
        unknown.NodeId();
        ADD_FAILURE() << "an unknown floor has no label";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cannot find floor of id '9999'");
    }
    // A null hero is refused in the constructor itself, before any text is asked for.
    EXPECT_THROW(DefaultPlayerProgressionData(nullptr, 1, &rig.Dungeons(), services::BaseData::OfRunningGame(*rig.hero),
                                              nullptr),
                 std::invalid_argument);
}

// The arena label along the star ladder; past the champion tier it stays
// the champion.
TEST_F(ProgressionEvents, TheArenaLabelFollowsTheStarLadder) {
    EXPECT_EQ(Describe(-1)->Arena(), "null") << "no season progress loaded";
    struct Case {
        int64_t stars;
        std::string label;
    };
    // The rows sit on the edges of the ladder. Bronze covers stars 1 to 25, counting down from 5
    // to 1, so star 26 opens silver at 5. Five tiers of 25 end with diamond_1 at 125, and 126 is
    // the first champion star.
    for (const Case& c : std::vector<Case>{{0, "undifined_1"},
                                           {1, "bronze_5"},
                                           {25, "bronze_1"},
                                           {26, "silver_5"},
                                           {125, "diamond_1"},
                                           {126, "champion"},
                                           {150, "champion"},
                                           {400, "champion"}}) {
        auto progress = std::make_unique<userdata::UserSeasonProgress>();
        // The stars are set before the move, because the hero owns the progress afterwards and the
        // local pointer is null. Each row replaces the progress of the row before.
        progress->s = c.stars;
        rig.hero->GetDuelArenaData().newSeasonProgress = std::move(progress);
        EXPECT_EQ(Describe(-1)->Arena(), c.label) << c.stars << " stars";
    }
}

// Balances and play time are read when the event is built, not when the
// description was made.
TEST_F(ProgressionEvents, BagsReadTheHeroWhenTheyAreBuilt) {
    // The description must exist before the hero is changed; otherwise the test could not tell a
    // late read from a copy taken at construction.
    const auto data = Describe(1);
    rig.hero->SetSoul(500, "test");
    // The rig's hero starts with 30 seconds played, so 10 more give the 40 expected below.
    rig.hero->AddTimePlayed(10);
    rig.hero->AddRealMoneySpent(4.99);
    const services::PlayerProgressionCustomEventData bags(*data);
    const services::CustomEventData camel = bags.CustomEventData();
    std::vector<std::string> keys;
    camel.ForEach([&keys](const std::string& key, const services::EventValue&) { keys.push_back(key); });
    // The order of the keys is part of the check, and the index reads below depend on it: entry 4
    // is currentGold, which carries the 500 set through SetSoul.
    EXPECT_EQ(keys, (std::vector<std::string>{"heroName", "level", "nodeId", "nodeValue", "currentGold",
                                              "currentCrystal", "playingTime", "realMoneySpent"}));
    EXPECT_EQ(std::get<int32_t>(camel.Data()[4].value), 500);
    // The lists are filled through a reference to the same vector, so the camel-case keys have to
    // go before the snake-case ones are collected.
    keys.clear();
    const services::NewCustomEventData snake = bags.NewCustomEventDataWithRealMoneySpent();
    snake.ForEach([&keys](const std::string& key, const services::EventValue&) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"hero_name", "level", "blood", "highest_node", "node", "playingTime",
                                              "real_money_spent"}));
    EXPECT_FLOAT_EQ(std::get<float>(snake.Data()[5].value), 40.0f) << "the float of the first generation";
    // The money spent goes out as a whole number with its fraction cut off: 4.99 becomes 4, not 5.
    EXPECT_EQ(std::get<int32_t>(snake.Data()[6].value), 4);
    EXPECT_GT(std::get<double>(snake.Data()[2].value), 0.0) << "the hero's maximum hit points";
}

// One adventure run: entry, a potion, a death, a resurrection, a second
// potion and a first win, with the times and counts of each event.
TEST_F(ProgressionEvents, AnAdventureRunReportsEachStepInOrder) {
    EnterNode(1, 10.0);
    // EnterNode makes many more calls than this, but just its two send calls produce events, and
    // the dungeon entry produces two of the three.
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"PlayerProgression.EnterDungeonMode", "progress_start_dungeon",
                                                     "progress_start_match"}));
    EXPECT_EQ(rig.ParamOf("progress_start_dungeon", "mode"), Value(std::string("dungeon")));
    EXPECT_EQ(rig.ParamOf("progress_start_dungeon", "visual_name_1"), Value(std::string("Horn")));
    // Value is a variant, so the type has to match as well as the number. The braces make this an
    // int64_t; a plain int would not be the same request.
    EXPECT_EQ(rig.ParamOf("progress_start_dungeon", "skill_id2"), Value(int64_t{-1}));
    EXPECT_EQ(rig.ParamOf("progress_start_match", "match_mode"), Value(std::string("dungeon")));
    EXPECT_EQ(rig.ParamOf("progress_start_match", "pvp_season_code"), Value(int64_t{-1}));

    // Reporting a potion and counting it are two calls. The first sends the potion event, with a
    // hit point maximum of 0 here; the second raises the count that the next death event carries.
    rig.metric.SendPlayerProgressionUseHpPotionInDungeonMode(rig.At(1), 40.0f, 0.0f);
    rig.metric.UseHpPotionOfPlayerProgressionInDungeonMode();
    ASSERT_TRUE(rig.metric.IsTrackingPlayerProgressionDieInDungeonMode());
    // The end call fixes the duration and must come before the send: 25.0 - 10.0 gives the 15
    // seconds expected below.
    rig.metric.EndTrackPlayerProgressionDieInDungeonMode(25.0);
    rig.metric.SendPlayerProgressionDieInDungeonMode("2001");
    EXPECT_EQ(rig.ParamOf("progress_die_dungeon", "match_time_until_die"), Value(int64_t{15}));
    EXPECT_EQ(rig.ParamOf("progress_die_dungeon", "use_hp_count"), Value(int64_t{1}));
    EXPECT_EQ(rig.ParamOf("progress_die_dungeon", "die_reason"), Value(std::string("2001")));
    EXPECT_TRUE(rig.Has("PlayerProgression.UseHpPotionInDungeonMode", "hpRatio")) << "a maximum of 0 still sends";

    // Remembering the number of names here lets the final check look at the events after the first
    // death alone.
    const std::size_t afterDeath = rig.Names().size();
    rig.metric.SendPlayerProgressionRessurectInDungeonMode(rig.At(1));
    // Starting the death tracker again gives it a new start time and a potion count of zero. The
    // win tracker is left running, so its time still counts from the entry at 10.0.
    rig.metric.StartTrackPlayerProgressionDieInDungeonMode(rig.At(1), 30.0);
    rig.metric.StartTrackPlayerProgressionLoseDungeonMode(rig.At(1), 30.0);
    rig.metric.UseHpPotionOfPlayerProgressionInDungeonMode();
    // 89.9 - 30.0 is 59.9 seconds, and the event carries whole seconds with the fraction dropped,
    // hence 59. Rounding would give 60.
    rig.metric.EndTrackPlayerProgressionDieInDungeonMode(89.9);
    rig.metric.SendPlayerProgressionDieInDungeonMode("2002");
    EXPECT_EQ(rig.ParamOf("progress_die_dungeon", "match_time_until_die"), Value(int64_t{59})) << "59.9 s";
    EXPECT_EQ(rig.ParamOf("progress_die_dungeon", "use_hp_count"), Value(int64_t{1})) << "since the resurrection";

    // This flag makes the snake-case win event go out as progress_first_win_dungeon. The number of
    // earlier losses set next becomes its try_count.
    rig.metric.SetFirstWinOfPlayerProgressionWinDungeonMode(true);
    rig.metric.SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(2);
    ASSERT_TRUE(rig.metric.IsTrackingPlayerProgressionWinDungeonMode());
    rig.metric.SetGainedExpOfPlayerProgressionWinDungeonMode(300);
    rig.metric.SetGainedSoulOfPlayerProgressionWinDungeonMode(40);
    // Each call adds one gained item whatever its rarity, so two calls give Count_2 in the win
    // event.
    rig.metric.GainedItemOfPlayerProgressionWinDungeonMode("RARE");
    rig.metric.GainedItemOfPlayerProgressionWinDungeonMode("COMMON");
    // Details have to be in place before the win is ended and sent. The time is 100.0 - 10.0 = 90
    // seconds, untouched by the death and resurrection between.
    rig.metric.EndTrackPlayerProgressionWinDungeonMode(100.0);
    rig.metric.SendPlayerProgressionWinDungeonMode();
    // The flag says whether the match was lost, so false produces the result "win".
    rig.metric.SendPlayerProgressionEndMatch(config::BattleMode::Adventure, false, 100.0);
    EXPECT_EQ(NamesFrom(afterDeath),
              (std::vector<std::string>{"PlayerProgression.RessurectInDungeonMode", "progress_resurrect_dungeon",
                                        "PlayerProgression.DieInDungeonMode", "progress_die_dungeon",
                                        "PlayerProgression.WinDungeonMode", "progress_first_win_dungeon",
                                        "progress_end_match"}));
    EXPECT_EQ(rig.ParamOf("PlayerProgression.WinDungeonMode", "gainedItemCount"), Value(std::string("Count_2")));
    EXPECT_EQ(rig.ParamOf("PlayerProgression.WinDungeonMode", "gainedExp"), Value(int64_t{300}));
    EXPECT_TRUE(rig.Has("PlayerProgression.WinDungeonMode", "currentPlayingTime"));
    EXPECT_FALSE(rig.Has("PlayerProgression.WinDungeonMode", "playingTime"));
    EXPECT_EQ(rig.ParamOf("progress_first_win_dungeon", "try_count"), Value(int64_t{2}));
    EXPECT_EQ(rig.ParamOf("progress_first_win_dungeon", "match_time"), Value(int64_t{90})) << "from the entry";
    // sqrt(100 x 1005) is about 317.02, which is sent as the whole number 317.
    EXPECT_EQ(rig.ParamOf("progress_first_win_dungeon", "character_power"), Value(int64_t{317}))
        << "sqrt(100 x (1000 + 5))";
    EXPECT_EQ(rig.ParamOf("progress_end_match", "result"), Value(std::string("win")));
    EXPECT_EQ(rig.ParamOf("progress_end_match", "match_time"), Value(int64_t{90}));
}

// A repeat win keeps its own name and no try count; a loss goes out once
// while its time is tracked.
TEST_F(ProgressionEvents, ARepeatWinAndALoss) {
    EnterNode(3, 0.0);
    // First win is not set for this run, so the event is progress_win_dungeon and its try_count
    // stays 0.
    rig.metric.EndTrackPlayerProgressionWinDungeonMode(20.0);
    rig.metric.SendPlayerProgressionWinDungeonMode();
    EXPECT_EQ(rig.ParamOf("progress_win_dungeon", "try_count"), Value(int64_t{0}));
    EXPECT_EQ(rig.ParamOf("progress_win_dungeon", "node"), Value(std::string("00_01_03")));

    // Entering again starts new trackers at 50.0, so the loss at 62.0 reports 12 seconds and
    // nothing from the earlier win.
    EnterNode(3, 50.0);
    rig.metric.SendPlayerProgressionLoseDungeonMode(62.0, "", 4);
    // The first loss ended its tracker, so this second call has nothing to send. If it did send,
    // the count below would be 2 and the time 20.
    rig.metric.SendPlayerProgressionLoseDungeonMode(70.0, "", 4);
    std::size_t losses = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& name : rig.Names()) losses += name == "progress_lose_dungeon";
    EXPECT_EQ(losses, 1u) << "an ended loss is not sent again";
    EXPECT_EQ(rig.ParamOf("progress_lose_dungeon", "try_count"), Value(int64_t{4}));
    EXPECT_EQ(rig.ParamOf("progress_lose_dungeon", "match_time"), Value(int64_t{12}));
    EXPECT_EQ(rig.ParamOf("PlayerProgression.LoseDungeonMode", "losingReason"), Value(std::string("")));
}

// A tower run's names and keys: deaths share the dungeon death's dotted
// name; the loss reasons of both generations; first and repeat wins.
TEST_F(ProgressionEvents, ATowerRunReportsItsFloor) {
    const dungeon::TowerPlayerProgressionData floor = rig.AtFloor(307);
    // Both equipment slots are empty: the first field is the slot number, followed by an empty
    // name and the id -1.
    const dungeon::AncientEquipmentMetric empty1{1, "", -1}, empty2{2, "", -1};
    rig.metric.SendPlayerProgressionEnterTowerMode(floor, {true, false, false}, empty1, empty2, "7", "9");
    // The win, death and loss trackers are started side by side because the outcome is not known
    // on entry. This run never sends its win; the loop further down starts that tracker again.
    rig.metric.StartTrackPlayerProgressionWinInTowerMode(0.0, floor, empty1, empty2, "7", "9");
    rig.metric.StartTrackPlayerProgressionDieInTowerMode(floor, empty1, empty2, 0.0, "7", "9");
    rig.metric.StartTrackPlayerProgressionLoseTowerMode(floor, empty1, empty2, "null", 0.0, "7", "9");
    rig.metric.SendPlayerProgressionStartMatch(floor, config::BattleMode::BloodyTower, "null", -1);
    rig.metric.StartTrackPlayerProgressionEndMatch(floor, config::BattleMode::BloodyTower, "null", -1, 0.0);
    rig.metric.UseHpPotionOfPlayerProgressionInTowerMode();
    // In tower mode the send call takes the end time itself, so there is no separate end call as
    // there is for a dungeon death.
    rig.metric.SendPlayerProgressionDieInTowerMode(30.0, "3001");
    rig.metric.SendPlayerProgressionLoseTowerMode(31.0, "3001", 0);
    rig.metric.SendPlayerProgressionEndMatch(config::BattleMode::BloodyTower, true, 31.0);
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"PlayerProgression.EnterTowerMode", "progress_start_tower",
                                                     "progress_start_match", "PlayerProgression.DieInDungeonMode",
                                                     "progress_die_tower", "PlayerProgression.LoseTowerMode",
                                                     "progress_lose_tower", "progress_end_match"}));
    // The two generations name the floor differently: the dotted event uses the label Floor_7, the
    // snake-case one the id 307.
    EXPECT_EQ(rig.ParamOf("PlayerProgression.EnterTowerMode", "nodeId"), Value(std::string("Floor_7")));
    EXPECT_EQ(rig.ParamOf("progress_start_tower", "node"), Value(std::string("307")));
    EXPECT_EQ(rig.ParamOf("progress_start_tower", "mode"), Value(std::string("tower")));
    EXPECT_EQ(rig.ParamOf("progress_die_tower", "use_hp_count"), Value(int64_t{1}));
    EXPECT_EQ(rig.ParamOf("progress_die_tower", "tower_node"), Value(std::string("7")));
    // The two loss events take their reasons from different calls: the dotted one keeps the "null"
    // given when tracking started, the snake-case one the "3001" given when it was sent.
    EXPECT_EQ(rig.ParamOf("PlayerProgression.LoseTowerMode", "losingReason"), Value(std::string("null")));
    EXPECT_EQ(rig.ParamOf("progress_lose_tower", "die_reason"), Value(std::string("3001")));
    EXPECT_TRUE(rig.Has("progress_lose_tower", "character_power"));
    EXPECT_EQ(rig.ParamOf("progress_end_match", "match_mode"), Value(std::string("tower")));
    EXPECT_EQ(rig.ParamOf("progress_end_match", "result"), Value(std::string("lose")));

    struct Case {
        bool unlocked;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{true, "progress_first_win_tower"}, {false, "progress_win_tower"}}) {
        // Sending a win ends its tracker, so each row has to start it again. The time is 55.0 -
        // 40.0 = 15 seconds, and the unlocked flag picks the event name.
        rig.metric.StartTrackPlayerProgressionWinInTowerMode(40.0, floor, empty1, empty2, "7", "9");
        rig.metric.SendWinPlayerProgressionWinInTowerMode(55.0, c.unlocked, 3);
        EXPECT_EQ(rig.Names().back(), c.name);
        EXPECT_EQ(rig.ParamOf(c.name, "star"), Value(int64_t{3}));
        EXPECT_EQ(rig.ParamOf(c.name, "match_time"), Value(int64_t{15}));
    }

    // Sent or never started: nothing more goes out and nothing is logged.
    test_support::LogCapture log;
    // By now the win, death and loss trackers have each been sent, so the calls that follow find
    // nothing running. The log capture is created first so that it covers them all.
    const std::size_t sent = rig.Names().size();
    rig.metric.SendWinPlayerProgressionWinInTowerMode(60.0, false, 1);
    rig.metric.SendPlayerProgressionDieInTowerMode(60.0, "3001");
    rig.metric.SendPlayerProgressionLoseTowerMode(60.0, "3001", 0);
    // A new Metric has had no tracker started, which covers the never-started case; its death call
    // must return quietly.
    services::Metric fresh;
    fresh.SendPlayerProgressionDieInTowerMode(1.0, "3001");
    EXPECT_EQ(rig.Names().size(), sent);
    EXPECT_TRUE(log.Problems().empty());
}

// The match events of every mode, and the modes without them.
TEST_F(ProgressionEvents, MatchesOfEveryMode) {
    struct Case {
        config::BattleMode mode;
        // A null pointer marks a mode for which start and end must both stay silent.
        const char* matchMode;  // none: the mode tracks no match
    };
    for (const Case& c : std::vector<Case>{{config::BattleMode::Adventure, "dungeon"},
                                           {config::BattleMode::Arena, "arena"},
                                           {config::BattleMode::RaidBoss, "raid"},
                                           {config::BattleMode::DailyChallenge, nullptr},
                                           {config::BattleMode::AI_Mode, nullptr}}) {
        const std::size_t before = rig.Names().size();
        // The match lasts 17.5 - 5.0 = 12.5 seconds, which is sent as 12. The season code is also
        // 12, but that one is passed in here.
        rig.metric.StartTrackPlayerProgressionEndMatch(rig.At(-1), c.mode, "silver_2", 12, 5.0);
        rig.metric.SendPlayerProgressionEndMatch(c.mode, true, 17.5);
        if (!c.matchMode) {
            EXPECT_EQ(rig.Names().size(), before) << static_cast<int>(c.mode);
            // With no event for this mode there are no parameters to read, so the remaining checks
            // are skipped.
            continue;
        }
        // ASSERT stops the test here if the event is absent, since the parameter checks below
        // would otherwise read the event of the row before.
        ASSERT_EQ(rig.Names().size(), before + 1) << c.matchMode;
        EXPECT_EQ(rig.ParamOf("progress_end_match", "match_mode"), Value(std::string(c.matchMode)));
        EXPECT_EQ(rig.ParamOf("progress_end_match", "arena"), Value(std::string("silver_2")));
        EXPECT_EQ(rig.ParamOf("progress_end_match", "pvp_season_code"), Value(int64_t{12}));
        EXPECT_EQ(rig.ParamOf("progress_end_match", "match_time"), Value(int64_t{12}));
        EXPECT_EQ(rig.ParamOf("progress_end_match", "result"), Value(std::string("lose")));
        EXPECT_EQ(rig.ParamOf("progress_end_match", "node"), Value(std::string("null")));
        rig.metric.SendPlayerProgressionEndMatch(c.mode, false, 20.0);
        EXPECT_EQ(rig.Names().size(), before + 1) << "an ended match is not sent again";
    }
}

// The first match after a store purchase is reported once; a new hero has
// nothing to report.
TEST_F(ProgressionEvents, TheFirstMatchAfterAPurchaseOnce) {
    // Counts over the full list of names, so the expected numbers are running totals and not the
    // events of the last call.
    const auto count = [this] {
        std::size_t n = 0;
        for (const std::string& name : rig.Names()) n += name == "shop_first_match_after_purchased";
        return n;
    };
    rig.metric.SendPlayerProgressionStartMatch(rig.At(1), config::BattleMode::Adventure, "null", -1);
    EXPECT_EQ(count(), 0u);
    // False means a purchase is still waiting for its first match. Sending the report sets the
    // flag back to true, which is why the second start below adds nothing.
    rig.hero->fightingAfterBuyWithMoney = false;
    // The arena match comes first, so it is the one reported: the event must name Arena and
    // gold_3, not the adventure match after it.
    rig.metric.SendPlayerProgressionStartMatch(rig.At(-1), config::BattleMode::Arena, "gold_3", 4);
    rig.metric.SendPlayerProgressionStartMatch(rig.At(1), config::BattleMode::Adventure, "null", -1);
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(rig.hero->fightingAfterBuyWithMoney);
    // Comparing the whole parameter list also fails on an extra key or a changed order, which
    // single lookups would miss.
    EXPECT_EQ(rig.ParamsOf("shop_first_match_after_purchased"),
              (Rig::Params{{"match_name", std::string("Arena")},
                           {"highest_node", std::string("null")},
                           {"hero_name", std::string("Daz")},
                           {"arena", std::string("gold_3")},
                           {"playing_time", int64_t{30}}}));
}

// More than five windows below 10 frames a second during a match switch off
// damage texts and death effects at its end; five do not.
TEST_F(ProgressionEvents, SlowMatchesSwitchOffCostlyEffects) {
    using helpers::PlayerPrefsX;
    // 5 and 6 lie on either side of the limit, so a comparison that is off by one fails in one of
    // the two passes.
    for (const int32_t slowWindows : {5, 6}) {
        // The settings are reached through static calls and outlive a match, so both are reset
        // before each pass; a value left from elsewhere could hide the result.
        PlayerPrefsX::SetBool(PlayerPrefsX::DISABLE_DAMAGE_TEXT, false);
        PlayerPrefsX::SetBool(PlayerPrefsX::DISABLE_DEATH_EFFECTS, false);
        rig.metric.SendPlayerProgressionStartMatch(rig.At(-1), config::BattleMode::Arena, "null", 1);
        // A window closes after half a second, which is two frames of 0.25 s. Five slow windows
        // therefore take 10 frames and six take 12. Starting a match also clears the count of the
        // pass before, as the next check requires.
        for (int32_t frame = 0; frame < slowWindows * 2; ++frame) rig.metric.CountFrame(0.25f);  // 4 per second
        EXPECT_EQ(rig.metric.FrameRate().Below10Fps(), slowWindows);
        // The slow windows are judged when the match ends, so the settings are read after this
        // call.
        rig.metric.SendPlayerProgressionEndMatch(config::BattleMode::Arena, false, 9.0);
        const bool off = slowWindows > 5;
        EXPECT_EQ(PlayerPrefsX::GetBool(PlayerPrefsX::DISABLE_DAMAGE_TEXT, false), off) << slowWindows;
        EXPECT_EQ(PlayerPrefsX::GetBool(PlayerPrefsX::DISABLE_DEATH_EFFECTS, false), off) << slowWindows;
    }
}

// The frame-rate report names the adventure node entered last; a battle
// that ended before its first window sends the untouched minimum.
TEST_F(ProgressionEvents, TheFrameRateReport) {
    // The report takes its node from this entry. Without one it is logged instead of sent, as the
    // last part of the test shows.
    EnterNode(3, 0.0);
    rig.metric.StartTrackFps();
    // No frame is counted between start and stop, so no window closes: the minimum keeps its
    // starting value and the maximum stays 0.
    rig.metric.StopTrackFps();
    rig.metric.SendFpsTracking();
    // A float cannot hold 2147483647 exactly and rounds it to 2147483648. Casting to float before
    // widening to double gives the expected value the same rounding as the sent one.
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_min"), Value(double{static_cast<float>(2147483647)}))
        << "the largest 32-bit value, sent as a float";
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_max"), Value(0.0));
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "node"), Value(std::string("00_01_03")));

    // Starting again clears the earlier extremes, so the results below come from these frames
    // alone.
    rig.metric.StartTrackFps();
    for (int32_t frame = 0; frame < 4; ++frame) rig.metric.CountFrame(0.25f);
    // 32 frames of 0.03125 s make one second, or two windows at 32 frames a second. The step is a
    // power of two, so the sums are exact and the windows close on the expected frames.
    for (int32_t frame = 0; frame < 32; ++frame) rig.metric.CountFrame(0.03125f);  // 32 per second
    rig.metric.StopTrackFps();
    rig.metric.SendFpsTracking();
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_min"), Value(4.0));
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_max"), Value(32.0));
    // The two windows at 4 frames a second count below 10 and below 20 alike; the two at 32 count
    // in neither.
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_below_10"), Value(int64_t{2}));
    EXPECT_EQ(rig.ParamOf("general_fps_tracking", "fps_below_20"), Value(int64_t{2}));

    test_support::LogCapture log;
    services::Metric fresh;
    fresh.SendFpsTracking();
    EXPECT_FALSE(log.Problems().empty()) << "no adventure entered: logged, not sent";
}

// Level-ups name the node as their source; hero creation by the account's
// count, the fifth logged and not sent.
TEST_F(ProgressionEvents, LevelUpsAndNewHeroes) {
    // Node 3 is both where the level was gained and the source in the event, written as its value
    // 00_01_03 and not its id 1_3.
    rig.metric.SendPlayerProgressionLevelUp(rig.At(3), 450);
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"PlayerProgression.LevelUp", "progress_level_up"}));
    EXPECT_EQ(rig.ParamOf("progress_level_up", "source"), Value(std::string("00_01_03")));
    EXPECT_EQ(rig.ParamOf("progress_level_up", "gainedExp"), Value(int64_t{450}));
    EXPECT_TRUE(rig.Has("progress_level_up", "real_money_spent"));

    // The count 2 is not sent as a parameter: it selects the event name, here the one ending in
    // 2ndTime.
    rig.metric.SendPlayerProgressionCreateHero(config::CharacterName::Dorav, 2, services::CharacterCreationSource::Paid);
    EXPECT_EQ(rig.ParamsOf("PlayerProgression.CreateHero2ndTime"),
              (Rig::Params{{"heroName", std::string("Dorav")},
                           {"heroId", std::to_string(static_cast<int>(config::CharacterName::Dorav))},
                           {"source", std::string("paid")}}));
    test_support::LogCapture log;
    const std::size_t sent = rig.Names().size();
    // A count of 5 has no event name, so the call logs an error and must leave the list of sent
    // names unchanged.
    rig.metric.SendPlayerProgressionCreateHero(config::CharacterName::Daz, 5, services::CharacterCreationSource::Free);
    EXPECT_EQ(rig.Names().size(), sent);
    EXPECT_TRUE(log.HasError("Undefined metric name for CreateHero metric with count = 5"));
}

// The milestone events carry their value in their names.
TEST_F(ProgressionEvents, MarketingMilestones) {
    const services::BaseData hero = services::BaseData::OfRunningGame(*rig.hero);
    // The number is joined to the name, so 434 gives Marketing.PvPBattle_434. For the level-up the
    // number comes from the hero's own level, 1.
    rig.metric.SendMarketingPvPBattle(hero, 434);
    rig.metric.SendMarketingDailyLoginClaimed(hero, 126);
    rig.metric.SendMarketingLevelUp(hero);
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Marketing.PvPBattle_434", "Marketing.DailyLoginClaimed_126",
                                                     "Marketing.LevelUp_1"}));
    // The daily count is sent as the bare text "126", without a prefix, whereas the battle count
    // of the other event is an integer.
    EXPECT_EQ(rig.ParamsOf("Marketing.DailyLoginClaimed_126"),
              (Rig::Params{{"heroName", std::string("Daz")},
                           {"level", std::string("Level_1")},
                           {"version", std::string("Version_1.0")},
                           {"playingTime", 30.0},
                           {"dailyCount", std::string("126")}}));
    EXPECT_EQ(rig.ParamOf("Marketing.PvPBattle_434", "battleCount"), Value(int64_t{434}));
}

// Without the hero's fighter data a snake-case event cannot be built: it is
// logged, and the camel-case event before it has gone out.
TEST_F(ProgressionEvents, WithoutFighterDataTheSecondEventIsLogged) {
    // Clearing the fighter data must come before the send. The dotted event does not need it and
    // still goes out; the snake-case one fails and is logged without an exception reaching the
    // caller.
    rig.metric.SetHeroProgress({});
    test_support::LogCapture log;
    rig.metric.SendPlayerProgressionRessurectInDungeonMode(rig.At(1));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"PlayerProgression.RessurectInDungeonMode"}));
    EXPECT_FALSE(log.Problems().empty());
}

}  // namespace GAME_FILE_LOCAL
