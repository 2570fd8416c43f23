/*
 * Checks the factory that turns a buff frame into a modifier by means of a maker registered for
 * the buff's type. Creation refuses types that cannot be made, decides success by the roll that
 * belongs to the type, and has a modifier built only if that succeeds. Rolls draw on the battle's
 * random generator, and the tests count the draws, since an extra or missing one would shift the
 * results of later rolls. The power of the casting skill comes in with each call, so one factory
 * can serve many skills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "support/core/Thrown.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::RecordingModifier;
using Roll = DefaultBuffFactory::Roll;

class DefaultBuffFactoryTest : public ::testing::Test {
protected:
    // A buff of the type with the rate, as a plain record of the base.
    static std::unique_ptr<EventFrame> Frame(BuffType type, float successRate) {
        // The base Buff is enough for any type here, because the makers registered in these tests
        // do not read the frame.
        return EventFrame::OfBuff(
            0.0f, std::make_shared<Buff>(type, BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), 1.0f, successRate}));
    }
    void RegisterRecording(BuffType type) {
        factory.Register(type, [this](const EventFrame&, Character&, Character&, const SkillBuffPower&) {
            return std::make_shared<RecordingModifier>(ModifierType::Attack, 1.0f, true, "made", world.log);
        });
    }
    bool Create(BuffType type, float rate) {
        std::shared_ptr<Modifier> modifier;
        // Only the success is reported; the modifier is dropped on return. The temporary frame
        // lives until the end of this full expression, so it is valid during the call, and a maker
        // must not keep a reference to it.
        return factory.Create(*Frame(type, rate), *caster, *caster, SkillBuffPower{}, modifier);
    }

    testing::FrameTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    // Declared after world because its initializer takes the generator from there. It has to be
    // that generator, as the tests read the number of draws from the same environment.
    DefaultBuffFactory factory{world.environment.BattleRandom()};
};

struct RollCase {
    BuffType type;
    Roll roll;
};

class BuffRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(BuffRollTest, EachTypeHasItsRoll) { EXPECT_EQ(DefaultBuffFactory::RollOf(GetParam().type), GetParam().roll); }

// Devour is the one type listed without a roll, which is why its success rate has no effect: even
// at 0 it is built.
INSTANTIATE_TEST_SUITE_P(
    Rolls, BuffRollTest,
    ::testing::Values(RollCase{BuffType::Immune, Roll::Hit}, RollCase{BuffType::Attack, Roll::Hit},
                      RollCase{BuffType::InstantHp, Roll::Hit}, RollCase{BuffType::WarcryFx, Roll::Hit},
                      RollCase{BuffType::DisableJump, Roll::Weighted}, RollCase{BuffType::Cooldown, Roll::Weighted},
                      RollCase{BuffType::Poison, Roll::Weighted}, RollCase{BuffType::Silent, Roll::Weighted},
                      RollCase{BuffType::Devour, Roll::None}),
    [](const auto& info) { return helpers::EnumToString(info.param.type); });

class RefusedBuffTest : public DefaultBuffFactoryTest, public ::testing::WithParamInterface<BuffType> {};

// The refusal comes before the search for a maker: none is registered at this point, yet the
// message differs from the one for a type that merely lacks a maker. Registering such a type fails
// with the same text, so the mistake already shows at setup.
TEST_P(RefusedBuffTest, RefusesTypesNoModifierIsMadeOf) {
    const std::string expected = "Cannot create buff of type: " + helpers::EnumToString(GetParam());

    EXPECT_EQ(test_support::ThrownBy([&] { Create(GetParam(), 1.0f); }),
              (test_support::Thrown{"ArgumentError", expected}));
    EXPECT_EQ(test_support::ThrownBy([&] { RegisterRecording(GetParam()); }),
              (test_support::Thrown{"ArgumentError", expected}));
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedBuffTest,
                         ::testing::Values(BuffType::Cursed, BuffType::Freeze, BuffType::Scream, BuffType::ColdBurn,
                                           BuffType::Shock, BuffType::Bleed, BuffType::BloodBond, BuffType::Frost,
                                           BuffType::Bubble),
                         [](const auto& info) { return helpers::EnumToString(info.param); });

// Def could be made and fails only for want of a maker. A second maker for Attack throws instead
// of quietly replacing the first, so two registrations cannot compete for one type.
TEST_F(DefaultBuffFactoryTest, TypeWithoutAMakerAndADuplicatedMakerAreRefused) {
    RegisterRecording(BuffType::Attack);

    EXPECT_EQ(test_support::ThrownBy([&] { Create(BuffType::Def, 1.0f); }),
              (test_support::Thrown{"ArgumentError", "No modifier maker is registered for buff type 'Def'"}));
    EXPECT_EQ(test_support::ThrownBy([&] { RegisterRecording(BuffType::Attack); }),
              (test_support::Thrown{"ArgumentError", "Duplicated maker of buff type 'Attack'"}));
}

struct SuccessCase {
    const char* name;
    BuffType type;
    float rate;
    bool built;
    // How many numbers the call takes from the battle generator. A failed roll costs one just like
    // a successful one, while Devour takes none.
    int draws;
};

class BuffSuccessTest : public DefaultBuffFactoryTest, public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(BuffSuccessTest, RollsOnTheBattleGeneratorBeforeBuilding) {
    RegisterRecording(GetParam().type);

    EXPECT_EQ(Create(GetParam().type, GetParam().rate), GetParam().built);
    EXPECT_EQ(world.environment.Draws().Draws(), GetParam().draws);
}

// At rates of 1 and 0 the outcome does not depend on the number drawn, so these cases hold
// whatever the generator yields.
INSTANTIATE_TEST_SUITE_P(Rolls, BuffSuccessTest,
                         ::testing::Values(SuccessCase{"HitAlwaysAtRateOne", BuffType::Attack, 1.0f, true, 1},
                                           SuccessCase{"WeightedAlwaysAtRateOne", BuffType::Dodge, 1.0f, true, 1},
                                           SuccessCase{"WeightedNeverAtRateZero", BuffType::Dodge, 0.0f, false, 1},
                                           SuccessCase{"DevourAtRateZeroIsStillBuilt", BuffType::Devour, 0.0f, true, 0}),
                         [](const auto& info) { return info.param.name; });

// One factory serves every skill: each call's power reaches the rate
// adjustment and the maker.
TEST_F(DefaultBuffFactoryTest, TheCastingSkillsPowerAdjustsTheRateAndReachesTheMaker) {
    // A power above 1 turns the rate into 1. The frames below carry a rate of 0, so their success
    // is owed to the adjusted rate and not to their own.
    DefaultBuffFactory adjusted(world.environment.BattleRandom(), [](BuffType, float rate, const SkillBuffPower& power) {
        return power.scalePower > 1.0f ? 1.0f : rate;
    });
    std::vector<float> madeWith;
    adjusted.Register(BuffType::Attack, [&](const EventFrame&, Character&, Character&, const SkillBuffPower& power) {
        madeWith.push_back(power.scalePower);
        return std::make_shared<RecordingModifier>(ModifierType::Attack, 1.0f, true, "made", world.log);
    });
    std::shared_ptr<Modifier> modifier;

    // The two calls use different powers so that a factory which held on to the first would be
    // noticed: madeWith would then read 2, 2 instead of 2, 3.
    EXPECT_TRUE(adjusted.Create(*Frame(BuffType::Attack, 0.0f), *caster, *caster, SkillBuffPower{2.0f, nullptr}, modifier));
    EXPECT_NE(modifier, nullptr);
    EXPECT_TRUE(adjusted.Create(*Frame(BuffType::Attack, 0.0f), *caster, *caster, SkillBuffPower{3.0f, nullptr}, modifier));
    EXPECT_EQ(madeWith, (std::vector<float>{2.0f, 3.0f}));
}

}  // namespace
}  // namespace skills
