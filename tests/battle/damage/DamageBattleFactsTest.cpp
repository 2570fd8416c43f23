/*
 * Drives DamageBattleFacts against a small simulated battle and checks its two answers: whether
 * the main character on the blackboard is alive, and which attacker killed which victim. Hits are
 * queued with Push and take effect when Step runs, so each expectation about a hit follows a step.
 * The last case builds the facts over a world with no damage system added and expects listening to
 * throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageBattleFacts.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/Entity.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;

class DamageBattleFactsTest : public ::testing::Test {
protected:
    DamageTestWorld w;
    core::BlackBoard board;
    // Members are initialised in the order they are declared, so w and board must stay above
    // facts, which is built from both.
    DamageBattleFacts facts{board, w.world.SystemManager()};
};

TEST_F(DamageBattleFactsTest, TheHeroIsAliveUntilItsDeath) {
    EXPECT_FALSE(facts.IsMainCharacterAlive()) << "no hero on the blackboard";
    core::Entity& hero = w.Fighter("a", 0.0f, testing::FighterSetup().Hp(100.0f).Tag("m"));
    core::Entity& goblin = w.Fighter("e", 1.0f);
    board.SetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER, &hero);
    EXPECT_TRUE(facts.IsMainCharacterAlive());
    w.Push(goblin, hero, 50.0f);
    w.Step();
    EXPECT_TRUE(facts.IsMainCharacterAlive()) << "hurt, not dead";
    // About 50 of the 100 health is left here, so 500 is certain to kill.
    w.Push(goblin, hero, 500.0f);
    w.Step();
    EXPECT_FALSE(facts.IsMainCharacterAlive());
}

TEST_F(DamageBattleFactsTest, DeathsByAnAttackerReachTheListenersUntilTheyUnlisten) {
    core::Entity& hero = w.Fighter("a", 0.0f);
    core::Entity& first = w.Fighter("e", 1.0f, testing::FighterSetup().Hp(10.0f));
    core::Entity& second = w.Fighter("e", 2.0f, testing::FighterSetup().Hp(10.0f));
    std::vector<std::pair<const skills::Character*, const skills::Character*>> deaths;
    const core::ListenerHandle handle = facts.ListenToEntityDeathByAttacker(
        [&](skills::Character& attacker, skills::Character& victim) { deaths.emplace_back(&attacker, &victim); });
    w.Push(hero, first, 100.0f);
    w.Step();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].first, &w.CharacterOf(hero));
    EXPECT_EQ(deaths[0].second, &w.CharacterOf(first));

    facts.UnListenToEntityDeathByAttacker(handle);
    // The second victim is fresh and also has 10 health, so a death does happen in this step; a
    // count still at one shows the listener is gone.
    w.Push(hero, second, 100.0f);
    w.Step();
    EXPECT_EQ(deaths.size(), 1u);
}

TEST(DamageBattleFactsWithoutDamage, ListeningBeforeTheBattleHasADamageSystemFailsClearly) {
    core::BlackBoard board;
    core::EntityWorld world;
    DamageBattleFacts facts{board, world.SystemManager()};
    EXPECT_THROW(facts.ListenToEntityDeathByAttacker([](skills::Character&, skills::Character&) {}),
                 core::InvalidOperationError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
