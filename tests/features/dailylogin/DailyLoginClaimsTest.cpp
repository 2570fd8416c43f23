/*
 * Runs the daily login claim commands against one hero and checks what they grant, charge, record
 * and save. ClaimRig builds the service bundle, and its listeners write down what the commands
 * send out. A plain claim is granted within the call, while a bonus or a video row first sends a
 * payment request whose callback the rig holds back. A test can therefore look at the state
 * between the request and the payment, then release the callbacks with PayAll. Dates come from a
 * manual clock that starts at 09:00 on 1 June 2026.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailylogin/DailyLoginCommands.h"
#include "features/dailylogin/DailyLoginSheet.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/TimeUtils.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/ShopRecords.h"

namespace dailylogin {
namespace GAME_FILE_LOCAL {

// Hands out the address of its own hero, so the commands and the test's assertions work on the
// same record. The inventory getters report nothing owned or equipped.
class OneHero final : public dungeon::HeroInventory {
public:
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData hero;
};

// A hero with a day-by-day sheet of four gifts started today; grants,
// payments (held until `PayAll`), successes and save requests recorded.
struct ClaimRig {
    // The listeners and the save callback capture `this`, so a rig has to stay where it was built;
    // a copy would go on recording into the first one.
    ClaimRig() {
        services.heroes = heroes;
        services.addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
        services.pay = std::make_shared<features::CheckAndConsumeResourcesToPurchaseSignal>();
        services.onClaimed = std::make_shared<OnClaimDailyLoginRewardSuccessSignal>();
        services.onBonusClaimed = std::make_shared<OnClaimDailyLoginBonusRewardSuccessSignal>();
        services.onVideoRowClaimed = std::make_shared<OnClaimDailyRewardSuccessSignal>();
        services.save = [this] { ++saves; };
        services.addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(*grant); });
        // The callback is stored and not run, which leaves the claim pending as it would be while
        // a video plays.
        services.pay->AddListener([this](config::Currency currency, int32_t price, std::function<void()> paid, helpers::Reason reason) {
            payments.push_back({currency, price, reason});
            waiting.push_back(std::move(paid));
        });
        services.onClaimed->AddListener([this] { ++claimed; });
        services.onBonusClaimed->AddListener([this] { ++bonuses; });
        services.onVideoRowClaimed->AddListener([this] { ++videoRows; });
        userdata::DailyLoginData sheet;
        sheet.eventId = 1;
        // The manual clock is a member, so it is already in force when this body reads the time.
        sheet.timeGenerate = helpers::TimeUtils::CurrentTimeInSecond();
        sheet.lastClaimDay = 0;
        // The fields are day, type, id and count. For Soul the id carries the amount, so day 1 is
        // worth 1000 Soul.
        sheet.rewards = {{1, "Soul", 1000, 1}, {2, "RandomEquipment", 10, 2}, {3, "Crystal", 50, 1}, {4, "Soul", 5, 1}};
        heroes->hero.AddNewDailyLoginData(std::move(sheet));
    }
    userdata::DailyLoginData& Sheet() { return *heroes->hero.GetDailyLoginData(); }
    void Claim(int32_t day) { std::make_shared<ClaimDailyLoginRewardCmd>(services)->Execute(day); }
    // The command's only outside reference ends with this statement, so a payment callback that
    // runs later must keep alive whatever it needs.
    void ClaimBonus(int32_t day) { std::make_shared<ClaimDailyLoginBonusRewardCmd>(services)->Execute(day); }
    void ClaimRow(int32_t row, std::vector<config::DailyRewardInfo> infos) {
        std::make_shared<ClaimDailyRewardCmd>(services)->Execute(row, std::move(infos));
    }
    void PayAll() {
        // The list is moved out before the loop, so a callback that asks for another payment adds
        // to an empty `waiting` and does not disturb the iteration. `payments` is left alone and
        // counts requests over the whole test.
        std::vector<std::function<void()>> now = std::move(waiting);
        waiting.clear();
        for (auto& paid : now) paid();
    }

    struct Payment {
        config::Currency currency;
        int32_t price;
        helpers::Reason reason;
    };
    // Declared first so that it is set before the other members are built and is released after
    // them.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    std::shared_ptr<OneHero> heroes = std::make_shared<OneHero>();
    DailyLoginServices services;
    std::vector<app::AddRewardParameter> grants;
    std::vector<Payment> payments;
    std::vector<std::function<void()>> waiting;
    int claimed = 0, bonuses = 0, videoRows = 0, saves = 0;
};

TEST(DailyLoginClaimsTest, ADayIsGrantedOnceWithItsPopupSourceAndSave) {
    ClaimRig rig;
    rig.Claim(1);
    // The clock has not moved and day 1 is already in the claimed list, so this call must leave
    // the grants, the success count and the saves at one.
    rig.Claim(1);
    ASSERT_EQ(rig.grants.size(), 1u) << "a repeated claim grants once";
    const app::AddRewardParameter& grant = rig.grants[0];
    ASSERT_EQ(grant.ItemInfos.size(), 1u);
    EXPECT_EQ(grant.ItemInfos[0]->type, userdata::ItemType::Soul);
    EXPECT_EQ(grant.ItemInfos[0]->value, 1000);
    EXPECT_TRUE(grant.showPopup);
    EXPECT_EQ(grant.source, "Reward.DailyLogin");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::DailyLogin);
    EXPECT_EQ(rig.Sheet().dayClaimReward, (std::vector<int32_t>{1}));
    EXPECT_EQ(rig.Sheet().lastClaimDay, 1);
    EXPECT_EQ(rig.Sheet().lastTimeClaim, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(rig.claimed, 1);
    EXPECT_EQ(rig.saves, 1);
}

TEST(DailyLoginClaimsTest, ADayWithoutAGiftChangesNothing) {
    ClaimRig rig;
    test_support::LogCapture log;
    // The sheet ends at day 4, so day 9 has nothing to give. The refusal must come before any
    // record is touched, or the day would be marked as claimed for no gift.
    rig.Claim(9);
    EXPECT_TRUE(rig.grants.empty());
    EXPECT_TRUE(rig.Sheet().dayClaimReward.empty());
    EXPECT_EQ(rig.Sheet().lastClaimDay, 0);
    EXPECT_EQ(rig.claimed, 0);
}

// The bonus is checked before the video point is asked for, granted once
// paid with its own reason, and a day past 28 counts as the 28th.
TEST(DailyLoginClaimsTest, TheBonusIsPaidOnlyWhenItCanBeGranted) {
    ClaimRig rig;
    // Neither day 1 nor day 2 has been claimed in the ordinary way, and the bonus request still
    // goes through: the two claims are tracked in separate lists.
    rig.ClaimBonus(2);
    ASSERT_EQ(rig.payments.size(), 1u);
    EXPECT_EQ(rig.payments[0].currency, config::Currency::VideoPoint);
    EXPECT_EQ(rig.payments[0].price, 1);
    EXPECT_EQ(rig.payments[0].reason, helpers::Reason::ReceivedDailyLogin);
    EXPECT_TRUE(rig.grants.empty()) << "nothing before the payment";
    rig.PayAll();
    ASSERT_EQ(rig.grants.size(), 1u);
    EXPECT_EQ(rig.grants[0].rewardReason, userdata::RewardReason::DailyLoginBonusReward);
    EXPECT_EQ(rig.grants[0].ItemInfos[0]->type, userdata::ItemType::RandomEquipment) << "day 2's gift again";
    EXPECT_EQ(rig.Sheet().dayClaimBonusReward, (std::vector<int32_t>{2}));
    EXPECT_EQ(rig.bonuses, 1);

    test_support::LogCapture log;
    rig.ClaimBonus(2);
    EXPECT_EQ(rig.payments.size(), 1u) << "a claimed bonus asks for no video";
    // Two asks before either video ends: the second payment grants nothing.
    rig.ClaimBonus(3);
    // Both requests pass the first check because a bonus is recorded only on payment, which takes
    // `payments` from 1 to 3. The claim must therefore be checked again when the callback runs:
    // the first adds grant number two and the second adds none.
    rig.ClaimBonus(3);
    rig.PayAll();
    EXPECT_EQ(rig.grants.size(), 2u);

    rig.Sheet().rewards.push_back({28, "Crystal", 80, 1});
    // Day 30 is brought down to 28 before the gift is looked up, which is why a gift for day 28
    // was added first. The list records 28, not 30.
    rig.ClaimBonus(30);
    rig.PayAll();
    EXPECT_EQ(rig.Sheet().dayClaimBonusReward.back(), 28);
    // Day 20 is within the calendar but has no gift here, so the total stays at 4 requests: one
    // for day 2, two for day 3 and one for day 28.
    rig.ClaimBonus(20);
    EXPECT_EQ(rig.payments.size(), 4u) << "a day without a gift asks for no video";
}

TEST(DailyRewardClaimsTest, EachRowOncePerUtcDayAllItsRewardsTogether) {
    ClaimRig rig;
    // The first field is the row number, so both entries belong to row 2 and have to arrive in one
    // grant under one payment.
    const std::vector<config::DailyRewardInfo> row2{{2, "Crystal", 50, 1}, {2, "VideoTicket", 1, 1}};
    rig.ClaimRow(2, row2);
    ASSERT_EQ(rig.payments.size(), 1u);
    EXPECT_EQ(rig.payments[0].reason, helpers::Reason::ReceivedDailyReward);
    rig.PayAll();
    ASSERT_EQ(rig.grants.size(), 1u);
    EXPECT_EQ(rig.grants[0].ItemInfos.size(), 2u);
    EXPECT_EQ(rig.grants[0].source, "Reward.DailyReward");
    EXPECT_EQ(rig.grants[0].rewardReason, userdata::RewardReason::DailyReward);
    // Each row has its own time field, and row 2 writes the second. Row 1 was not claimed before
    // it, so the command itself does not insist on the order of rows.
    EXPECT_EQ(rig.heroes->hero.GetFreeEquipmentData().secondAdsLastTimeClaim, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(rig.videoRows, 1);

    test_support::LogCapture log;
    rig.ClaimRow(2, row2);
    rig.ClaimRow(4, row2);
    EXPECT_EQ(rig.payments.size(), 1u) << "a row claimed today, or no row, asks for no video";
    // Only a little over 15 hours have passed since the claim. The row opens because the UTC date
    // changed, not because 24 hours went by.
    rig.clock.Set("2026-06-02T00:00:01");
    rig.ClaimRow(2, row2);
    rig.PayAll();
    EXPECT_EQ(rig.grants.size(), 2u) << "open again on the next UTC day";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dailylogin
