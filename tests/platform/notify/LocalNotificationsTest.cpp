/*
 * Runs LocalNotifications on a clock the test owns: the lambda reads `now` by reference, so time
 * moves when a test changes the variable. The first test works without a folder and looks at ids
 * and the pending list. The other two share a temporary folder between writer and reader, and
 * Restore is what turns the stored file back into a schedule.
 */
#include "platform/notify/LocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/PersistentFolder.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::notify {
namespace GAME_FILE_LOCAL {

constexpr int64_t kHour = 3'600'000;

// ASSERT macros need a void function, so a failed open is recorded with EXPECT here.
std::shared_ptr<engine::PersistentFolder> OpenFolder(const test_support::TempFolder& temp) {
    auto opened = engine::PersistentFolder::Open(temp.Path());
    EXPECT_TRUE(opened.Ok()) << opened.ErrorMessage();
    return std::move(opened).Value();
}

TEST(LocalNotificationsTest, IdsRiseFromOneAndCancelEmptiesTheSchedule) {
    int64_t now = 1'000'000;
    LocalNotifications device(nullptr, [&now] { return now; });
    EXPECT_EQ(device.Send(5000, "a", "b", {}), 1);
    EXPECT_EQ(device.SendRepeating(kHour, 24 * kHour, "c", "d", {}), 2);
    ASSERT_EQ(device.Pending().size(), 2u);
    EXPECT_EQ(device.Pending()[0].dueAtMs, now + 5000);
    EXPECT_EQ(device.Pending()[1].periodMs, 24 * kHour);
    device.CancelAll();
    EXPECT_TRUE(device.Pending().empty());
    EXPECT_EQ(device.Send(1, "e", "f", {}), 3) << "ids never come back";
}

// The schedule survives in the data folder: the next start logs what fell
// due while away, keeps the rest and a repeating one on its next time, and
// the ids go on.
TEST(LocalNotificationsTest, TheNextStartTellsWhatFellDueWhileAway) {
    const test_support::TempFolder temp;
    const auto folder = OpenFolder(temp);
    // From 10 h the three fall due at 11 h, 12 h and 40 h.
    int64_t now = 10 * kHour;
    {
        LocalNotifications before(folder, [&now] { return now; });
        before.Send(kHour, "Stamina full", "m", {});
        before.SendRepeating(2 * kHour, 24 * kHour, "Daily gift", "m", {});
        before.Send(30 * kHour, "Vendor", "m", {});
    }
    EXPECT_TRUE(folder->Exists(LocalNotifications::kFileName));
    // At 13 h the first two are past and the vendor is not.
    now += 3 * kHour;
    test_support::LogCapture log;
    LocalNotifications after(folder, [&now] { return now; });
    after.Restore();
    EXPECT_TRUE((0 < log.Count("Local notification due while away: 1 \"Stamina full\"")));
    EXPECT_TRUE((0 < log.Count("Local notification due while away: 2 \"Daily gift\"")));
    EXPECT_FALSE((0 < log.Count("Vendor")));
    ASSERT_EQ(after.Pending().size(), 2u);
    EXPECT_EQ(after.Pending()[0].title, "Daily gift");
    // The gift was due at 12 h, so its next time is one period on, 36 h.
    EXPECT_EQ(after.Pending()[0].dueAtMs, 12 * kHour + 24 * kHour);
    EXPECT_EQ(after.Send(1, "x", "y", {}), 4);
}

TEST(LocalNotificationsTest, AFileThatDoesNotReadIsReplaced) {
    const test_support::TempFolder temp;
    const auto folder = OpenFolder(temp);
    // The value after "id" is absent, so the text is no valid JSON although lastId comes before
    // the break.
    ASSERT_TRUE(folder->WriteTextAtomic(LocalNotifications::kFileName, "{\"lastId\": 3, \"pending\": [{\"id\": }").Ok());
    test_support::LogCapture log;
    LocalNotifications device(folder, [] { return int64_t{0}; });
    device.Restore();
    EXPECT_TRUE(log.HasError("notifications.json does not read"));
    EXPECT_TRUE(device.Pending().empty());
    // Restore itself writes the fresh file; nothing was sent.
    EXPECT_EQ(folder->ReadText(LocalNotifications::kFileName).Value().find("\"pending\": []") != std::string::npos, true);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::notify
