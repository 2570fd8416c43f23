#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "config/economy/Sku.h"
#include "core/Service.h"
#include "features/shop/purchase/PaymentService.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";
// The first crystal pack of the shipped shop: 60 crystals, no bonus.
constexpr const char* kPack = "crystal_101";
constexpr int32_t kPackCrystals = 60;

// What a run saw of the account: the crystals when the store first ran and
// at the end, and the transactions granted.
struct StoreRun {
    int32_t crystalsAtFirst = -1;
    int32_t crystalsAtEnd = -1;
    std::size_t transactions = 0;
    std::string buyError;
    std::string log;  // standard error
};

// A headless run from the title; with `buy`, the pack is bought in the hub
// (frame 100, the hub shows from about frame 40), where its result is
// granted at once.
StoreRun PlayStore(const std::filesystem::path& dataDir, bool buy, std::vector<std::string> arguments = {}) {
    StoreRun run;
    bool started = false;
    int frame = 0;
    auto watch = [&](platform::engine::Scene&) {
        ++frame;
        if (!core::Service::IsSet<features::PaymentService>() || !core::Service::IsSet<userdata::UserData>()) return;
        const auto payments = core::Service::Get<features::PaymentService>();
        const auto account = core::Service::Get<userdata::UserData>();
        const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
        if (!payments || hero == nullptr || !payments->IsInitSuccessful() || frame < 100) return;
        if (!started) {
            started = true;
            run.crystalsAtFirst = hero->GetCrystal();
            if (buy) {
                try {
                    payments->BuyProduct(config::Sku::PREFIX() + kPack);
                } catch (const std::exception& error) {
                    run.buyError = error.what();
                }
            }
        }
        run.crystalsAtEnd = hero->GetCrystal();
        run.transactions = account->TransactionIdsOfReceipts().size();
    };
    arguments.insert(arguments.end(), {"--headless", "--fast", "--frames", "600", "--data-dir", dataDir.string()});
    const app_main::ParsedOptions parsed = app_main::ParseGameOptions(arguments);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app_main::RunGame(parsed.options, kContent, out, watch), 0);
    run.log = testing::internal::GetCapturedStderr();
    return run;
}

// A pack bought in the running game on the local store is granted once and
// confirmed: the next start delivers nothing again. A store that delivers
// the same purchase twice still grants it once.
// Each run here is a game of its own in this process: the purchase service
// of one must not be the next one's.
TEST(StoreInTheRunningGameTest, ACrystalPackIsGrantedOnceAndNotDeliveredAgainAtTheNextStart) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Case kCases[] = {
        {"delivered once", {}},
        {"delivered twice", {"--set", std::string("store.outcome.") + kPack + "=redeliver"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder data;
        const StoreRun bought = PlayStore(data.Path(), true, c.arguments);
        ASSERT_GE(bought.crystalsAtFirst, 0) << "the store never ran with a hero";
        EXPECT_EQ(bought.buyError, "");
        EXPECT_EQ(bought.crystalsAtEnd, bought.crystalsAtFirst + kPackCrystals) << bought.log;
        EXPECT_EQ(bought.transactions, 1u);

        const StoreRun next = PlayStore(data.Path(), false);
        EXPECT_EQ(next.crystalsAtFirst, bought.crystalsAtEnd) << "the grant was saved";
        EXPECT_EQ(next.crystalsAtEnd, bought.crystalsAtEnd) << "nothing is delivered again";
        EXPECT_EQ(next.transactions, 1u);
    }
}

}  // namespace GAME_FILE_LOCAL
