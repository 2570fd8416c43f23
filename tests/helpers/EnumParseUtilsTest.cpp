/*
 * Checks the conversion between enum values and text in both directions. Parsing takes a member's
 * exact name or a whole number and otherwise falls back to a default given by the caller, while
 * the strict form throws. Failures and unknown numbers are logged once, and since the calls share
 * no object, that memory outlives a single call; tests that count log lines therefore depend on
 * texts not tried earlier. Typed tests run the same round trip over several enums, and the last
 * test checks the setup returned for each popup camera.
 */
#include "helpers/EnumParseUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "helpers/CharacterCreationContext.h"
#include "helpers/DateTime.h"
#include "helpers/FeatureName.h"
#include "helpers/PopupCamera.h"
#include "helpers/Reason.h"
#include "helpers/TransferType.h"
#include "support/core/LogCapture.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

using test_support::LogCapture;

struct ParseCase {
    const char* text;
    // An int and not a member, because numbers that name no member parse as well.
    std::optional<int> expected;  // none: does not parse
};

class FeatureNameParse : public testing::TestWithParam<ParseCase> {};

TEST_P(FeatureNameParse, GivesTheMemberTheNumberOrTheDefault) {
    const ParseCase& c = GetParam();
    FeatureName value = FeatureName::Community;
    const bool parsed = EnumParseUtils::Parse(c.text, FeatureName::Community, value);
    EXPECT_EQ(parsed, c.expected.has_value());
    EXPECT_EQ(static_cast<int>(value), c.expected.value_or(static_cast<int>(FeatureName::Community)));
    // The short overload returns the value without saying whether the text parsed, so a failure
    // looks the same as text that names the default.
    EXPECT_EQ(static_cast<int>(EnumParseUtils::Parse(c.text, FeatureName::Community)),
              c.expected.value_or(static_cast<int>(FeatureName::Community)));
}

// Names match exactly, with no trimming and no change of case. Numbers may carry one sign and need
// not name a member, so -1 and 250 parse. 99999999999 is refused because it does not fit a 32-bit
// int, and a list of names is not accepted.
INSTANTIATE_TEST_SUITE_P(Texts, FeatureNameParse,
                         testing::Values(ParseCase{"Mission", 0}, ParseCase{"ShopBlackFriday", 43},
                                         ParseCase{"Achivement", 29}, ParseCase{"7", 7}, ParseCase{"+12", 12},
                                         ParseCase{"-1", -1}, ParseCase{"250", 250},
                                         ParseCase{"mission", std::nullopt}, ParseCase{"MISSION", std::nullopt},
                                         ParseCase{"", std::nullopt}, ParseCase{" Mission", std::nullopt},
                                         ParseCase{"Mission ", std::nullopt}, ParseCase{"Achievement", std::nullopt},
                                         ParseCase{"3.0", std::nullopt}, ParseCase{"+-3", std::nullopt},
                                         ParseCase{"++3", std::nullopt}, ParseCase{"0x10", std::nullopt},
                                         ParseCase{"99999999999", std::nullopt}, ParseCase{"Mission,Pet", std::nullopt}));

TEST(EnumParseUtils, LogsAFailureOnceNamingTheEnumAndTheText) {
    LogCapture capture;
    EXPECT_EQ(EnumParseUtils::Parse("NoSuchFeatureA", FeatureName::Pet), FeatureName::Pet);
    // Starts at 0, which is not Rune, so the check below proves that a failed parse writes the
    // default into the output.
    FeatureName value{};
    EXPECT_FALSE(EnumParseUtils::Parse("NoSuchFeatureA", FeatureName::Rune, value));
    EXPECT_EQ(value, FeatureName::Rune);
    const std::string log = capture.Text();
    // Two failures with different defaults and through different overloads still make one line:
    // neither is part of what is remembered.
    EXPECT_EQ(capture.Count("Requested value 'NoSuchFeatureA' was not found in enum 'FeatureName'"), 1) << log;
}

TEST(EnumParseUtils, WarnsOnceAboutANumberThatNamesNoMember) {
    LogCapture capture;
    // Reason has 32 members numbered from 0, so 77 names none. The number is still returned, not
    // the default, and repeating the call adds no second warning.
    EXPECT_EQ(static_cast<int>(EnumParseUtils::Parse("77", Reason::Event)), 77);
    EXPECT_EQ(static_cast<int>(EnumParseUtils::Parse("77", Reason::Event)), 77);
    // 31 is the last member, so it gives that member and no warning.
    EXPECT_EQ(EnumParseUtils::Parse("31", Reason::Vendor), Reason::Event);
    const std::string log = capture.Text();
    EXPECT_EQ(capture.Count("Value 77 is not a member of enum 'Reason'"), 1) << log;
    EXPECT_EQ(capture.Count("Value 31"), 0) << log;
}

TEST(EnumParseUtils, KeepsOutcomesApartPerEnumType) {
    // The same text names a member of one enum and of no other.
    EXPECT_EQ(EnumParseUtils::Parse("NONE", PopupCamera::UI_1), PopupCamera::NONE);
    EXPECT_EQ(EnumParseUtils::Parse("NONE", TransferType::SKILL), TransferType::SKILL);
    // Asked again after the failure for TransferType: an outcome remembered by text alone could
    // return the wrong result here.
    EXPECT_EQ(EnumParseUtils::Parse("NONE", PopupCamera::UI_1), PopupCamera::NONE);
}

TEST(EnumParseUtils, StrictParseThrowsThePlainMessage) {
    // The enum has to be named in the call, as there is no default from which to deduce it.
    EXPECT_EQ(EnumParseUtils::ParseStrict<DayOfWeek>("Saturday"), DayOfWeek::Saturday);
    try {
        (void)EnumParseUtils::ParseStrict<DayOfWeek>("Caturday");
        FAIL() << "no error";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "Requested value 'Caturday' was not found in enum 'DayOfWeek'");
    }
}

TEST(EnumNames, ValueToNameGivesTheNameOrTheNumber) {
    EXPECT_EQ(EnumToString(FeatureName::CrossPromotion), "CrossPromotion");
    EXPECT_EQ(EnumToString(TransferDataParameterType::RET), "RET");
    // A value without a name is written as its digits.
    EXPECT_EQ(EnumToString(static_cast<Reason>(99)), "99");
    EXPECT_EQ(EnumTypeName<CharacterCreationContext>(), "CharacterCreationContext");
    EXPECT_EQ(EnumValueOf<FeatureName>("Rune"), FeatureName::Rune);
    // Unlike Parse, this lookup takes names only: 28 is within the range of FeatureName, yet the
    // text "28" finds nothing.
    EXPECT_EQ(EnumValueOf<FeatureName>("28"), std::nullopt);
}

// Every table: declaration order is value order for these enums, and each
// name reads back as its value.
template <typename E>
class EnumTable : public testing::Test {};

using EnumsOfTheHelpers = testing::Types<FeatureName, Reason, TransferType, TransferDataParameterType, PopupCamera,
                                         CharacterCreationContext, DayOfWeek>;
// Runs each typed test below once per enum in the list. An enum belongs here only if its members
// are numbered from 0 without gaps.
TYPED_TEST_SUITE(EnumTable, EnumsOfTheHelpers);

TYPED_TEST(EnumTable, NamesAndValuesRoundTripInDeclarationOrder) {
    // Counts along with the members, so a gap, a repeated value or a member out of order fails at
    // the first place where it occurs.
    int expected = 0;
    for (const auto& member : EnumMembers<TypeParam>()) {
        EXPECT_EQ(static_cast<int>(member.value), expected) << member.name;
        EXPECT_EQ(EnumToString(member.value), member.name);
        EXPECT_EQ(EnumParseUtils::ParseStrict<TypeParam>(member.name), member.value);
        ++expected;
    }
}

// The round trip above passes for any order of names as long as the numbers run on without gaps.
// These fixed counts and numbers catch a member that was added, removed or moved, which would
// shift the values after it.
TEST(EnumTable, MemberCountsAndSpotValues) {
    EXPECT_EQ(EnumMembers<FeatureName>().size(), 44u);
    EXPECT_EQ(EnumMembers<Reason>().size(), 32u);
    EXPECT_EQ(static_cast<int>(FeatureName::AccessoryPackages), 39);
    EXPECT_EQ(static_cast<int>(FeatureName::Community), 40);
    EXPECT_EQ(static_cast<int>(Reason::RefreshShopvendor), 7);
    EXPECT_EQ(static_cast<int>(Reason::UpgradePet), 30);
    EXPECT_EQ(static_cast<int>(TransferType::MINUS_PERCENT), 3);
}

TEST(PopupCamera, EachCameraHasItsLayerAndTemplate) {
    struct Case {
        PopupCamera camera;
        const char* layer;
        const char* templatePath;
    };
    // The layer of UI_1 is plain "UI" without a digit, though its template path ends in 1, so the
    // layer cannot be built from the number. NONE and a value outside the enum both give empty
    // strings.
    for (const Case& c : {Case{PopupCamera::NONE, "", ""}, Case{PopupCamera::UI_0, "UI0", "GUIPrefabs/UI_Camera0"},
                          Case{PopupCamera::UI_1, "UI", "GUIPrefabs/UI_Camera1"},
                          Case{PopupCamera::UI_2, "UI2", "GUIPrefabs/UI_Camera2"},
                          Case{PopupCamera::UI_3, "UI3", "GUIPrefabs/UI_Camera3"},
                          Case{PopupCamera::UI_4, "UI4", "GUIPrefabs/UI_Camera4"},
                          Case{static_cast<PopupCamera>(9), "", ""}}) {
        const PopupCameraSetup setup = GetPopupCameraSetup(c.camera);
        EXPECT_EQ(setup.layer, c.layer) << EnumToString(c.camera);
        EXPECT_EQ(setup.templatePath, c.templatePath) << EnumToString(c.camera);
    }
}

}  // namespace
}  // namespace helpers
