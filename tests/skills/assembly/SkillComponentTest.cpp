/*
 * Checks how a fighter's skill component, the system that steps it and the lookups around it
 * behave in a small simulated world, then checks the charge records of ancient skills. The
 * fixture's fighters share one skill factory, one blackboard and one observer. The stepping tests
 * cast through a fighter's skill character, switch the system on and step the world, because the
 * system is off when created. The lookup tests resolve a slot number or an entity id to a skill id
 * or a view of the fighter. The charge tests need no world, just a small table parsed from JSON.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/DungeonObserverManager.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/AncientCharges.h"
#include "skills/assembly/EntityFighterEntities.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/assembly/SkillSystem.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using battle::testing::MovementTestWorld;
using battle::testing::RecordingAnimation;
using test_support::ThrownBy;
using testing::RecordingModifier;
using testing::SkillTestWorld;
using testing::TestSkill;

// The skill character takes ownership of a renderer, so the tests hand it one whose four switches
// do nothing.
class NullRenderer final : public DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// A skill whose step fails, as a skill with a broken frame would.
class FailingSkill final : public TestSkill {
public:
    using TestSkill::TestSkill;
    // The text matters: the failure test expects it at the end of the logged error.
    void Update(float) override { throw std::runtime_error("the frame broke"); }
};

// Only the skill id differs between slots. The input window and the animation frame stay at their
// defaults, and the last argument is null.
EquippedSkills::Slot SlotOf(const std::string& skillId) {
    return std::make_shared<EquippedSkill>(skillId, battle::ComboAttackState::IgnoreInputWindow{},
                                           battle::ComboAttackState::AnimationFrame{}, nullptr);
}

// Actives 1_1_1001 and 1_1_1002, ancients 0_0_7000 and 0_0_7005.
std::unique_ptr<EquippedSkills> TwoActivesTwoAncients() {
    // The order of adding decides the slot numbers the lookup answers to: the actives become 1 and
    // 2, the ancients 100 and 101.
    auto slots = std::make_unique<EquippedSkills>();
    slots->AddActive(SlotOf("1_1_1001"));
    slots->AddActive(SlotOf("1_1_1002"));
    slots->AddAncient(SlotOf("0_0_7000"));
    slots->AddAncient(SlotOf("0_0_7005"));
    return slots;
}

// Fighters of the movement test world with a skill character and a skill
// component, stepped by the skill system in layer 4.
class SkillComponentTest : public ::testing::Test {
protected:
    // The factory gets a recipe for each id, so a skill is built when the recipe runs and not
    // here. The first number passed to MakeSkill sets the skills apart in the tests: the jab with
    // 0.05 ends within four steps, while the slash with 1.0 is still ongoing after five.
    SkillComponentTest() {
        skills.factory->Define("1_1_1001", [this] { return skills.MakeSkill(1.0f, 0.0f, "slash"); });
        skills.factory->Define("1_1_1002", [this] { return skills.MakeSkill(0.05f, 0.0f, "jab"); });
        skills.factory->Define("1_1_666", [this] { return std::make_shared<FailingSkill>(skills, 1.0f, 0.0f, "broken"); });
        // The observer is on the board before a test can call AddFighter, since the board is
        // handed to the component's constructor there.
        board.SetEntry(battle::DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, &observer);
    }

    // Builds a fighter at the origin in dependency order: the entity with its movement parts, then
    // its input, then the skill character that refers to both, and last the component that owns
    // the character. Called without slots, the fighter has an empty set of equipped skills but can
    // still cast the three ids allowed below.
    SkillComponent& AddFighter(std::unique_ptr<EquippedSkills> slots = std::make_unique<EquippedSkills>()) {
        core::Entity& fighter = world.AddFighter({0.0f, 0.0f, 0.0f});
        // This refers to the input object the component points to, so what a test reads later
        // through the fighter's input component is what the skill character was given.
        auto& input = *fighter.AddComponent(battle::CharacterInputComponent()).characterInput;
        // The character takes the animation by reference, so the fixture has to own it. Holding it
        // through a unique_ptr keeps its address stable when a second fighter makes the vector
        // grow.
        auto& animation = *animations.emplace_back(std::make_unique<RecordingAnimation>());
        auto character = std::make_unique<DefaultSkillCharacter>(
            skills.factory, animation, *fighter.GetComponent<battle::MovementComponent>(),
            *fighter.GetComponent<battle::CharacterMediatorComponent>(), nullptr, "a", fighter.Id(), input,
            std::make_unique<NullRenderer>());
        // Casting has to be allowed before the next statement, which moves the character into the
        // component and leaves this pointer null.
        for (const char* id : {"1_1_1001", "1_1_1002", "1_1_666"}) SkillTestWorld::AllowCasting(*character, id);
        return fighter.AddComponent(SkillComponent(fighter, std::move(character), std::move(slots), nullptr,
                                                   std::make_unique<CooldownsCollection>(), nullptr, {}, board));
    }

    // Registers the skill system on the first call and returns the same one afterwards, so a test
    // can call it repeatedly without adding a second system. The stepping tests must call it at
    // least once, as the constructor does not.
    SkillSystem& System() {
        if (!system)
            system = &world.world.SystemManager().SetSystem(std::make_unique<SkillSystem>(true),
                                                             core::GameLoopType::Update, 4);
        return *system;
    }

    SkillTestWorld skills;
    MovementTestWorld world;
    core::BlackBoard board;
    battle::DungeonObserverManager observer;
    std::vector<std::unique_ptr<RecordingAnimation>> animations;
    // Not owned: the world's system manager receives the unique_ptr. It stays null until System()
    // is called.
    SkillSystem* system = nullptr;
};

// Two fighters report to one observer, so the id is what tells the reports apart. The second
// fighter gets its modifier first; the expected list follows the order of attaching, not the order
// in which the fighters were created.
TEST_F(SkillComponentTest, EveryAttachedModifierReachesTheObserverOnceWithTheFightersId) {
    SkillComponent& first = AddFighter();
    SkillComponent& second = AddFighter();
    std::vector<std::pair<int32_t, const Modifier*>> heard;
    observer.onAttachModifeir.Add([&](int32_t id, Modifier& modifier) { heard.emplace_back(id, &modifier); });

    auto attack = std::make_shared<RecordingModifier>(ModifierType::Attack, 5.0f, true, "attack", skills.log);
    auto def = std::make_shared<RecordingModifier>(ModifierType::Def, 5.0f, true, "def", skills.log);
    ASSERT_TRUE(second.Character().AddModifier(attack));
    ASSERT_TRUE(first.Character().AddModifier(def));

    const std::vector<std::pair<int32_t, const Modifier*>> expected{{second.Self().Id(), attack.get()},
                                                                    {first.Self().Id(), def.get()}};
    // Comparing the whole list also catches a report sent twice, which a search for the two
    // entries would miss. The pointers must match too, so the observer sees the attached modifier
    // itself.
    EXPECT_EQ(heard, expected);
}

TEST_F(SkillComponentTest, ABoardWithoutAnObserverGetsNoReports) {
    // The type has to be spelled out, because a bare nullptr would be deduced as its own type and
    // not as an observer pointer. The entry is replaced before the fighter is added.
    board.SetEntry<battle::DungeonObserverManager*>(battle::DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER, nullptr);
    SkillComponent& fighter = AddFighter();
    // Attaching still succeeds when there is nobody to report to.
    EXPECT_TRUE(fighter.Character().AddModifier(
        std::make_shared<RecordingModifier>(ModifierType::Attack, 5.0f, true, "attack", skills.log)));
}

// The ten steps with the system off are more than twice the four that finish the jab once it is
// on, so an early advance could not go unnoticed.
TEST_F(SkillComponentTest, TheSystemStartsOffAndThenAdvancesEveryFighterInLayerFour) {
    SkillComponent& fighter = AddFighter();
    fighter.Character().CastSkill("1_1_1002");
    System();
    world.Step(10);
    EXPECT_EQ(fighter.Character().GetOngoingSkills().size(), 1u) << "no timeline moves while the system is off";

    System().enableUpdate = true;
    world.Step(4);
    EXPECT_TRUE(fighter.Character().GetOngoingSkills().empty());
}

// Here the switch is the one on the component, not the one on the system. The second fighter casts
// the same skill and finishes it, which shows that the five steps were enough and that the freeze
// touches one fighter only.
TEST_F(SkillComponentTest, AFrozenFighterIsNotAdvanced) {
    SkillComponent& frozen = AddFighter();
    SkillComponent& moving = AddFighter();
    frozen.enableUpdate = false;
    frozen.Character().CastSkill("1_1_1002");
    moving.Character().CastSkill("1_1_1002");
    System().enableUpdate = true;
    world.Step(5);
    EXPECT_EQ(frozen.Character().GetOngoingSkills().size(), 1u);
    EXPECT_TRUE(moving.Character().GetOngoingSkills().empty());
}

TEST_F(SkillComponentTest, AFailingSkillIsLoggedAndInterruptedWhileTheOthersStep) {
    SkillComponent& broken = AddFighter();
    SkillComponent& healthy = AddFighter();
    // The failing skill is cast before the slash on the same fighter, and the healthy fighter is
    // added after the broken one. The exception must therefore stop neither the next skill nor the
    // next fighter.
    broken.Character().CastSkill("1_1_666");
    broken.Character().CastSkill("1_1_1001");
    healthy.Character().CastSkill("1_1_1002");
    System().enableUpdate = true;
    test_support::LogCapture log;

    world.Step(5);

    // One error over five steps shows that the skill is removed at its first failure; if it
    // stayed, it would throw and log again on the next step.
    EXPECT_EQ(log.CountErrors(fmt::format("Skill '1_1_666' of fighter {0} failed and is interrupted: the frame broke",
                                          broken.Self().Id())),
              1);
    ASSERT_EQ(broken.Character().GetOngoingSkills().size(), 1u) << "the failing skill is gone, the other runs on";
    std::string remaining;
    // SkillId writes the id through its second argument and reports success in its return value,
    // so the string is read only after the check.
    ASSERT_TRUE(broken.Character().SkillId(*broken.Character().GetOngoingSkills()[0], remaining));
    EXPECT_EQ(remaining, "1_1_1001");
    EXPECT_TRUE(healthy.Character().GetOngoingSkills().empty()) << "the fighter after the failing one still steps";
}

// Actives count from 1 and ancients from 100, so with two of each the valid numbers are 1, 2, 100
// and 101. Slot 3 is empty and throws.
TEST_F(SkillComponentTest, TheLookupAnswersTheInputsSlotOrders) {
    SkillComponent& fighter = AddFighter(TwoActivesTwoAncients());
    const SkillComponentLookup lookup;

    EXPECT_EQ(lookup.GetSkillId(fighter.Self(), 1), "1_1_1001");
    EXPECT_EQ(lookup.GetSkillId(fighter.Self(), 2), "1_1_1002");
    EXPECT_EQ(lookup.GetSkillId(fighter.Self(), 100), "0_0_7000");
    EXPECT_EQ(lookup.GetSkillId(fighter.Self(), 101), "0_0_7005");
    EXPECT_THROW(lookup.GetSkillId(fighter.Self(), 3), std::out_of_range);

    EXPECT_EQ(lookup.SkillCharacterState(fighter.Self()), Character::CharacterState::Default);
    fighter.Character().ChangeToState(Character::CharacterState::Root);
    EXPECT_EQ(lookup.SkillCharacterState(fighter.Self()), Character::CharacterState::Root);

    EXPECT_EQ(lookup.CharacterOf(fighter.Self()), &fighter.Character());

    // This fighter comes straight from the movement world and has no skill component. The two
    // queries answer with nullopt and null, while GetSkillId throws an error that names the
    // fighter, so callers must treat them differently.
    core::Entity& bare = world.AddFighter({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(lookup.SkillCharacterState(bare), std::nullopt);
    EXPECT_EQ(lookup.CharacterOf(bare), nullptr);
    EXPECT_EQ(ThrownBy([&] { lookup.GetSkillId(bare, 1); }).message,
              fmt::format("Fighter {0} has no skill component", bare.Id()));
}

// Drives casting through the input system: CallBack hands in an action for a fighter id, and the
// following world step makes it visible in the character input.
TEST_F(SkillComponentTest, CastActionsOfTheInputHoldTheSkillOfTheirSlot) {
    SkillComponent& fighter = AddFighter(TwoActivesTwoAncients());
    fighter.Self().AddComponent(battle::CharacterStatusComponent());
    const SkillComponentLookup lookup;
    battle::FrameCounter frame;
    auto& input = world.world.SystemManager().SetSystem(std::make_unique<battle::UniversalInputSystem>(frame, lookup),
                                                        core::GameLoopType::Update, 11);
    input.enableUpdate = true;
    const auto& characterInput = *fighter.Self().GetComponent<battle::CharacterInputComponent>()->characterInput;

    struct Case {
        battle::ActionType cast;
        const char* skillId;
    };
    // Neighbouring cases use different skills, so an id left over from the previous case cannot
    // pass the check of the next one.
    for (const Case& c : {Case{battle::ActionType::CAST_SKILL2, "1_1_1002"},
                          Case{battle::ActionType::CAST_SKILL_ANCIENT_2, "0_0_7005"},
                          Case{battle::ActionType::CAST_SKILL1, "1_1_1001"}}) {
        input.CallBack(c.cast, battle::EmptyParameter(fighter.Self().Id()));
        world.Step();
        EXPECT_TRUE(characterInput.IsInputSkill()) << c.skillId;
        EXPECT_EQ(characterInput.SkillId(), c.skillId);
        // The action that ends a cast is the enumerator right after the cast itself, so this
        // relies on the two standing next to each other in ActionType. Inserting a value between
        // them would break the test.
        input.CallBack(static_cast<battle::ActionType>(static_cast<int>(c.cast) + 1),
                       battle::EmptyParameter(fighter.Self().Id()));
        world.Step();
        EXPECT_FALSE(characterInput.IsInputSkill()) << c.skillId;
    }
    // The fighter has two actives, so slot 3 is empty. GetSkillId throws for that slot, yet the
    // step must complete and leave no cast behind.
    input.CallBack(battle::ActionType::CAST_SKILL3, battle::EmptyParameter(fighter.Self().Id()));
    world.Step();
    EXPECT_FALSE(characterInput.IsInputSkill()) << "an empty slot casts nothing";
}

// EntityFighterEntities finds a fighter by its entity id and hands out small views for movement,
// body box and input. The test changes something through a view and reads it back from the
// component behind it.
TEST_F(SkillComponentTest, FrameRunnersReachTheFightersByTheirIds) {
    auto slots = std::make_unique<EquippedSkills>();
    slots->AddActive(SlotOf("1_1_1001"));
    SkillComponent& fighter = AddFighter(std::move(slots));
    const int32_t id = fighter.Self().Id();
    EntityFighterEntities entities(world.world);

    FighterMovement* movement = entities.Movement(id);
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(entities.Movement(id), movement) << "a fighter's view is kept";
    fighter.Self().GetComponent<battle::MovementComponent>()->velocity = {2.0f, 3.0f};
    movement->ForceStopMove();
    EXPECT_EQ(fighter.Self().GetComponent<battle::MovementComponent>()->velocity.x, 0.0f);

    EXPECT_EQ(entities.BodyBox(id), nullptr) << "the model has no box collider";
    auto* model = fighter.Self().GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
    // The null answer above is not remembered: once the model has a box collider, asking again
    // finds it.
    auto& box = model->AddComponent<platform::physics::BoxCollider>();
    BodyBox* bodyBox = entities.BodyBox(id);
    ASSERT_NE(bodyBox, nullptr);
    bodyBox->SetSize({2.0f, 3.0f, 1.0f});
    EXPECT_EQ(box.Size(), (Vector3{2.0f, 3.0f, 1.0f}));

    FighterInput* input = entities.Input(id);
    ASSERT_NE(input, nullptr);
    // Cast and release through the view act on the character input at once, with no world step
    // between them, unlike the input system's path.
    input->CastSkill(1, "1_1_1001");
    const auto& characterInput = *fighter.Self().GetComponent<battle::CharacterInputComponent>()->characterInput;
    EXPECT_TRUE(characterInput.IsInputSkill());
    EXPECT_EQ(characterInput.SkillId(), "1_1_1001");
    input->ReleaseCastSkill(1);
    EXPECT_FALSE(characterInput.IsInputSkill());

    // Slots count from 1 here as well. Slots 2 and 0 are not filled, and asking for them does not
    // throw as SkillComponentLookup does. The id 9999 belongs to no fighter and gives null views.
    EXPECT_EQ(entities.ActiveEquippedSkillId(id, 1), "1_1_1001");
    EXPECT_EQ(entities.ActiveEquippedSkillId(id, 2), "");
    EXPECT_EQ(entities.ActiveEquippedSkillId(id, 0), "");
    EXPECT_EQ(entities.Movement(9999), nullptr);
    EXPECT_EQ(entities.Input(9999), nullptr);
    EXPECT_EQ(entities.ActiveEquippedSkillId(9999, 1), "");
}

// Builds a table with a single row. Its key joins the skill id and the level, so 0_0_7000_2 is
// skill 0_0_7000 at level 2, and other levels of that skill have no row.
std::shared_ptr<config::AncientEquipmentConfig> AncientTable() {
    const std::string text = R"({"activeSkillStats": {
        "0_0_7000_2": {"groupId": 0, "subId": 0, "skillId": 7000, "name": "Horn", "level": 2, "maxCharge": 3,
                       "minCooldown": 26, "maxCooldown": 20, "maxEnhancedLevel": 5}}})";
    auto table = std::static_pointer_cast<config::AncientEquipmentConfig>(
        config::AncientEquipmentConfig::Type().create(platform::json::Parse(text)));
    // The table is created from the parsed JSON and then receives the raw text as well, before a
    // test looks anything up in it.
    table->OnMapValue(text);
    return table;
}

TEST(AncientChargesTest, ChargesTakeTheMaximumOfTheSkillsLevel) {
    const auto table = AncientTable();
    AncientChargeContainer container;
    // The last two arguments are the level and the charges already used. Level 2 selects the row
    // whose maxCharge is 3, so the record starts with 1 used of 3.
    AddCharge(container, *table, "0_0_7000", 2, 1);
    AncientCharge* charge = nullptr;
    ASSERT_TRUE(container.TryGetCharge("0_0_7000", charge));
    EXPECT_EQ(charge->usedCharge, 1);
    EXPECT_EQ(charge->maxCharge, 3);
    // Raised through the pointer from 1 to 2. The second lookup must see 2, so callers can spend
    // charges directly on the record they are given.
    ++charge->usedCharge;
    AncientCharge* again = nullptr;
    ASSERT_TRUE(container.TryGetCharge("0_0_7000", again));
    EXPECT_EQ(again->usedCharge, 2) << "the stored record is handed out, not a copy";
    EXPECT_FALSE(container.TryGetCharge("0_0_7005", charge));
}

// Each refusal has its own error: an id with no row at the given level, an id not written in the
// numeric form, and an id that already has a record. Level 1 fails because the table holds level 2
// only.
TEST(AncientChargesTest, BadIdsAndRepeatsAreRefused) {
    const auto table = AncientTable();
    AncientChargeContainer container;
    EXPECT_EQ(ThrownBy([&] { AddCharge(container, *table, "", 2, 0); }).message, "SkillId is null");
    EXPECT_EQ(ThrownBy([&] { AddCharge(container, *table, "0_0_7000", 1, 0); }).message,
              "No ancient skill stat for '0_0_7000' at level 1");
    EXPECT_EQ(ThrownBy([&] { AddCharge(container, *table, "horn", 2, 0); }).kind, "FormatError");
    AddCharge(container, *table, "0_0_7000", 2, 0);
    // The repeat brings a different count, 2 instead of 0, so the last check can tell whether the
    // first record was overwritten.
    EXPECT_EQ(ThrownBy([&] { AddCharge(container, *table, "0_0_7000", 2, 2); }).message,
              "Ancient charge of skill '0_0_7000' has already been added");
    AncientCharge* charge = nullptr;
    ASSERT_TRUE(container.TryGetCharge("0_0_7000", charge));
    EXPECT_EQ(charge->usedCharge, 0) << "the first record stays";
}

}  // namespace
}  // namespace skills
