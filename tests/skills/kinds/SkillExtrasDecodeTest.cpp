#include "skills/kinds/SkillExtras.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/kinds/DoubleJumpSkill.h"
#include "skills/kinds/SkillExtrasCheck.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "support/core/AllocationCounter.h"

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

// A skill that only reads its record shares the thread's decoding: the
// casts of one text read one record, and a text of its own reads its own.
TEST(SkillExtrasDecodeTest, SharedExtrasAreOneRecordPerTextReadAsDecoded) {
    std::thread([] {
        const std::string text = TextOfHeight(3);
        const std::shared_ptr<const Info> first = KeptSkillExtras<Info>(text);
        const std::size_t before = testsupport::AllocationCount();
        const std::shared_ptr<const Info> again = KeptSkillExtras<Info>(text);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "a kept text is shared, not copied";
        EXPECT_EQ(again, first);
        EXPECT_EQ(first->jumpHeight, 3.0f);
        EXPECT_EQ(first->animation, "Jump3");
        EXPECT_EQ(DecodeSkillExtras<Info>(text).animation, "Jump3") << "the copying decode reads the same record";

        const std::shared_ptr<const Info> other = KeptSkillExtras<Info>(TextOfHeight(4));
        EXPECT_NE(other, first);
        EXPECT_EQ(other->jumpHeight, 4.0f);
        EXPECT_EQ(KeptSkillExtras<Info>(" \n")->animation, "") << "a blank text is the record as constructed";
        EXPECT_THROW(KeptSkillExtras<Info>(R"({"jumpHeight": "high"})"), core::ArgumentError);
    }).join();
}

SkillConfig RecordOf(std::string className, std::string extras) {
    SkillConfig record;
    record.skillClassName = std::move(className);
    record.extras = std::move(extras);
    return record;
}

// A battle's load reads its fighters' extras ahead: a cast then finds its
// class's record kept, while refused extras still fail at the cast.
TEST(SkillExtrasDecodeTest, ExtrasReadAheadAreKeptForTheCastsAndRefusedOnesStillFailThere) {
    using ChaseInfo = Monster3005::Monster3005ChaseSkill::SkillInfo;
    // On a thread of its own, whose kept records start empty.
    std::thread([] {
        std::vector<SkillConfig> records;
        records.push_back(RecordOf("Monster3005ChaseSkill", R"({"speed": 7.5, "randomDensity": 3})"));
        records.push_back(RecordOf("Monster3005ChaseSkill", R"({"speed": "fast"})"));
        records.push_back(RecordOf("DefaultMeleeSkill", "{not a record"));
        ReadSkillExtrasAhead(records);

        const std::size_t before = testsupport::AllocationCount();
        const ChaseInfo info = DecodeSkillExtras<ChaseInfo>(records[0].extras);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "the cast reads the kept record";
        EXPECT_FLOAT_EQ(info.speed, 7.5f);
        EXPECT_EQ(info.randomDensity, 3);
        EXPECT_THROW(DecodeSkillExtras<ChaseInfo>(records[1].extras), core::ArgumentError);
    }).join();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
