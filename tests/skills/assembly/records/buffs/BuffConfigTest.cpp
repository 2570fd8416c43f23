/*
 * Checks how buff configurations are stored as JSON and how their constructors fill them. Most
 * tests put a class name into a `__type__` hint, read the text through BuffConfigJsonWrapper, and
 * downcast the buff that comes back; others construct a configuration directly and compare its
 * fields. Hints are resolved through a type registry, so the fixture registers the buff types
 * before each test body runs. Refused input is compared by its whole message, including the path
 * of the offending field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "support/platform/DynamicType.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Read;
using platform::json::Write;

// Only the namespace part of a hint. The class name and ", krel" are appended, giving for example
// "Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel".
constexpr const char* kHintPrefix = "Assets.Scripts.Krel.Combat.Skills.";

class BuffConfigRecords : public ::testing::Test {
protected:
    // Runs once per test, so registration is repeated within one process and has to tolerate that.
    void SetUp() override { RegisterBuffConfigTypes(); }

    // The configuration stored as `value` under the hint of `className`.
    static std::unique_ptr<BuffConfig> Decode(const std::string& className, const std::string& value) {
        // `value` is pasted in unescaped and must therefore be a complete JSON object. The closing
        // "}}" ends the buffConfig object and then the wrapper.
        auto read = Read<BuffConfigJsonWrapper>(R"({"buffConfig":{"__type__":")" + std::string(kHintPrefix) +
                                                className + R"(, krel","__value__":)" + value + "}}");
        // ASSERT macros need a function returning void, so a failed read leaves by exception,
        // which GoogleTest reports as a failure of the calling test.
        if (!read.Ok()) throw std::runtime_error(read.ErrorMessage());
        return std::move(read.Value().buffConfig);
    }

    static std::string ReadFailure(const std::string& text) {
        auto read = Read<BuffConfigJsonWrapper>(text);
        // The success text equals none of the expected messages, so input that is wrongly accepted
        // shows up as an ordinary mismatch.
        return read.Ok() ? std::string("read without error") : read.ErrorMessage();
    }
};

TEST_F(BuffConfigRecords, ARecordWithoutRateOrLifecycleKeysAlwaysHitsAndOutlivesItsSkill) {
    const auto buff = Decode("AttackBuffConfig", R"({"type":"Attack","duration":3.0,"bonus":0.2})");
    EXPECT_EQ(buff->successRate, 1.0f);
    EXPECT_FALSE(buff->isLifeCycleDependOnParentSkill);
    EXPECT_EQ(buff->duration, 3.0f);
    // The static_cast is unchecked and relies on the hint having selected AttackBuffConfig. 0.2
    // has no exact float form, hence the tolerant comparison; 1 and 3 are exact.
    EXPECT_FLOAT_EQ(static_cast<const AttackBuffConfig&>(*buff).bonus, 0.2f);
}

// The two ways of making this record differ in their defaults. Reading leaves an absent scale at
// zero and absent effect names null, while the full constructor, given only mode, duration and
// rate, sets scale to one and gives both names a value.
TEST_F(BuffConfigRecords, WarcryFxScaleIsZeroWhenStoredWithoutItAndOneFromTheFullConstructor) {
    const auto stored = Decode("WarcryFxBuffConfig", R"({"type":"WarcryFx","defBonus":0.1})");
    const auto& decoded = static_cast<const WarcryFxBuffConfig&>(*stored);
    EXPECT_EQ(decoded.scale, (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(decoded.startupFx, std::nullopt);
    EXPECT_EQ(decoded.assetFx, std::nullopt);

    const WarcryFxBuffConfig built(std::make_unique<SelfBuffTargetModeInfoConfig>(), 5.0f, 0.5f);
    EXPECT_EQ(built.scale, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(built.offset, Vector3{});
    EXPECT_EQ(built.startupFx, "");
    EXPECT_EQ(built.assetFx, "");
    EXPECT_EQ(built.type, "WarcryFx");
}

// The lifecycle flag has no common position: it follows the 0.3 bonus for skill damage, precedes
// the 2.0 extension for dark arcane, and sits before the joint names for blood bound. A bool
// converts silently to float, so a call with the order mixed up could still compile and store
// wrong values.
TEST_F(BuffConfigRecords, FullConstructorsPutTheLifecycleWhereTheirKindTakesIt) {
    const SkillDamageBuffConfig skillDamage(std::make_unique<SelfBuffTargetModeInfoConfig>(), 1.0f, 1.0f, 0.3f, true);
    EXPECT_TRUE(skillDamage.isLifeCycleDependOnParentSkill);
    const DarkArcaneBuffConfig darkArcane(std::make_unique<SelfBuffTargetModeInfoConfig>(), 1.0f, 1.0f, true, 2.0f);
    EXPECT_TRUE(darkArcane.isLifeCycleDependOnParentSkill);
    EXPECT_EQ(darkArcane.skillDurationExtensionPerKill, 2.0f);
    const BloodBoundBuffConfig bloodBound(std::make_unique<SelfBuffTargetModeInfoConfig>(), 1.0f, 1.0f, 0.5f, 0.25f,
                                          true, "hand_L,hand_R");
    EXPECT_TRUE(bloodBound.isLifeCycleDependOnParentSkill);
    // The stored type name is not derived from the class name: BloodBoundBuffConfig stores
    // "BloodBond", and CritDamageBuffConfig below stores "CritDamageOverride".
    EXPECT_EQ(bloodBound.type, "BloodBond");
    EXPECT_EQ(bloodBound.jointNames, "hand_L,hand_R");
    const CritDamageBuffConfig critDamage(std::make_unique<SelfBuffTargetModeInfoConfig>(), 1.0f, 1.0f, 1.5f);
    EXPECT_EQ(critDamage.type, "CritDamageOverride");
    EXPECT_FALSE(critDamage.isLifeCycleDependOnParentSkill);
    const ColdBurnBuffConfig coldBurn(std::make_unique<SelfBuffTargetModeInfoConfig>(), 1.0f, 1.0f, -0.2f, 0.5f, 0.1f);
    // The call passes no value for playVfx, so this pins its default.
    EXPECT_TRUE(coldBurn.playVfx);
}

TEST_F(BuffConfigRecords, TheGenericFullConstructorStoresWhatItIsGiven) {
    const BuffConfig buff("Def", std::make_unique<AoeBuffTargetModeInfoConfig>(0.0f, 0.0f, 2.0f), 4.0f, 0.5f, true);
    EXPECT_EQ(buff.type, "Def");
    EXPECT_EQ(buff.ShowBuffType(), BuffType::Def);
    EXPECT_EQ(buff.buffTargetModeInfo->ShowTargetMode(), BuffTargetMode::Aoe);
    EXPECT_EQ(buff.duration, 4.0f);
    EXPECT_EQ(buff.successRate, 0.5f);
    EXPECT_TRUE(buff.isLifeCycleDependOnParentSkill);
}

TEST_F(BuffConfigRecords, APlainBuffConfigIsStoredWithoutHintAndReadsBackAsItself) {
    // The object's class is the declared class itself, so no `__type__` wrapper is written. The
    // text also pins the parameterless defaults: null type and mode, duration 0, rate 1, lifecycle
    // false.
    BuffConfigJsonWrapper wrapper(std::make_unique<BuffConfig>());
    const std::string text = Write(wrapper);
    EXPECT_EQ(text, R"({"buffConfig":{"type":null,"buffTargetModeInfo":null,"duration":0.0,"successRate":1.0,)"
                    R"("isLifeCycleDependOnParentSkill":false}})");
    auto read = Read<BuffConfigJsonWrapper>(text);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(test_support::DynamicType(*read.Value().buffConfig), typeid(BuffConfig));
}

TEST_F(BuffConfigRecords, ShowBuffTypeTakesTheEnumerationsExactNamesOnly) {
    BuffConfig buff;
    try {
        buff.ShowBuffType();
        // Without this line a call that returned normally would let the test pass.
        ADD_FAILURE() << "a null type parsed";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "type is null");
    }
    // Near misses: wrong case, a mere prefix of CritDamageOverride, a number, and a class-style
    // name where the enumeration has BloodBond. Each raises FormatError, whereas a null type
    // raises NullReferenceError.
    for (const char* name : {"attack", "CritDamage", "2", "", "BloodBound"}) {
        buff.type = name;
        try {
            buff.ShowBuffType();
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const core::FormatError& error) {
            EXPECT_EQ(error.what(), std::string("field 'type' names no BuffType: '") + name + "'");
        }
    }
    buff.type = "CritDamageOverride";
    EXPECT_EQ(buff.ShowBuffType(), BuffType::CritDamageOverride);
}

// Unlike the buff's `type`, which stays text until ShowBuffType parses it, these members become
// enumeration values during the read. Writing emits numbers, so "Physical" comes back as 0 and a
// text using names does not survive a round trip unchanged.
TEST_F(BuffConfigRecords, EnumerationMembersReadAsNumbersOrExactNames) {
    const auto byName = Decode("CooldownBuffConfig", R"({"mode":"RawValue"})");
    EXPECT_EQ(static_cast<const CooldownBuffConfig&>(*byName).mode, CooldownModifierMode::RawValue);
    const auto byNumber = Decode("DevourBuffConfig", R"({"directionMode":4})");
    EXPECT_EQ(static_cast<const DevourBuffConfig&>(*byNumber).directionMode,
              DevourDirectionMode::UseProjectileVelocity);
    const auto bubble = Decode("BubbleBuffConfig", R"({"directionMode":"UseCasterDirection","damageType":"Pure"})");
    EXPECT_EQ(static_cast<const BubbleBuffConfig&>(*bubble).directionMode,
              BubbleModifier::DirectionMode::UseCasterDirection);
    EXPECT_EQ(static_cast<const BubbleBuffConfig&>(*bubble).damageType, config::DamageType::Pure);
    // Written back as numbers.
    EXPECT_NE(Write(BuffConfigJsonWrapper(Decode("PoisonBuffConfig", R"({"damageType":"Physical"})")))
                  .find(R"("damageType":0)"),
              std::string::npos);
}

// The message uses the enumeration's short name, such as Mode for CooldownModifierMode, followed
// by the path to the member. Both unknown names and numbers without a value are refused; "Raw"
// fails although RawValue exists.
TEST_F(BuffConfigRecords, AnEnumerationMemberThatNamesNoValueIsRefusedNamingTheField) {
    const std::string hint = std::string(kHintPrefix);
    EXPECT_EQ(ReadFailure(R"({"buffConfig":{"__type__":")" + hint +
                          R"(CooldownBuffConfig, krel","__value__":{"mode":"Raw"}}})"),
              "'Raw' names no Mode value (at buffConfig.mode)");
    EXPECT_EQ(ReadFailure(R"({"buffConfig":{"__type__":")" + hint +
                          R"(PoisonBuffConfig, krel","__value__":{"damageType":3}}})"),
              "The number 3 names no DamageType value (at buffConfig.damageType)");
    EXPECT_EQ(ReadFailure(R"({"buffConfig":{"__type__":")" + hint +
                          R"(BubbleBuffConfig, krel","__value__":{"directionMode":"global"}}})"),
              "'global' names no DirectionMode value (at buffConfig.directionMode)");
}

// Buffs and target modes have separate registries. A class registered for one is refused in a
// field of the other, in both directions, and the path grows with nesting, as in
// buffConfig.buffTargetModeInfo.
TEST_F(BuffConfigRecords, HintsResolveOnlyThroughTheirOwnRegistry) {
    EXPECT_EQ(
        ReadFailure(
            R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.FlyBuffConfig, krel","__value__":{}}})"),
        "Type 'Assets.Scripts.Krel.Combat.Skills.FlyBuffConfig, krel' is not a registered subtype of 'BuffConfig' "
        "(at buffConfig)");
    EXPECT_EQ(
        ReadFailure(
            R"({"buffConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.AoeBuffTargetModeInfoConfig, krel",)"
            R"("__value__":{}}})"),
        "Type 'Assets.Scripts.Krel.Combat.Skills.AoeBuffTargetModeInfoConfig, krel' is not a registered subtype of "
        "'BuffConfig' (at buffConfig)");
    EXPECT_EQ(ReadFailure(R"({"buffConfig":{"type":"Attack","buffTargetModeInfo":{"__type__":)"
                          R"("Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel","__value__":{}}}})"),
              "Type 'Assets.Scripts.Krel.Combat.Skills.AttackBuffConfig, krel' is not a registered subtype of "
              "'BuffTargetModeInfoConfig' (at buffConfig.buffTargetModeInfo)");
}

TEST_F(BuffConfigRecords, AMemberTheClassLacksIsSkipped) {
    // "bonus" stands before "duration", so the test also shows that reading goes on correctly
    // after the skipped member.
    const auto buff = Decode("VanishBuffConfig", R"({"type":"Vanish","bonus":3.0,"duration":1.5})");
    EXPECT_EQ(buff->duration, 1.5f);
    EXPECT_EQ(buff->ShowBuffType(), BuffType::Vanish);
}

}  // namespace
}  // namespace skills
