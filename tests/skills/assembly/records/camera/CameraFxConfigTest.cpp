/*
 * Pins the JSON form of the camera effect configurations and how they are read back. A table pairs
 * a factory for each of four classes with the exact text it must be stored as, and a parameterised
 * suite writes, reads and rewrites each entry. The separate tests below cover hints the reader
 * refuses and string fields that are parsed only when their accessor is called. Whatever goes
 * through Read must be preceded by RegisterCameraFxConfigTypes, because the wrapper holds an
 * abstract class and the hint in the text picks the class to build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "support/platform/DynamicType.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Read;
using platform::json::Write;

// One row of the table. The class name is used three ways: as the suffix of the test name, in
// failure output and inside the type hint, so it must be unique among the rows and spelt exactly
// as the hint needs it.
struct CameraFxCase {
    std::string className;
    // A factory rather than a ready object: gtest copies its parameters and a unique_ptr cannot be
    // copied. Each call also gives the test an object of its own.
    std::function<std::unique_ptr<CameraFxConfig>()> make;
    CameraFxType type;
    // The stored wrapper of the configuration `make` returns, and of one made
    // by the parameterless constructor.
    std::string storedText;
    std::string defaultsText;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// CameraFxCase. Without it a failing case is printed as raw bytes.
void PrintTo(const CameraFxCase& testCase, std::ostream* out) { *out << testCase.className; }

// Builds the full stored text around one value. The closing "}}" ends the hint object and then the
// wrapper, so the value must bring its own braces: "{}" for CameraShakeConfig ends in
// "__value__":{}}}.
std::string Wrapped(const std::string& className, const std::string& value) {
    return R"({"cameraFxConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.)" + className +
           R"(, krel","__value__":)" + value + "}}";
}

// The function-local static is built on the first call, so the table is complete whenever gtest
// asks for it, whatever the order in which static objects are initialised.
const std::vector<CameraFxCase>& AllCameraFxCases() {
    static const std::vector<CameraFxCase> cases = {
        {"CameraShakeConfig",
         [] {
             auto shake = std::make_unique<CameraShakeConfig>();
             shake->cameraFxStrength = {0.5f, 0.25f};
             // This value has no exact binary form, so the expected text shows the float widened
             // to double, 0.30000001192092896. The other floats here, such as 0.25 and 1.5, are
             // exact and print short.
             shake->cameraFxDuration = 0.3f;
             shake->cameraFxVibrato = 10;
             shake->cameraFxSmoothness = 1.5f;
             shake->cameraFxRandomness = 90.0f;
             shake->cameraFxUseRandomInitialAngel = true;
             shake->cameraFxRotation = {0.0f, 0.0f, 5.0f};
             // The base pointer takes over ownership from the derived one, which works only by
             // moving, as a unique_ptr cannot be copied.
             return std::unique_ptr<CameraFxConfig>(std::move(shake));
         },
         CameraFxType::Shake,
         Wrapped(
             "CameraShakeConfig",
             R"({"cameraFxType":"Shake","cameraFxStrength":{"x":0.5,"y":0.25},"cameraFxDuration":0.30000001192092896,)"
             R"("cameraFxVibrato":10,"cameraFxSmoothness":1.5,"cameraFxRandomness":90.0,)"
             R"("cameraFxUseRandomInitialAngel":true,"cameraFxRotation":{"x":0.0,"y":0.0,"z":5.0}})"),
         Wrapped("CameraShakeConfig",
                 R"({"cameraFxType":"Shake","cameraFxStrength":{"x":0.0,"y":0.0},"cameraFxDuration":0.0,)"
                 R"("cameraFxVibrato":0,"cameraFxSmoothness":0.0,"cameraFxRandomness":0.0,)"
                 R"("cameraFxUseRandomInitialAngel":false,"cameraFxRotation":{"x":0.0,"y":0.0,"z":0.0}})")},
        {"CameraSlowMotionConfig",
         [] {
             auto slow = std::make_unique<CameraSlowMotionConfig>();
             slow->timeScale = 0.25f;
             slow->endFrame = 45;
             slow->duration = 2.0f;
             return std::unique_ptr<CameraFxConfig>(std::move(slow));
         },
         CameraFxType::SlowMotion,
         Wrapped("CameraSlowMotionConfig",
                 R"({"cameraFxType":"SlowMotion","timeScale":0.25,"endFrame":45,"duration":2.0})"),
         Wrapped("CameraSlowMotionConfig",
                 R"({"cameraFxType":"SlowMotion","timeScale":0.0,"endFrame":0,"duration":0.0})")},
        {"CameraZoomToTargetConfig",
         [] {
             // The target type is not set here, so "Caster" in both expected texts is the value
             // the constructor gives it.
             auto zoom = std::make_unique<CameraZoomToTargetConfig>();
             zoom->offset = {1.0f, -0.5f};
             zoom->followTargetFacingDirection = true;
             zoom->easingDuration = 0.5f;
             zoom->holdingDuration = 1.0f;
             zoom->zoomLevel = 2.0f;
             zoom->endDuration = 0.75f;
             return std::unique_ptr<CameraFxConfig>(std::move(zoom));
         },
         CameraFxType::ZoomToTarget,
         Wrapped("CameraZoomToTargetConfig",
                 R"({"cameraFxType":"ZoomToTarget","targetType":"Caster","offset":{"x":1.0,"y":-0.5},)"
                 R"("followTargetFacingDirection":true,"easingDuration":0.5,"holdingDuration":1.0,"zoomLevel":2.0,)"
                 R"("endDuration":0.75})"),
         Wrapped("CameraZoomToTargetConfig",
                 R"({"cameraFxType":"ZoomToTarget","targetType":"Caster","offset":{"x":0.0,"y":0.0},)"
                 R"("followTargetFacingDirection":false,"easingDuration":0.0,"holdingDuration":0.0,"zoomLevel":0.0,)"
                 R"("endDuration":0.0})")},
        {"CameraCinematicMoveToRelativePositionConfig",
         [] {
             auto move = std::make_unique<CameraCinematicMoveToRelativePositionConfig>();
             move->relativePos = {3.0f, 1.0f};
             // Unlike the effect kind, which is stored by name, the ease type appears in the text
             // as a plain number.
             move->easeType = 4;
             move->durationInSeconds = 1.25f;
             return std::unique_ptr<CameraFxConfig>(std::move(move));
         },
         CameraFxType::CinematicMoveToRelativePosition,
         Wrapped("CameraCinematicMoveToRelativePositionConfig",
                 R"({"cameraFxType":"CinematicMoveToRelativePosition","relativePos":{"x":3.0,"y":1.0},"easeType":4,)"
                 R"("durationInSeconds":1.25})"),
         Wrapped("CameraCinematicMoveToRelativePositionConfig",
                 R"({"cameraFxType":"CinematicMoveToRelativePosition","relativePos":{"x":0.0,"y":0.0},"easeType":0,)"
                 R"("durationInSeconds":0.0})")},
    };
    return cases;
}

class CameraFxRoundTrip : public ::testing::TestWithParam<CameraFxCase> {
protected:
    // Runs before each test of the suite, and the tests further down register again, so
    // registration has to tolerate being repeated within one process.
    void SetUp() override { RegisterCameraFxConfigTypes(); }
};

// Compares whole texts, so field order, number format and the hint are all part of what is held
// fixed. Adding or reordering a stored field means editing both texts of the row.
TEST_P(CameraFxRoundTrip, IsAlwaysStoredWithItsHint) {
    const CameraFxConfigWrapper wrapper(GetParam().make());
    EXPECT_EQ(wrapper.cameraFxConfig->CameraFxTypeValue(), GetParam().type);
    EXPECT_EQ(Write(wrapper), GetParam().storedText);
}

TEST_P(CameraFxRoundTrip, StoredTextReadsBackAsItsOwnClass) {
    auto read = Read<CameraFxConfigWrapper>(GetParam().storedText);
    // Fatal on purpose: the lines below use the value, which is there only if the read succeeded.
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    ASSERT_NE(read.Value().cameraFxConfig, nullptr);
    // The wrapper exposes just the base class, so the class really built is compared by its
    // dynamic type with a fresh object from the factory.
    EXPECT_EQ(test_support::DynamicType(*read.Value().cameraFxConfig), test_support::DynamicType(*GetParam().make()));
    // Writing the object again checks each stored field at once: a field lost while reading would
    // come back with its default and change the text.
    EXPECT_EQ(Write(read.Value()), GetParam().storedText);
}

// With no fields in the stored value, whatever the constructor set must survive. That includes the
// kind: an empty CameraShakeConfig is written back with "cameraFxType":"Shake" and zeros
// elsewhere.
TEST_P(CameraFxRoundTrip, EmptyStoredObjectKeepsTheConstructorDefaultsAndKind) {
    const std::string hint = "Assets.Scripts.Krel.Combat.Skills." + GetParam().className + ", krel";
    auto read = Read<CameraFxConfigWrapper>(R"({"cameraFxConfig":{"__type__":")" + hint + R"(","__value__":{}}})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(Write(read.Value()), GetParam().defaultsText);
    EXPECT_EQ(read.Value().cameraFxConfig->CameraFxTypeValue(), GetParam().type);
}

// The class name becomes the last part of the test name, as in
// EveryClass/CameraFxRoundTrip.StoredTextReadsBackAsItsOwnClass/CameraShakeConfig. gtest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EveryClass, CameraFxRoundTrip, ::testing::ValuesIn(AllCameraFxCases()),
                         [](const auto& info) { return info.param.className; });

// The kind "Shake" would be enough to guess the class, but the reader does not use it: only a hint
// selects a subtype. The message ends with the path of the offending field.
TEST(CameraFxRecords, AnEffectWithoutHintIsRefusedNamingTheField) {
    RegisterCameraFxConfigTypes();
    auto read = Read<CameraFxConfigWrapper>(R"({"cameraFxConfig":{"cameraFxType":"Shake"}})");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.ErrorMessage(),
              "A value held as the abstract class 'CameraFxConfig' needs a type hint (at cameraFxConfig)");
}

// The hint is well formed and has the same namespace as the camera classes, so the refusal comes
// from the lookup among registered subtypes of CameraFxConfig and not from its syntax.
TEST(CameraFxRecords, AHintOutsideTheCameraRegistryIsRefused) {
    RegisterCameraFxConfigTypes();
    auto read = Read<CameraFxConfigWrapper>(
        R"({"cameraFxConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.ImmuneBuffConfig, krel","__value__":{}}})");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.ErrorMessage(),
              "Type 'Assets.Scripts.Krel.Combat.Skills.ImmuneBuffConfig, krel' is not a registered subtype of "
              "'CameraFxConfig' (at cameraFxConfig)");
}

// Null and empty are two different failures: a reset field throws NullReferenceError, while ""
// goes through the name lookup and throws FormatError with empty quotes in its message.
TEST(CameraFxRecords, ZoomTargetTypeIsParsedWithoutEmptyCheck) {
    CameraZoomToTargetConfig zoom;
    EXPECT_EQ(zoom.TargetTypeValue(), CameraZoomToTargetType::Caster);
    zoom.targetType.reset();
    try {
        zoom.TargetTypeValue();
        // Reached only if nothing was thrown. It is not fatal, so the empty-string half below
        // still runs.
        ADD_FAILURE() << "a null target type parsed";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "targetType is null");
    }
    zoom.targetType = "";
    try {
        zoom.TargetTypeValue();
        ADD_FAILURE() << "an empty target type parsed";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "field 'targetType' names no CameraZoomToTargetType: ''");
    }
}

// Reading accepts a null for this field and keeps it. The error is put off until the accessor is
// called, so a successful read does not prove that the enum fields are usable.
TEST(CameraFxRecords, AStoredNullTargetTypeFailsOnlyWhenParsed) {
    RegisterCameraFxConfigTypes();
    auto read = Read<CameraFxConfigWrapper>(
        R"({"cameraFxConfig":{"__type__":"Assets.Scripts.Krel.Combat.Skills.CameraZoomToTargetConfig, krel",)"
        R"("__value__":{"targetType":null}}})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    // An unchecked cast, valid because the hint in the text above names exactly this class.
    const auto& zoom = static_cast<const CameraZoomToTargetConfig&>(*read.Value().cameraFxConfig);
    EXPECT_THROW(zoom.TargetTypeValue(), core::NullReferenceError);
}

TEST(CameraFxRecords, CameraFxTypeValueNamesTheFieldOfAnUnknownKind) {
    CameraSlowMotionConfig slow;
    slow.cameraFxType.reset();
    try {
        slow.CameraFxTypeValue();
        ADD_FAILURE() << "a null kind parsed";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "cameraFxType is null");
    }
    // Differs from the valid "SlowMotion" only in the case of one letter, which shows that names
    // are matched case-sensitively.
    slow.cameraFxType = "Slowmotion";
    try {
        slow.CameraFxTypeValue();
        ADD_FAILURE() << "a misspelt kind parsed";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "field 'cameraFxType' names no CameraFxType: 'Slowmotion'");
    }
}

// The number comes back as stored, with no name lookup as for the string-backed kinds.
TEST(CameraFxRecords, CinematicEaseTypeIsTheStoredNumber) {
    CameraCinematicMoveToRelativePositionConfig move;
    move.easeType = 3;
    EXPECT_EQ(move.EaseTypeValue(), 3);
}

}  // namespace
}  // namespace skills
