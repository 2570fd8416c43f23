/*
 * Runs both halves of a redemption: the command that sends a code to the cloud and the command
 * that acts on the answer. The answering half is fed finished results and watched through two
 * signals, one for tooltips and one for grants. The sending half runs against a local cloud in a
 * temporary folder, where an operator imports the code before a player uses it. Cloud answers
 * arrive through a main-thread queue, so a test has to drain the queue before it looks at any
 * outcome.
 */
#include "features/online/GiftCodeCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/MainThreadQueue.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {
namespace GAME_FILE_LOCAL {

using userdata::ItemType;

// An itemId of -1 means the amount itself is the value: {"Soul", -1, 500} becomes value 500,
// quantity 1. Any other id becomes the value and the quantity stays as given, so
// {"RandomEquipment", 12, 3} becomes value 12, quantity 3. The id rule does not depend on the
// type, which is why the unknown name "soul" with id 5 falls back to souls yet keeps value 5 and
// quantity 2.
TEST(UseGiftCodeResultCommandTest, ARewardBecomesTheItemTheGameGrants) {
    struct Case {
        GiftCodeReward reward;
        ItemType type;
        int32_t value;
        int32_t quantity;
    };
    const std::vector<Case> cases = {
        {{"Soul", -1, 500}, ItemType::Soul, 500, 1},
        {{"RandomEquipment", 12, 3}, ItemType::RandomEquipment, 12, 3},
        {{"Crystal", -1, 40}, ItemType::Crystal, 40, 1},
        {{"8", 7, 2}, ItemType::RandomEquipment, 7, 2},       // a number names the type by value
        {{"Gold", -1, 30}, ItemType::Soul, 30, 1},            // no such type: souls
        {{"soul", 5, 2}, ItemType::Soul, 5, 2},               // names are exact; the id rule still holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.itemType);
        const userdata::ItemInfo item = UseGiftCodeResultCommand::ItemInfoOf(c.reward);
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.value, c.value);
        EXPECT_EQ(item.quantity, c.quantity);
    }
}

// Collects what the result command dispatches, in order. Both listeners capture this, so an object
// of this type must stay where it was built while its signals are in use.
struct ResultWorld {
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::vector<std::string> tooltips;
    std::vector<std::shared_ptr<app::AddRewardParameter>> grants;

    ResultWorld() {
        tooltip->AddListener([this](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(grant); });
    }

    // A new command runs for each result, while the lists carry over from one Run to the next. The
    // first service is null here, so neither tooltips nor grants may come to depend on it in these
    // paths.
    void Run(GiftCodeResult result) {
        UseGiftCodeResultCommand(UseGiftCodeResultCommand::Services{nullptr, tooltip, addReward}).Execute(std::move(result));
    }
};

TEST(UseGiftCodeResultCommandTest, FailuresAndEmptyCodesShowATooltipAndGrantNothing) {
    ResultWorld world;
    // A failure shows its own error text. The success below it has no rewards to grant, so it
    // shows a message key instead of granting an empty list.
    world.Run(GiftCodeResult(false, "WELCOME", {}, "Already used this code"));
    world.Run(GiftCodeResult(true, "EMPTY", {}, ""));
    EXPECT_EQ(world.tooltips, (std::vector<std::string>{"Already used this code", "GIFTCODE_NOT_CONTAIN_REWARD"}));
    EXPECT_TRUE(world.grants.empty());
}

TEST(UseGiftCodeResultCommandTest, ARedeemedCodeIsGrantedWithTheRewardPopup) {
    ResultWorld world;
    world.Run(GiftCodeResult(true, "WELCOME", {{"RandomEquipment", 12, 3}, {"Soul", -1, 500}}, ""));
    EXPECT_TRUE(world.tooltips.empty());
    // This stops the test on a wrong count, because the next line reads the first element.
    ASSERT_EQ(world.grants.size(), 1u);
    const app::AddRewardParameter& grant = *world.grants[0];
    EXPECT_TRUE(grant.showPopup);
    EXPECT_EQ(grant.source, "Reward.GiftCode");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::GiftCode);
    std::vector<std::pair<ItemType, int32_t>> granted;
    // A quantity above 1 is spread over that many items of quantity 1, in the order of the
    // rewards, all inside one grant. Rewards of 3 and 1 thus give four entries.
    for (const auto& item : grant.ItemInfos) {
        EXPECT_EQ(item->quantity, 1);
        granted.emplace_back(item->type, item->value);
    }
    EXPECT_EQ(granted, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::RandomEquipment, 12},
                                                                   {ItemType::RandomEquipment, 12},
                                                                   {ItemType::RandomEquipment, 12},
                                                                   {ItemType::Soul, 500}}))
        << "three random items of id 12, and 500 souls once";
}

TEST(UseGiftCodeCommandTest, TheHeroRedeemsUnderItsNameAndDevice) {
    // Declared first and so destroyed last: the services opened below keep their records in this
    // folder and answer through the queue.
    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
    // An answer may ask again: the queue runs until nothing is left.
    const auto settle = [&queue] {
        while (queue.Drain() > 0) {
        }
    };
    // Opens a service on the shared folder in the given role and signs it in. It throws on failure
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    const auto open = [&](platform::cloud::LocalAuth::Role role) {
        auto opened = platform::cloud::CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"d", true}, role});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        auto service = std::move(opened).Value();
        service->GetAuth().SignInAnonymously([](platform::cloud::TaskResult) {});
        settle();
        return service;
    };
    auto service = open(platform::cloud::LocalAuth::Role::Operator);
    GiftCodeFeed feed;
    // Group -1 is no group. The expiry lies well past the 1780000000 that the redeeming clock
    // below returns.
    feed.giftCodes.emplace("WELCOME", GiftCode{"WELCOME", -1, 10, 4102444800, {{"Soul", -1, 500}}});
    GiftCodeOperation::Create(service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl), [] { return 0; })
        ->Import(&feed, [](bool, const std::string&, const std::string&) {});
    settle();
    // The player's service finds the imported code because it opens the same folder.
    service = open(platform::cloud::LocalAuth::Role::Player);

    userdata::MainCharacterData hero;
    hero.SetDisplayName("Ann.B");
    hero.SetDeviceId("dev1");
    const auto result = std::make_shared<UseGiftCodeResultSignal>();
    std::vector<std::string> answers;
    result->AddListener([&answers](GiftCodeResult answered) {
        answers.push_back(answered.Code() + ": " + (answered.Success() ? "ok" : answered.Error()));
    });
    // Taken after the reopening, so that it comes from the player's service and not from the one
    // just replaced.
    platform::cloud::Database* database = &service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
    const auto run = [&](platform::cloud::Database* db, const std::string& code) {
        // The database and the hero are handed over as functions. A null database still has to
        // produce an answer, as the third run shows with "Unknown error".
        UseGiftCodeCommand(UseGiftCodeCommand::Services{nullptr, result, [db] { return db; }, [&hero] { return &hero; },
                                                        [] { return int64_t{1780000000}; }})
            .Execute(code);
        settle();
    };
    run(database, "WELCOME");
    run(database, "WELCOME");
    run(nullptr, "WELCOME");
    EXPECT_EQ(answers, (std::vector<std::string>{"WELCOME: ok", "WELCOME: Already used this code", "WELCOME: Unknown error"}));
    std::string flag;
    // The dot in "Ann.B" is not allowed in a database key, so the user id carries it as %2E,
    // followed by an underscore and the device id.
    database->GetValue("giftCodeUsage/WELCOME/Ann%2EB_dev1", [&flag](platform::cloud::TaskResult, platform::cloud::DataSnapshot s) {
        flag = s.GetRawJsonValue();
    });
    settle();
    EXPECT_EQ(flag, "true");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
