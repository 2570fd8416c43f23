/*
 * Checks the core loop analytics events, from the values read off a hero to the named parameters
 * that go out. The fixture dresses the rig's hero, Data() builds the event values from that hero
 * and the running game, and the rig keeps what the metric facade sends so that tests can look it
 * up by event name. Tests of currency and of the claimed arena reward cover two generations of
 * events, which have different names and keys. The play state is shared beyond the fixture, so
 * what a test sets there must be put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "services/analytics/EventData.h"
#include "services/analytics/coreloop/CoreloopData.h"
#include "services/state/PlayState.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/services/CoreloopKeys.h"
#include "support/services/ProgressionRig.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;

using test_support::Keys;
using test_support::KeysOf;
using test_support::kFirstHead;
using test_support::kHead;
using test_support::kHeadWithEquipment;
using test_support::kHeadWithoutCurrency;
using test_support::operator+;

// The rig's hero with the shipped equipment tables, wearing what a test
// gives it.
class CoreloopEvents : public testing::Test {
protected:
    // The hero needs both containers before Wear can run, since Wear writes into each of them
    // without a check.
    CoreloopEvents() {
        rig.configs->MapConfig<config::EquipmentConfig>(test_support::ShippedTableText("EquipmentConfig"));
        rig.configs->MapConfig<config::AwakenEquipmentConfig>(test_support::ShippedTableText("AwakenEquipmentConfig"));
        rig.hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
        rig.hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    }
    // The play state is reached through a global accessor and outlives the fixture; without this
    // reset, the dungeon set by one test would still be entered in the next.
    ~CoreloopEvents() override { app::PlayState()->SetCurrentAdventureDungeon(-1); }

    // A tier-one rare piece of that look and main stat, worn in the slot.
    void Wear(config::EquipmentType type, int32_t visualId, float mainStat,
              config::SlotType slot = config::SlotType::DEFAULT) {
        userdata::EquipmentCollectData piece;
        // A fresh id for each piece, starting at 1, keeps a second piece from replacing the first
        // in the inventory, which is keyed by this id.
        piece.collectID = ++lastCollectId;
        piece.configId.EquipmentType = type;
        piece.configId.Tier = config::EquipmentTier::ONE;
        piece.configId.Rarity = config::Rarity::RARE;
        piece.configId.MainStat.type = config::StatType::BONUS_ATK;
        piece.configId.MainStat.value = mainStat;
        piece.configId.visualId = visualId;
        // Wearing takes two entries: the inventory holds the piece itself under its id, and the
        // equipped map holds only that id under a key made of type and slot. With either one left
        // out, the worn piece could not be found from its slot.
        rig.hero->GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
        rig.hero->GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set(
            userdata::CharacterEquippedEquipmentData::ParseToKey(type, slot), piece.collectID);
    }

    // Call it after the hero and the play state are set up, as each call builds the values anew
    // from both.
    services::DefaultCoreloopData Data() const { return services::DefaultCoreloopData::OfRunningGame(*rig.hero); }

    Rig rig;
    int32_t lastCollectId = 0;
};

// Every head writes all its keys in order, whatever the hero holds.
TEST_F(CoreloopEvents, EachHeadWritesItsKeysInOrder) {
    const services::DefaultCoreloopData data = Data();
    const services::CoreloopCustomEventData heads(data);
    // The builders return different types, so each case wraps its result as CustomEventData and
    // one loop can compare them all. The expected keys are held by reference and must outlive the
    // table.
    struct Case {
        const char* head;
        std::function<services::CustomEventData()> build;
        const Keys& keys;
    };
    const Case cases[] = {
        {"first generation", [&] { return heads.CustomEventData(); }, kFirstHead},
        {"without currency", [&] { return services::CustomEventData(heads.NewCustomEventDataWithoutCurrency()); },
         kHeadWithoutCurrency},
        {"with currency", [&] { return services::CustomEventData(heads.NewCustomEventData()); }, kHead},
        {"with equipment",
         [&] { return services::CustomEventData(heads.NewCustomEventDataWithEquippedMainStat()); },
         kHeadWithEquipment},
    };
    for (const Case& c : cases) EXPECT_EQ(KeysOf(c.build()), c.keys) << c.head;
}

TEST_F(CoreloopEvents, TheWornPiecesAreTheirLookAndFinalMainStat) {
    // The first field only labels a failure; dress puts the pieces on when the case runs, not when
    // the table is built.
    struct Case {
        const char* hero;
        std::function<void()> dress;
        const char* weapon;
        const char* armor;
        const char* accessory;
        const char* costume;
        const char* ancient;
    };
    // Each place is written as look, underscore, main stat, and an empty one as "-1_0". Places are
    // joined in a fixed order and are never dropped: armour has three, accessories two, costumes
    // four and relics two. A chest armour of look 3 and stat 40 therefore sits in the middle,
    // "-1_0_3_40_-1_0", and a relic in the second slot gives "-1_0_9_60".
    const Case cases[] = {
        {"wearing nothing", [] {}, "-1_0", "-1_0_-1_0_-1_0", "-1_0_-1_0", "-1_0_-1_0_-1_0_-1_0", "-1_0_-1_0"},
        {"a weapon only", [&] { Wear(config::EquipmentType::WEAPON, 7, 120.0f); }, "7_120",
         "-1_0_-1_0_-1_0", "-1_0_-1_0", "-1_0_-1_0_-1_0_-1_0", "-1_0_-1_0"},
        // Helmet before chest armour, amulet before ring.
        {"a chest armour and a ring",
         [&] {
             Wear(config::EquipmentType::CHEST_ARMOR, 3, 40.0f);
             Wear(config::EquipmentType::RING, 5, 12.0f);
         },
         "-1_0", "-1_0_3_40_-1_0", "-1_0_5_12", "-1_0_-1_0_-1_0_-1_0", "-1_0_-1_0"},
        {"a relic in the second slot only",
         [&] { Wear(config::EquipmentType::ANCIENT, 9, 60.0f, config::SlotType::SLOT_2); }, "-1_0", "-1_0_-1_0_-1_0",
         "-1_0_-1_0", "-1_0_-1_0_-1_0_-1_0", "-1_0_9_60"},
    };
    for (const Case& c : cases) {
        // New empty containers for each case, or the weapon of the second case would still be worn
        // in the third.
        rig.hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
        rig.hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        c.dress();
        const services::DefaultCoreloopData data = Data();
        EXPECT_EQ(data.CurrentWeapon(), c.weapon) << c.hero;
        EXPECT_EQ(data.CurrentArmor(), c.armor) << c.hero;
        EXPECT_EQ(data.CurrentAccessory(), c.accessory) << c.hero;
        EXPECT_EQ(data.CurrentCostume(), c.costume) << c.hero;
        EXPECT_EQ(data.CurrentAncient(), c.ancient) << c.hero;
    }
}

TEST_F(CoreloopEvents, TheHighestArenaRankIsTierAndDivisionOrTheChampionsCappedRank) {
    EXPECT_EQ(Data().HighestRankId(), "0_0") << "no rank reached yet";
    struct Case {
        userdata::ArenaTier tier;
        userdata::ArenaDivision division;
        int32_t rank;
        const char* expected;
    };
    // Below champion the text is the tier's number and the division, so GOLD with TWO gives "3_2".
    // For a champion the division gives way to the rank, capped at 4: rank 2 gives "6_2", while
    // ranks 4 and 9 both give "6_4".
    const Case cases[] = {
        {userdata::ArenaTier::BRONZE, userdata::ArenaDivision::FIVE, 0, "1_5"},
        {userdata::ArenaTier::GOLD, userdata::ArenaDivision::TWO, 0, "3_2"},
        {userdata::ArenaTier::DIAMOND, userdata::ArenaDivision::THREE, 0, "5_3"},
        {userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::ONE, 2, "6_2"},
        {userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::ONE, 4, "6_4"},
        {userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::ONE, 9, "6_4"},
    };
    for (const Case& c : cases) {
        // A new hero for each case, so that no highest rank from an earlier case is in the record.
        // Data() does not fit here because it reads the rig's hero.
        userdata::MainCharacterData hero;
        hero.GetDuelArenaData().TrySetHighestRankData(userdata::RankData{c.tier, c.division, c.rank});
        EXPECT_EQ(services::DefaultCoreloopData(services::BaseData::OfRunningGame(hero), hero,
                                                services::CoreloopTables::OfRunningGame())
                      .HighestRankId(),
                  c.expected)
            << c.expected;
    }
}

// The adventure node entered last, as its sortable value; none and a node
// the dungeon table lacks read "null".
TEST_F(CoreloopEvents, TheNodeIsTheAdventureEnteredLast) {
    struct Case {
        int32_t entered;
        const char* expected;
    };
    const Case cases[] = {{-1, "null"}, {1, "00_01_01"}, {987654, "null"}};
    for (const Case& c : cases) {
        // Set before Data() is called, because the node comes from the play state and not from the
        // hero.
        app::PlayState()->SetCurrentAdventureDungeon(c.entered);
        EXPECT_EQ(Data().HighestNodeValue(), c.expected) << c.entered;
    }
}

// The four currency events, both generations, over the rig's hero wearing
// a weapon.
struct CurrencyCase {
    const char* first;
    const char* second;
    const char* currencyType;
    // A pointer to member lets one test body drive all four methods; a new currency method with
    // this signature needs only another case.
    void (services::Metric::*send)(const userdata::MainCharacterData&, const std::string&, int32_t);
};

class CurrencyEvents : public CoreloopEvents, public testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyEvents, SendBothGenerationsWithTheSourceAndQuantity) {
    const CurrencyCase& c = GetParam();
    // Worn before sending so that the second generation has a piece to report: look 7 and main
    // stat 120 come out as "7_120" below.
    Wear(config::EquipmentType::WEAPON, 7, 120.0f);
    (rig.metric.*c.send)(*rig.hero, "Dungeon.End", 0);
    EXPECT_TRUE(rig.Names().empty()) << "a change of nothing sends nothing";
    (rig.metric.*c.send)(*rig.hero, "Dungeon.End", 50);

    // The whole list is compared, so this also proves the order, first generation before second,
    // and that the earlier call with 0 left nothing behind.
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{c.first, c.second}));
    const auto first = rig.ParamsOf(c.first);
    ASSERT_TRUE(first);
    // The letter after a key is its value type: 't' for text and 'i' for an integer, which is read
    // back as int64_t although the quantity is passed as int32_t.
    EXPECT_EQ(KeysOf(*first), (kFirstHead + Keys{{"source", 't'}, {"quantity", 'i'}}));
    EXPECT_EQ(rig.ParamOf(c.first, "source"), Rig::Value(std::string("Dungeon.End")));
    EXPECT_EQ(rig.ParamOf(c.first, "quantity"), Rig::Value(int64_t{50}));
    // The head carries the balance and not the change: 120 gold here beside a quantity of 50.
    EXPECT_EQ(rig.ParamOf(c.first, "currentGold"), Rig::Value(int64_t{120}));

    const auto second = rig.ParamsOf(c.second);
    ASSERT_TRUE(second);
    EXPECT_EQ(KeysOf(*second), (kHeadWithEquipment + Keys{{"currency_type", 't'}, {"source", 't'}, {"value", 'i'}}));
    EXPECT_EQ(rig.ParamOf(c.second, "currency_type"), Rig::Value(std::string(c.currencyType)));
    EXPECT_EQ(rig.ParamOf(c.second, "source"), Rig::Value(std::string("Dungeon.End")));
    EXPECT_EQ(rig.ParamOf(c.second, "value"), Rig::Value(int64_t{50}));
    EXPECT_EQ(rig.ParamOf(c.second, "weapon"), Rig::Value(std::string("7_120")));
    EXPECT_EQ(rig.ParamOf(c.second, "current_crystal"), Rig::Value(int64_t{7}));
}

// Both currencies share the second generation's names, core_earn_currency for In and
// core_spend_currency for Out, and only currency_type tells them apart. The first generation has a
// name of its own for each currency and direction.
INSTANTIATE_TEST_SUITE_P(
    Coreloop, CurrencyEvents,
    testing::Values(CurrencyCase{"Coreloop.SoulIn", "core_earn_currency", "soul", &services::Metric::SendCoreLoopSoulIn},
                    CurrencyCase{"Coreloop.SoulOut", "core_spend_currency", "soul", &services::Metric::SendCoreLoopSoulOut},
                    CurrencyCase{"Coreloop.CrystalIn", "core_earn_currency", "crystal",
                                 &services::Metric::SendCoreLoopCrystalIn},
                    CurrencyCase{"Coreloop.CrystalOut", "core_spend_currency", "crystal",
                                 &services::Metric::SendCoreLoopCrystalOut}));

// A worn piece the running game has no tables for is logged by the facade;
// the caller goes on.
TEST_F(CoreloopEvents, APieceWithoutItsTablesIsLoggedAndNeverReachesTheCaller) {
    // Must exist before the send, so that the error logged during it is captured.
    test_support::LogCapture log;
    // The reader finds no text for any table name, so this manager has no equipment tables to
    // offer.
    auto bare = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Replaces the tables the fixture mapped. The lambda holds its own shared pointer, so the
    // manager lives as long as the play state keeps the lambda.
    app::PlayState()->UseConfigManager([bare] { return bare; });
    Wear(config::EquipmentType::WEAPON, 7, 120.0f);
    EXPECT_NO_THROW(rig.metric.SendCoreLoopSoulIn(*rig.hero, "Dungeon.End", 5));
    // The failure comes between the two events, so core_earn_currency is absent while the first
    // one has already been sent.
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Coreloop.SoulIn"})) << "the first generation went out first";
    EXPECT_TRUE(log.HasError("no equipment tables"));
}

// The arena's season milestones: the first-generation head and the season
// under the milestone's name; the claimed reward's second generation.
TEST_F(CoreloopEvents, TheArenaSeasonEventsCarryTheHeroAndTheSeason) {
    const services::DefaultCoreloopData data = Data();
    struct Case {
        services::MetricName name;
        const char* text;
    };
    const Case cases[] = {
        {services::MetricName::CoreloopJoinArena, "Coreloop.JoinArena"},
        {services::MetricName::CoreloopClaimSeasonalReward, "Coreloop.ClaimSeasonalReward"},
        {services::MetricName::CoreloopEnterAMatch, "Coreloop.EnterAMatch"},
    };
    for (const Case& c : cases) {
        // Takes the prepared values and not the hero, so one set serves all three milestones.
        // Events pile up in the rig, but each is looked up by its own name, so nothing is cleared
        // between cases.
        rig.metric.SendCoreLoopArena(data, c.name, 12);
        const auto params = rig.ParamsOf(c.text);
        ASSERT_TRUE(params) << c.text;
        EXPECT_EQ(KeysOf(*params), (kFirstHead + Keys{{"pvpSeasonalCode", 'i'}})) << c.text;
        EXPECT_EQ(rig.ParamOf(c.text, "pvpSeasonalCode"), Rig::Value(int64_t{12})) << c.text;
    }
    rig.metric.SendCoreLoopClaimRewardPvp(data, 12);
    const auto claimed = rig.ParamsOf("core_claim_pvpseason_reward");
    ASSERT_TRUE(claimed);
    // The second generation spells the season key pvp_season_code, not pvpSeasonalCode, and uses
    // the head with currency but without equipment.
    EXPECT_EQ(KeysOf(*claimed), (kHead + Keys{{"pvp_season_code", 'i'}}));
}

}  // namespace GAME_FILE_LOCAL
