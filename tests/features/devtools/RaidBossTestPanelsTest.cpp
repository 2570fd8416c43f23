/*
 * Checks the developer panels that set a boss's health and show its stats. Two plain tests cover
 * the text helpers; the fixture then makes the real panels in a scene, and the tests type into,
 * click and read them by object path. Panels and tests meet at one blackboard holding a pointer to
 * the entity world, so a boss added to that world is what a panel finds on its next frame or
 * submission.
 */
#include "features/devtools/battle/RaidBossTestPanels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "support/battle/DamageTestWorld.h"
#include "support/features/DevTestSceneRig.h"

namespace GAME_FILE_LOCAL {

using features::BossStatsTest;
using features::ShowBossStatsTest;
using features::TestBossHp;

TEST(BossStatsTestText, CutsTowardZeroAndSeparatesThousands) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{1500.7f, "1,500"}, Case{999.9f, "999"}, Case{-0.5f, "0"}, Case{-1234.9f, "-1234"},
                          Case{1.0e12f, "2,147,483,647"}, Case{std::numeric_limits<float>::quiet_NaN(), "0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BossStatsTest::Text(c.value), c.text);
    }
    // Of passes each stat through the same cut, so a fractional damage reduction such as 0.25
    // shows as 0.
    const BossStatsTest stats = BossStatsTest::Of(1.5f, 2500.0f, 30.2f, 4.0f, 0.25f);
    EXPECT_EQ(stats.atk, "1");
    EXPECT_EQ(stats.hp, "2,500");
    EXPECT_EQ(stats.def, "30");
    EXPECT_EQ(stats.magicRes, "4");
    EXPECT_EQ(stats.dmgReduction, "0");
}

// Current values stand outside the brackets and bases inside, in colour. The last two arguments
// fill the hit count lines in order, 4 then 37. Damage reduction is passed in but gets no line.
TEST(ShowBossStatsTestContent, ListsFourStatsBesideTheirBasesThenTheHitCounts) {
    const BossStatsTest current = BossStatsTest::Of(120, 1500.7f, 20, 10, 0);
    const BossStatsTest original = BossStatsTest::Of(100, 3000, 25, 10, 0);
    EXPECT_EQ(ShowBossStatsTest::Content(current, original, 4, 37),
              "Atk: 120 [[63893BFF]100[-]]\n"
              "HP: 1,500 [[63893BFF]3,000[-]]\n"
              "Def: 20 [[63893BFF]25[-]]\n"
              "MagicRes: 10 [[63893BFF]10[-]]\n"
              "hitCountToKillHero: [63893BFF]4[-]\n"
              "hitCountUntilDie: [63893BFF]37[-]");
}

// The shipped panels made in a scene over a battle whose world holds a boss
// of 1000 health, 80 attack and 15 defence.
class RaidBossPanels : public test_support::DevTestSceneRig {
protected:
    // The blackboard keeps a bare pointer under an explicitly named type. The world is declared
    // before the board and so outlives it.
    RaidBossPanels() : DevTestSceneRig("", "") {
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &world);
    }

    // Health and attack are built from the same block. The tag is what makes this entity a boss to
    // the panels; a test below replaces it and the health field then leaves the entity alone.
    core::Entity& AddBoss() {
        config::EntityAbilities block;
        block.HP = 1000;
        block.Atk = 80;
        block.Def = 15;
        core::Entity& boss = world.CreateEntity();
        boss.SetTag(battle::BattleUtils::BOSS_TAG);
        boss.AddComponent(battle::HealthComponent(rows, block, nullptr));
        boss.AddComponent(battle::AttackComponent(rows, block, nullptr));
        return boss;
    }
    // The template keyword is needed because the type of made depends on View. The returned
    // reference points into the scene's object, so it lasts only as long as that object.
    template <class View>
    View& Make() {
        auto made = platform::engine::InstantiateTemplate(assets, scene, View::kTemplatePath);
        EXPECT_TRUE(made.Ok()) << made.ErrorMessage();
        return *made.Value()->template GetComponent<View>();
    }

    battle::testing::DamageFighterRows rows;
    core::EntityWorld world;
    dungeon::DungeonService board;
};

TEST_F(RaidBossPanels, TheHealthFieldSetsAShareOfTheMaximumCappedAtAll) {
    TestBossHp& panel = Make<TestBossHp>();
    panel.board = &board;
    scene.Update(0.02f);
    battle::HealthComponent& health = *AddBoss().GetComponent<battle::HealthComponent>();
    struct Case {
        const char* typed;
        // The text is read as a percentage of the maximum 1000: "12.5" gives 125, "250" stops at
        // 1000 and "-10" stops at 0. Text that is not wholly a finite number changes nothing.
        float health;
    };
    // Each typed after the boss stood at 700.
    for (const Case& c : {Case{"250", 1000}, Case{"50", 500}, Case{"-10", 0}, Case{"12.5", 125}, Case{"abc", 700},
                          Case{"", 700}, Case{"50%", 700}, Case{"nan", 700}}) {
        SCOPED_TRACE(c.typed);
        // Starting again from 700 keeps the cases independent and sets an ignored entry apart from
        // one that writes 0 or the full 1000.
        health.SetCurHealth(700);
        Submit("TestBossHp/input", c.typed);
        EXPECT_FLOAT_EQ(health.CurHealth(), c.health);
    }
}

TEST_F(RaidBossPanels, TheHealthFieldDoesNothingWithoutABossOrABattle) {
    TestBossHp& panel = Make<TestBossHp>();
    scene.Update(0.02f);
    // Three submissions meet a missing battle, a world without a boss, and an entity whose boss
    // tag was replaced. Had one taken effect on that entity, its health would be 500 instead of
    // 1000.
    Submit("TestBossHp/input", "50");
    panel.board = &board;
    Submit("TestBossHp/input", "50");
    core::Entity& boss = AddBoss();
    boss.SetTag("");
    Submit("TestBossHp/input", "50");
    EXPECT_FLOAT_EQ(boss.GetComponent<battle::HealthComponent>()->CurHealth(), 1000);
}

TEST_F(RaidBossPanels, TheOverlayShowsTheFirstBossNowAndAsFirstSeenAndItsButtonShowsAndHidesIt) {
    ShowBossStatsTest& overlay = Make<ShowBossStatsTest>();
    overlay.services.board = &board;
    scene.Update(0.02f);
    EXPECT_FALSE(At("ShowBossStatsTest/container").ActiveSelf()) << "hidden at first";
    EXPECT_EQ(Text("ShowBossStatsTest/container/content"), "") << "nothing before a boss";

    core::Entity& boss = AddBoss();
    scene.Update(0.02f);
    const std::string first = Text("ShowBossStatsTest/container/content");
    EXPECT_EQ(first, ShowBossStatsTest::Content(BossStatsTest::Of(80, 1000, 15, 0, 0), BossStatsTest::Of(80, 1000, 15, 0, 0), 0, 0))
        << "outside a raid battle the hit counts stay 0";

    // The health becomes about 500.7 and shows as 500, while the bracketed base stays at the 1,000
    // recorded on first sight. The second boss has 1 health, so a switch to it would show in the
    // text.
    boss.GetComponent<battle::HealthComponent>()->SetCurHealth(1500.7f - 1000.0f);
    core::Entity& second = AddBoss();
    second.GetComponent<battle::HealthComponent>()->SetCurHealth(1);
    scene.Update(0.02f);
    EXPECT_EQ(Text("ShowBossStatsTest/container/content"),
              ShowBossStatsTest::Content(BossStatsTest::Of(80, 500.7f, 15, 0, 0), BossStatsTest::Of(80, 1000, 15, 0, 0), 0, 0))
        << "the first boss is kept";

    Click("ShowBossStatsTest/btn");
    EXPECT_TRUE(At("ShowBossStatsTest/container").ActiveSelf());
    Click("ShowBossStatsTest/btn");
    EXPECT_FALSE(At("ShowBossStatsTest/container").ActiveSelf());

    // The deleting mark is set before the health drops to 0, so the next frame must skip the boss
    // and keep the stats read earlier.
    boss.SetDeletingState(true);
    boss.GetComponent<battle::HealthComponent>()->SetCurHealth(0);
    scene.Update(0.02f);
    EXPECT_NE(overlay.curBossStats->hp, "0") << "a boss being deleted is not read";
}

}  // namespace GAME_FILE_LOCAL
