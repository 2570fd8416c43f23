/*
 * Checks the target modes that a buff configuration holds: how they are constructed, stored and
 * read back. A table pairs each concrete class with a factory, its enumeration value and its
 * expected JSON, and two parameterized tests run every entry in both directions inside an
 * AttackBuffConfig. Separate tests cover parameterless constructors, a mode of the base class, and
 * the parsing of mode names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "support/platform/DynamicType.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Read;
using platform::json::Write;

// Prefix, stored mode and suffix together form the whole text of an attack buff. They are compared
// as strings, so a change in member order or in a default breaks these tests.
constexpr const char* kModePrefix = R"({"type":"Attack","buffTargetModeInfo":)";
constexpr const char* kModeSuffix =
    R"(,"duration":0.0,"successRate":1.0,"isLifeCycleDependOnParentSkill":false,"bonus":0.0})";

// A target mode held by an attack buff (read at the top level, so the buff
// itself carries no hint): the mode made by its full constructor and the
// text it is stored as.
struct TargetModeCase {
    std::string className;
    // A factory rather than an object, because the buff takes ownership of the mode and each test
    // needs a fresh one. It also keeps the struct copyable, which the initializer list below
    // requires.
    std::function<std::unique_ptr<BuffTargetModeInfoConfig>()> make;
    BuffTargetMode mode;
    // The complete stored form, hint included, as built by Hinted.
    std::string storedMode;
};

// GoogleTest finds this by argument-dependent lookup and prints the class name for a failing case
// instead of raw bytes.
void PrintTo(const TargetModeCase& testCase, std::ostream* out) { *out << testCase.className; }

std::string Hinted(const std::string& className, const std::string& value) {
    return R"({"__type__":"Assets.Scripts.Krel.Combat.Skills.)" + className + R"(, krel","__value__":)" + value + "}";
}

const std::vector<TargetModeCase>& AllTargetModeCases() {
    // Within a case the constructor arguments differ from one another, so swapped arguments change
    // the text: the ally box made from 1, 2, 3, 4 must store position (1, 2) and size (3, 4).
    static const std::vector<TargetModeCase> cases = {
        {"SelfBuffTargetModeInfoConfig", [] { return std::make_unique<SelfBuffTargetModeInfoConfig>(); },
         BuffTargetMode::Self, Hinted("SelfBuffTargetModeInfoConfig", R"({"targetMode":"Self"})")},
        {"AoeBuffTargetModeInfoConfig", [] { return std::make_unique<AoeBuffTargetModeInfoConfig>(1.5f, -2.0f, 3.0f); },
         BuffTargetMode::Aoe,
         Hinted("AoeBuffTargetModeInfoConfig",
                R"({"targetMode":"Aoe","relativePositionToCaster":{"x":1.5,"y":-2.0},"radius":3.0})")},
        {"AllyBuffTargetModeInfoConfig",
         [] { return std::make_unique<AllyBuffTargetModeInfoConfig>(0.5f, 1.0f, 4.0f); }, BuffTargetMode::Ally,
         Hinted("AllyBuffTargetModeInfoConfig",
                R"({"targetMode":"Ally","relativePositionToCaster":{"x":0.5,"y":1.0},"radius":4.0})")},
        {"AllyBoxBuffTargetModeInfoConfig",
         [] { return std::make_unique<AllyBoxBuffTargetModeInfoConfig>(1.0f, 2.0f, 3.0f, 4.0f); },
         BuffTargetMode::AllyBox,
         Hinted("AllyBoxBuffTargetModeInfoConfig",
                R"({"targetMode":"AllyBox","relativePositionToCaster":{"x":1.0,"y":2.0},"size":{"x":3.0,"y":4.0}})")},
        {"EnemyBuffTargetModeInfoConfig",
         [] { return std::make_unique<EnemyBuffTargetModeInfoConfig>(-1.0f, 0.0f, 2.5f); }, BuffTargetMode::Enemy,
         Hinted("EnemyBuffTargetModeInfoConfig",
                R"({"targetMode":"Enemy","relativePositionToCaster":{"x":-1.0,"y":0.0},"radius":2.5})")},
        {"EnemyBoxBuffTargetModeInfoConfig",
         [] { return std::make_unique<EnemyBoxBuffTargetModeInfoConfig>(2.0f, 0.5f, 6.0f, 1.5f); },
         BuffTargetMode::EnemyBox,
         Hinted("EnemyBoxBuffTargetModeInfoConfig",
                R"({"targetMode":"EnemyBox","relativePositionToCaster":{"x":2.0,"y":0.5},"size":{"x":6.0,"y":1.5}})")},
    };
    return cases;
}

class TargetModeRoundTrip : public ::testing::TestWithParam<TargetModeCase> {
protected:
    void SetUp() override { RegisterBuffConfigTypes(); }
};

TEST_P(TargetModeRoundTrip, FullConstructorSetsItsModeAndFieldsInOrder) {
    AttackBuffConfig buff;
    buff.type = "Attack";
    buff.buffTargetModeInfo = GetParam().make();
    EXPECT_EQ(buff.buffTargetModeInfo->ShowTargetMode(), GetParam().mode);
    // storedMode is a std::string, which is what lets the two C strings be joined to it with plus.
    EXPECT_EQ(Write(buff), kModePrefix + GetParam().storedMode + kModeSuffix);
}

TEST_P(TargetModeRoundTrip, StoredTextReadsBackAsItsOwnClass) {
    const std::string text = kModePrefix + GetParam().storedMode + kModeSuffix;
    auto read = Read<AttackBuffConfig>(text);
    // The ASSERTs end the test here, before a failed read or a null mode would be dereferenced.
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    ASSERT_NE(read.Value().buffTargetModeInfo, nullptr);
    const auto& mode = *read.Value().buffTargetModeInfo;
    // typeid on a reference to a polymorphic object yields its dynamic class, so this fails if the
    // hint produced only the base class.
    EXPECT_EQ(typeid(mode), test_support::DynamicType(*GetParam().make()));
    // Writing the result again and getting identical text shows that no member was lost or altered
    // in the read.
    EXPECT_EQ(Write(read.Value()), text);
}

// The class name becomes the test name suffix, so it must be unique in the table and contain only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryClass, TargetModeRoundTrip, ::testing::ValuesIn(AllTargetModeCases()),
                         [](const auto& info) { return info.param.className; });

TEST(TargetModeRecords, ParameterlessConstructorsLeaveTheModeNullExceptSelf) {
    EXPECT_EQ(SelfBuffTargetModeInfoConfig().targetMode, "Self");
    EXPECT_EQ(AoeBuffTargetModeInfoConfig().targetMode, std::nullopt);
    EXPECT_EQ(EnemyBoxBuffTargetModeInfoConfig().targetMode, std::nullopt);
    EXPECT_EQ(AllyBoxBuffTargetModeInfoConfig().size, Vector2{});
}

// The counterpart of the hinted cases: the same targetMode "Self" is stored bare when the object
// is exactly the declared class, and the missing hint makes it read back as that base class.
TEST(TargetModeRecords, AModeOfTheDeclaredBaseClassIsWrittenWithoutHint) {
    // Plain TESTs have no fixture, so the registration is done in the body.
    RegisterBuffConfigTypes();
    AttackBuffConfig buff;
    buff.type = "Attack";
    buff.buffTargetModeInfo = std::make_unique<BuffTargetModeInfoConfig>();
    buff.buffTargetModeInfo->targetMode = "Self";
    const std::string text = Write(buff);
    EXPECT_EQ(text, std::string(kModePrefix) + R"({"targetMode":"Self"})" + kModeSuffix);
    auto read = Read<AttackBuffConfig>(text);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(test_support::DynamicType(*read.Value().buffTargetModeInfo), typeid(BuffTargetModeInfoConfig));
}

TEST(TargetModeRecords, ShowTargetModeTakesExactNamesOnly) {
    BuffTargetModeInfoConfig mode;
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
    // class and also fails when nothing is thrown.
    EXPECT_THROW(
        {
            try {
                mode.ShowTargetMode();
            } catch (const core::NullReferenceError& error) {
                EXPECT_STREQ(error.what(), "targetMode is null");
                throw;
            }
        },
        core::NullReferenceError);
    // Neither case nor surrounding spaces are normalised, and a numeric string is not taken as an
    // enumeration value.
    for (const char* name : {"self", "Self ", "1", ""}) {
        mode.targetMode = name;
        try {
            mode.ShowTargetMode();
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const core::FormatError& error) {
            EXPECT_EQ(error.what(), std::string("field 'targetMode' names no BuffTargetMode: '") + name + "'");
        }
    }
    mode.targetMode = "EnemyBox";
    EXPECT_EQ(mode.ShowTargetMode(), BuffTargetMode::EnemyBox);
}

}  // namespace
}  // namespace skills
