/*
 * Feeds setting overrides through Settings::Load into ApplyScheduleSettings and compares the
 * resulting schedule with a table of cases. A row holds the overrides, the three schedule values
 * expected afterwards and whether a warning must be logged. Parts that no usable setting touches
 * are expected to keep the values of a fresh SeasonSchedule.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/arena/ArenaCloudFunctions.h"
#include "platform/cloud/functions/SeasonSchedule.h"
#include "platform/settings/Settings.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::functions::SeasonSchedule;

// The local cloud's seasons follow the settings; a setting that cannot be
// used leaves that part of the schedule as it was, with a warning.
TEST(ArenaCloudFunctionsTest, ScheduleSettingsShapeTheSeasons) {
    // 2026-06-01T09:00:00Z
    constexpr int64_t kJuneFirstMs = 1780304400000LL;
    // The expected season and gap of untouched parts come from a default schedule, so these rows
    // still hold if the defaults change.
    const SeasonSchedule usual;
    struct Case {
        std::vector<std::string> overrides;
        int64_t firstStartMs;
        int64_t seasonMs;
        int64_t gapMs;
        bool warned;
    };
    // The raid row changes nothing and warns of nothing, because the call below passes "arena" as
    // the part to read. Gap minutes become milliseconds: 90 gives 90 * 60 * 1000 = 5400000. Zero
    // is a usable gap but not a usable season length.
    const Case cases[] = {
        {{}, 0, usual.seasonMs, usual.gapMs, false},
        {{"cloud.arena.firstStartUtc=2026-06-01T09:00:00Z", "cloud.arena.seasonDays=7", "cloud.arena.gapMinutes=0"},
         kJuneFirstMs, 7 * SeasonSchedule::kDayMs, 0, false},
        {{"cloud.raid.seasonDays=7"}, 0, usual.seasonMs, usual.gapMs, false},
        {{"cloud.arena.gapMinutes=90"}, 0, usual.seasonMs, 90 * 60 * 1000, false},
        {{"cloud.arena.firstStartUtc=next monday"}, 0, usual.seasonMs, usual.gapMs, true},
        {{"cloud.arena.seasonDays=0"}, 0, usual.seasonMs, usual.gapMs, true},
        {{"cloud.arena.seasonDays=2.5"}, 0, usual.seasonMs, usual.gapMs, true},
        {{"cloud.arena.gapMinutes=-60"}, 0, usual.seasonMs, usual.gapMs, true},
        {{"cloud.arena.gapMinutes=soon"}, 0, usual.seasonMs, usual.gapMs, true},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        test_support::TempFolder folder;
        const platform::Settings settings = platform::Settings::Load(folder.Path(), c.overrides);
        SeasonSchedule schedule;
        app::ApplyScheduleSettings(settings, "arena", schedule);
        const std::string name = c.overrides.empty() ? "no settings" : c.overrides.front();
        EXPECT_EQ(schedule.firstStartMs, c.firstStartMs) << name;
        EXPECT_EQ(schedule.seasonMs, c.seasonMs) << name;
        EXPECT_EQ(schedule.gapMs, c.gapMs) << name;
        EXPECT_EQ(!log.Warnings().empty(), c.warned) << name << "\n" << log.Text();
    }
}

}  // namespace GAME_FILE_LOCAL
