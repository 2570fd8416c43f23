#include "features/companions/mastery/MasteryCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/inject/CommandBinder.h"
#include "services/currency/CurrencySignals.h"
#include "support/core/LogCapture.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MasteryDataRules.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using Material = features::TrainMasteryDataManager::MaterialData;
using userdata::RuneRarity;
using userdata::RuneType;

// The metric updates a quest port heard: (metric, value).
template <class Port>
class HeardMetrics final : public Port {
public:
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>&) override {
        heard.emplace_back(metricId, value);
    }
    std::vector<std::pair<int32_t, int32_t>> heard;
};

// The shipped mastery 1 (offense runes; level 1 needs 3 common runes at
// 500 souls a rune, level 2 four common at 1000, level 3 five magic at
// 1500, up to level 10) trained by the world's hero, who holds 100,000
// souls and the runes a test gives.
class TrainMasteryCmdTest : public testing::Test {
public:
    void SetUp() override {
        core::Service::Set(bench);
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().SetSoul(100000, "test");
        // The world's hero pays the souls (the account's hero is not it).
        world.Commands().Unbind<app::ConsumeSoulSignal>();
        world.Get<app::ConsumeSoulSignal>().AddListener([this](int32_t value, std::string, helpers::Reason) {
            world.Hero().SetSoul(int64_t{world.Hero().GetSoul()} - value, "test");
        });
        world.Binder().Bind<dungeon::DailyQuestLogic>().ToValue(quests);
        world.Binder().Bind<dungeon::AchievementLogic>().ToValue(achievements);
        world.Binder().Bind<dungeon::CampaignLogic>().ToValue(campaign);
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
        world.Get<features::OnTrainMasterySuccessSignal>().AddListener([this] { ++successes; });
        bench->SelectMastery(Mastery(1));
    }
    void TearDown() override {
        core::Service::Unset<features::TrainMasteryDataManager>();
        core::Service::Unset<userdata::UserData>();
    }

    std::shared_ptr<const config::MasteryInfo> Mastery(int32_t id) {
        for (const config::MasteryInfo* info : Table().GetMasteryInfos())
            if (info->id == id) return std::make_shared<config::MasteryInfo>(*info);
        ADD_FAILURE() << "no mastery " << id;
        return nullptr;
    }
    const config::MasteryConfig& Table() { return *world.Get<config::ConfigManager>().GetConfig<config::MasteryConfig>(); }
    void Give(RuneRarity rarity, int32_t count, RuneType type = RuneType::OFFENSE) {
        world.Hero().GetInventoryData()->AddRune(type, rarity, count, userdata::RewardReason::GiftCode);
    }
    int32_t Held(RuneRarity rarity) {
        return features::TrainMasteryDataManager::OwnedRunes(*world.Hero().GetInventoryData(), RuneType::OFFENSE, rarity);
    }
    userdata::MasteryLevelData& Record(int32_t id) { return userdata::GetMasteryLevelData(world.Hero().GetMasteryData(), id); }
    void Train(int32_t id = 1) { world.Get<features::TrainMasterySignal>().Dispatch(Mastery(id)); }
    // The hero's mastery 1 at the start of the level, as the older records
    // held it.
    void AtLevel(int32_t level) {
        Record(1).level = level;
        config::MasteryUtils::ValidateMasteryData(world.Hero().GetMasteryData(), Table());
    }

    ui_test::ShellWorld world;
    std::shared_ptr<features::TrainMasteryDataManager> bench = std::make_shared<features::TrainMasteryDataManager>();
    std::shared_ptr<HeardMetrics<dungeon::DailyQuestLogic>> quests = std::make_shared<HeardMetrics<dungeon::DailyQuestLogic>>();
    std::shared_ptr<HeardMetrics<dungeon::AchievementLogic>> achievements =
        std::make_shared<HeardMetrics<dungeon::AchievementLogic>>();
    std::shared_ptr<HeardMetrics<dungeon::CampaignLogic>> campaign = std::make_shared<HeardMetrics<dungeon::CampaignLogic>>();
    std::vector<std::string> tooltips;
    int successes = 0;
};

// 3 common and 1 magic rune: 4 runes at level 1's 500 souls, 3 × 500 +
// 2500 experience (level 2 and 500 towards level 3), the runes taken, the
// daily quest counting runes rather than rarities.
TEST_F(TrainMasteryCmdTest, ATrainingPaysTheNextLevelsRateThenTakesTheRunesAndAddsTheirExperience) {
    Give(RuneRarity::COMMON, 5);
    Give(RuneRarity::MAGIC, 1);
    bench->AddMaterialData({RuneRarity::COMMON, 3});
    bench->AddMaterialData({RuneRarity::MAGIC, 1});
    Train();
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - 4 * 500);
    EXPECT_EQ(Record(1).exp, 4000);
    EXPECT_EQ(config::MasteryUtils::GetMasteryLevel(*Mastery(1), world.Hero().GetMasteryData(), Table()), 2);
    EXPECT_EQ(Held(RuneRarity::COMMON), 2);
    EXPECT_EQ(Held(RuneRarity::MAGIC), 0);
    EXPECT_TRUE(bench->GetMaterialDatas().empty()) << "the bench is emptied";
    using Heard = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(quests->heard, (Heard{{dungeon::DailyQuestMetrics::ENHANCE_ANY_MASTERY, 4}}));
    EXPECT_EQ(achievements->heard, (Heard{{dungeon::AchievementMetrics::REACH_A_MASTERY_LEVEL, 2}}));
    EXPECT_EQ(campaign->heard, (Heard{{features::TrainMasteryCmd::TRAIN_ANY_MASTERY, 1}}));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(tooltips.empty());
}

// The bench's requests reach the bench and are announced; the current hero
// of the account (2 common offense runes) bounds what goes on it.
TEST_F(TrainMasteryCmdTest, TheBenchsRequestsChangeItAndAreAnnounced) {
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->GetInventoryData()->AddRune(RuneType::OFFENSE, RuneRarity::COMMON, 2, userdata::RewardReason::GiftCode);
    account->SetSelectCharacter(account->AddCharacter(std::move(hero)).id);
    core::Service::Set<userdata::UserData>(account);
    int added = 0, removed = 0;
    world.Get<features::OnAddMaterialToTrainMasterySignal>().AddListener([&added] { ++added; });
    world.Get<features::OnRemoveMaterialToTrainMasterySignal>().AddListener([&removed] { ++removed; });
    for (int i = 0; i < 3; ++i)
        world.Get<features::AddMaterialToTrainMasterySignal>().Dispatch(RuneType::OFFENSE, RuneRarity::COMMON);
    EXPECT_EQ(bench->MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::COMMON), 2);
    world.Get<features::RemoveMaterialToTrainMasterySignal>().Dispatch(RuneType::OFFENSE, RuneRarity::COMMON);
    EXPECT_EQ(bench->MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::COMMON), 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(removed, 1);
}

// The bench is brought down to what the hero owns before it is priced:
// runes sold since they were put on are neither paid for nor counted.
TEST_F(TrainMasteryCmdTest, TheBenchIsClampedToTheInventoryBeforeItIsPriced) {
    Give(RuneRarity::COMMON, 2);
    bench->AddMaterialData({RuneRarity::COMMON, 5});
    bench->AddMaterialData({RuneRarity::RARE, 2});
    Train();
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - 2 * 500);
    EXPECT_EQ(Record(1).exp, 1000);
    EXPECT_EQ(Held(RuneRarity::COMMON), 0);
    EXPECT_EQ(successes, 1);
}

// The training of runes kept in two stacks of one rarity takes from both.
TEST_F(TrainMasteryCmdTest, RunesOfOneRarityAreTakenFromEveryStack) {
    world.Hero().GetInventoryData()->runes = {userdata::Rune::WithInitialCount(1, 2, RuneType::OFFENSE, RuneRarity::COMMON),
                                              userdata::Rune::WithInitialCount(2, 1, RuneType::OFFENSE, RuneRarity::COMMON)};
    bench->AddMaterialData({RuneRarity::COMMON, 3});
    Train();
    EXPECT_EQ(Held(RuneRarity::COMMON), 0);
    EXPECT_EQ(Record(1).exp, 1500);
}

// What is refused before anything is paid: nothing taken, added or told as
// a success.
TEST_F(TrainMasteryCmdTest, RefusedTrainingsPayAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(TrainMasteryCmdTest&)> arrange;
        int32_t trained;
        std::vector<std::string> tooltips;
    };
    const std::vector<Case> cases = {
        {"an empty bench", [](TrainMasteryCmdTest&) {}, 1, {"Select at least one material"}},
        {"a bench whose runes are all gone",
         [](TrainMasteryCmdTest& test) { test.bench->AddMaterialData({RuneRarity::COMMON, 3}); }, 1,
         {"Select at least one material"}},
        {"another mastery than the bench's",
         [](TrainMasteryCmdTest& test) {
             test.Give(RuneRarity::COMMON, 3);
             test.bench->AddMaterialData({RuneRarity::COMMON, 3});
         },
         2, {}},
        {"too few souls",
         [](TrainMasteryCmdTest& test) {
             test.Give(RuneRarity::COMMON, 3);
             test.bench->AddMaterialData({RuneRarity::COMMON, 3});
             test.world.Hero().SetSoul(1499, "test");
         },
         1, {"Not enough souls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Hero().SetInventoryData(std::make_unique<userdata::InventoryData>());
        world.Hero().SetSoul(100000, "test");
        bench->SelectMastery(Mastery(1));
        tooltips.clear();
        c.arrange(*this);
        const int32_t souls = world.Hero().GetSoul();
        const int32_t runes = Held(RuneRarity::COMMON);
        Train(c.trained);
        EXPECT_EQ(world.Hero().GetSoul(), souls);
        EXPECT_EQ(Held(RuneRarity::COMMON), runes);
        EXPECT_EQ(Record(1).exp, 0);
        EXPECT_EQ(Record(2).exp, 0);
        EXPECT_EQ(tooltips, c.tooltips);
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(quests->heard.empty());
    }
}

// Runes gone between the payment and its continuation add nothing: the
// souls are given back, logged.
TEST_F(TrainMasteryCmdTest, RunesGoneOnceThePaymentIsTakenGiveTheSoulsBack) {
    test_support::LogCapture log;
    Give(RuneRarity::COMMON, 3);
    bench->AddMaterialData({RuneRarity::COMMON, 3});
    world.Commands().Unbind<features::CheckAndConsumeResourcesToPurchaseSignal>();
    world.Get<features::CheckAndConsumeResourcesToPurchaseSignal>().AddListener(
        [this](config::Currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
            EXPECT_EQ(reason, helpers::Reason::TrainMastery);
            world.Hero().SetSoul(int64_t{world.Hero().GetSoul()} - price, "test");
            world.Hero().GetInventoryData()->RemoveRune(RuneType::OFFENSE, RuneRarity::COMMON, 2,
                                                        userdata::ConsumeRuneReason::Sell);
            onPaid();
        });
    Train();
    EXPECT_EQ(world.Hero().GetSoul(), 100000);
    EXPECT_EQ(Held(RuneRarity::COMMON), 1) << "the rune left is not taken";
    EXPECT_EQ(Record(1).exp, 0);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(log.CountErrors("The runes of mastery 1's training are gone: the 1500 souls are given back"), 1);
}

// The price reads the row of the level after the hero's: one below the
// top is priced at the top's row, the top at its own.
TEST_F(TrainMasteryCmdTest, TheBenchIsPricedAtTheNextLevelsRow) {
    bench->AddMaterialData({RuneRarity::COMMON, 2});
    const struct {
        int32_t level;
        int32_t price;
    } cases[] = {{0, 2 * 500}, {1, 2 * 1000}, {9, 2 * 5000}, {10, 2 * 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Record(1) = {1, 0, 0};
        AtLevel(c.level);
        EXPECT_EQ(bench->GetSoulRequire(world.Hero().GetMasteryData(), Table()), c.price);
    }
}

// A mastery one level below the top takes a training past it and stays at
// the top.
TEST_F(TrainMasteryCmdTest, TrainingPastTheTopKeepsTheTopLevel) {
    AtLevel(9);
    Give(RuneRarity::LEGENDARY, 20);
    bench->AddMaterialData({RuneRarity::LEGENDARY, 20});
    Train();
    EXPECT_EQ(world.Hero().GetSoul(), 100000 - 20 * 5000);
    EXPECT_EQ(config::MasteryUtils::GetMasteryLevel(*Mastery(1), world.Hero().GetMasteryData(), Table()), 10);
}

// The soul links' share is truncated: 15 % of a common rune's 500 and of a
// damaged rune's 100.
TEST(TrainingBenchExperience, TheSoulLinksShareIsTruncated) {
    const struct {
        RuneRarity rarity;
        int32_t raw, withBonus;
    } cases[] = {{RuneRarity::COMMON, 500, 575}, {RuneRarity::DAMAGED, 100, 115}};
    for (const auto& c : cases) {
        features::TrainMasteryDataManager bench;
        bench.AddMaterialData({c.rarity, 1});
        EXPECT_EQ(bench.GetRawMaterialsExp(), c.raw);
        EXPECT_EQ(bench.GetMaterialsExpWithSoulLink(0.15f), c.withBonus);
        EXPECT_EQ(bench.GetMaterialsExpWithSoulLink(0.0f), c.raw);
    }
}

}  // namespace GAME_FILE_LOCAL
