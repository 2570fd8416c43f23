/*
 * Checks how game switches, numbers and time windows are read from remote configuration texts, and
 * what is answered when a text is absent or unusable. The helper Remote lays test texts over the
 * shipped defaults, and the tests pass its result, or null for no remote configuration, to the
 * static readers. Typed reads fall back to the shipped value, and the death penalty builds on
 * them. The lock list and the time windows are parsed from delimited text and answer nullopt when
 * it does not fit, unless the caller supplies its own fallback.
 */
#include "config/shop/FirebaseRemoteConfigUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/cloud/RemoteConfig.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using Utils = FirebaseRemoteConfigUtils;
using Value = platform::cloud::RemoteConfig::DefaultValue;
using Window = Utils::Window;

// A remote configuration holding the shipped values with the given texts
// over them, as a fetch would leave it.
platform::cloud::RemoteConfig Remote(std::vector<std::pair<std::string, std::string>> texts) {
    // Starting from the shipped values means that a key the test does not mention still answers as
    // it would before any fetch.
    auto values = Utils::Defaults();
    // The override is stored as text even for a boolean or integer key, so the typed readers have
    // to parse it. The texts are moved out, which is fine because the vector was taken by value.
    for (auto& [key, text] : texts) values.Set(key, Value(std::move(text)));
    platform::cloud::RemoteConfig remote;
    remote.SetDefaults(values);
    return remote;
}

TEST(FirebaseRemoteConfigUtilsTest, TheShippedValuesComeInRegistrationOrder) {
    const std::string none;
    // Each value is written in its exact type, so the comparison covers the kind as well as the
    // content: an int64_t 2 would not equal the text "2". A new shipped value has to be added here
    // at the same position as in the registration.
    const std::vector<std::pair<std::string, Value>> expected = {
        {"giftcode_enable", true},
        {"death_penalty_enabled", true},
        {"death_penalty_mode", int64_t{10}},
        {"free_subscribe_enabled", false},
        {"main_scene_limit_pack", int64_t{6}},
        {"main_scene_hot_deal", int64_t{-1}},
        {"main_scene_deal_order", none},
        {"reset_iap_enabled", false},
        {"reset_iap_dow", std::string("Saturday")},
        {"rating_dungeons", std::string("9,19,29")},
        {"zip_save", true},
        {"zip_arena", false},
        {"unzip_load", true},
        {"lib_zip", std::string("Lzma")},
        {"zip_chuck_size", int64_t{20000}},
        {"default_control_layout", int64_t{2}},
        {"daily_claim_mode", std::string("DayByDay")},
        {"card_shop_unlock", none},
        {"vendor_unlock", none},
        {"gallery_unlock", none},
        {"pet_unlock", none},
        {"rune_unlock", none},
        {"craft_unlock", none},
        {"flashsale_unlock", none},
        {"achivement_unlock", none},
        {"store_unlock", none},
        {"tower_unlock", none},
        {"arena_unlock", none},
        {"raid_unlock", none},
        {"dc_unlock", none},
        {"reprocess_ui_text", true},
        {"auto_notify_bundle", true},
        {"challenge_map_lock_type", std::string("1,1,1,1")},
        {"dc_max_entry", int64_t{2}},
        {"mmp", std::string("434,126,25")},
        {"di_version_id", none},
        {"di_event_id", none},
        {"di_event_time", none},
        {"di_challenge_time", none},
        {"shop_black_friday_time", std::string(Utils::SHOP_BLACK_FRIDAY_TIME_DEFAULT)},
        {"event_dorav_request_time", none},
        {"event_more_than_crystal_time", none},
        {"event_more_than_soul_time", none},
        {"min_purchase", false},
    };
    std::vector<std::pair<std::string, Value>> shipped;
    // Copying into a vector of pairs keeps the iteration order, so a moved entry fails the
    // comparison just as a changed one does.
    for (const auto& [key, value] : Utils::Defaults()) shipped.emplace_back(key, value);
    EXPECT_EQ(shipped, expected);
    EXPECT_EQ(Utils::Defaults().Find(Utils::DAILY_CHALLENGE_TIME), nullptr) << "the war window has no shipped value";
}

// Each typed read over a fetched text, over no fetched text, without any
// remote configuration, and over a text that is not of its kind.
TEST(FirebaseRemoteConfigUtilsTest, TypedReadsFallBackToTheShippedValue) {
    // The expected result is kept as text so that one struct serves both tables below: "1" or "0"
    // for booleans and a decimal number for integers.
    struct Case {
        std::string key;
        std::optional<std::string> remote;  // none: no remote configuration at all
        std::string expected;
        bool logged;
    };
    // Letter case does not matter for "true", and "0" reads as false. Words such as "off" and
    // "yes" are not accepted: giftcode_enable set to "off" stays at its shipped true and the key
    // is logged. dc_time has no shipped value, so an unreadable text there ends at false.
    const std::vector<Case> bools = {
        {"free_subscribe_enabled", "true", "1", false},   {"free_subscribe_enabled", "TRUE", "1", false},
        {"giftcode_enable", "0", "0", false},             {"giftcode_enable", "off", "1", true},
        {"giftcode_enable", std::nullopt, "1", false},    {"zip_arena", "yes", "0", true},
        {"reset_iap_enabled", "", "0", false},            {"dc_time", "maybe", "0", true},
    };
    for (const Case& c : bools) {
        SCOPED_TRACE(c.key + " = " + c.remote.value_or("(no remote)"));
        test_support::LogCapture log;
        const auto remote = Remote(c.remote ? std::vector<std::pair<std::string, std::string>>{{c.key, *c.remote}}
                                            : std::vector<std::pair<std::string, std::string>>{});
        // A case without remote text passes null, and the object built above then goes unused.
        EXPECT_EQ(Utils::GetBool(c.remote ? &remote : nullptr, c.key), c.expected == "1");
        // The check works both ways: a refused text has to be logged with its key, and a good or
        // absent one must not be.
        EXPECT_EQ(log.Text().find(c.key) != std::string::npos, c.logged) << log.Text();
    }
    // A number has to be a whole text that fits: "4.5" is refused, not cut to 4, so the shipped 6
    // is answered, and 99999999999 is beyond 32 bits, so dc_max_entry stays at 2. Without a
    // shipped value the last resort is 0.
    const std::vector<Case> ints = {
        {"main_scene_limit_pack", "4", "4", false},     {"main_scene_hot_deal", "-7", "-7", false},
        {"main_scene_limit_pack", "four", "6", true},   {"main_scene_limit_pack", "4.5", "6", true},
        {"main_scene_hot_deal", "", "-1", false},       {"zip_chuck_size", std::nullopt, "20000", false},
        {"dc_max_entry", "99999999999", "2", true},     {"dc_time", "x", "0", true},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.key + " = " + c.remote.value_or("(no remote)"));
        test_support::LogCapture log;
        const auto remote = Remote(c.remote ? std::vector<std::pair<std::string, std::string>>{{c.key, *c.remote}}
                                            : std::vector<std::pair<std::string, std::string>>{});
        EXPECT_EQ(Utils::GetInt(c.remote ? &remote : nullptr, c.key), std::stoi(c.expected));
        EXPECT_EQ(log.Text().find(c.key) != std::string::npos, c.logged) << log.Text();
    }
    const auto remote = Remote({{"reset_iap_dow", "Monday"}});
    EXPECT_EQ(Utils::GetString(&remote, "reset_iap_dow"), "Monday");
    EXPECT_EQ(Utils::GetString(nullptr, "reset_iap_dow"), "Saturday");
    // With neither a remote configuration nor a shipped value, a text read still returns a string
    // and does not fail.
    EXPECT_EQ(Utils::GetString(nullptr, "dc_time"), "");
    EXPECT_TRUE(Utils::IsGiftCodeEnabled(nullptr));
    const auto off = Remote({{"giftcode_enable", "false"}});
    EXPECT_FALSE(Utils::IsGiftCodeEnabled(&off));
}

TEST(FirebaseRemoteConfigUtilsTest, TheDeathPenaltyFollowsItsModeAndSwitch) {
    struct Case {
        const char* mode;
        const char* enabled;
        bool hell;
        bool insane;
    };
    // Mode 10 covers both difficulties, 3 only INSANE and 2 only HELL, while 7 matches neither.
    // The switch wins over the mode, so "10" with "false" penalises nobody. "all" is no integer,
    // so the read falls back to the shipped 10 and both apply.
    const std::vector<Case> cases = {
        {"10", "true", true, true},   {"3", "true", false, true},   {"2", "true", true, false},
        {"10", "false", false, false}, {"3", "false", false, false}, {"7", "true", false, false},
        {"all", "true", true, true},  // unreadable: the shipped mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.enabled);
        const auto remote = Remote({{"death_penalty_mode", c.mode}, {"death_penalty_enabled", c.enabled}});
        EXPECT_EQ(Utils::IsDeathPenaltyEnabled(&remote, ScenarioDifficulty::HELL), c.hell);
        EXPECT_EQ(Utils::IsDeathPenaltyEnabled(&remote, ScenarioDifficulty::INSANE), c.insane);
    }
    // Without a remote configuration the shipped switch is on and the shipped mode is 10, so HELL
    // is penalised.
    EXPECT_TRUE(Utils::IsDeathPenaltyEnabled(nullptr, ScenarioDifficulty::HELL));
}

TEST(FirebaseRemoteConfigUtilsTest, EachChallengeModeReadsItsLockEntryOrTheFirst) {
    struct Case {
        const char* list;
        std::vector<std::optional<int32_t>> byMode;  // tower, arena, raid, daily challenge
    };
    // A mode beyond the end of the list takes the first entry, so "0,1" gives 0 for modes 2 and 3.
    // An entry that is present but unreadable does not: in "0,x,1" mode 1 has no answer, while
    // mode 3 still gets the first entry, 0. Blanks around entries are dropped.
    const std::vector<Case> cases = {
        {"0,1", {0, 1, 0, 0}},
        {" 1 , 0 ", {1, 0, 1, 1}},
        {"1,1,1,1", {1, 1, 1, 1}},
        {"0,x,1", {0, std::nullopt, 1, 0}},
        {"", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const auto remote = Remote({{"challenge_map_lock_type", c.list}});
        for (int32_t mode = 0; mode < 4; ++mode) {
            // A new capture for each mode keeps a message logged for one mode from satisfying the
            // check for the next.
            test_support::LogCapture log;
            EXPECT_EQ(Utils::GetChallengeMapLockTypeNumber(&remote, mode), c.byMode[mode]) << "mode " << mode;
            EXPECT_EQ(log.Text().find("challenge_map_lock_type") != std::string::npos, !c.byMode[mode]) << log.Text();
        }
    }
}

TEST(FirebaseRemoteConfigUtilsTest, WindowsAreTwoPartsWithoutBlanks) {
    const Window war{"2026-01-01T00:00:00", "2026-01-08T00:00:00"};
    struct Case {
        const char* text;
        std::optional<Window> window;
    };
    // The text has to split at the bar into exactly two parts, and blanks around them are trimmed.
    // The parts themselves are not checked as dates here, which is why "a|b" counts as a window.
    const std::vector<Case> cases = {
        {"a|b", Window{"a", "b"}},
        {" 2026-02-01T00:00:00 | 2026-02-02T00:00:00 ", Window{"2026-02-01T00:00:00", "2026-02-02T00:00:00"}},
        {"a|b|c", std::nullopt},
        {"a", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One text goes under three keys to compare the readers: on a malformed text the first two
        // answer nullopt, and only the daily challenge falls back, to the window its caller
        // passed.
        const auto remote = Remote({{"event_more_than_soul_time", c.text}, {"shop_black_friday_time", c.text},
                                    {"dc_time", c.text}});
        EXPECT_EQ(Utils::GetEventTime(&remote, Utils::EVENT_MORE_THAN_SOUL_TIME), c.window);
        EXPECT_EQ(Utils::GetShopBlackFridayTime(&remote), c.window);
        EXPECT_EQ(Utils::GetDailyChallengeTime(&remote, war), c.window.value_or(war)) << "else the war table's";
    }
    EXPECT_EQ(Utils::GetDailyChallengeTime(nullptr, war), war) << "a fresh install has no remote war window";
}

// The window is given only if the running version, "7", is one of the parts of di_version_id. In
// "5 | 7" it is found after trimming, and in "5|6" it is not, so a well-formed window is still
// withheld. A listed version does not help a malformed window.
TEST(FirebaseRemoteConfigUtilsTest, InvasionWindowsNeedTheRunningVersionListed) {
    struct Case {
        const char* versions;
        const char* eventTime;
        std::optional<Window> event;
    };
    const std::vector<Case> cases = {
        {"7", "a|b", Window{"a", "b"}},
        {"5 | 7", "a|b", Window{"a", "b"}},
        {"5|6", "a|b", std::nullopt},
        {"", "a|b", std::nullopt},
        {"7", "a|b|c", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.versions) + " / " + c.eventTime);
        // Both windows get the same text, so one expected value serves the event and the challenge
        // reader.
        const auto remote = Remote({{"di_version_id", c.versions}, {"di_event_time", c.eventTime},
                                    {"di_challenge_time", c.eventTime}});
        EXPECT_EQ(Utils::GetDemonInvasionEventTime(&remote, "7"), c.event);
        EXPECT_EQ(Utils::GetDemonInvasionChallengeTime(&remote, "7"), c.event);
    }
    // A remote event id takes precedence over the id the caller passes from its table.
    const auto named = Remote({{"di_event_id", "di_2026"}});
    EXPECT_EQ(Utils::GetDemonInvasionEventId(&named, "table_id"), "di_2026");
    EXPECT_EQ(Utils::GetDemonInvasionEventId(nullptr, "table_id"), "table_id") << "empty: the table's id";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
