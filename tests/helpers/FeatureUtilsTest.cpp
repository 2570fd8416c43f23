/*
 * Checks how FeatureUtils decides whether a feature is unlocked, which hero level it reports and
 * which map node it still waits for. The table cases hand a FakeUnlockContext to each call,
 * combining a configured row, a remote override text and the account's progress. The last two
 * tests instead install a context through SetContext and use the forms that take no context. The
 * installed pointer is shared static state that refers to an object local to the test, so both
 * tests clear or release it before that object goes.
 */
#include "helpers/FeatureUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Errors.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

// Answers straight from its public fields, so a test sets up an account and its configuration by
// assigning to them. Left untouched, it describes a level 1 hero with no rows, no remote texts and
// no cleared nodes.
class FakeUnlockContext final : public FeatureUnlockContext {
public:
    std::optional<FeatureUnlockRow> FindRow(FeatureName feature) const override {
        const auto found = rows.find(feature);
        if (found == rows.end()) return std::nullopt;
        return found->second;
    }
    std::string RemoteText(std::string_view key) const override {
        // The map is keyed by std::string without a transparent comparer, so the view has to
        // become a string before the lookup.
        const auto found = remote.find(std::string(key));
        return found == remote.end() ? "" : found->second;
    }
    int CurrentHeroLevel() const override { return heroLevel; }
    int HighestHeroLevel() const override { return highestLevel; }
    bool IsNodeCleared(std::string_view node) const override { return cleared.contains(std::string(node)); }
    // The prefix tells a display name from a raw node id, so the tests notice if an id comes back
    // without passing through here.
    std::string NodeName(std::string_view node) const override { return "Node " + std::string(node); }

    std::map<FeatureName, FeatureUnlockRow> rows;
    std::map<std::string, std::string> remote;
    int heroLevel = 1;
    int highestLevel = 1;
    std::set<std::string> cleared;
};

// One configuration and account together with the three answers expected from it. Checking all
// three per case keeps the level and node texts consistent with the locked or unlocked result.
struct UnlockCase {
    const char* what;
    std::optional<FeatureUnlockRow> row;
    const char* remote;  // text under "rune_unlock"
    int heroLevel;
    int highestLevel;
    bool nodeCleared;  // "1_3" and "2_5_HARD" cleared
    bool unlocked;
    int levelUnlock;
    const char* mapUnlockName;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnlockCase. A failing case is then reported by its description.
void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.what; }

class FeatureUnlockRules : public testing::TestWithParam<UnlockCase> {};

TEST_P(FeatureUnlockRules, CombineTheRowTheOverrideAndTheAccount) {
    const UnlockCase& c = GetParam();
    FakeUnlockContext context;
    // Without a row in the case nothing is inserted, so FindRow answers nullopt, which is
    // different from a row that is present but disabled.
    if (c.row) context.rows[FeatureName::Rune] = *c.row;
    context.remote["rune_unlock"] = c.remote;
    context.heroLevel = c.heroLevel;
    context.highestLevel = c.highestLevel;
    // Both nodes are cleared together, so a case whose override swaps the node needs no extra
    // setup.
    if (c.nodeCleared) context.cleared = {"1_3", "2_5_HARD"};
    EXPECT_EQ(FeatureUtils::IsUnlockFeature(FeatureName::Rune, context), c.unlocked);
    EXPECT_EQ(FeatureUtils::GetLevelUnlock(FeatureName::Rune, context), c.levelUnlock);
    EXPECT_EQ(FeatureUtils::GetMapUnlockName(FeatureName::Rune, context), c.mapUnlockName);
}

// The fields are the enabled flag, the hero level needed, the highest level needed and the node.
// The cases show this order: hero level 9 fails against 10, and highest level 4 fails against 5.
const FeatureUnlockRow kRow{true, 10, 5, "1_3"};
// The text "NULL" means that no node is required: this row unlocks with nothing cleared.
const FeatureUnlockRow kRowWithoutNode{true, 10, 5, "NULL"};
const FeatureUnlockRow kDisabledRow{false, 10, 5, "NULL"};

// An override reads as level, bar, node, with spaces around either part ignored. Level 0 keeps the
// row's level, so "0|2_5_HARD" still reports 10 but waits for the other node. A positive level
// replaces the row's: with "3|NULL" a level 3 hero passes. Without a row, "4|NULL" is enough by
// itself and asks nothing of the highest level, which is 1 there. A text that doesn't parse leaves
// the row in force, and a disabled or absent feature reports level 999.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeatureUnlockRules,
    testing::Values(
        UnlockCase{"every requirement met", kRow, "", 10, 10, true, true, 10, ""},
        UnlockCase{"hero level short", kRow, "", 9, 10, true, false, 10, ""},
        UnlockCase{"highest level short", kRow, "", 10, 4, true, false, 10, ""},
        UnlockCase{"node not cleared", kRow, "", 10, 10, false, false, 10, "Node 1_3"},
        UnlockCase{"no node required", kRowWithoutNode, "", 10, 10, false, true, 10, ""},
        UnlockCase{"disabled", kDisabledRow, "", 50, 50, true, false, 999, ""},
        UnlockCase{"disabled whatever the override", kDisabledRow, "1|NULL", 50, 50, true, false, 999, ""},
        UnlockCase{"no row, no override", std::nullopt, "", 50, 50, true, false, 999, ""},
        UnlockCase{"override lowers the level", kRow, "3|NULL", 3, 10, false, true, 3, ""},
        UnlockCase{"override raises the level", kRow, " 20 | 1_3 ", 19, 20, true, false, 20, ""},
        UnlockCase{"override node replaces the row's", kRow, "0|2_5_HARD", 10, 10, false, false, 10, "Node 2_5_HARD"},
        UnlockCase{"override node cleared", kRow, "0|2_5_HARD", 10, 10, true, true, 10, ""},
        UnlockCase{"override level only", kRow, "12|", 12, 10, true, true, 12, ""},
        UnlockCase{"no row, override gives it", std::nullopt, "4|NULL", 4, 1, false, true, 4, ""},
        UnlockCase{"no row, override short", std::nullopt, "4|NULL", 3, 1, false, false, 4, ""},
        UnlockCase{"boolean text is no override", kRow, "true", 10, 10, true, true, 10, ""},
        UnlockCase{"malformed level is no override", kRow, "x|NULL", 1, 10, true, false, 10, ""},
        UnlockCase{"two bars is no override", kRow, "1|NULL|2", 1, 10, true, false, 10, ""},
        UnlockCase{"huge level is no override", kRow, "99999999999|NULL", 1, 10, true, false, 10, ""}));

TEST(FeatureUtils, OnlyTheListedFeaturesHaveRemoteKeys) {
    EXPECT_EQ(FeatureUtils::RemoteKey(FeatureName::Crafting), "craft_unlock");
    EXPECT_EQ(FeatureUtils::RemoteKey(FeatureName::DailyChallenge), "dc_unlock");
    EXPECT_EQ(FeatureUtils::RemoteKey(FeatureName::GiftCode), "giftcode_enable");
    EXPECT_EQ(FeatureUtils::RemoteKey(FeatureName::Mastery), "");

    // Mastery has no remote key: a text under a neighbour's key does not reach it.
    FakeUnlockContext context;
    context.remote["mastery_unlock"] = "1|NULL";
    // There is no row for Mastery either, so nothing is left that could unlock it.
    EXPECT_FALSE(FeatureUtils::IsUnlockFeature(FeatureName::Mastery, context));
}

TEST(FeatureUtils, QuestsUnlockWithAnyOfTheirThreeFeatures) {
    FakeUnlockContext context;
    context.heroLevel = 5;
    EXPECT_FALSE(FeatureUtils::IsQuestUnlocked(context));
    for (FeatureName feature : {FeatureName::DailyLogin, FeatureName::Mission, FeatureName::Achivement}) {
        // Each pass works on a fresh copy holding exactly one row. Adding to the shared context
        // would let the first feature satisfy the later checks.
        FakeUnlockContext one = context;
        one.rows[feature] = FeatureUnlockRow{true, 5, 0, "NULL"};
        EXPECT_TRUE(FeatureUtils::IsQuestUnlocked(one)) << EnumToString(feature);
    }
    // Mastery would be unlocked here, since level 5 is above the 1 it asks for, yet it is not one
    // of the three that count.
    context.rows[FeatureName::Mastery] = FeatureUnlockRow{true, 1, 0, "NULL"};
    EXPECT_FALSE(FeatureUtils::IsQuestUnlocked(context));
}

TEST(FeatureUtils, TheShortFormsUseTheInstalledContext) {
    // Clears the shared pointer first, so the result doesn't depend on which test ran before.
    FeatureUtils::SetContext(nullptr);
    EXPECT_THROW((void)FeatureUtils::IsUnlockFeature(FeatureName::Pet), core::InvalidOperationError);
    FakeUnlockContext context;
    context.rows[FeatureName::Pet] = FeatureUnlockRow{true, 1, 1, "NULL"};
    FeatureUtils::SetContext(&context);
    EXPECT_TRUE(FeatureUtils::IsUnlockFeature(FeatureName::Pet));
    EXPECT_EQ(FeatureUtils::GetLevelUnlock(FeatureName::Pet), 1);
    EXPECT_EQ(FeatureUtils::GetMapUnlockName(FeatureName::Pet), "");
    EXPECT_FALSE(FeatureUtils::IsQuestUnlocked());
    // The context is a local object, so a pointer left installed would dangle once the test
    // returns.
    FeatureUtils::SetContext(nullptr);
}

// The player's answer is "locked" while no context is installed, and a
// context that goes releases only its own place.
TEST(FeatureUtils, ThePlayersAnswerAndReleasingTheContext) {
    FeatureUtils::SetContext(nullptr);
    // Unlike IsUnlockFeature, which throws without a context, this form answers false.
    EXPECT_FALSE(FeatureUtils::IsUnlockedForPlayer(FeatureName::Pet));
    FakeUnlockContext installed;
    installed.rows[FeatureName::Pet] = FeatureUnlockRow{true, 1, 1, "NULL"};
    FakeUnlockContext other;
    FeatureUtils::SetContext(&installed);
    EXPECT_TRUE(FeatureUtils::IsUnlockedForPlayer(FeatureName::Pet));
    FeatureUtils::ReleaseContext(&other);
    EXPECT_TRUE(FeatureUtils::HasContext()) << "another context's release keeps the installed one";
    FeatureUtils::ReleaseContext(&installed);
    EXPECT_FALSE(FeatureUtils::HasContext());
    EXPECT_FALSE(FeatureUtils::IsUnlockedForPlayer(FeatureName::Pet));
}

}  // namespace
}  // namespace helpers
