/*
 * Checks the version comparison through one parameterised test, where each row gives two version
 * texts, the expected answer and the expected error flag. The rows fall into well-formed, empty
 * and malformed input, and each runs as a test of its own.
 */
#include "helpers/utils/VersionUtils.h"

#include <gtest/gtest.h>

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

struct VersionCase {
    const char* current;
    const char* other;
    // The expected return value; in the rows below it is true whenever error is true.
    bool older;
    bool error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << '"' << c.current << "\" vs \"" << c.other << '"'; }

class IsOlderVersionTable : public testing::TestWithParam<VersionCase> {};

TEST_P(IsOlderVersionTable, ComparesFourPartsOrReportsTheError) {
    const VersionCase& c = GetParam();
    bool error = !c.error;  // the result must overwrite whatever was there
    EXPECT_EQ(IsOlderVersion(c.current, c.other, error), c.older);
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, IsOlderVersionTable,
    testing::Values(
        // Well-formed: the first unequal part decides, numerically.
        VersionCase{"1.0.0.0", "1.0.0.1", true, false}, VersionCase{"1.0.0.1", "1.0.0.0", false, false},
        VersionCase{"1.2.3.4", "1.2.3.4", false, false}, VersionCase{"1.9.0.0", "1.10.0.0", true, false},
        VersionCase{"2.0.0.0", "1.99.99.99", false, false}, VersionCase{"0.0.9.9", "0.1.0.0", true, false},
        VersionCase{"01.2.3.4", "1.2.3.4", false, false},
        // Parts after the fourth are not read.
        VersionCase{"1.2.3.4.9", "1.2.3.4.1", false, false}, VersionCase{"1.2.3.4.x", "1.2.3.5", true, false},
        // Empty on either side: not older, no error.
        VersionCase{"", "1.0.0.0", false, false}, VersionCase{"1.0.0.0", "", false, false},
        VersionCase{"", "", false, false}, VersionCase{"", "garbage", false, false},
        // Malformed: error, and counted as older.
        VersionCase{"1.2.3", "1.2.3.4", true, true}, VersionCase{"1.2.3.4", "1.2.3", true, true},
        VersionCase{"1.2.a.4", "1.2.3.4", true, true}, VersionCase{"1.2.3.4", "1.2.3.4b", true, true},
        VersionCase{"v1.2.3.4", "1.2.3.4", true, true}, VersionCase{"1..2.3", "1.2.3.4", true, true},
        VersionCase{"1.2.3.", "1.2.3.4", true, true}, VersionCase{" 1.2.3.4", "1.2.3.4", true, true},
        VersionCase{"1.2.3.99999999999", "1.2.3.4", true, true}, VersionCase{"2.0.0.0", "beta", true, true}));

}  // namespace
}  // namespace helpers::Utils
