/*
 * Checks how a comma-separated remote text becomes one threshold per marketing metric type, and
 * when that text is read. Each manager takes a callback as its source, so a test can choose the
 * text, withhold it or count the reads. The last test ties the shipped value to the list parsed in
 * the first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/MarketingMetricManager.h"
#include "support/config/ShippedRemoteValues.h"

namespace GAME_FILE_LOCAL {

using services::MarketingMetricManager;
using services::MarketingMetricType;

constexpr int32_t kNever = MarketingMetricManager::kNever;

TEST(MarketingMetricManager, ReadsTheThresholdsFromTheRemoteList) {
    struct Case {
        const char* what;
        std::optional<std::string> remote;
        // The order is that of the entries in the text: PvP battle, daily login, level up.
        std::vector<int32_t> pvpLoginsLevel;
    };
    // A bad entry still holds its place: in "5,x,7" the 7 stays third and only the middle becomes
    // 0. A missing entry gives kNever instead, so 0 and absent stay distinct.
    const Case cases[] = {
        {"the built-in list", "434,126,25", {434, 126, 25}},
        {"spaces anywhere", " 10 , 2 0,3", {10, 20, 3}},
        {"an entry that does not parse is 0", "5,x,7", {5, 0, 7}},
        {"a short list leaves the rest unreachable", "8", {8, kNever, kNever}},
        {"an empty text", "", {kNever, kNever, kNever}},
        {"no remote configuration", std::nullopt, {kNever, kNever, kNever}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketingMetricManager manager([&c] { return c.remote; });
        EXPECT_EQ(manager.GetIntParameter(MarketingMetricType::PvP_Battle), c.pvpLoginsLevel[0]);
        EXPECT_EQ(manager.GetIntParameter(MarketingMetricType::Daily_Login_Claimed), c.pvpLoginsLevel[1]);
        EXPECT_EQ(manager.GetIntParameter(MarketingMetricType::LevelUp), c.pvpLoginsLevel[2]);
    }
}

// Read once, at the first question: a remote value fetched later changes
// nothing until the game starts again.
TEST(MarketingMetricManager, ReadsTheRemoteTextOnceAtTheFirstQuestion) {
    int reads = 0;
    std::string remote = "1,2,3";
    // The text is captured by reference, so a second read would return the changed list and the
    // level-up threshold would become 9.
    MarketingMetricManager manager([&] {
        ++reads;
        return std::optional<std::string>(remote);
    });
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(manager.GetIntParameter(MarketingMetricType::LevelUp), 3);
    remote = "9,9,9";
    EXPECT_EQ(manager.GetIntParameter(MarketingMetricType::LevelUp), 3);
    // An explicit call after the first question must not read again either.
    manager.CheckAndInitData();
    EXPECT_EQ(reads, 1);
}

TEST(MarketingMetricManager, TheRemoteKeyShipsWithTheBuiltInList) {
    const auto defaults = test_support::ShippedRemoteValues();
    const auto* value = defaults.Find("mmp");
    // A missing key has to stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::get<std::string>(*value), "434,126,25");
}

}  // namespace GAME_FILE_LOCAL
