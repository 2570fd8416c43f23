/*
 * Checks which action each control of the player's hero triggers, and who may change that. The
 * manager starts with a default for attack, dash and six skill slots; SetMain() names the hero,
 * and from then on a setter takes effect only when it is given that hero's entity. Reading needs
 * no entity.
 */
#include <gtest/gtest.h>

#include "battle/input/InputMappingDataManager.h"
#include "core/ecs/EntityWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// world is declared before the two entities, because their references are initialized from it.
class InputMappingDataManagerTest : public ::testing::Test {
protected:
    core::EntityWorld world;
    core::Entity& hero = world.CreateEntity();
    core::Entity& opponent = world.CreateEntity();
    InputMappingDataManager mapping;
};

TEST_F(InputMappingDataManagerTest, ARunStartsWithTheDefaultActions) {
    EXPECT_EQ(mapping.GetInputAttack(), ActionType::ATTACK);
    EXPECT_EQ(mapping.GetInputDash(), ActionType::DASH);
    const ActionType slots[] = {ActionType::CAST_SKILL1, ActionType::CAST_SKILL2,          ActionType::CAST_SKILL3,
                                ActionType::CAST_SKILL4, ActionType::CAST_SKILL_ANCIENT_1, ActionType::CAST_SKILL_ANCIENT_2};
    for (int32_t slot = 0; slot < 6; ++slot) EXPECT_EQ(mapping.GetInputSkill(slot), slots[slot]) << slot;
    // Slots run from 0 to 5. An index outside them reads as CAST_SKILL10 instead of failing, so 6
    // is the first to get the fallback.
    for (int32_t outside : {-1, 6, 100}) EXPECT_EQ(mapping.GetInputSkill(outside), ActionType::CAST_SKILL10) << outside;
}

TEST_F(InputMappingDataManagerTest, OnlyTheRecordedHeroChangesItsMapping) {
    // Before the hero is known, and from another fighter, nothing changes.
    mapping.SetInputAttack(hero, ActionType::CAST_SKILL5);
    // The call just before this one came from the right fighter but too early. The checks below
    // still find ATTACK, so it was dropped and not kept for later.
    mapping.SetMain(hero);
    mapping.SetInputAttack(opponent, ActionType::CAST_SKILL5);
    mapping.SetInputDash(opponent, ActionType::CAST_SKILL6);
    mapping.SetInputSkill(opponent, 0, ActionType::CAST_SKILL7);
    EXPECT_EQ(mapping.GetInputAttack(), ActionType::ATTACK);
    EXPECT_EQ(mapping.GetInputDash(), ActionType::DASH);
    EXPECT_EQ(mapping.GetInputSkill(0), ActionType::CAST_SKILL1);

    // The arcane form swaps the three controls and puts them back.
    const ActionType attack = mapping.GetInputAttack();
    // The old actions are read before they are overwritten, as the manager is given them back by
    // the caller through the same setters.
    const ActionType skill = mapping.GetInputSkill(0);
    const ActionType dash = mapping.GetInputDash();
    mapping.SetInputAttack(hero, ActionType::CAST_SKILL5);
    mapping.SetInputSkill(hero, 0, ActionType::CAST_SKILL6);
    mapping.SetInputDash(hero, ActionType::CAST_SKILL7);
    EXPECT_EQ(mapping.GetInputAttack(), ActionType::CAST_SKILL5);
    EXPECT_EQ(mapping.GetInputSkill(0), ActionType::CAST_SKILL6);
    EXPECT_EQ(mapping.GetInputDash(), ActionType::CAST_SKILL7);
    EXPECT_EQ(mapping.GetInputSkill(1), ActionType::CAST_SKILL2) << "the other slots stay";
    mapping.SetInputAttack(hero, attack);
    mapping.SetInputSkill(hero, 0, skill);
    mapping.SetInputDash(hero, dash);
    EXPECT_EQ(mapping.GetInputAttack(), ActionType::ATTACK);
    EXPECT_EQ(mapping.GetInputSkill(0), ActionType::CAST_SKILL1);
    EXPECT_EQ(mapping.GetInputDash(), ActionType::DASH);
}

TEST_F(InputMappingDataManagerTest, ASlotOutsideTheSixIsIgnored) {
    mapping.SetMain(hero);
    // CAST_SKILL9 differs from the fallback, so a value that was stored after all would show when
    // slot 6 is read. Slot 5 is read to see that the write next to it did not spill over.
    mapping.SetInputSkill(hero, 6, ActionType::CAST_SKILL9);
    mapping.SetInputSkill(hero, -1, ActionType::CAST_SKILL9);
    EXPECT_EQ(mapping.GetInputSkill(6), ActionType::CAST_SKILL10);
    EXPECT_EQ(mapping.GetInputSkill(5), ActionType::CAST_SKILL_ANCIENT_2);
}

TEST_F(InputMappingDataManagerTest, TheHeroIsKnownByItsIdNotByItsReusedObject) {
    mapping.SetMain(hero);
    // The id has to be read before Delete(), after which hero must not be used. The world may
    // build the next entity in the same object, so comparing addresses could take the newcomer for
    // the hero.
    const int32_t heroId = hero.Id();
    hero.Delete();
    core::Entity& later = world.CreateEntity();
    ASSERT_NE(later.Id(), heroId);
    mapping.SetInputAttack(later, ActionType::CAST_SKILL5);
    EXPECT_EQ(mapping.GetInputAttack(), ActionType::ATTACK);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
