/*
 * Checks the tutorial events by calling each step through a member pointer and comparing names,
 * keys and texts with tables. The combat steps take a snapshot of the hero and send two events
 * with differently written step texts; the hub and cinematic steps take just the hero's name and
 * send one. The remaining tests cover the snapshot itself: the label of its highest node, the
 * failure when the table lacks that node, and how it is read from a saved hero.
 */
#include "services/analytics/tutorial/TutorialEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/analytics/Metric.h"
#include "support/core/LogCapture.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using test_support::Keys;
using test_support::KeysOf;
using test_support::operator+;
using services::Metric;

// The string is built explicitly so that the expected value holds text, not a pointer. Real values
// are wrapped directly where they are needed.
Rig::Value T(const char* text) { return Rig::Value(std::string(text)); }
Rig::Value I(int64_t number) { return Rig::Value(number); }

// The time played has two forms: "playingTime" is a real number in the combat event, while
// "playing_time" is a whole number in the progress event.
const Keys kCombatKeys{{"heroName", 't'},     {"highestNodeId", 't'}, {"currentGold", 'i'}, {"currentCrystal", 'i'},
                       {"playingTime", 'r'}, {"step", 't'},          {"step_value", 't'}};
const Keys kProgressKeys{{"step", 't'}, {"current_gold", 'i'}, {"current_crystal", 'i'}, {"playing_time", 'i'}};

// A Dorav at no playable node, 250 souls, 12 crystals, 95.75 s played.
services::CombatTutorialData Snapshot(int32_t highestNode = -1, std::shared_ptr<const config::DungeonConfig> dungeons = nullptr) {
    // With the defaults, a node of -1 and no dungeon table, the highest node is reported as the
    // text "null". The time of 95.75 is exact in binary, so the tests can compare it without a
    // tolerance even after it is widened from float to double.
    return services::CombatTutorialData(config::CharacterName::Dorav, highestNode, std::move(dungeons), 250, 12, 95.75f);
}

// One step and its three texts. For the tenth step these are "10.castUltimate", "0_0_10" and
// "step_10_cast_ultimate"; for the first, "1.startCombatTut", "0_0_1" and "step_01_start_combat",
// where only the last is padded to two digits.
struct CombatCase {
    void (Metric::*send)(const services::CombatTutorialData&);
    const char* step;
    const char* stepValue;
    const char* progress;
};

// Every lesson step of the first battle sends "Tutorial.Combat2" with its
// number and text (no leading zeros), then "progress_tutorial" with its
// two-digit text, no hero key and the time played cut to whole seconds.
TEST(TutorialEventsTest, EachCombatStepSendsItsTwoEventsWithItsTexts) {
    const CombatCase cases[] = {
        {&Metric::SendTutorialCombatStartCombatTut, "1.startCombatTut", "0_0_1", "step_01_start_combat"},
        {&Metric::SendTutorialCompleteStepFirstDialog, "2.firstDialog", "0_0_2", "step_02_first_dialog"},
        {&Metric::SendTutorialCompleteStepMove, "3.move", "0_0_3", "step_03_move"},
        {&Metric::SendTutorialCompleteStepAttack, "4.attack", "0_0_4", "step_04_attack"},
        {&Metric::SendTutorialCompleteJumpAttack, "5.jumpAttack", "0_0_5", "step_05_jump_attack"},
        {&Metric::SendTutorialCompleteStepDash, "6.dash", "0_0_6", "step_06_dash"},
        {&Metric::SendTutorialCompleteCastSkill, "7.castSkill", "0_0_7", "step_07_cast_skill"},
        {&Metric::SendTutorialCompleteBossAppear, "8.bossAppear", "0_0_8", "step_08_boss_appear"},
        {&Metric::SendTutorialCompleteShowUltimate, "9.showUltimate", "0_0_9", "step_09_show_ultimate"},
        {&Metric::SendTutorialCompleteCastUltimate, "10.castUltimate", "0_0_10", "step_10_cast_ultimate"},
        {&Metric::SendTutorialCompleteBattle, "11.finishBattle", "0_0_11", "step_11_finish_battle"},
    };
    for (const CombatCase& c : cases) {
        SCOPED_TRACE(c.step);
        // A rig for each step, since the check below expects exactly two names in total.
        Rig rig;
        (rig.metric.*c.send)(Snapshot());
        // Stops the test on a mismatch, because the key checks below dereference the parameters of
        // both events.
        ASSERT_EQ(rig.Names(), (std::vector<std::string>{"Tutorial.Combat2", "progress_tutorial"}));
        EXPECT_EQ(KeysOf(*rig.ParamsOf("Tutorial.Combat2")), kCombatKeys);
        EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "heroName"), T("Dorav"));
        EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "highestNodeId"), T("null"));
        EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "playingTime"), Rig::Value(95.75));
        EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "step"), T(c.step));
        EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "step_value"), T(c.stepValue));
        EXPECT_EQ(KeysOf(*rig.ParamsOf("progress_tutorial")), kProgressKeys);
        EXPECT_EQ(rig.ParamOf("progress_tutorial", "step"), T(c.progress));
        EXPECT_EQ(rig.ParamOf("progress_tutorial", "current_gold"), I(250));
        EXPECT_EQ(rig.ParamOf("progress_tutorial", "current_crystal"), I(12));
        // 95.75 seconds cut to 95; rounding would give 96.
        EXPECT_EQ(rig.ParamOf("progress_tutorial", "playing_time"), I(95));
    }
}

// The snapshot names the highest playable node by its label; a node the
// dungeon table lacks fails the step: the error is logged and neither
// event goes out.
TEST(TutorialEventsTest, ACombatStepAtANodeTheTableLacksSendsNothing) {
    Rig rig;
    const auto dungeons = rig.configs->GetConfig<config::DungeonConfig>();
    // Sent first with a node the table has, to show that the lookup works: node 1 is labelled
    // "1_1". The failure below is then due to the node and not to the table.
    rig.metric.SendTutorialCompleteStepMove(Snapshot(1, dungeons));
    EXPECT_EQ(rig.ParamOf("Tutorial.Combat2", "highestNodeId"), T("1_1"));

    test_support::LogCapture log;
    // The two events of the successful step are already in the list, so the check is that the
    // count does not grow.
    const size_t sent = rig.Names().size();
    rig.metric.SendTutorialCompleteStepMove(Snapshot(987654, dungeons));
    EXPECT_EQ(rig.Names().size(), sent);
    EXPECT_FALSE(log.Errors().empty());
}

// The snapshot of a hero as saved: its kind, balances and time played.
TEST(TutorialEventsTest, TheSnapshotOfAHeroReadsItsRecord) {
    Rig rig;
    // The expected values are those of the rig's hero: 120 gold, 7 crystals and 30 seconds. It has
    // no playable node yet, so the label is "null" here too, without a table being passed in.
    const services::CombatTutorialData ctd = services::CombatTutorialData::OfHero(*rig.hero);
    EXPECT_EQ(ctd.CharacterName(), config::CharacterName::Daz);
    EXPECT_EQ(ctd.CurrentGold(), 120);
    EXPECT_EQ(ctd.CurrentCrystal(), 7);
    EXPECT_FLOAT_EQ(ctd.PlayingTime(), 30.0f);
    EXPECT_EQ(ctd.HighestNodeId(), "null");
}

// These steps take no snapshot, so the hero's name and the fixed texts are all that the event
// carries.
struct HubCase {
    void (Metric::*send)(config::CharacterName);
    const char* event;
    // Key and text in sending order. Must hold at least one pair, because the test reads the last
    // one for its trace.
    std::vector<std::pair<const char*, const char*>> texts;
};

// The hub's lessons and the cinematic: the hero, then their step texts.
TEST(TutorialEventsTest, EachHubStepSendsItsTexts) {
    const char* hub = "Tutorial.HubLevel";
    const char* enhance = "Tutorial.HubLevel.EnhanceItem";
    const char* skill = "Tutorial.HubLevel.UpgradeSkill";
    const char* cinematic = "Tutorial.CinematicIntro";
    // Several rows share an event name, and the equip lesson's rows share their first text as
    // well; the last text is what tells the steps apart.
    const HubCase cases[] = {
        {&Metric::SendTutorialHubLevelMainSceneStart, hub, {{"hubLevel1Node", "mainScene"}, {"hubLevel2Node", "0_start"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutStart, hub, {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "0_start"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutSelectWeapon, hub,
         {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "1_selectWeapon"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutEquip, hub, {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "2_equip"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutReward, hub, {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "3_reward"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutMainScene, hub,
         {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "4_mainScene"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutWorldMap, hub,
         {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "5_worldMap"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutNode, hub, {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "6_node"}}},
        {&Metric::SendTutorialHubLevelEquipItemTutStartBattle, hub,
         {{"hubLevel1Node", "equipItemTut"}, {"hubLevel2Node", "7_startBattle"}}},
        {&Metric::SendTutorialHubLevelEnhanceItemStart, enhance, {{"action", "0_start"}}},
        {&Metric::SendTutorialHubLevelEnhanceItemUpgrade, enhance, {{"action", "1_upgrade"}}},
        {&Metric::SendTutorialHubLevelEnhanceItemReward, enhance, {{"action", "2_reward"}}},
        {&Metric::SendTutorialHubLevelUpgradeSkillStart, skill, {{"action", "0_start"}}},
        {&Metric::SendTutorialHubLevelUpgradeSkillUpgrade, skill, {{"action", "1_upgrade"}}},
        {&Metric::SendTutorialHubLevelUpgradeSkillReward, skill, {{"action", "2_reward"}}},
        {&Metric::SendTutorialCinematicIntroStart, cinematic, {{"action", "start"}}},
        {&Metric::SendTutorialCinematicIntroEnd, cinematic, {{"action", "end"}}},
    };
    for (const HubCase& c : cases) {
        // The event name alone would not say which step failed, so the last text is added:
        // "Tutorial.HubLevel 2_equip".
        SCOPED_TRACE(std::string(c.event) + " " + c.texts.back().second);
        Rig rig;
        (rig.metric.*c.send)(config::CharacterName::Ruzoz);
        ASSERT_EQ(rig.Names(), std::vector<std::string>{c.event});
        // The expected keys are built from the row: the hero first, then the row's keys in order,
        // all of them text. An extra key in the event fails the comparison as surely as a missing
        // one.
        Keys keys{{"heroName", 't'}};
        for (const auto& [key, text] : c.texts) keys.emplace_back(key, 't');
        EXPECT_EQ(KeysOf(*rig.ParamsOf(c.event)), keys);
        EXPECT_EQ(rig.ParamOf(c.event, "heroName"), T("Ruzoz"));
        for (const auto& [key, text] : c.texts) EXPECT_EQ(rig.ParamOf(c.event, key), T(text)) << key;
    }
}

}  // namespace GAME_FILE_LOCAL
