#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "skills/engine/CharacterStateMethods.h"
#include "skills/engine/EnumValueSet.h"

namespace skills {
namespace GAME_FILE_LOCAL {

enum class Mark : int32_t { Lowest = INT32_MIN, Far = -70, Near = -3, Zero = 0, Two = 2, Top = 90, Highest = INT32_MAX };

constexpr std::array kScattered{Mark::Top, Mark::Near, Mark::Two, Mark::Far};
constexpr std::array kOne{Mark::Zero};

template <auto Members>
std::vector<int32_t> Disagreements() {
    std::vector<int32_t> values{INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX};
    for (int32_t v = -200; v <= 200; ++v) values.push_back(v);
    std::vector<int32_t> wrong;
    for (int32_t v : values) {
        const auto value = static_cast<typename decltype(Members)::value_type>(v);
        const bool listed = std::find(Members.begin(), Members.end(), value) != Members.end();
        if (EnumValueSet<Members>::Contains(value) != listed) wrong.push_back(v);
    }
    return wrong;
}

// The table must answer exactly as a search of the list: at its ends, in
// its gaps, beyond it, and at the ends of the whole int range.
TEST(EnumValueSetTest, AnswersAsASearchOfTheListDoes) {
    EXPECT_EQ(Disagreements<kScattered>(), std::vector<int32_t>{});
    EXPECT_EQ(Disagreements<kOne>(), std::vector<int32_t>{});
    EXPECT_EQ(Disagreements<CharacterStateMethods::INPUT_BLOCKED>(), std::vector<int32_t>{});
    EXPECT_EQ(Disagreements<CharacterStateMethods::INPUT_ALLOWED>(), std::vector<int32_t>{});
    EXPECT_FALSE(CharacterStateMethods::IsInputBlocked(Character::CharacterState::Constructor));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
