#include "skills/kinds/SkillExtras.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "skills/kinds/DoubleJumpSkill.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Info = DoubleJumpSkill::DoubleJumpInfo;

std::string TextOfHeight(int height) {
    return "{\"jumpHeight\": " + std::to_string(height) + ", \"animation\": \"Jump" + std::to_string(height) + "\"}";
}

// Decoded texts are kept for the next cast: a kept text, one past the kept
// number and the kept ones again must each still read as their own record.
TEST(SkillExtrasDecodeTest, EveryTextReadsAsItsOwnRecordWhetherKeptOrNot) {
    const int texts = static_cast<int>(kKeptSkillExtras) + 4;
    for (int round = 0; round < 2; ++round) {
        for (int height = 1; height <= texts; ++height) {
            const Info info = DecodeSkillExtras<Info>(TextOfHeight(height));
            EXPECT_EQ(info.jumpHeight, static_cast<float>(height)) << "round " << round;
            EXPECT_EQ(info.animation, "Jump" + std::to_string(height)) << "round " << round;
        }
    }
    EXPECT_EQ(DecodeSkillExtras<Info>("  ").animation, "");
}

TEST(SkillExtrasDecodeTest, ATextThatIsNoRecordFailsAtEveryDecode) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(DecodeSkillExtras<Info>(R"({"jumpHeight": "high"})"), core::ArgumentError) << attempt;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
