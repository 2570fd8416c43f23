/*
 * Checks that unlocked features are remembered in the order they were unlocked and that unlocking
 * one again adds nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "helpers/FeatureName.h"
#include "userdata/records/ShellRecords.h"

namespace GAME_FILE_LOCAL {

using helpers::FeatureName;

TEST(FeatureUnlockedDataTest, AnswersTheFeaturesUnlockedEachKeptOnce) {
    userdata::FeatureUnlockedData unlocked;
    EXPECT_FALSE(unlocked.HasUnlocked(FeatureName::Rune));
    unlocked.UnlockFeature(FeatureName::Rune);
    unlocked.UnlockFeature(FeatureName::Pet);
    unlocked.UnlockFeature(FeatureName::Rune);
    EXPECT_TRUE(unlocked.HasUnlocked(FeatureName::Rune));
    EXPECT_TRUE(unlocked.HasUnlocked(FeatureName::Pet));
    EXPECT_FALSE(unlocked.HasUnlocked(FeatureName::Mastery));
    // Rune was unlocked twice but is listed once, at its first position. The second unlock must
    // not move it behind Pet.
    EXPECT_EQ(unlocked.featuresUnlocked, (std::vector<FeatureName>{FeatureName::Rune, FeatureName::Pet}));
}

}  // namespace GAME_FILE_LOCAL
