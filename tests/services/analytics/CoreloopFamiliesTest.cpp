/*
 * Runs calls on the metric facade against a test rig and checks what the engine service receives:
 * the event names in order, the ordered keys with their kinds, and chosen values. A FamilyCase
 * pairs one call with its expectations, and CheckSent, shared by the four parameterized suites,
 * makes the call and compares the result. The economy and raid tables mostly pair a Coreloop event
 * with camelCase keys and a core_ event with snake_case keys, while the arena cases send one event
 * each. The plain tests cover what a table row cannot: the hosted service's share, the sender's
 * switch, and a duel timed across several calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/stats/EntityAbilities.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/ArenaEvents.h"
#include "services/analytics/coreloop/CoreloopData.h"
#include "support/core/LogCapture.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using test_support::Keys;
using test_support::KeysOf;
using test_support::kFirstHead;
using test_support::kHead;
using test_support::kHeadWithoutCurrency;
using test_support::operator+;

// Expected values are built with their type spelled out, so that a literal cannot settle on
// another one. In the tables a value made here belongs to a key marked 't'.
Rig::Value T(const char* text) { return Rig::Value(std::string(text)); }
// For keys marked 'i'. The same argument can be text in one event and a number in the other:
// achievement 7 is T("Id_7") under achievementId but I(7) under id.
Rig::Value I(int64_t number) { return Rig::Value(number); }
// For keys marked 'r'. A raid won in 6 is expected as R(6.0) under duration and as I(6) under
// match_time, so the kind follows the key and not the number passed in.
Rig::Value R(double number) { return Rig::Value(number); }

// One event as the engine service receives it: its name and ordered keys.
struct Sent {
    // CheckSent also looks the parameters up by this name, so the events of one case need
    // different names to be told apart.
    std::string name;
    // Pairs of a key and the letter of its kind: 't' for text, 'i' for a whole number, 'r' for a
    // real one. The order counts, which is why the raid case with swapped relics needs a list of
    // its own.
    Keys keys;
};

// One value of a sent event.
struct Expected {
    std::string event;
    std::string key;
    // A key that has no Expected is still checked for its place and kind, but a wrong value under
    // it goes unnoticed. Add an entry wherever the value is derived from the arguments, as
    // "WEAPON_12" is from "WEAPON" and 12.
    Rig::Value value;
};

// What one facade call sends to the engine service, in order, and the
// values that matter. The rig's hero is a Daz of level 1 holding 120 souls
// and 7 crystals.
struct FamilyCase {
    // Shown by the stream operator when GoogleTest prints the parameter. The test's own name is
    // built from the row's index, so a label may hold spaces, and inserting a row in the middle
    // renumbers the ones after it.
    const char* label;
    // Gets the whole rig because a call needs both its metric and its hero, and a case may first
    // have to prepare the hero, as the highest rank case does.
    std::function<void(Rig&)> send;
    // The complete list and not a selection: an event sent in addition, or the two generations in
    // the other order, fails the case.
    std::vector<Sent> events;
    // May be empty, as for the claimed season reward; the case then checks names, order, keys and
    // kinds only.
    std::vector<Expected> values;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of FamilyCase. Without it a failing case would be printed as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FamilyCase& c) { return out << c.label; }

// GoogleTest constructs a new fixture for every parameter, so each case starts with an untouched
// rig and sees only the events of its own call. The suites below derive from it to bind one table
// each to one test body.
class CoreloopFamily : public testing::TestWithParam<FamilyCase> {
protected:
    // The ASSERT macros leave a function with a plain return, so this must stay void. They end
    // only this function and not the calling test, which does no harm as long as the TEST_P bodies
    // do nothing after the call.
    void CheckSent() {
        const FamilyCase& c = GetParam();
        c.send(rig);
        // Gathers the expected names so that the lists are compared as a whole. For the sale this
        // gives "Coreloop.SellItem" and then "core_sell_item", which settles number, order and
        // spelling in one check.
        std::vector<std::string> names;
        for (const Sent& sent : c.events) names.push_back(sent.name);
        // Fatal, because with the wrong events the key and value checks below would only repeat
        // the same failure in a less readable form.
        ASSERT_EQ(rig.Names(), names);
        for (const Sent& sent : c.events) {
            const auto params = rig.ParamsOf(sent.name);
            // The result is dereferenced on the next line, so a missing event has to end the check
            // here.
            ASSERT_TRUE(params) << sent.name;
            EXPECT_EQ(KeysOf(*params), sent.keys) << sent.name;
        }
        // Runs after the key lists have been compared. The event and key go into the message
        // because all values share this one line, and without them a failure would not tell which
        // entry is meant.
        for (const Expected& value : c.values)
            EXPECT_EQ(rig.ParamOf(value.event, value.key), value.value) << value.event << " " << value.key;
    }

    // Belongs to the fixture and so lives for exactly one case; the heroes changed and events
    // recorded in it are gone before the next.
    Rig rig;
};

// Common to investing, taking back and purchasing skill points; each case appends its own keys. In
// the invest case the arguments 5 and 2 land here in this order.
const Keys kSkillPoints{{"skillPoint", 'i'}, {"purchasedSkillPoint", 'i'}};
// The second-generation spelling of the same pair, with the same kinds. Only the keys differ, so
// the two lists have to change together when a parameter is added to both events.
const Keys kNewSkillPoints{{"skill_point", 'i'}, {"purchased_skill_point", 'i'}};
// Shared by the begin and the end of a reforge. The end appends "action" in both generations,
// which is where its extra argument "Keep" arrives.
const Keys kReforge{{"oreRuneName", 't'}, {"itemType", 't'}, {"rarity", 't'}};
// "rarity" is one word and so reads the same in both generations; the other two keys change to
// snake_case.
const Keys kNewReforge{{"ore_rune_name", 't'}, {"item_type", 't'}, {"rarity", 't'}};

// Adds nothing to the fixture. The separate type gives the economy table its own suite; with one
// common type, every table would run through every TEST_P body.
class EconomyEvents : public CoreloopFamily {};

// Runs once for each row of the table below. Awakening a pet is the row with a single event, which
// the list of names in CheckSent allows for without a special case.
TEST_P(EconomyEvents, SendBothGenerationsWithTheirKeysAndValues) { CheckSent(); }

// Several rows pin how one argument takes two shapes. The skill "1001" with the rune "Power"
// becomes "1001_Power" in the first generation and "1001_power" in the second when a point is
// taken back. Login day 2 of event 9 becomes the texts "Day_2" and "Id_9" in the first, while the
// second has whole numbers under those keys. A pet's name loses its space in both: "Fire Fox" is
// sent as "FireFox".
INSTANTIATE_TEST_SUITE_P(
    Coreloop, EconomyEvents,
    testing::Values(
        FamilyCase{"invest skill point",
                   [](Rig& r) { r.metric.SendCoreloopInvestSkillPoint(*r.hero, 5, 2, "1001", "Power"); },
                   {{"Coreloop.InvestSkillPoint", kFirstHead + kSkillPoints + Keys{{"skillIdRuneId", 't'}}},
                    {"core_invest_skillpoint", kHead + kNewSkillPoints}},
                   {{"Coreloop.InvestSkillPoint", "skillIdRuneId", T("1001_Power")},
                    {"core_invest_skillpoint", "skill_point", I(5)},
                    {"core_invest_skillpoint", "purchased_skill_point", I(2)}}},
        FamilyCase{"uninvest skill point",
                   [](Rig& r) { r.metric.SendCoreloopUninvestSkillPoint(*r.hero, 5, 2, "1001", "Power"); },
                   {{"Coreloop.UninvestSkillPoint", kFirstHead + kSkillPoints + Keys{{"skillIdRuneId", 't'}}},
                    {"core_uninvest_skill_point", kHead + kNewSkillPoints + Keys{{"skill_rune_id", 't'}}}},
                   {{"Coreloop.UninvestSkillPoint", "skillIdRuneId", T("1001_Power")},
                    {"core_uninvest_skill_point", "skill_rune_id", T("1001_power")}}},
        FamilyCase{"purchase skill point", [](Rig& r) { r.metric.SendCoreloopPurchaseSkillPoint(*r.hero, 5, 2, 3); },
                   {{"Coreloop.PurchaseSkillPoint", kFirstHead + kSkillPoints + Keys{{"quantity", 'i'}}},
                    {"core_purchase_skill_point", kHead + kNewSkillPoints + Keys{{"quantity", 'i'}}}},
                   {{"core_purchase_skill_point", "quantity", I(3)}}},
        FamilyCase{"upgrade item",
                   [](Rig& r) { r.metric.SendCoreloopUpgradeItem(*r.hero, "WEAPON", "RARE", 3, 12, 400); },
                   {{"Coreloop.UpgradeItem", kFirstHead + Keys{{"itemType", 't'},
                                                               {"rarity", 't'},
                                                               {"currentEnhanceLevel", 'i'},
                                                               {"visualName", 't'}}},
                    {"core_upgrade_item", kHead + Keys{{"item_type", 't'},
                                                       {"item_name", 't'},
                                                       {"rarity", 't'},
                                                       {"current_enhance_level", 'i'},
                                                       {"value", 'i'}}}},
                   {{"Coreloop.UpgradeItem", "visualName", T("WEAPON_12")},
                    {"core_upgrade_item", "item_name", T("WEAPON_12")},
                    {"core_upgrade_item", "value", I(400)}}},
        // Nine keys, then ten with the price.
        FamilyCase{"sell item", [](Rig& r) { r.metric.SendCoreloopSellItem(*r.hero, "RING", "EPIC", 150); },
                   {{"Coreloop.SellItem", kFirstHead + Keys{{"itemType", 't'}, {"rarity", 't'}}},
                    {"core_sell_item", kHead + Keys{{"item_type", 't'}, {"rarity", 't'}, {"value", 'i'}}}},
                   {{"core_sell_item", "value", I(150)}, {"Coreloop.SellItem", "rarity", T("EPIC")}}},
        FamilyCase{"expand inventory",
                   [](Rig& r) { r.metric.SendCoreloopExpandInventoryCapacity(*r.hero, 5, 100, "crystal"); },
                   {{"Coreloop.ExpandInventoryCapacity",
                     kFirstHead + Keys{{"quantity", 'i'}, {"cost", 'r'}, {"currency", 't'}}},
                    {"core_expand_inventory_capacity", kHead + Keys{{"quantity", 'i'}, {"cost", 'r'}, {"currency", 't'}}}},
                   {{"core_expand_inventory_capacity", "cost", R(100.0)},
                    {"core_expand_inventory_capacity", "currency", T("crystal")}}},
        FamilyCase{"received achievement",
                   [](Rig& r) { r.metric.SendCoreloopReceivedAchievement(*r.hero, 7, "Slayer", 50, "achievement"); },
                   {{"Coreloop.ReceivedAchievement", kFirstHead + Keys{{"achievementId", 't'}, {"achievementName", 't'}}},
                    {"core_receive_achievement",
                     kHead + Keys{{"id", 'i'}, {"name", 't'}, {"value", 'i'}, {"type", 't'}}}},
                   {{"Coreloop.ReceivedAchievement", "achievementId", T("Id_7")},
                    {"core_receive_achievement", "id", I(7)},
                    {"core_receive_achievement", "value", I(50)},
                    {"core_receive_achievement", "type", T("achievement")}}},
        FamilyCase{"received daily login",
                   [](Rig& r) { r.metric.SendCoreloopReceivedDailyLogin(*r.hero, 2, 9, "Crystal"); },
                   {{"Coreloop.ReceivedDailyLogin", kFirstHead + Keys{{"dailyCount", 't'}, {"eventId", 't'}}},
                    {"core_receive_daily_login",
                     kHead + Keys{{"event_id", 'i'}, {"daily_login_count", 'i'}, {"reward_name", 't'}}}},
                   {{"Coreloop.ReceivedDailyLogin", "dailyCount", T("Day_2")},
                    {"Coreloop.ReceivedDailyLogin", "eventId", T("Id_9")},
                    {"core_receive_daily_login", "daily_login_count", I(2)}}},
        FamilyCase{"invest mastery", [](Rig& r) { r.metric.SendCoreLoopInvestMastery(*r.hero, "Blade", 2, 7); },
                   {{"Coreloop.InvestMastery", kFirstHead + Keys{{"masteryName", 't'},
                                                                 {"masterySubLevel", 'i'},
                                                                 {"masteryTotalLevel", 'i'}}},
                    {"core_invest_mastery", kHead + Keys{{"mastery_name", 't'},
                                                         {"mastery_sub_level", 'i'},
                                                         {"mastery_total_level", 'i'}}}},
                   {{"core_invest_mastery", "mastery_total_level", I(7)}}},
        // One event only, the name without its spaces.
        FamilyCase{"awaken pet", [](Rig& r) { r.metric.SendCoreLoopAwakenPet(*r.hero, "Fire Fox", "EPIC"); },
                   {{"core_awaken_pet", kHead + Keys{{"pet_name", 't'}, {"rarity", 't'}}}},
                   {{"core_awaken_pet", "pet_name", T("FireFox")}}},
        FamilyCase{"upgrade pet", [](Rig& r) { r.metric.SendCoreLoopUpgradePet(*r.hero, "Fire Fox", "EPIC", 4); },
                   {{"Coreloop.UpgradePet",
                     kFirstHead + Keys{{"petName", 't'}, {"petRariry", 't'}, {"currentEnhanceLevel", 'i'}}},
                    {"core_upgrade_pet",
                     kHead + Keys{{"pet_name", 't'}, {"rarity", 't'}, {"current_enhance_level", 'i'}}}},
                   {{"Coreloop.UpgradePet", "petName", T("FireFox")}, {"core_upgrade_pet", "pet_name", T("FireFox")}}},
        FamilyCase{"sell pet", [](Rig& r) { r.metric.SendCoreLoopSellPet(*r.hero, "Fire Fox", "EPIC"); },
                   {{"Coreloop.SellPet", kFirstHead + Keys{{"petName", 't'}, {"petRariry", 't'}}},
                    {"core_sell_pet", kHead + Keys{{"pet_name", 't'}, {"rarity", 't'}}}},
                   {{"Coreloop.SellPet", "petName", T("FireFox")}, {"core_sell_pet", "rarity", T("EPIC")}}},
        FamilyCase{"reforge begin",
                   [](Rig& r) { r.metric.SendCoreLoopReforgeBegin(*r.hero, "REFORGE_SOCKET", "WEAPON", "RARE"); },
                   {{"Coreloop.ReforgeBegin", kFirstHead + kReforge}, {"core_reforge_begin", kHead + kNewReforge}},
                   {{"core_reforge_begin", "ore_rune_name", T("REFORGE_SOCKET")}}},
        FamilyCase{"reforge end",
                   [](Rig& r) { r.metric.SendCoreLoopReforgeEnd(*r.hero, "REFORGE_SOCKET", "WEAPON", "RARE", "Keep"); },
                   {{"Coreloop.ReforgeEnd", kFirstHead + kReforge + Keys{{"action", 't'}}},
                    {"core_reforge_end", kHead + kNewReforge + Keys{{"action", 't'}}}},
                   {{"core_reforge_end", "action", T("Keep")}}},
        FamilyCase{"craft", [](Rig& r) { r.metric.SendCoreLoopCraft(*r.hero, "RING", "EPIC", 300); },
                   {{"Coreloop.Craft", kFirstHead + Keys{{"itemType", 't'}, {"rarity", 't'}}},
                    {"core_craft_item", kHead + Keys{{"item_type", 't'}, {"rarity", 't'}, {"value", 'i'}}}},
                   {{"core_craft_item", "value", I(300)}}},
        FamilyCase{"salvage", [](Rig& r) { r.metric.SendCoreLoopSalvage(*r.hero, 6); },
                   {{"Coreloop.Salvage", kFirstHead + Keys{{"quantity", 'i'}}},
                    {"core_salvage", kHead + Keys{{"quantity", 'i'}}}},
                   {{"core_salvage", "quantity", I(6)}, {"Coreloop.Salvage", "currentGold", I(120)}}}));

// The two investments hand their first generation to the engine alone and
// one event of their own to the hosted service alone; the rest of the
// economy goes to both.
TEST(CoreloopDirectSends, ReachOnlyTheirDestination) {
    // The tables above look at the engine service only, so this one holds the names for both
    // destinations side by side, filled by the same call.
    struct Case {
        const char* label;
        std::function<void(Rig&)> send;
        std::vector<std::string> engine;
        // On this side the first-generation name has an underscore in place of the dot, as in
        // "Coreloop_SellItem". The two investments have a name of their own in that position,
        // while the core_ event is spelled alike for both destinations.
        std::vector<std::string> hosted;
        // Describes the first hosted event. An empty list means that the keys are not checked, not
        // that the event has none.
        Keys hostedKeys;
    };
    // The sale is the control row: its first-generation event does reach the hosted service, so
    // the absence of "Coreloop_InvestSkillPoint" and "Coreloop_InvestMastery" in the other rows is
    // a property of the investments and not of the rig.
    const Case cases[] = {
        {"skill point", [](Rig& r) { r.metric.SendCoreloopInvestSkillPoint(*r.hero, 5, 2, "1001", "none"); },
         {"Coreloop.InvestSkillPoint", "core_invest_skillpoint"},
         {"invest_skillpoint", "core_invest_skillpoint"},
         {{"character", 't'}, {"level", 't'}}},
        {"mastery", [](Rig& r) { r.metric.SendCoreLoopInvestMastery(*r.hero, "Blade", 2, 7); },
         {"Coreloop.InvestMastery", "core_invest_mastery"},
         {"invest_mastery", "core_invest_mastery"},
         {{"character", 't'},
          {"level", 't'},
          {"highest_node_id", 't'},
          {"current_gold", 'i'},
          {"current_crystal", 'i'},
          {"playing_time", 'i'},
          {"mastery_name", 't'},
          {"mastery_sub_level", 'i'},
          {"mastery_total_level", 'i'}}},
        {"a sale", [](Rig& r) { r.metric.SendCoreloopSellItem(*r.hero, "RING", "EPIC", 150); },
         {"Coreloop.SellItem", "core_sell_item"},
         {"Coreloop_SellItem", "core_sell_item"},
         {}},
    };
    for (const Case& c : cases) {
        // Created inside the loop, since a rig keeps the events it has received and the lists of
        // the previous case would otherwise be part of this one's.
        Rig rig;
        test_support::LogCapture log;
        c.send(rig);
        EXPECT_EQ(rig.Names(), c.engine) << c.label;
        EXPECT_EQ(rig.HostedNames(), c.hosted) << c.label;
        // The sale stops here; its keys are covered for the engine by the economy table.
        if (c.hostedKeys.empty()) continue;
        // The front entry is the event made for the hosted service alone. The core_ event after it
        // is the one both destinations share.
        const auto hosted = rig.HostedParamsOf(c.hosted.front());
        ASSERT_TRUE(hosted) << c.label;
        EXPECT_EQ(KeysOf(*hosted), c.hostedKeys) << c.label;
        // "character" is the first key in both hosted lists, so the front entry has to hold the
        // rig hero's name.
        EXPECT_EQ(hosted->front().second, T("Daz")) << c.label;
    }
}

// The engine's answer to the skill point's direct send is logged with the
// bag; switched off, the sender sends nothing at all, directly or not.
TEST(CoreloopDirectSends, LogTheEngineAnswerAndObeyTheSendersSwitch) {
    {
        Rig rig;
        test_support::LogCapture log;
        // Makes the engine refuse the event, so that the logged answer is one the test has chosen
        // and can recognize in the text.
        rig.sink->SetCustomEventResult(platform::cloud::AnalyticsResult::InvalidData);
        rig.metric.SendCoreloopInvestSkillPoint(*rig.hero, 5, 2, "1001", "Power");
        // Pins the form of the line: event name, answer, then the opening brace of the bag's JSON,
        // separated by single spaces.
        EXPECT_NE(log.Text().find("Coreloop.InvestSkillPoint InvalidData {"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("\"skillIdRuneId\""), std::string::npos) << "the bag as JSON";
    }
    // A second rig, because the first one has already recorded events and the final check expects
    // none at all.
    Rig rig;
    // Has to come before the sends. Both investments follow because each has a direct send besides
    // its ordinary one, and the switch must hold back the two kinds alike.
    rig.metric.GetSender().SetEnabled(false);
    rig.metric.SendCoreloopInvestSkillPoint(*rig.hero, 5, 2, "1001", "Power");
    rig.metric.SendCoreLoopInvestMastery(*rig.hero, "Blade", 2, 7);
    EXPECT_TRUE(rig.sink->Events().empty());
}

// The start of every first-generation relic event but the raid's, which takes its relics in the
// other order and spells its keys out. "level" is text here, as in "Level_1".
const Keys kRelicHead{{"heroName", 't'}, {"level", 't'}, {"characterId", 't'}, {"visualName1", 't'}, {"skillId1", 'i'}};
// Appended by the events that enter a battle. The digit at the end of the keys is the relic's
// slot.
const Keys kSecondRelic{{"visualName2", 't'}, {"skillId2", 'i'}};
// Slot 1, so its name and skill go out as visualName1 and skillId1, wherever it stands in the
// argument list.
const dungeon::AncientEquipmentMetric kHorn{1, "Horn", 7000};
// An unfilled slot is still sent: both of its keys are present, and skillId2 arrives as -1.
const dungeon::AncientEquipmentMetric kNoSecondRelic{2, "", -1};

class RelicEvents : public CoreloopFamily {};

// Enhancing is the one row with a second generation, where "level" turns from text into a whole
// number and target_level is expected as 5.
TEST_P(RelicEvents, SendTheHeroAndItsRelics) { CheckSent(); }

// For the overloads that take the hero's data ready made. The battle's own entry passes the group
// and sub id instead and is expected to give the same keys and "Level_1" for the rig's hero.
services::BaseData HeroOf(const Rig& r) { return services::BaseData::OfRunningGame(*r.hero); }

// The raid row passes the empty slot before the horn. Its keys then start with visualName2, and
// visualName1 is still "Horn": the order follows the arguments, while the digit follows the slot
// held in the relic.
INSTANTIATE_TEST_SUITE_P(
    Ancient, RelicEvents,
    testing::Values(
        FamilyCase{"craft", [](Rig& r) { r.metric.SendAncientCraft(HeroOf(r), kHorn); },
                   {{"Ancient.Craft", kRelicHead}},
                   {{"Ancient.Craft", "characterId", T("Daz")}, {"Ancient.Craft", "skillId1", I(7000)}}},
        FamilyCase{"enhance", [](Rig& r) { r.metric.SendAncientEnhance(HeroOf(r), kHorn, 5); },
                   {{"Ancient.Enhance", kRelicHead + Keys{{"targetLevel", 'i'}}},
                    {"core_enhance", Keys{{"hero_name", 't'},
                                          {"level", 'i'},
                                          {"visual_name_1", 't'},
                                          {"skill_id1", 'i'},
                                          {"target_level", 'i'}}}},
                   {{"core_enhance", "visual_name_1", T("Horn")}, {"core_enhance", "target_level", I(5)}}},
        FamilyCase{"adventure or tower",
                   [](Rig& r) { r.metric.SendAncientEnterPvE(HeroOf(r), kHorn, kNoSecondRelic); },
                   {{"Ancient.EnterPve", kRelicHead + kSecondRelic}},
                   {{"Ancient.EnterPve", "visualName2", T("")}, {"Ancient.EnterPve", "skillId2", I(-1)}}},
        FamilyCase{"the battle's entry of the current hero",
                   [](Rig& r) { r.metric.SendAncientEnterPvE(r.hero->groupId, r.hero->subId, kHorn, kNoSecondRelic); },
                   {{"Ancient.EnterPve", kRelicHead + kSecondRelic}},
                   {{"Ancient.EnterPve", "visualName1", T("Horn")}, {"Ancient.EnterPve", "level", T("Level_1")}}},
        FamilyCase{"arena", [](Rig& r) { r.metric.SendAncientEnterPvP(HeroOf(r), kHorn, kNoSecondRelic); },
                   {{"Ancient.EnterPvp", kRelicHead + kSecondRelic}},
                   {{"Ancient.EnterPvp", "skillId2", I(-1)}}},
        FamilyCase{"raid", [](Rig& r) { r.metric.SendAncientEnterRaid(HeroOf(r), kNoSecondRelic, kHorn); },
                   {{"Ancient.EnterRaid", Keys{{"heroName", 't'},
                                               {"level", 't'},
                                               {"characterId", 't'},
                                               {"visualName2", 't'},
                                               {"skillId2", 'i'},
                                               {"visualName1", 't'},
                                               {"skillId1", 'i'}}}},
                   {{"Ancient.EnterRaid", "visualName1", T("Horn")}}}));

// A fighter whose final values are fractional: 1234.9 attack, 80 defence
// and 2000.5 health, with the power the arena gave it.
services::PvpFighter Fighter() {
    config::EntityAbilities hero;
    // The fraction tells cutting from rounding: the duel's start expects 1234, where rounding
    // would give 1235.
    hero.Atk = 1234.9;
    hero.Def = 80;
    hero.HP = 2000.5;
    // The power is handed over beside the abilities and arrives as character_power 1600 in the
    // duel's start.
    return services::PvpFighter::Of(hero, 1600);
}

// Closes the start event and stands before match_time in the end event. The last key does not come
// from the fighter: the rival's power is an argument of the start, and the duel's end has it from
// the call that began the timing.
const Keys kFighter{{"character_power", 'i'}, {"attack", 'i'}, {"defense", 'i'}, {"hp", 'i'}, {"rival_character_power", 'i'}};

class ArenaEvents : public CoreloopFamily {};

// One event for each row, in either style: the older arena events have camelCase keys, the duel's
// start has snake_case ones.
TEST_P(ArenaEvents, SendTheirOneGeneration) { CheckSent(); }

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaEvents,
    testing::Values(
        FamilyCase{"win a match",
                   [](Rig& r) {
                       // The event's name is an argument, so this row checks that the name passed
                       // in is the one sent, followed by the head and the season code.
                       r.metric.SendCoreLoopArena(services::DefaultCoreloopData::OfRunningGame(*r.hero),
                                                  services::MetricName::CoreloopWinAMatch, 12);
                   },
                   {{"Coreloop.WinAMatch", kFirstHead + Keys{{"pvpSeasonalCode", 'i'}}}},
                   {}},
        FamilyCase{"highest rank",
                   [](Rig& r) {
                       // Must happen before the send, which is given nothing but the data of the
                       // running game. GOLD and TWO come out as "3_2", the tier before the
                       // division; the third member of the record does not appear in the text.
                       r.hero->GetDuelArenaData().TrySetHighestRankData(
                           userdata::RankData{userdata::ArenaTier::GOLD, userdata::ArenaDivision::TWO, 0});
                       r.metric.SendCoreLoopArenaRankup(services::DefaultCoreloopData::OfRunningGame(*r.hero));
                   },
                   {{"Coreloop.ArenaHighestRank", kFirstHead + Keys{{"highestRankID", 't'}}}},
                   {{"Coreloop.ArenaHighestRank", "highestRankID", T("3_2")}}},
        // Nothing of the hero: two parameters each.
        FamilyCase{"choose rune", [](Rig& r) { r.metric.SendCoreLoopChooseRune("POWER", 12); },
                   {{"Coreloop.ChooseRune", Keys{{"pvpSeasonalCode", 'i'}, {"runeName", 't'}}}},
                   {{"Coreloop.ChooseRune", "runeName", T("POWER")}}},
        FamilyCase{"matchup",
                   [](Rig& r) {
                       // The name of the match-up and the winner are passed separately, so the
                       // caller has to keep them consistent. Here the winner is the second hero of
                       // the name.
                       r.metric.SendCoreLoopMatchup(services::MetricName::CoreloopMatchupRuzozVsDorav, "Dorav", 12);
                   },
                   {{"Coreloop.MatchupRuzozVsDorav", Keys{{"winner", 't'}, {"pvpSeasonalCode", 'i'}}}},
                   {{"Coreloop.MatchupRuzozVsDorav", "winner", T("Dorav")}}},
        FamilyCase{"start a duel",
                   [](Rig& r) {
                       // The keys do not follow the arguments: the relics come before arena and
                       // season, although they are passed after them. The relic head used
                       // elsewhere does not fit, since these keys are snake_case and follow the
                       // head without currency.
                       r.metric.SendCoreLoopStartPvp(services::DefaultCoreloopData::OfRunningGame(*r.hero), 12,
                                                     "gold_2", kHorn, kNoSecondRelic,
                                                     Fighter(), 1500);
                   },
                   {{"core_start_pvp", kHeadWithoutCurrency +
                                           Keys{{"visual_name_1", 't'},
                                                {"skill_id1", 'i'},
                                                {"visual_name_2", 't'},
                                                {"skill_id2", 'i'},
                                                {"arena", 't'},
                                                {"pvp_season_code", 'i'}} +
                                           kFighter}},
                   {{"core_start_pvp", "attack", I(1234)},
                    {"core_start_pvp", "hp", I(2000)},
                    {"core_start_pvp", "character_power", I(1600)},
                    {"core_start_pvp", "skill_id2", I(-1)},
                    {"core_start_pvp", "rival_character_power", I(1500)}}}));

// The duel's end goes out once, timed from its entry, and only while a
// duel is timed.
TEST(ArenaDuelEnd, IsSentOnceWithTheWholeSecondsSinceTheEntry) {
    Rig rig;
    test_support::LogCapture log;
    // Built once and used for all five ends below, so that the differences between them come only
    // from the times, the flag and the state of the timer.
    const auto data = services::DefaultCoreloopData::OfRunningGame(*rig.hero);
    const services::PvpFighter hero = Fighter();

    // Nothing is being timed yet, so the call has to return without an event and without an
    // exception.
    rig.metric.SendCoreLoopEndPvp(5.0, data, 12, "gold_2", false, hero);
    EXPECT_TRUE(rig.Names().empty()) << "no duel entered";

    // Starts the timing at 10 and hands over the rival's power, which the end call has no argument
    // for.
    rig.metric.StartTrackCoreLoopEndPvp(10.0, 1500);
    // Closes the timing: 25.7 less 10.0 is 15.7 seconds. The same call at 30.0 finds no running
    // duel and adds nothing, so the list of names below still has one entry.
    rig.metric.SendCoreLoopEndPvp(25.7, data, 12, "gold_2", true, hero);
    rig.metric.SendCoreLoopEndPvp(30.0, data, 12, "gold_2", true, hero);
    // Fatal, since the parameters of this event are dereferenced right after it.
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"core_end_pvp"}));
    EXPECT_EQ(KeysOf(*rig.ParamsOf("core_end_pvp")),
              (kHeadWithoutCurrency + Keys{{"result", 't'}, {"arena", 't'}, {"pvp_season_code", 'i'}} + kFighter +
               Keys{{"match_time", 'i'}}));
    // The flag stands for a lost duel: true was passed and gives "lose", and false gives "win" at
    // the end of the test.
    EXPECT_EQ(rig.ParamOf("core_end_pvp", "result"), T("lose"));
    // The 15.7 seconds are cut to 15 and not rounded to 16.
    EXPECT_EQ(rig.ParamOf("core_end_pvp", "match_time"), I(15));
    EXPECT_EQ(rig.ParamOf("core_end_pvp", "rival_character_power"), I(1500));

    rig.metric.StartTrackCoreLoopEndPvp(40.0, 1500);
    // One second before the start at 40. The timer refuses it and must stay open, which the last
    // end of the test depends on.
    rig.metric.SendCoreLoopEndPvp(39.0, data, 12, "gold_2", false, hero);
    EXPECT_EQ(rig.Names().size(), 1u) << "an end before the entry sends nothing";
    // The refusal reaches the caller as a log entry and not as an exception, so gameplay code can
    // make the call without a try block.
    EXPECT_TRUE(log.HasError("End time is less than start time"));
    rig.metric.SendCoreLoopEndPvp(41.0, data, 12, "gold_2", false, hero);
    // The first duel was sent as "lose", so "win" can only come from this second event, one second
    // after its start.
    EXPECT_EQ(rig.ParamOf("core_end_pvp", "result"), T("win")) << "the duel is still timed after a refused end";
}

// The raid fights have a head of their own with both powers in it, so these keys do not build on
// kFirstHead as the join and the season's reward do.
const Keys kRaidFirst{{"heroName", 't'},   {"level", 't'}, {"characterPower", 'i'},  {"bossPower", 'i'},
                      {"difficulty", 't'}, {"mode", 't'},  {"raidSeasonalCode", 'i'}};
// Extends the common second-generation head. The season code has the same camelCase key in both
// generations, and the raid rows pin it in that form.
const Keys kRaidSecond = kHead + Keys{{"character_power", 'i'},
                                      {"boss_power", 'i'},
                                      {"difficulty", 't'},
                                      {"mode", 't'},
                                      {"raidSeasonalCode", 'i'}};
// The flag for an online fight gives the mode "Multiple", and the difficulty is sent by its name,
// "Hell".
const dungeon::RaidBattleFacts kOnlineHellFight{900, 5000, userdata::RaidDifficulty::Hell, true, 3};

class RaidEvents : public CoreloopFamily {};

// Each row has its first-generation event first and the core_ event second, and CheckSent depends
// on that order.
TEST_P(RaidEvents, SendBothGenerations) { CheckSent(); }

// Joining and entering share core_start_raid, so only the keys tell them apart: the entry adds the
// fight, the rank and the relics. Winning and losing share core_end_raid and differ in "result"; a
// win fills lose_reason with the text "null" so that both carry the same keys.
INSTANTIATE_TEST_SUITE_P(
    Raid, RaidEvents,
    testing::Values(
        // The join goes out under the entry's second-generation name.
        FamilyCase{"join", [](Rig& r) { r.metric.SendCoreLoopJoinRaid(*r.hero, 3); },
                   {{"Coreloop.JoinRaid", kFirstHead + Keys{{"raidSeasonalCode", 'i'}}},
                    {"core_start_raid", kHead + Keys{{"raidSeasonalCode", 'i'}}}},
                   {{"core_start_raid", "raidSeasonalCode", I(3)}}},
        FamilyCase{"claim the season's reward", [](Rig& r) { r.metric.SendCoreLoopClaimRaidSeasonalReward(*r.hero, 3); },
                   {{"Coreloop.ClaimRaidSeasonalReward", kFirstHead + Keys{{"raidSeasonalCode", 'i'}}},
                    {"core_claim_raidseason_reward", kHead + Keys{{"raidSeasonalCode", 'i'}}}},
                   {}},
        FamilyCase{"enter",
                   [](Rig& r) { r.metric.SendCoreLoopEnterRaid(*r.hero, kOnlineHellFight, "4", kHorn, kNoSecondRelic); },
                   {{"Coreloop.EnterRaid", kRaidFirst},
                    {"core_start_raid", kRaidSecond + Keys{{"raid_rank", 't'},
                                                           {"visual_name_1", 't'},
                                                           {"skill_id1", 'i'},
                                                           {"visual_name_2", 't'},
                                                           {"skill_id2", 'i'}}}},
                   {{"Coreloop.EnterRaid", "difficulty", T("Hell")},
                    {"Coreloop.EnterRaid", "mode", T("Multiple")},
                    {"core_start_raid", "mode", T("Multiple")},
                    {"core_start_raid", "raid_rank", T("4")},
                    {"core_start_raid", "boss_power", I(5000)}}},
        FamilyCase{"win", [](Rig& r) { r.metric.SendCoreLoopWinRaid(*r.hero, kOnlineHellFight, 6); },
                   {{"Coreloop.WinRaid", kRaidFirst + Keys{{"duration", 'r'}}},
                    {"core_end_raid",
                     kRaidSecond + Keys{{"result", 't'}, {"match_time", 'i'}, {"lose_reason", 't'}}}},
                   {{"Coreloop.WinRaid", "duration", R(6.0)},
                    {"core_end_raid", "result", T("win")},
                    {"core_end_raid", "match_time", I(6)},
                    {"core_end_raid", "lose_reason", T("null")}}},
        FamilyCase{"lose on time",
                   [](Rig& r) {
                       // The counterpart of the shared fight: the flag is false, which gives
                       // "Single". The reason 2 becomes "Timeout" in both generations, and 0
                       // becomes "Die" in the row after it.
                       r.metric.SendCoreLoopLoseRaid(*r.hero, {900, 5000, userdata::RaidDifficulty::Normal, false, 3},
                                                     2, 4);
                   },
                   {{"Coreloop.LoseRaid", kRaidFirst + Keys{{"losingReason", 't'}}},
                    {"core_end_raid",
                     kRaidSecond + Keys{{"result", 't'}, {"match_time", 'i'}, {"lose_reason", 't'}}}},
                   {{"Coreloop.LoseRaid", "losingReason", T("Timeout")},
                    {"Coreloop.LoseRaid", "mode", T("Single")},
                    {"core_end_raid", "lose_reason", T("Timeout")},
                    {"core_end_raid", "result", T("lose")}}},
        FamilyCase{"die", [](Rig& r) { r.metric.SendCoreLoopLoseRaid(*r.hero, kOnlineHellFight, 0, 4); },
                   {{"Coreloop.LoseRaid", kRaidFirst + Keys{{"losingReason", 't'}}},
                    {"core_end_raid",
                     kRaidSecond + Keys{{"result", 't'}, {"match_time", 'i'}, {"lose_reason", 't'}}}},
                   {{"Coreloop.LoseRaid", "losingReason", T("Die")}}}));

}  // namespace GAME_FILE_LOCAL
