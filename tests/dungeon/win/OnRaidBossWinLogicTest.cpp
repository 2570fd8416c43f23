/*
 * Runs the raid boss win logic against recording doubles and checks the reward draw, the grants,
 * the report to the raid service and the win effect. RaidWinRig binds the doubles and puts the
 * battle data on the board; Hit fills in the damage from which the hero's place follows. Rewards
 * are drawn, converted and granted at once, while a reported win holds its effect back until the
 * stored answer is called. The doubles and signal listeners write to one shared call log, so the
 * order of steps across services can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/economy/crafting/CraftConfig.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidBattleRewardsPort.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/raid/RaidWinParameter.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/win/OnRaidBossWinLogic.h"
#include "support/dungeon/RaidServiceDoubles.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/dungeon/WinBookingRig.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::CallLog;
using userdata::ItemType;

// Hit compares against this id to mark a contributor as the hero when its record is made.
constexpr int32_t kHero = 1;

// Place 1 has three rows (a crafting material, a random rune, souls), place
// 2 one more that the win never draws from.
constexpr const char* kRaidRewards = R"({
    "rewards_NORMAL": {
        "a": {"rank": 1, "id": 3, "rewardType": "CraftingMaterial", "configId": 40, "quantity": 3},
        "b": {"rank": 1, "id": 5, "rewardType": "RandomRune", "configId": 2, "quantity": 1},
        "c": {"rank": 2, "id": 6, "rewardType": "Soul", "configId": 0, "quantity": 100},
        "d": {"rank": 1, "id": 7, "rewardType": "Soul", "configId": 0, "quantity": 500}}})";
// Holds the one material that reward row "a" refers to by configId 40, so its rarity and type can
// be looked up for the popup.
constexpr const char* kCrafting = R"({"materials": {"40": {"id": 40, "type": "POWDER", "rarity": "RARE"}}})";

// "draw rank <r> pool <ids> seed <s>" (the draws' seed); draws every row of
// the pool, and rolls a random rune into a rune of four (or into nothing
// when the rune roll finds no row).
class RecordingRaidRewards final : public dungeon::RaidBattleRewards {
public:
    explicit RecordingRaidRewards(CallLog& calls) : calls(calls) {}
    // Logs the pool in the order it was handed over and returns all of it, so the rewards that
    // follow do not depend on chance. With rows 3, 5 and 7 at place 1 the line reads "draw rank 1
    // pool 3 5 7 seed 41".
    std::vector<config::RaidBossConfig::BattleReward> DropRewards(
        config::ScenarioDifficulty, int32_t rank,
        const std::vector<const config::RaidBossConfig::BattleReward*>& pool, battle::SeededDraws& draws) override {
        std::string line = "draw rank " + std::to_string(rank) + " pool";
        std::vector<config::RaidBossConfig::BattleReward> drawn;
        for (const auto* row : pool) {
            line += " " + std::to_string(row->id);
            drawn.push_back(*row);
        }
        calls.push_back(line + " seed " + std::to_string(draws.RandomSeed()));
        return drawn;
    }
    // The rolled rune gets a count of 4 but an item quantity of 1. The two differ on purpose of
    // the checks: the grant must carry 1 and the popup must show 4. An empty result stands for a
    // reward that pays nothing.
    std::optional<userdata::ItemInfo> ConvertBattleRewardToItemInfo(
        const config::RaidBossConfig::BattleReward& reward) override {
        userdata::ItemInfo item = reward.ParseToItemInfo();
        if (item.type == ItemType::RandomRune) {
            if (!runeRollFindsARow) return std::nullopt;
            item.type = ItemType::Rune;
            item.Rune = std::make_unique<userdata::Rune>();
            item.Rune->SetCount(4);
            item.quantity = 1;
        }
        return item;
    }
    // Refers to the rig's log, so this double must not be used after the rig is gone.
    CallLog& calls;
    // Must be cleared before the win runs, as it is read during the conversion.
    bool runeRollFindsARow = true;
};

// A won raid battle of 75 seconds in a NORMAL room over the win bookings'
// services, its draws seeded with 41; the raid win effect is heard as "raid
// win".
class RaidWinRig : public dungeon_test::WinBookingRig {
public:
    // Everything is bound and mapped here, before a test constructs the logic from the binder.
    RaidWinRig() : WinBookingRig(run_test::RunRecordTables::kTenKillDungeon) {
        tables.configs->MapConfig<config::RaidBossConfig>(kRaidRewards);
        tables.configs->MapConfig<config::CraftConfig>(kCrafting);
        // The board gets the address of the member, so hits recorded later in a test are seen by
        // the logic.
        board->SetEntry(battle::DungeonBlackBoardName::RAID_BATTLE_DATA, &battleData);
        binder.Bind<dungeon::RaidSession>().ToValue(session);
        binder.Bind<dungeon::RaidBattleResults>().ToValue(results);
        binder.Bind<dungeon::RaidBattleRewards>().ToValue(rewardDraws);
        binder.Bind<dungeon::BattleField>().ToValue(field);
        // Tooltips go into the same log as the service calls, which lets a test check that the
        // error is shown before the mask goes off.
        auto tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
        tooltip->AddListener([this](dungeon::ShowTooltipParameter shown) { calls.push_back("tooltip " + shown.message); });
        binder.Bind<dungeon::ShowTooltipPopupSignal>().ToValue(tooltip);
        auto raidWin = std::make_shared<dungeon::ShowRaidWinSignal>();
        // Besides logging, keeps the parameter that the effect was given, so a test can compare it
        // with the logic's own result.
        raidWin->AddListener([this](std::shared_ptr<dungeon::DungeonWinParameter> parameter,
                                    std::shared_ptr<const dungeon::DungeonWinCinematicData>) {
            calls.push_back("raid win");
            shown = std::move(parameter);
        });
        binder.Bind<dungeon::ShowRaidWinSignal>().ToValue(raidWin);
        room.id = 61;
        room.difficulty = "NORMAL";
        // Expected again in the report line "local time NORMAL 75".
        record->dungeonPlayTime.time = 75.0f;
    }

    // A hit of a fighter not recorded yet records it first, as its spawn
    // would.
    void Hit(int32_t id, float damage, const std::string& name) {
        // A record is made once for each id, so repeated hits add to the same contributor. A hit
        // of 0 still makes the record, which is how a fighter who dealt no damage gets into the
        // ranking.
        if (battleData.GetContributorRecord(id) == nullptr) battleData.CreatRecord(id, 30, name, id == kHero);
        battleData.OnEntityDealDamage(id, damage);
    }

    dungeon::RaidBattleData battleData;
    std::shared_ptr<RecordingRaidRewards> rewardDraws = std::make_shared<RecordingRaidRewards>(calls);
    // The seed given here is the one that the draw line must show as "seed 41".
    std::shared_ptr<dungeon::BattleField> field = std::make_shared<dungeon::BattleField>(41);
    std::shared_ptr<dungeon_test::RecordingRaidSession> session =
        std::make_shared<dungeon_test::RecordingRaidSession>(calls);
    std::shared_ptr<dungeon_test::WaitingRaidResults> results = std::make_shared<dungeon_test::WaitingRaidResults>(calls);
    config::RaidBossConfig::Room room;
    // Stays null until the raid win signal fires.
    std::shared_ptr<dungeon::DungeonWinParameter> shown;
};

// Checks the log in two halves, before and after the service answers. The war and campaign
// bookings belong to the first half: they do not wait for the answer, only the mask and the effect
// do. A failed answer adds a tooltip but still leads to the effect.
TEST(OnRaidBossWinLogicTest, RewardsAreGrantedAtOnceAndAReportedWinWaitsForTheRaidServiceBeforeItsEffect) {
    using Case = dungeon_test::RaidReportCase;
    // Row 6 is missing from the pool because it belongs to place 2; the remaining three rows are
    // granted together as "rewards 3".
    const CallLog drawnAndGranted{"draw rank 1 pool 3 5 7 seed 41", "rewards 3 Reward.RaidBoss RaidBossEnd"};
    const CallLog after{"war RaidBoss NORMAL 0", "campaign 9 1 NORMAL"};
    auto join = [](CallLog a, const CallLog& b, const CallLog& c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    // With no report, or with a service that takes no results, no answer is due, so the effect
    // must already be in the first half, ahead of the war and campaign bookings.
    const std::vector<Case> cases{
        {"offline, single-mode rewards off", false, std::nullopt,
         join(drawnAndGranted, {"mask off", "raid win"}, after), {}},
        {"reported, the service answers", true, dungeon_test::SuccessfulAnswer(2),
         join(drawnAndGranted, {"local time NORMAL 75", "raid result won"}, after),
         {"raid progress rank 2", "mask off", "raid win"}},
        {"reported, the service fails", true, dungeon_test::FailedAnswer(503),
         join(drawnAndGranted, {"local time NORMAL 75", "raid result won"}, after),
         {"tooltip error 503", "mask off", "raid win"}},
        {"reported from a test account, which the service takes nothing from", true, std::nullopt,
         join(drawnAndGranted, {"local time NORMAL 75", "mask off", "raid win"}, after), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaidWinRig rig;
        // The doubles must be set up before the logic runs, since the outcome of the report is
        // settled within OnExcute.
        rig.session->reported = c.reported;
        rig.results->takesResults = c.takesResults;
        rig.Hit(kHero, 900, "Daz");

        dungeon::OnRaidBossWinLogic(rig.room, rig.binder).OnExcute();

        EXPECT_EQ(rig.calls, c.beforeAnswer);
        EXPECT_TRUE(rig.Saved()) << "the rewards are written before any answer";
        ASSERT_EQ(rig.metric->events.size(), 1u);
        EXPECT_EQ(rig.metric->events[0].rfind("end match 4 won", 0), 0u) << rig.metric->events[0];
        // An answer callback must be waiting exactly when the case has an answer to give;
        // otherwise the next steps would call an empty function or miss a pending one.
        ASSERT_EQ(static_cast<bool>(rig.results->answer), c.answer.has_value());
        if (!c.answer) continue;
        // Cleared so that the second comparison covers just what the answer sets off.
        rig.calls.clear();
        // Takes the callback out of the double and leaves the slot empty before calling it. The
        // logic was a temporary that ended with its own statement, so the callback has to work
        // without that object.
        std::exchange(rig.results->answer, {})(*c.answer);
        EXPECT_EQ(rig.calls, c.afterAnswer);
    }
}

// Places follow from damage in descending order, and a tie goes to the fighter recorded first.
// With 1200, 900 and 100 the hero's 900 gives place 2; with 900 each, fighter 2 hit first and
// keeps place 1. A hero with 0 damage is still listed, in the last place.
TEST(OnRaidBossWinLogicTest, TheHerosPlaceScalesTheDrawAndTheRankingListsEveryContributor) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, float>> hits;
        const char* draw;
        std::vector<std::string> ranking;
    };
    const std::vector<Case> cases{
        {"second highest", {{2, 1200}, {kHero, 900}, {3, 100}}, "draw rank 2 pool 3 5 7 seed 41",
         {"1 fighter 2 1200", "2 fighter 1 900", "3 fighter 3 100"}},
        {"tied with who hit first", {{2, 900}, {kHero, 900}}, "draw rank 2 pool 3 5 7 seed 41",
         {"1 fighter 2 900", "2 fighter 1 900"}},
        {"never hit the boss", {{2, 1200}, {3, 100}, {kHero, 0}}, "draw rank 3 pool 3 5 7 seed 41",
         {"1 fighter 2 1200", "2 fighter 3 100", "3 fighter 1 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaidWinRig rig;
        // The order of the hits matters here, as it decides the tie.
        for (const auto& [id, damage] : c.hits) rig.Hit(id, damage, "fighter " + std::to_string(id));

        dungeon::OnRaidBossWinLogic logic(rig.room, rig.binder);
        logic.OnExcute();

        ASSERT_FALSE(rig.calls.empty());
        // The draw must be the first call of all, ahead of the grant.
        EXPECT_EQ(rig.calls[0], c.draw) << "the pool is the first place's rows whatever the place";
        const auto parameter = logic.GetParameter();
        ASSERT_NE(parameter, nullptr);
        std::vector<std::string> ranking;
        // The damage is cut to a whole number because std::to_string on a float would add
        // decimals, giving "900.000000" instead of "900".
        for (const auto& line : parameter->rankInfos) {
            ranking.push_back(std::to_string(line.rank) + " " + line.name + " " +
                              std::to_string(static_cast<int>(line.damage)));
        }
        EXPECT_EQ(ranking, c.ranking);
        EXPECT_EQ(parameter->room.id, 61);
        // Compares addresses, so an equal copy would not do.
        EXPECT_EQ(rig.shown.get(), parameter.get()) << "the effect shows the raid's own result";
    }
}

// The granted items and the shown ones are separate views of the same draw. For the material, the
// grant has value 40 (its id) and quantity 3, while the popup has value 3 and quantity 1 with the
// details in Material; reshaping the list for display must not alter what was granted.
TEST(OnRaidBossWinLogicTest, MaterialsAndRunesAreGrantedAsDrawnAndShownAsThePopupCountsThem) {
    RaidWinRig rig;
    rig.Hit(kHero, 900, "Daz");
    dungeon::OnRaidBossWinLogic logic(rig.room, rig.binder);
    logic.OnExcute();

    ASSERT_EQ(rig.rewards->granted.size(), 3u);
    const userdata::ItemInfo& grantedMaterial = *rig.rewards->granted[0];
    EXPECT_EQ(grantedMaterial.type, ItemType::CraftingMaterial);
    EXPECT_EQ(grantedMaterial.value, 40) << "granted as drawn: the table's material id";
    EXPECT_EQ(grantedMaterial.quantity, 3);
    EXPECT_EQ(rig.rewards->granted[1]->quantity, 1) << "the rune as rolled";

    // The order stays that of the draw: material, rune, souls.
    const auto& shown = *logic.GetParameter()->rewards;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].type, ItemType::CraftingMaterial);
    EXPECT_EQ(shown[0].value, 3);
    EXPECT_EQ(shown[0].quantity, 1);
    // Asserted, not just expected, because the next lines dereference it.
    ASSERT_NE(shown[0].Material, nullptr);
    EXPECT_EQ(shown[0].Material->rarity, config::Rarity::RARE);
    EXPECT_EQ(shown[0].Material->type, userdata::CraftingMaterialType::POWDER);
    EXPECT_EQ(shown[0].Material->quantity(), 3);
    EXPECT_EQ(shown[1].quantity, 4) << "a rune shows its count";
    EXPECT_EQ(shown[2].quantity, 500);
}

// All three rows are drawn, but row 5 converts to nothing. It must vanish from both the grant and
// the popup, leaving the material and the souls, with no empty item in its place.
TEST(OnRaidBossWinLogicTest, ARewardWhoseRollPaysNothingIsLeftOut) {
    RaidWinRig rig;
    rig.rewardDraws->runeRollFindsARow = false;
    rig.Hit(kHero, 900, "Daz");
    dungeon::OnRaidBossWinLogic logic(rig.room, rig.binder);
    logic.OnExcute();

    ASSERT_EQ(rig.rewards->granted.size(), 2u);
    EXPECT_EQ(rig.rewards->granted[0]->type, ItemType::CraftingMaterial);
    EXPECT_EQ(rig.rewards->granted[1]->type, ItemType::Soul);
    EXPECT_EQ(logic.GetParameter()->rewards->size(), 2u);
}

// Calls the display step directly with a default crafting table that was given no rows. The step
// changes the list in place, so an id it cannot find must leave value and quantity alone and
// Material null.
TEST(OnRaidBossWinLogicTest, AMaterialTheCraftingTableLacksIsShownAsDrawn) {
    std::vector<userdata::ItemInfo> rewards(1);
    rewards[0].type = ItemType::CraftingMaterial;
    rewards[0].value = 99;
    rewards[0].quantity = 3;
    config::CraftConfig crafting;
    dungeon::OnRaidBossWinLogic::ValidateRewardForDisplay(rewards, crafting);
    EXPECT_EQ(rewards[0].value, 99);
    EXPECT_EQ(rewards[0].quantity, 3);
    EXPECT_EQ(rewards[0].Material, nullptr);
}

// The inner catch checks that the message names the missing data, then rethrows so that
// EXPECT_THROW still sees the exception.
TEST(OnRaidBossWinLogicTest, AMissingBattleDataIsNamed) {
    RaidWinRig rig;
    // Overwrites the entry the rig set. The type is spelled out because a bare nullptr would not
    // be deduced as a RaidBattleData pointer.
    rig.board->SetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA, nullptr);
    EXPECT_THROW(
        {
            try {
                dungeon::OnRaidBossWinLogic(rig.room, rig.binder).OnExcute();
            } catch (const std::exception& error) {
                EXPECT_NE(std::string(error.what()).find("RaidBattleData"), std::string::npos) << error.what();
                throw;
            }
        },
        std::exception);
}

}  // namespace GAME_FILE_LOCAL
