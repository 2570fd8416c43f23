#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "helpers/TimeUtils.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// The large number's text: two decimals, halves to the even neighbour.
TEST(StageCountdownFormatTest, FormatTimeWritesTwoDecimals) {
    struct Case {
        float time;
        const char* shown;
    };
    const std::vector<Case> cases{
        {60.0f, "60.00"}, {59.98f, "59.98"}, {10.0f, "10.00"}, {9.5f, "9.50"}, {9.57f, "9.57"},
        {9.05f, "9.05"},  {0.0f, "0.00"},    {0.125f, "0.12"}, {0.375f, "0.38"}, {119.999f, "120.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DungeonStageLosingConditionView::FormatTime(c.time), c.shown) << c.time;
}

// The play time and the small clock: minutes and seconds, hours from an hour on.
TEST(StageCountdownFormatTest, ClockTextsAreMinutesAndSecondsThenHours) {
    struct Case {
        int64_t seconds;
        const char* shown;
    };
    const std::vector<Case> cases{
        {0, "00:00"}, {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {36000, "10:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpers::TimeUtils::TimeToString(c.seconds, false), c.shown) << c.seconds;
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
