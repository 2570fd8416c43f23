/*
 * Follows transactions through the legacy payment model and checks when the data service writes
 * the objects it holds to the preferences. The fixture puts an in-memory store behind the static
 * PlayerPrefsX, so the data services made within one test share the same stored text. That lets a
 * second DataService stand for a later run of the game, reading back what the first one wrote.
 */
#include "features/shop/purchase/legacy/LegacyPayment.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/Errors.h"
#include "helpers/PlayerPrefsX.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace GAME_FILE_LOCAL {

using features::legacy::DataService;
using features::legacy::DefaultPaymentService;
using features::legacy::PaymentModel;
using features::legacy::Purchase;

class LegacyPaymentTest : public ::testing::Test {
protected:
    // PlayerPrefsX is handed the plain address of a fixture member, so TearDown has to clear it
    // before the fixture is destroyed.
    void SetUp() override { helpers::PlayerPrefsX::SetStore(&preferences); }
    void TearDown() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    static Purchase Order(const std::string& orderId) {
        Purchase purchase;
        purchase.OrderId = orderId;
        purchase.Sku = "crystal_101";
        return purchase;
    }

    test_support::MemoryPreferenceStore preferences;
};

TEST_F(LegacyPaymentTest, ATransactionMovesFromPendingToCompletedOnce) {
    struct Step {
        const char* what;
        bool (*apply)(PaymentModel&);
        bool answer;
        size_t pending;
        size_t completed;
    };
    // The steps share one model and depend on their order. T1 goes from 0 pending and 0 completed
    // to 1 and 0 when added, then to 0 and 1 when completed; further attempts with the same id
    // answer false and leave the counts alone.
    const Step steps[] = {
        {"complete a transaction never pending", [](PaymentModel& m) { return m.CompleteTransaction("T1"); }, false, 0, 0},
        {"add it pending", [](PaymentModel& m) { return m.AddPendingTransaction("T1", Order("T1")); }, true, 1, 0},
        {"add it pending again", [](PaymentModel& m) { return m.AddPendingTransaction("T1", Order("T1")); }, false, 1, 0},
        {"complete it", [](PaymentModel& m) { return m.CompleteTransaction("T1"); }, true, 0, 1},
        {"complete it again", [](PaymentModel& m) { return m.CompleteTransaction("T1"); }, false, 0, 1},
        {"add it pending once completed", [](PaymentModel& m) { return m.AddPendingTransaction("T1", Order("T1")); }, false, 0, 1},
        {"remove a pending one", [](PaymentModel& m) {
             // T2 comes and goes within one step, so the counts still show T1 alone: 0 pending, 1
             // completed.
             m.AddPendingTransaction("T2", Order("T2"));
             m.RemovePendingTransaction("T2");
             return !m.HasTransaction("T2");
         }, true, 0, 1},
    };
    PaymentModel model;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.apply(model), step.answer);
        EXPECT_EQ(model.pendingTransactions.Count(), step.pending);
        EXPECT_EQ(model.completedTransactions.size(), step.completed);
    }
}

TEST_F(LegacyPaymentTest, ObjectsReachThePreferencesOnlyAtAPauseOrAtQuit) {
    auto data = std::make_shared<DataService>();
    EXPECT_EQ(data->Load<PaymentModel>("nothing"), nullptr);
    DefaultPaymentService service(data);
    service.Init();
    EXPECT_FALSE(preferences.HasKey(DefaultPaymentService::PAYMENT_KEY));
    int saving = 0;
    data->PreSavingEvent.AddListener([&](bool paused) { saving += paused ? 1 : 0; });
    data->OnPause(true);
    EXPECT_EQ(saving, 1);
    ASSERT_TRUE(preferences.HasKey(DefaultPaymentService::PAYMENT_KEY));

    service.GetPaymentModel()->AddPendingTransaction("T1", Order("ORDER-1"));
    int quitting = 0;
    data->PreQuitingEvent.AddListener([&] { ++quitting; });
    data->OnQuit();
    EXPECT_EQ(quitting, 1);
    // Quitting raises the pre-saving event with true once more, taking the count from 1 to 2, so
    // the transaction added after the pause is written as well.
    EXPECT_EQ(saving, 2);

    // A later run reads the pending purchase back as interrupted.
    DefaultPaymentService restarted(std::make_shared<DataService>());
    restarted.Init();
    EXPECT_TRUE(restarted.GetPaymentModel()->HasTransaction("T1"));
    // Interrupted purchases are listed by order id, not by the T1 under which the model keeps
    // them.
    EXPECT_EQ(restarted.InterruptedTransactions(), std::set<std::string>{"ORDER-1"});
}

TEST_F(LegacyPaymentTest, AHeldObjectOfAnotherTypeOrAnUnreadableTextIsRefused) {
    DataService data;
    data.Save("model", std::make_shared<PaymentModel>());
    // A type mismatch throws, whereas a key with nothing behind it gives null.
    EXPECT_THROW(data.Load<Purchase>("model"), core::FormatError);
    helpers::PlayerPrefsX::SetString("broken", "not json");
    EXPECT_THROW(data.Load<PaymentModel>("broken"), core::FormatError);
}

}  // namespace GAME_FILE_LOCAL
