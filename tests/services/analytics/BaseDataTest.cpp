/*
 * Checks how a hero's identity is written as text and how the hero's common analytics values are
 * read. The id is made from three numbers and parsed back, then the same form turns up in the
 * values read from a hero record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/heroes/CharacterName.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/CharacterId.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

TEST(CharacterId, WritesAndReadsTheHeroTriple) {
    struct Case {
        int32_t groupId, subId, third;
        std::string raw;
    };
    const Case cases[] = {
        {1, 1, 7, "1_1_7"},
        {4, 2, 0, "4_2_0"},
        {2, 1, -1, "2_1"},  // no record id: the last piece is left out
    };
    for (const Case& c : cases) {
        const services::CharacterId made(c.groupId, c.subId, c.third);
        EXPECT_EQ(made.RawValue(), c.raw);
        // A text of two pieces has no third number to compare, so this case is checked in the
        // writing direction only.
        if (c.third == -1) continue;
        const services::CharacterId read(c.raw);
        EXPECT_EQ(read.GroupId(), c.groupId) << c.raw;
        EXPECT_EQ(read.SubId(), c.subId) << c.raw;
        EXPECT_EQ(read.Level(), c.third) << c.raw;
    }
}

// A hero of group 2, record 7, 61 seconds played, with no hero table: the
// values read from the record, level 1.
TEST(BaseData, ReadsTheHeroRecordWhenAsked) {
    userdata::MainCharacterData hero(7);
    hero.groupId = 2;
    hero.subId = 1;
    hero.AddTimePlayed(61);
    // The hero must outlive this object, because its values are read from the hero at each call.
    const services::BaseData data(hero, nullptr, "1.4.2");

    EXPECT_EQ(data.CharacterName(), config::CharacterNameMethods::ParseFromIntValue(2));
    EXPECT_EQ(data.Level(), 1);
    EXPECT_EQ(data.LevelString(), "Level_1");
    EXPECT_EQ(data.Version(), "Version_1.4.2");
    EXPECT_EQ(data.CharacterId(), "2_1_7");
    EXPECT_EQ(data.PlayingTime(), 61);

    // 61 + 4 = 65 through the same object, with no rebuild.
    hero.AddTimePlayed(4);
    EXPECT_EQ(data.PlayingTime(), 65) << "values are read at asking, not at construction";
}

}  // namespace GAME_FILE_LOCAL
