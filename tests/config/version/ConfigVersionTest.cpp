/*
 * Pins down how dotted version texts are parsed and compared. Parsing happens in the constructor,
 * so a malformed text throws FormatError before any comparison can be made. Ordering accepts
 * versions of different lengths, while equality throws InvalidOperationError for them, and
 * greater-or-equal shows both behaviours.
 */
#include "config/version/ConfigVersion.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

TEST(ConfigVersion, SplitsAtTheDotsIntoWholeNumbers) {
    const ConfigVersion version("1.23.1.0");
    EXPECT_EQ(version.RawValue(), "1.23.1.0");
    EXPECT_EQ(version.Split(), (std::vector<int32_t>{1, 23, 1, 0}));
    EXPECT_EQ(version.Length(), 4u);
}

TEST(ConfigVersion, APartThatIsNotAWholeNumberFailsConstruction) {
    for (const char* text : {"1.4.x.0", "1..0.0", "", "1.4.0.", "1.4.0.0a", "99999999999.0"}) {
        SCOPED_TRACE(text);
        // The braces matter: ConfigVersion(text); would declare a new variable called text instead
        // of parsing this one.
        EXPECT_THROW(ConfigVersion{text}, core::FormatError);
    }
}

// The order: the first differing part decides; with every shared part
// equal, the longer version is the greater one.
TEST(ConfigVersion, OrdersPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    const Case cases[] = {
        {"1.4.0.2", "1.4.0.0", true}, {"1.4.0.0", "1.4.0.0", false}, {"1.3.9.9", "1.4.0.0", false},
        {"1.4.0", "1.4.0.0", false},  {"1.4.0.0", "1.4.0", true},    {"1.10.0.0", "1.9.0.0", true},
        {"2.0", "1.9.9.9", true},     {"1.20.0.3", "1.20.0.0", true},
    };
    for (const auto& [a, b, greater] : cases) {
        SCOPED_TRACE(std::string(a) + " > " + b);
        EXPECT_EQ(ConfigVersion(a).GreaterThan(ConfigVersion(b)), greater);
    }
}

TEST(ConfigVersion, EqualityNeedsTheSameLength) {
    EXPECT_TRUE(ConfigVersion("1.4.0.0").EqualTo(ConfigVersion("1.4.0.0")));
    EXPECT_FALSE(ConfigVersion("1.4.0.1").EqualTo(ConfigVersion("1.4.0.0")));
    try {
        ConfigVersion("1.4.0").EqualTo(ConfigVersion("1.4.0.0"));
        ADD_FAILURE() << "versions of different lengths compared";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Different length, cannot compare");
    }
}

TEST(ConfigVersion, GreaterOrEqualFailsOnlyForUnequalLengthsThatAreNotGreater) {
    EXPECT_TRUE(ConfigVersion("1.20.0.3").GreaterThanOrEqualTo(ConfigVersion("1.20.0.0")));
    EXPECT_TRUE(ConfigVersion("1.20.0.0").GreaterThanOrEqualTo(ConfigVersion("1.20.0.0")));
    EXPECT_FALSE(ConfigVersion("1.19.0.0").GreaterThanOrEqualTo(ConfigVersion("1.20.0.0")));
    // 21 against 20 settles this at the second part, so the unequal lengths do not matter; 1.19
    // below is not greater, and its two parts against four then throw.
    EXPECT_TRUE(ConfigVersion("1.21").GreaterThanOrEqualTo(ConfigVersion("1.20.0.0")));
    EXPECT_THROW(ConfigVersion("1.19").GreaterThanOrEqualTo(ConfigVersion("1.20.0.0")), core::InvalidOperationError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
