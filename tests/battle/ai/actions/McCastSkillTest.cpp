/*
 * Checks how the casting action turns a skill id into a button, when it presses and releases that
 * button, and what disables it. HeroCopy assembles a fighter with real skill components and then
 * gives it the AI, so the action finds its skill among the equipped ones. The tests read the
 * action's fields directly or run ticks and compare the inputs recorded by the world. No skill has
 * to play for this: only the button inputs and the enabled state are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/DungeonObserverManager.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/McCastSkillActions.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/battle/RecordingAnimation.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/skills/SkillTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using Inputs = std::vector<ActionType>;

// Does nothing in each hook, so a DefaultSkillCharacter can be built without anything to draw.
class QuietRenderer final : public skills::DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// A hero copy whose active skills are the ids given, in order, driven by an
// AI of one McCastSkill1Action record.
struct HeroCopy {
    HeroCopy() { board.SetEntry(DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, &observer); }

    // The order matters: the tests read available and inputSkill right after this returns, with no
    // tick run, so the skills and cooldowns must be on the fighter before GiveAI creates the
    // action. A null cooldown leaves the collection empty.
    McCastSkill1Action& CopyWith(const std::vector<std::string>& actives, ActionConfig record,
                                 std::shared_ptr<skills::Cooldown> cooldown = nullptr) {
        world.AddHero({3.0f, 0.0f, 0.0f});
        core::Entity& fighter = world.map.AddFighter({0.0f, 0.0f, 0.0f});
        fighter.SetGroup("e");
        auto& input = *fighter.AddComponent(CharacterInputComponent()).characterInput;
        auto character = std::make_unique<skills::DefaultSkillCharacter>(
            skillWorld.factory, animation, *fighter.GetComponent<MovementComponent>(),
            *fighter.GetComponent<CharacterMediatorComponent>(), nullptr, "e", fighter.Id(), input,
            std::make_unique<QuietRenderer>());
        auto slots = std::make_unique<skills::EquippedSkills>();
        // The order of adding sets the positions, and an id may be added more than once.
        for (const std::string& id : actives) {
            slots->AddActive(std::make_shared<skills::EquippedSkill>(id, ComboAttackState::IgnoreInputWindow{},
                                                                     ComboAttackState::AnimationFrame{}, nullptr));
        }
        auto cooldowns = std::make_unique<skills::CooldownsCollection>();
        // The cooldown is filed under the same id the action casts; this has to read the record
        // before it is moved into GiveAI below.
        if (cooldown) cooldowns->AddCooldown(record.skillIdText, cooldown);
        fighter.AddComponent(skills::SkillComponent(fighter, std::move(character), std::move(slots), nullptr,
                                                    std::move(cooldowns), nullptr, {}, board));
        NewMonsterAIComponent& ai = world.GiveAI(fighter, {std::move(record)});
        ai.currentTarget = ai.GetDefaultTarget(true);
        return dynamic_cast<McCastSkill1Action&>(*ai.Actions().front());
    }
    static ActionConfig Cast(std::string skillIdText) {
        ActionConfig record = AIFighterWorld::Record(ActionName::MCCASTSKILL_1);
        record.skillIdText = std::move(skillIdText);
        return record;
    }

    // Members are destroyed in reverse order, so the world and its fighter go first, while the
    // factory, animation, board and observer handed to the fighter's components still exist.
    skills::testing::SkillTestWorld skillWorld;
    testing::RecordingAnimation animation;
    core::BlackBoard board;
    DungeonObserverManager observer;
    AIFighterWorld world;
};

class McCastSkillTest : public ::testing::Test {
protected:
    McCastSkill1Action& CopyWith(const std::vector<std::string>& actives, ActionConfig record,
                                 std::shared_ptr<skills::Cooldown> cooldown = nullptr) {
        return copy.CopyWith(actives, std::move(record), std::move(cooldown));
    }

    HeroCopy copy;
    // Refers into copy, which therefore has to be declared before it.
    AIFighterWorld& world = copy.world;
};

// The button is the last position holding the skill: position i presses
// 9 + 2i; a skill not equipped leaves the action disabled.
TEST_F(McCastSkillTest, TheButtonIsTheLastPositionOfTheSkill) {
    struct Case {
        const char* name;
        std::vector<std::string> actives;
        const char* skill;
        bool available;
        ActionType press;
    };
    // In the "equipped twice" case the id sits at positions 0 and 2; the later one wins, giving 9
    // + 2 * 2 = 13, the third button. An id that is not found leaves inputSkill at CAST_SKILL1, so
    // only available tells that case from a match at position 0.
    const std::vector<Case> cases = {
        {"second of two", {"4_1_1001", "4_1_1002"}, "4_1_1002", true, ActionType::CAST_SKILL2},
        {"first of two", {"4_1_1001", "4_1_1002"}, "4_1_1001", true, ActionType::CAST_SKILL1},
        {"equipped twice", {"4_1_1002", "4_1_1001", "4_1_1002"}, "4_1_1002", true, ActionType::CAST_SKILL3},
        {"not equipped", {"4_1_1001"}, "4_1_1009", false, ActionType::CAST_SKILL1},
    };
    for (const Case& c : cases) {
        // A new copy for each case, because CopyWith adds another hero and fighter to its world on
        // each call.
        HeroCopy hero;
        McCastSkill1Action& cast = hero.CopyWith(c.actives, HeroCopy::Cast(c.skill));
        EXPECT_EQ(cast.available, c.available) << c.name;
        EXPECT_EQ(cast.inputSkill, c.press) << c.name;
        EXPECT_EQ(cast.IsEnable(), c.available) << c.name;
    }
}

// It presses in each of its two ticks, ends at the next check and lets go
// at its exit.
TEST_F(McCastSkillTest, PressesEveryTickAndReleasesAtExit) {
    McCastSkill1Action& cast = CopyWith({"4_1_1001", "4_1_1002"}, HeroCopy::Cast("4_1_1002"));
    world.Wake(cast);
    // Three ticks are needed to see the whole cycle: the first two press, and the third finds the
    // action finished and sends the release of the same button.
    world.Process(cast, 3);
    EXPECT_EQ(world.input.Types(),
              (Inputs{ActionType::CAST_SKILL2, ActionType::CAST_SKILL2, ActionType::CAST_SKILL2_RELEASE}));
    EXPECT_TRUE(cast.IsInExitState());
}

// The skill's own cooldown gates it: running, the action is disabled.
TEST_F(McCastSkillTest, TheSkillsCooldownGatesIt) {
    // The test keeps its own pointer to the cooldown the collection holds, so starting it here is
    // seen by the action.
    auto cooldown = std::make_shared<skills::TimeCooldown>(2.0f);
    McCastSkill1Action& cast = CopyWith({"4_1_1002"}, HeroCopy::Cast("4_1_1002"), cooldown);
    EXPECT_TRUE(cast.IsEnable());
    cooldown->Start();
    // No time passes after Start, so the two seconds are still running; the same action object
    // changes its answer, which shows that the cooldown is asked on each call and not stored at
    // creation.
    EXPECT_FALSE(cast.IsEnable());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
