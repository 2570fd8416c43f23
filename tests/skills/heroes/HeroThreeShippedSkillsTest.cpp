// Hero 3_1's shipped skills built from the shipped records through the
// hero's skill factory and the skill class registry, against the two goblins
// of the first map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/input/InputMappingDataManager.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/heroes/Character3/Character3Combo.h"
#include "skills/heroes/Character3/Character3Skill1.h"
#include "skills/heroes/Character3/Character3Skill2.h"
#include "skills/heroes/Character3/Character3Skill4.h"
#include "skills/heroes/Character3/Character3Skill5.h"
#include "skills/heroes/Character3/Character3Skill6.h"
#include "skills/heroes/Character3/Character3Skill7.h"
#include "skills/heroes/Character3/Character3Skill8.h"
#include "skills/heroes/Character3/Character3SkillDash.h"
#include "support/skills/ShippedHeroFight.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Each instantiation is an ordinary function and fits the function pointer in the table below. A
// class derived from Kind passes as well.
template <class Kind>
bool IsA(const Skill& skill) {
    return dynamic_cast<const Kind*>(&skill) != nullptr;
}

// Each test starts with a new fight. The ray 3_2_1001 is not loaded here: its test only puts the
// id in a slot and never casts it.
class HeroThreeShippedSkillsTest : public ::testing::Test, public testing::ShippedHeroFight {
protected:
    HeroThreeShippedSkillsTest()
        : ShippedHeroFight(3, 1,
                           {"3_1_1", "3_1_10", "3_1_1001", "3_1_1002", "3_1_1004", "3_1_1005", "3_1_1006",
                            "3_1_1007", "3_1_1008"}) {}
};

TEST_F(HeroThreeShippedSkillsTest, EachShippedSkillIsBuiltAsItsClass) {
    struct Case {
        const char* id;
        bool (*isItsClass)(const Skill& skill);
    };
    const std::vector<Case> cases = {
        {"3_1_1", IsA<Character3::Character3Combo>},       {"3_1_10", IsA<Character3::Character3SkillDash>},
        {"3_1_1001", IsA<Character3::Character3Skill1>},   {"3_1_1002", IsA<Character3::Character3Skill2>},
        {"3_1_1004", IsA<Character3::Character3Skill4>},   {"3_1_1005", IsA<Character3::Character3Skill5>},
        {"3_1_1006", IsA<Character3::Character3Skill6>},   {"3_1_1007", IsA<Character3::Character3Skill7>},
        {"3_1_1008", IsA<Character3::Character3Skill8>},
    };
    // Only the class is checked, so each cast is interrupted at once. All nine share one hero, and
    // without the interrupt a cast would begin while the one before it is still running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::shared_ptr<Skill> cast = heroCharacter->CastSkill(c.id);
        ASSERT_NE(cast, nullptr);
        EXPECT_TRUE(c.isItsClass(*cast));
        heroCharacter->InterruptSkill(c.id);
    }
}

TEST_F(HeroThreeShippedSkillsTest, TheArcaneFormBindsTheButtonsToTheSlotOfTheRayAndBack) {
    // A local object whose address goes on the board, so the form has to be cast and interrupted
    // while this test is still running. The board is filled before the cast, so the bindings are
    // in reach when the form starts.
    battle::InputMappingDataManager mapping;
    mapping.SetMain(*hero);
    board.SetEntry<battle::InputMappingDataManager*>(battle::DungeonBlackBoardName::INPUT_MAPPING_DATA, &mapping);
    board.SetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER, hero);
    environment.SetDungeonBlackBoard(&board);
    EquippedSkills& equipped = hero->GetComponent<SkillComponent>()->GetEquippedSkills();
    // Makes a slot where only the id matters: the input windows are default values and the last
    // argument is null.
    const auto slot = [](const std::string& id) {
        return std::make_shared<const EquippedSkill>(id, battle::ComboAttackState::IgnoreInputWindow{},
                                                     battle::ComboAttackState::AnimationFrame{}, nullptr);
    };
    while (equipped.GetActiveCount() < 3) equipped.AddActive(slot("3_1_1001"));
    // The loop above fills the list to three entries, so the ray becomes the fourth. The check
    // below shows that slots count from 1, and it stops the test if the ray landed elsewhere.
    equipped.AddActive(slot(Character3::Character3Skill8::kArcaneRaySkillId));
    ASSERT_EQ(equipped.GetActive(4).SkillId(), "3_2_1001");

    ASSERT_NE(heroCharacter->CastSkill("3_1_1008"), nullptr);
    // The ray sits in slot 4, so attack casts skill 4, the first skill button skill 5 and dash
    // skill 6.
    EXPECT_EQ(mapping.GetInputAttack(), battle::ActionType::CAST_SKILL4);
    EXPECT_EQ(mapping.GetInputSkill(0), battle::ActionType::CAST_SKILL5);
    EXPECT_EQ(mapping.GetInputDash(), battle::ActionType::CAST_SKILL6);
    // The interrupt has to undo all three bindings, not only the attack button.
    heroCharacter->InterruptSkill("3_1_1008");
    EXPECT_EQ(mapping.GetInputAttack(), battle::ActionType::ATTACK);
    EXPECT_EQ(mapping.GetInputSkill(0), battle::ActionType::CAST_SKILL1);
    EXPECT_EQ(mapping.GetInputDash(), battle::ActionType::DASH);
}

TEST_F(HeroThreeShippedSkillsTest, TheFormsPassiveSkillRunsForTheFormAndLeavesWithIt) {
    // The extras are replaced as a whole, before the cast, so that the form is built with a
    // passive skill. The one chosen, 3_1_1001, is among the skills loaded by the fixture.
    for (SkillConfig& record : records->EditSkillConfigs()) {
        if (record.skillStatsId == "3_1_1008") record.extras = R"({"passiveSkillId": "3_1_1001"})";
    }
    ASSERT_NE(heroCharacter->CastSkill("3_1_1008"), nullptr);
    // Copies the ids afresh at each call, so the same helper shows the state before and after the
    // interrupt.
    const auto ongoing = [this] {
        std::vector<std::string> ids;
        for (const std::string& id : heroCharacter->OngoingSkills()) ids.push_back(id);
        return ids;
    };
    std::vector<std::string> running = ongoing();
    // Sorted because the check is about which skills run, not in which order they are listed.
    std::sort(running.begin(), running.end());
    EXPECT_EQ(running, (std::vector<std::string>{"3_1_1001", "3_1_1008"}));
    // Only the form is interrupted by name; the passive skill has to end as a consequence.
    heroCharacter->InterruptSkill("3_1_1008");
    EXPECT_TRUE(ongoing().empty()) << "the passive skill is not left running";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
