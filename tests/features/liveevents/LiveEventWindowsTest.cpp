/*
 * Checks how date windows decide whether a live event is on. ParseEventWindow is tested by itself
 * first; the event war and demon invasion tests then set remote values in a LiveEventsWorld and
 * read the answers of the utilities built from its binder. The war has a table row to fall back
 * on, while the invasion stays shut without a usable remote window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/EventWindow.h"
#include "helpers/DateTimeText.h"
#include "support/features/LiveEventsWorld.h"

namespace GAME_FILE_LOCAL {

// A remote window holds exactly two readable dates; anything else is none.
TEST(EventWindowTest, ARemoteWindowIsTwoDatesAroundOneBar) {
    const auto start = helpers::DateTimeText::ParseGeneral("2026-01-01T00:00:00");
    const auto end = helpers::DateTimeText::ParseGeneral("2026-02-01T00:00:00");
    // The spaces at the ends and around the bar must not make the dates unreadable.
    const auto window = features::ParseEventWindow(" 2026-01-01T00:00:00 | 2026-02-01T00:00:00 ");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->start, start);
    EXPECT_EQ(window->end, end);
    EXPECT_TRUE(window->Contains(start));
    // Both ends belong to the window; one second past the end is outside.
    EXPECT_TRUE(window->Contains(end));
    EXPECT_FALSE(window->Contains(helpers::DateTimeText::ParseGeneral("2026-02-01T00:00:01")));
    for (const char* text : {"", "2026-01-01T00:00:00", "2026-01-01|2026-01-02|2026-01-03", "soon|later"})
        EXPECT_FALSE(features::ParseEventWindow(text)) << text;
}

// Wide enough to contain the world's clock, so a closed answer must have another cause.
constexpr const char* kOpen = "2000-01-01T00:00:00|2099-01-01T00:00:00";
constexpr const char* kOver = "2000-01-01T00:00:00|2000-02-01T00:00:00";

using EventsWorld = test_support::LiveEventsWorld;

TEST(EventWarUtilsTest, TheRemoteWindowElseTheWarRowWhileTheFeatureIsUnlocked) {
    struct Case {
        const char* name;
        bool unlocked;
        const char* remote;
        bool available;
        const char* end;
    };
    // Only an unreadable window gives way to the row. One that can be read but is over still wins
    // and closes the event.
    const Case cases[] = {
        {"the war row", true, "", true, "2026-06-15T00:00:00"},
        {"an unreadable remote window falls back to the row", true, "soon|later", true, "2026-06-15T00:00:00"},
        {"an open remote window", true, kOpen, true, "2099-01-01T00:00:00"},
        {"a remote window that is over", true, kOver, false, "2000-02-01T00:00:00"},
        {"the feature locked", false, kOpen, false, "2099-01-01T00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventsWorld events(c.unlocked);
        events.Remote({{features::EventWarUtils::kWindowKey, c.remote}});
        const features::EventWarUtils war = features::EventWarUtils::Of(events.world.Binder());
        EXPECT_EQ(war.IsEventAvailable(), c.available);
        // The end time is given even when the event is unavailable: the locked case still reports
        // the remote end in 2099.
        ASSERT_TRUE(war.GetEventEndTime());
        EXPECT_EQ(*war.GetEventEndTime(), helpers::DateTimeText::ParseGeneral(c.end));
        EXPECT_EQ(war.GetCurrentEventId(), "1");
    }
}

TEST(DemonInvasionUtilsTest, TheRemoteWindowsCountOnlyForTheVersionsTheyName) {
    struct Case {
        const char* name;
        // "<version>" stands for the tables' version.
        std::string versions;
        const char* eventWindow;
        const char* challengeWindow;
        bool event;
        bool challenge;
    };
    // Where the version matches, the two windows differ, which shows that each one opens only its
    // own part.
    const std::vector<Case> cases{
        {"nothing remote: the tables' rows do not open it", "", "", "", false, false},
        {"another version", "0.0.1", kOpen, kOpen, false, false},
        {"its version", "<version>", kOpen, kOver, true, false},
        {"its version among others, spaced", "0.0.1 | <version>", kOver, kOpen, false, true},
        {"its version, the window unreadable", "<version>", "soon|later", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventsWorld events;
        std::string versions = c.versions;
        // The version is known only once the world exists, so it is filled in here; 9 is the
        // length of the placeholder. In "0.0.1 | <version>" it is found at 8 and the text before
        // it stays.
        if (const auto at = versions.find("<version>"); at != std::string::npos)
            versions.replace(at, 9, events.Version());
        events.Remote({{features::DemonInvasionUtils::kVersionKey, versions},
                       {features::DemonInvasionUtils::kEventWindowKey, c.eventWindow},
                       {features::DemonInvasionUtils::kChallengeWindowKey, c.challengeWindow}});
        const features::DemonInvasionUtils invasion = features::DemonInvasionUtils::Of(events.world.Binder());
        EXPECT_EQ(invasion.IsEventAvailable(), c.event);
        EXPECT_EQ(invasion.IsChallengeAvailable(), c.challenge);
    }

    // The version and the window are those that open the event in the third case above, so the
    // lock alone closes it.
    EventsWorld locked(false);
    locked.Remote({{features::DemonInvasionUtils::kVersionKey, locked.Version()},
                   {features::DemonInvasionUtils::kEventWindowKey, kOpen}});
    EXPECT_FALSE(features::DemonInvasionUtils::Of(locked.world.Binder()).IsEventAvailable()) << "the feature locked";
}

}  // namespace GAME_FILE_LOCAL
