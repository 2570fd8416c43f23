/*
 * Runs PlayerPrefsX against an in-memory preference store, covering stored forms, defaults, round
 * trips and the error raised when no store is set. The store is a static pointer shared by all
 * calls, so the fixture installs its own before each test and removes it afterwards.
 */
#include "helpers/PlayerPrefsX.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

class PlayerPrefsXTest : public testing::Test {
protected:
    void SetUp() override { PlayerPrefsX::SetStore(&store_); }
    // The store is a member of the fixture and dies with it, so the static pointer must be cleared
    // first.
    void TearDown() override { PlayerPrefsX::SetStore(nullptr); }

    test_support::MemoryPreferenceStore store_;
};

TEST_F(PlayerPrefsXTest, BooleansAreKeptAsOneOrZero) {
    PlayerPrefsX::SetBool(PlayerPrefsX::DISABLE_DAMAGE_TEXT, true);
    PlayerPrefsX::SetBool(PlayerPrefsX::MUTE_MUSIC, false);
    // The default of -1 tells an unwritten key from a stored 0. Reading by the literal key also
    // pins the names under which the values are saved; renaming one would lose existing
    // preferences.
    EXPECT_EQ(store_.GetInt("dmgText", -1), 1);
    EXPECT_EQ(store_.GetInt("muteMusic", -1), 0);
    EXPECT_TRUE(PlayerPrefsX::GetBool(PlayerPrefsX::DISABLE_DAMAGE_TEXT));
    // The default is the opposite of the stored value, so false can only come from the store.
    EXPECT_FALSE(PlayerPrefsX::GetBool(PlayerPrefsX::MUTE_MUSIC, true));
}

TEST_F(PlayerPrefsXTest, AbsentKeysAnswerTheirDefaults) {
    EXPECT_FALSE(PlayerPrefsX::HasKey(PlayerPrefsX::FPS));
    EXPECT_FALSE(PlayerPrefsX::GetBool(PlayerPrefsX::FPS));
    EXPECT_TRUE(PlayerPrefsX::GetBool(PlayerPrefsX::DEATH_PENALTY_FULL_WARNING_ENABLE, true));
    EXPECT_EQ(PlayerPrefsX::GetInt(PlayerPrefsX::LAST_TIME_SHOW_EVENT_WAR, -86400), -86400);
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), "");
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, "en"), "en");
}

TEST_F(PlayerPrefsXTest, IntsAndStringsRoundTrip) {
    PlayerPrefsX::SetInt(PlayerPrefsX::LAST_TIME_SHOW_ASK_FOR_RATE, 1'700'000'000);
    PlayerPrefsX::SetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, "fr");
    EXPECT_TRUE(PlayerPrefsX::HasKey(PlayerPrefsX::LAST_TIME_SHOW_ASK_FOR_RATE));
    EXPECT_EQ(PlayerPrefsX::GetInt(PlayerPrefsX::LAST_TIME_SHOW_ASK_FOR_RATE), 1'700'000'000);
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), "fr");
    // A key of another kind reads as absent.
    EXPECT_FALSE(PlayerPrefsX::GetBool(PlayerPrefsX::CACHE_CHANGE_LANGUAGE));
    // The key holds an int, so reading it as a string yields the caller's default and not the
    // number as text.
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::LAST_TIME_SHOW_ASK_FOR_RATE, "none"), "none");
}

TEST(PlayerPrefsX, WithoutAStoreEveryAccessFailsClearly) {
    // This test doesn't use the fixture, so it sets the missing store explicitly.
    PlayerPrefsX::SetStore(nullptr);
    EXPECT_THROW((void)PlayerPrefsX::GetBool(PlayerPrefsX::FPS), core::InvalidOperationError);
    EXPECT_THROW(PlayerPrefsX::SetInt(PlayerPrefsX::FPS, 1), core::InvalidOperationError);
    EXPECT_THROW((void)PlayerPrefsX::HasKey(PlayerPrefsX::FPS), core::InvalidOperationError);
}

}  // namespace
}  // namespace helpers
