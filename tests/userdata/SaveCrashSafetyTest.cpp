#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "FilledAccount.h"
#include "platform/engine/PersistentFolder.h"
#include "support/platform/TempFolder.h"
#include "userdata/SaveAndLoadDataController.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

// Saves the account again and again, numbering the states on from `last`,
// and tells the parent through `report` the number of every save that has
// completed.
[[noreturn]] void SaveForever(const std::filesystem::path& root, int32_t last, int report) {
    auto folder = platform::engine::PersistentFolder::Open(root).Value();
    SaveAndLoadDataController controller(*folder, {});
    std::shared_ptr<UserData> account = userdata_test::FilledAccount(2);
    controller.SetTarget(account);
    for (int32_t state = last + 1; state < last + 1'000'000; ++state) {
        account->todayLoadAvailable = state;
        controller.ForceSave();
        if (::write(report, &state, sizeof state) != sizeof state) ::_exit(3);
    }
    ::_exit(0);
}

// Waits for the child's first completed save and gives its state.
int32_t FirstReported(int report) {
    int32_t state = 0;
    if (::read(report, &state, sizeof state) != sizeof state) return 0;
    return state;
}

// The last state the child reported as saved (`last` when none), reading
// until the pipe is closed by the child's death.
int32_t LastReported(int report, int32_t last) {
    int32_t state = 0;
    while (::read(report, &state, sizeof state) == sizeof state) last = state;
    return last;
}

TEST(SaveCrashSafety, AKilledSaveAlwaysLeavesTheLastOrThePreviousState) {
    RegisterCompressedSectionTypes();
    test_support::TempFolder temp;
    uint64_t seed = 0x2545F4914F6CDD1Dull;
    // A fraction of the time one save took, drawn afresh every round, so the
    // kill lands at any point of the following saves however fast this
    // machine saves.
    auto nextKillDelay = [&seed](std::chrono::steady_clock::duration oneSave) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return oneSave * static_cast<int>(seed % 3000) / 1000;
    };

    // Each round starts a child that saves on from the state last loaded,
    // waits for its first save, kills it at a random moment of the saves
    // after it and loads what the folder holds: the last state reported
    // saved, or the next one when its save completed but was not reported
    // yet.
    int32_t loaded = 0;
    int rounds = 0;
    for (; rounds < 40; ++rounds) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(temp.Path(), loaded, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const int32_t first = FirstReported(pipeEnds[0]);
        std::this_thread::sleep_for(nextKillDelay(std::chrono::steady_clock::now() - started));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(first, loaded + 1) << "round " << rounds << ": the child's first save";
        const int32_t reported = LastReported(pipeEnds[0], first);
        ::close(pipeEnds[0]);

        auto folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
        SaveAndLoadDataController controller(*folder, {});
        auto account = controller.LoadUserData();
        ASSERT_TRUE(account.Ok()) << "round " << rounds << ": " << account.ErrorMessage();
        const int32_t state = account.Value()->todayLoadAvailable;
        EXPECT_TRUE(state == reported || state == reported + 1)
            << "round " << rounds << ": reported " << reported << ", loaded " << state;
        loaded = state;
    }
    EXPECT_GE(loaded, rounds) << "every child saved at least once";
}

}  // namespace
}  // namespace userdata
