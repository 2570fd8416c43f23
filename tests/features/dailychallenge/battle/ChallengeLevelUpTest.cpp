/*
 * Checks the buff choice of a daily challenge along its path: drawing the cards a round offers,
 * opening the choice when a stage is cleared, and applying the buff taken. The draw tests run
 * DailyChallengeLevelUp on seeded draws, so an offer can be repeated from its seed. The system
 * tests dispatch a stage clear, catch the popup's parameters in a listener and answer through
 * onFinish, which ends in the select signal. The command test runs SelectChallengeBuffCmd on a
 * battle world and compares the hero's attack before and after. The system and command tests read
 * the shipped table, so editing its rounds or buffs can change what they expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../../../config/TableFixtures.h"
#include "battle/SeededDraws.h"
#include "battle/damage/AttackComponent.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/battle/ChallengeLevelUpSystem.h"
#include "features/dailychallenge/battle/DailyChallengeLevelUp.h"
#include "features/dailychallenge/battle/SelectChallengeBuffCmd.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using features::ChallengeSelectBuffPopupParameters;

// Fills in only the id and the buff list; the other fields keep the defaults of Round.
config::DailyChallengeConfig::Round RoundOffering(std::vector<int32_t> buffIds) {
    config::DailyChallengeConfig::Round round;
    round.id = 2;
    round.buffIds = std::move(buffIds);
    return round;
}

// The cards one level-up offers with that many options in the table.
std::vector<int32_t> Offered(const config::DailyChallengeConfig::Round& round, int32_t maxBuffOptions,
                             battle::SeededDraws& draws) {
    // The signal has no listener and the finish callback is empty, because the ids are read
    // straight from the level-up object without opening a choice.
    features::ShowChallengeSelectBuffPopupSignal show;
    return features::DailyChallengeLevelUp(round, [](int32_t) {}, {&show, maxBuffOptions, &draws}).GetBuffIds();
}

TEST(DailyChallengeLevelUpTest, TheCardsOfferedAreTheRoundsBuffsUpToTheTablesNumberBetweenOneAndThree) {
    struct Case {
        std::vector<int32_t> buffIds;
        int32_t maxBuffOptions;
        size_t offered;
        // True where the round has no more buffs than cards allowed. The offer must then equal the
        // round's list, order included, so {4, 2} stays 4, 2 and is not sorted.
        bool tableOrder;
    };
    const std::vector<Case> cases{
        {{1, 2, 3, 4, 5}, 3, 3, false},
        {{4, 2}, 3, 2, true},
        {{1, 2, 3}, 3, 3, true},
        {{1, 2, 3, 4, 5}, 0, 1, false},   // clamped up to one card
        {{1, 2, 3, 4, 5}, 7, 3, false},   // clamped down to three
        {{1, 2, 3, 4, 5}, -2, 1, false},
    };
    for (const Case& c : cases) {
        // A fresh generator for each case keeps its offer independent of the draws made by earlier
        // cases.
        battle::SeededDraws draws(11);
        const std::vector<int32_t> offered = Offered(RoundOffering(c.buffIds), c.maxBuffOptions, draws);
        ASSERT_EQ(offered.size(), c.offered) << c.maxBuffOptions;
        // A set drops duplicates, so equal sizes mean that no card is offered twice.
        EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), offered.size()) << "distinct cards";
        for (const int32_t id : offered)
            EXPECT_NE(std::find(c.buffIds.begin(), c.buffIds.end(), id), c.buffIds.end()) << "only the round's buffs";
        if (c.tableOrder) {
            EXPECT_EQ(offered, c.buffIds);
        }
    }
}

TEST(DailyChallengeLevelUpTest, TheDrawFollowsTheBattlesSeed) {
    const auto round = RoundOffering({1, 2, 3, 4, 5, 6});
    // Two generators with one seed, not one used twice, so that both offers start from the same
    // state.
    battle::SeededDraws first(5);
    battle::SeededDraws again(5);
    EXPECT_EQ(Offered(round, 3, first), Offered(round, 3, again)) << "one seed, one offer";
    std::set<std::vector<int32_t>> seen;
    for (int32_t seed = 0; seed < 20; ++seed) {
        battle::SeededDraws draws(seed);
        seen.insert(Offered(round, 3, draws));
    }
    // Twenty seeds need only give six different offers, which leaves room for seeds that happen to
    // agree; a draw that ignored its seed would leave one. The vectors are compared in order, so
    // the same cards in another order count as another offer.
    EXPECT_GT(seen.size(), 5u) << "other seeds offer other cards";
}

// The level-up system over the shipped rounds (stage 2 plays round 2, which
// offers buffs 1-5; stage 4 plays round 5), answered by a test listener in
// place of the choice screen.
class ChallengeLevelUpSystemTest : public ::testing::Test {
protected:
    // The default initialisers of the members below run before this body, so the signals already
    // exist here. Both listeners capture the fixture and write into its vectors.
    ChallengeLevelUpSystemTest() {
        table = config_test::LoadTable<config::DailyChallengeConfig>(test_support::ShippedTableText("DailyChallengeConfig"));
        showPopup->AddListener([this](std::shared_ptr<const ChallengeSelectBuffPopupParameters> parameters) {
            shown.push_back(parameters);
        });
        selectBuff->AddListener([this](features::SelectChallengeBuffParameters taken) { selected.push_back(taken.buffId); });
    }

    // The system is handed out by unique_ptr so that a test can destroy it while the signals and
    // the recorded parameters live on in the fixture.
    std::unique_ptr<features::ChallengeLevelUpSystem> MakeSystem() {
        return std::make_unique<features::ChallengeLevelUpSystem>(
            features::ChallengeLevelUpSystem::Services{table, stageClear, showPopup, selectBuff, &draws});
    }

    std::shared_ptr<config::DailyChallengeConfig> table;
    battle::SeededDraws draws{3};
    std::shared_ptr<dungeon::OnDungeonStageClearSignal> stageClear = std::make_shared<dungeon::OnDungeonStageClearSignal>();
    std::shared_ptr<features::ShowChallengeSelectBuffPopupSignal> showPopup =
        std::make_shared<features::ShowChallengeSelectBuffPopupSignal>();
    std::shared_ptr<features::SelectChallengeBuffSignal> selectBuff = std::make_shared<features::SelectChallengeBuffSignal>();
    std::vector<std::shared_ptr<const ChallengeSelectBuffPopupParameters>> shown;
    std::vector<int32_t> selected;
};

TEST_F(ChallengeLevelUpSystemTest, OnlyALevelUpRoundOpensTheChoice) {
    const auto system = MakeSystem();
    for (const int32_t stage : {0, 1, 3, 5, 9}) stageClear->Dispatch(stage);
    EXPECT_TRUE(shown.empty()) << "ordinary rounds, stage 0 and stages past the table offer nothing";
    stageClear->Dispatch(2);
    stageClear->Dispatch(4);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->round.id, 2);
    EXPECT_EQ(shown[0]->buffIds.size(), 3u) << "the table offers three of the round's five";
    // Stage 4 leads to the round with id 5, so this line tells a lookup by stage from one by round
    // id; stage 2 with round 2 could not.
    EXPECT_EQ(shown[1]->round.id, 5);
}

TEST_F(ChallengeLevelUpSystemTest, TheBuffTakenIsHandedOnAndAChoiceAfterTheBattleIsDropped) {
    auto system = MakeSystem();
    stageClear->Dispatch(2);
    ASSERT_EQ(shown.size(), 1u);
    shown[0]->onFinish(shown[0]->buffIds.front());
    EXPECT_EQ(selected, std::vector<int32_t>{shown[0]->buffIds.front()});
    shown[0]->onFinish(0);
    EXPECT_EQ(selected.back(), 0) << "a screen without cards answers 0, which still lets the run go on";

    // The recorded parameters outlive the system, so their callback can still be called once it is
    // gone. It must then do nothing: selected keeps its two entries, the first choice and the 0.
    system.reset();
    shown[0]->onFinish(3);
    EXPECT_EQ(selected.size(), 2u) << "the battle has gone";
    stageClear->Dispatch(2);
    EXPECT_EQ(shown.size(), 1u) << "the system no longer listens";
}

// The select command over a hero with base attack 100 in the battle's
// systems and the shipped buffs (1: attack +20 %).
TEST(SelectChallengeBuffCmdTest, TheNextRoundOpensWhateverBecameOfTheBuff) {
    struct Case {
        const char* name;
        int32_t buffId;
        bool battleRunning;
        bool heroTagged;
        // A base attack of 100 at +20 % gains 20; where no buff can be applied the attack must
        // stay as it was, hence 0.
        float attackAdded;
    };
    const std::vector<Case> cases{
        {"a known buff", 1, true, true, 20.0f},
        {"a buff the table lacks", 77, true, true, 0.0f},
        {"no buff (0)", 0, true, true, 0.0f},
        {"no running battle", 1, false, true, 0.0f},
        {"no hero", 1, true, false, 0.0f},
    };
    const auto table =
        config_test::LoadTable<config::DailyChallengeConfig>(test_support::ShippedTableText("DailyChallengeConfig"));
    for (const Case& c : cases) {
        test_support::LogCapture log;
        battle::testing::BattleSystemsWorld battle{3};
        auto abilities = std::make_shared<config::EntityAbilities>();
        abilities->Atk = 100;
        core::Entity& hero = battle.CreateHero(0.0f, abilities);
        // Changing the tag leaves the entity in the battle, but the command no longer finds it as
        // the hero.
        if (!c.heroTagged) hero.SetTag("");
        // Read before the command runs, so the check is on the difference and not on how the
        // damage is made up.
        const float before = hero.GetComponent<battle::AttackComponent>()->CurAttackDamage();
        auto completed = std::make_shared<dungeon::OnSelectChallengeBuffCompletedSignal>();
        int completions = 0;
        completed->AddListener([&completions] { ++completions; });
        // A null world and null fighters stand for a battle that is not running. The completed
        // signal is passed in either way, as it must fire in that case too.
        features::SelectChallengeBuffCmd::Services services{table, c.battleRunning ? &battle.world : nullptr,
                                                            c.battleRunning ? battle.fighters.get() : nullptr, completed};
        features::SelectChallengeBuffCmd(services).Execute({c.buffId});
        // Exactly one completion is required whether or not the buff was applied: with none the
        // next round would not open.
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FLOAT_EQ(hero.GetComponent<battle::AttackComponent>()->CurAttackDamage(), before + c.attackAdded) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
