/*
 * Checks how a buff frame turns into modifiers: which fighters a target mode picks, what each of
 * them receives, and when the result is taken away again. Some tests ask the target search
 * directly; others cast a skill with a single buff frame and step the caster, while a replaceable
 * factory supplies recording modifiers. The expected lists depend on fixed positions and on the
 * order in which fighters join the world, so moving or reordering a fighter can change several
 * cases. The remaining tests look at the buff records themselves, including one that a frame
 * shares with its clone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/BuffFrameHandler.h"
#include "skills/engine/events/BuffRecords.h"
#include "support/core/Thrown.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FakeEnvironment;
using testing::FrameTestWorld;
using testing::RecordingModifier;

// The caster (1, first in the world's order) among its allies: 2 alive,
// 3 fallen, 4 not to be hit; and enemies: 5 alive, 6 fallen, 7 far away. All
// on the ground line.
class BuffFramesTest : public ::testing::Test {
protected:
    // The caster is already in the world when this body runs, because members are initialized
    // before it; that is what makes 1 the first in order. The last two flags of a Body mean not to
    // be hit and fallen, so 4 sets the former and 3 and 6 the latter.
    BuffFramesTest() {
        world.AddFighter(2, "heroes", {1, 0, 0});
        world.AddFighter(3, "heroes", {1.5f, 0, 0}, FakeEnvironment::Body{{0, 0.5f}, {1, 1}, false, true});
        world.AddFighter(4, "heroes", {0.5f, 0, 0}, FakeEnvironment::Body{{0, 0.5f}, {1, 1}, true, false});
        world.AddFighter(5, "monsters", {3, 0, 0});
        world.AddFighter(6, "monsters", {3.5f, 0, 0}, FakeEnvironment::Body{{0, 0.5f}, {1, 1}, false, true});
        world.AddFighter(7, "monsters", {20, 0, 0});
    }

    static std::shared_ptr<AttackBuff> Attack(BuffTargetModeInfoPtr mode, bool tiedToSkill = false) {
        // After the mode come the duration of 10 s, the success rate of 1 and whether the buff
        // ends with its skill.
        return std::make_shared<AttackBuff>(BuffCommon{std::move(mode), 10.0f, 1.0f, tiedToSkill}, BonusValue{0.2f});
    }
    static std::vector<int32_t> Ids(const std::vector<Character*>& fighters) {
        std::vector<int32_t> ids;
        for (const Character* fighter : fighters) ids.push_back(fighter->Id());
        return ids;
    }
    // Every buff becomes a recording modifier named after its target.
    void BuildRecordingModifiers(ModifierType type = ModifierType::Attack) {
        // The frame and the caster are ignored. Each call makes a new modifier, so the calls of
        // different targets can be told apart in the log.
        world.buffFactory.Use([this, type](const EventFrame&, Character&, Character& target) {
            return std::make_shared<RecordingModifier>(type, 10.0f, true, "buff on " + std::to_string(target.Id()),
                                                       world.log);
        });
    }

    FrameTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
};

struct TargetCase {
    const char* name;
    std::shared_ptr<const BuffTargetModeInfo> mode;
    Direction facing;
    std::vector<int32_t> targets;
};

class BuffTargetModeTest : public BuffFramesTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BuffTargetModeTest, ChoosesTheFightersOfItsMode) {
    // The facing matters for the offset cases. With an offset of 3 and the caster facing left, a
    // mirrored area would lie around -3, where no enemy stands, and the list would be empty
    // instead of {5}.
    caster->Face(GetParam().facing);
    const auto buff = Attack(GetParam().mode);

    EXPECT_EQ(Ids(FindBuffTargets(*buff, *caster, world.environment)), GetParam().targets);
}

// Within 2 of the caster stand 2 (at 1), 3 (at 1.5) and 4 (at 0.5). The area mode takes the
// caster, 2 and 3; the ally mode also drops the caster and the fallen 3; neither takes 4, which is
// not to be hit. The enemy radius of 4 would reach 6 at 3.5, left out as fallen, while 7 at 20 is
// out of range.
INSTANTIATE_TEST_SUITE_P(
    Modes, BuffTargetModeTest,
    ::testing::Values(
        TargetCase{"SelfOnly", std::make_shared<SelfBuffTargetModeInfo>(), Direction::Right, {1}},
        TargetCase{"AoeTakesTheCasterAndFallenAllies", std::make_shared<AoeBuffTargetModeInfo>(Vector2{}, 2.0f),
                   Direction::Right, {1, 2, 3}},
        TargetCase{"AoeOfRadiusZeroTakesTheCasterAlone", std::make_shared<AoeBuffTargetModeInfo>(Vector2{}, 0.0f),
                   Direction::Right, {1}},
        TargetCase{"AllyTakesLivingAlliesButNeverTheCaster",
                   std::make_shared<AllyBuffTargetModeInfo>(Vector2{}, 2.0f), Direction::Right, {2}},
        TargetCase{"AllyBoxAroundAnOffset",
                   std::make_shared<AllyBoxBuffTargetModeInfo>(Vector2{1.25f, 0}, Vector2{1, 2}), Direction::Right,
                   {2}},
        TargetCase{"EnemyTakesLivingEnemies", std::make_shared<EnemyBuffTargetModeInfo>(Vector2{}, 4.0f),
                   Direction::Right, {5}},
        TargetCase{"EnemyOffsetIsNotMirroredFacingLeft",
                   std::make_shared<EnemyBuffTargetModeInfo>(Vector2{3, 0}, 0.75f), Direction::Left, {5}},
        TargetCase{"EnemyBoxAroundAnOffset",
                   std::make_shared<EnemyBoxBuffTargetModeInfo>(Vector2{3, 0}, Vector2{2, 2}), Direction::Left, {5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BuffFramesTest, UnknownTargetModeIsRefused) {
    // The mode value is set through the base constructor, so a subclass is needed to carry one
    // that the search does not know. The search then throws instead of returning an empty list,
    // which would look like a buff without targets.
    struct OddMode : BuffTargetModeInfo {
        OddMode() : BuffTargetModeInfo(static_cast<BuffTargetMode>(9)) {}
    };
    const auto buff = Attack(std::make_shared<OddMode>());

    EXPECT_EQ(test_support::ThrownBy([&] { FindBuffTargets(*buff, *caster, world.environment); }),
              (test_support::Thrown{"ArgumentError", "Cannot find buff targets of target mode: 9"}));
}

TEST_F(BuffFramesTest, BuffFrameGivesEachTargetItsModifierAndTellsTheModifierItsSkill) {
    BuildRecordingModifiers();
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfBuff(0.0f, Attack(std::make_shared<AoeBuffTargetModeInfo>(Vector2{}, 2.0f))));
    world.Cast(*caster, skill);
    world.log->Clear();

    FrameTestWorld::Step(*caster, 0.02f);

    std::vector<std::string> calls = world.log->Starting("buff on");
    // Other calls that the modifiers log are removed, so that the comparison is about the order of
    // attaching and creating alone.
    std::erase_if(calls, [](const std::string& call) {
        return call.find("OnAttach") == std::string::npos && call.find("OnCreate") == std::string::npos;
    });
    // One target is finished before the next begins: its modifier is attached first and told of
    // the skill second.
    const std::vector<std::string> expected{"buff on 1 OnAttach",
                                            "buff on 1 OnCreateAsBuffFromSkill",
                                            "buff on 2 OnAttach",
                                            "buff on 2 OnCreateAsBuffFromSkill",
                                            "buff on 3 OnAttach",
                                            "buff on 3 OnCreateAsBuffFromSkill"};
    EXPECT_EQ(calls, expected);
}

TEST_F(BuffFramesTest, FailedRollGivesNothing) {
    // A null modifier stands for a roll that failed. The frame has to accept it and attach
    // nothing.
    world.buffFactory.Use([](const EventFrame&, Character&, Character&) { return nullptr; });
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfBuff(0.0f, Attack(std::make_shared<SelfBuffTargetModeInfo>())));
    world.Cast(*caster, skill);

    FrameTestWorld::Step(*caster, 0.02f);

    EXPECT_TRUE(caster->GetListModifiers().empty());
}

TEST_F(BuffFramesTest, BuffTiedToItsSkillEndsWithTheSkill) {
    BuildRecordingModifiers();
    auto skill = world.MakeSkill(0.5f);
    skill->AddEventFrame(EventFrame::OfBuff(0.0f, Attack(std::make_shared<SelfBuffTargetModeInfo>(), true)));
    world.Cast(*caster, skill);
    // 0.125 is exact in binary, so four steps add up to exactly the skill's 0.5 s and the skill
    // ends in the fourth, without the rounding that steps of 0.02 would bring.
    FrameTestWorld::Step(*caster, 0.125f);
    ASSERT_EQ(caster->GetListModifiers().size(), 1u);

    FrameTestWorld::Step(*caster, 0.125f, 3);

    EXPECT_TRUE(caster->GetListModifiers().empty()) << "its own 10 s have not run out";
}

TEST_F(BuffFramesTest, BuffNotTiedToItsSkillOutlivesIt) {
    BuildRecordingModifiers();
    auto skill = world.MakeSkill(0.5f);
    skill->AddEventFrame(EventFrame::OfBuff(0.0f, Attack(std::make_shared<SelfBuffTargetModeInfo>(), false)));
    world.Cast(*caster, skill);

    // These are the same four steps that end the skill in the tied case. Here the modifier stays,
    // having used 0.5 of its 10 s.
    FrameTestWorld::Step(*caster, 0.125f, 4);

    EXPECT_EQ(caster->GetListModifiers().size(), 1u);
}

TEST_F(BuffFramesTest, RefusedModifierStillHearsOfItsSkill) {
    // The immunity is attached first so that the burn modifier is turned away. The skill announces
    // itself to the modifier all the same, so OnCreateAsBuffFromSkill must not take it for granted
    // that a fighter holds the modifier.
    caster->AddModifier(std::make_shared<RecordingModifier>(ModifierType::Immune, 10.0f, true, "immune", world.log));
    BuildRecordingModifiers(ModifierType::Burn);
    world.buffFactory.Use([this](const EventFrame&, Character&, Character&) {
        return std::make_shared<RecordingModifier>(ModifierType::Burn, 10.0f, false, "burn", world.log);
    });
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfBuff(0.0f, Attack(std::make_shared<SelfBuffTargetModeInfo>(), true)));
    world.Cast(*caster, skill);
    world.log->Clear();

    FrameTestWorld::Step(*caster, 0.02f);
    // The buff is tied to the skill, yet ending the skill logs no detach for a modifier that was
    // never attached. The id "cast" is the one to use for a skill started through the world's
    // Cast.
    caster->InterruptSkill("cast");

    EXPECT_EQ(world.log->Starting("burn"), std::vector<std::string>{"burn OnCreateAsBuffFromSkill"});
    EXPECT_EQ(caster->GetListModifiers().size(), 1u) << "only the immunity";
}

TEST_F(BuffFramesTest, BuffRecordSharedWithAClonedFrameSeesItsChanges) {
    auto buff = Attack(std::make_shared<SelfBuffTargetModeInfo>());
    const auto frame = EventFrame::OfBuff(0.0f, buff);
    const auto clone = EventFrame::CloneFromOtherBuff(*frame);

    // Cloning copies the frame but not the record: buff, frame and clone all lead to one
    // AttackBuff, so a change meant for one frame shows in the others. The unchecked downcast
    // holds because Attack makes an AttackBuff.
    static_cast<AttackBuff*>(clone->Buff())->Values().bonus = 0.5f;
    clone->Buff()->SetSuccessRate(0.25f);

    EXPECT_FLOAT_EQ(buff->Values().bonus, 0.5f);
    EXPECT_FLOAT_EQ(frame->Buff()->SuccessRate(), 0.25f);
}

TEST(BuffRecordTest, RecordWithoutTargetModeIsRefused) {
    // The mode is checked during construction, so a record without one never comes into being.
    EXPECT_EQ(test_support::ThrownBy([] { AttackBuff(BuffCommon{nullptr, 1.0f, 1.0f}, {.bonus = 0.1f}); }),
              (test_support::Thrown{"NullReferenceError", "buffTargetModeInfo is null"}));
}

TEST(BuffRecordTest, DevourIsNeverTiedToItsSkill) {
    // The last BuffCommon value asks for a tie to the skill and the record overrules it, so a
    // caller cannot switch the tie on through the constructor.
    const DevourBuff devour(BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), 1.0f, 0.0f, true},
                            {{1, 1}, {2, 2}, {3, 3}, DevourDirectionMode::UseCasterDirection});
    EXPECT_FALSE(devour.IsLifeCycleDependOnParentSkill());
    EXPECT_EQ(devour.Type(), BuffType::Devour);
}

}  // namespace
}  // namespace skills
