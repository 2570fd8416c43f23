/*
 * Plays the campaign from login to claim. LoginWorld builds an account and its tables, binds the
 * signals the commands use, records what they send, and runs the login step that makes the current
 * campaign. Tests then set the manual clock, feed metrics or dungeon wins, claim quests through
 * the command and read back the grants, redraws and error texts. The popup's list order, first tab
 * and texts are checked as static rules without building a popup. CurrentCampaign() is global, so
 * a LoginWorld has to be made before it is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CampaignFixture.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/achievement/DungeonCompleteListener.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignPopup.h"
#include "features/campaign/CampaignQuestUnlockNotifyManager.h"
#include "features/campaign/CampaignRecord.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/CountingMetrics.h"
#include "support/services/RecordedEvents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/WorldMapRecords.h"

namespace campaign {
namespace GAME_FILE_LOCAL {

using Metrics = dungeon::CampaignMetrics;

// Answers the inventory port with the account's hero, held by reference, so the account must live
// longer than this object. The inventory counts are zero and no ancients are equipped.
class CampaignHero final : public dungeon::HeroInventory {
public:
    explicit CampaignHero(userdata::MainCharacterData& hero) : hero(hero) {}
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    userdata::MainCharacterData& hero;
};

// A login on the manual clock: the account's hero made at 09:00 on 1 June,
// the fixture's campaign table (or the shipped one) and the shipped dungeons,
// the campaign built by its login step; grants, redraws and error popups are
// recorded.
struct LoginWorld {
    // The order matters: the tables are mapped and the hero selected before the login step, which
    // needs both. The listeners are also attached before it, so a signal sent during login is
    // recorded as well.
    explicit LoginWorld(const std::string& campaignTable = campaign_test::kCampaignTable)
        : clock("2026-06-01T09:00:00") {
        helpers::FeatureUtils::SetContext(&features);
        // The function passed here returns no text whatever it is asked for, so this world's
        // campaign and dungeon tables come from the MapConfig calls below.
        configs = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        configs->MapConfig(*config::GameTableTypes().Find("CampaignConfig"), campaignTable);
        configs->MapConfig(*config::GameTableTypes().Find("DungeonConfig"), test_support::ShippedTableText("DungeonConfig"));
        account = std::make_shared<userdata::UserData>();
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        // The account takes ownership and hero keeps the address of the stored character; made is
        // empty from here on, so the id is read through hero.
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
        binder.Bind<config::ConfigManager>().ToValue(configs);
        binder.Bind<dungeon::HeroInventory>().ToValue(std::make_shared<CampaignHero>(*hero));
        binder.Bind<app::AddRewardFromItemInfoSignal>().ToValue(addReward);
        binder.Bind<UpdateCampaignPopupSignal>().ToValue(redraw);
        binder.Bind<services::ShowErrorPopupSignal>().ToValue(errors);
        addReward->AddListener([this](std::shared_ptr<app::AddRewardParameter> grant) { grants.push_back(*grant); });
        redraw->AddListener([this] { ++redraws; });
        errors->AddListener([this](services::ShowErrorPopupParameter shown) { errorTexts.push_back(shown.content); });
        InitSevenDaysCampaignLogicCmd(binder).Execute(account);
    }
    // The context is the address of a member, so it is released before that member is destroyed.
    ~LoginWorld() { helpers::FeatureUtils::ReleaseContext(&features); }

    const config::CampaignConfig& Table() const { return CurrentCampaign()->Config(); }
    // Looks among the ordinary quests first and then among the master quests, so tests can use 101
    // and 901 alike. The tables are keyed by text, so 101 is looked up as "101". An id in neither
    // table gives null.
    const config::CampaignQuestItem* Quest(int32_t id) const {
        const config::CampaignQuestItem* quest = Table().quests.Find(std::to_string(id));
        return quest != nullptr ? quest : Table().masterQuests.Find(std::to_string(id));
    }
    void Claim(int32_t id) { ClaimCampaignQuestCmd(binder).Execute(Quest(id)); }
    bool Claimed(int32_t id) { return IsClaimed(hero->GetSevenDayCampaignData(), id); }

    // Declared first, so the manual time is in force before the other members are built and is
    // given up after they are destroyed.
    test_support::ManualClockScope clock;
    campaign_test::CampaignFeaturesOpen features;
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<userdata::UserData> account;
    // Borrowed from account, which is declared before the binder and so outlives the inventory
    // bound there.
    userdata::MainCharacterData* hero = nullptr;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward = std::make_shared<app::AddRewardFromItemInfoSignal>();
    std::shared_ptr<UpdateCampaignPopupSignal> redraw = std::make_shared<UpdateCampaignPopupSignal>();
    std::shared_ptr<services::ShowErrorPopupSignal> errors = std::make_shared<services::ShowErrorPopupSignal>();
    // Copies of the granted parameters, so tests can read them after the signal has been handled.
    std::vector<app::AddRewardParameter> grants;
    std::vector<std::string> errorTexts;
    int redraws = 0;
};

TEST(ClaimCampaignQuestCmdTest, AClaimableQuestIsGrantedOnceAndCountsAsAClaim) {
    LoginWorld world;
    // Claimable straight after login, because the login step's check-in already gives this quest a
    // progress of 1.
    world.Claim(101);
    ASSERT_EQ(world.grants.size(), 1u);
    ASSERT_EQ(world.grants[0].ItemInfos.size(), 1u);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->type, userdata::ItemType::Soul);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->value, 100);
    EXPECT_EQ(world.grants[0].source, "Reward.Campaign");
    EXPECT_EQ(world.grants[0].rewardReason, userdata::RewardReason::ClaimCampaignQuest);
    EXPECT_TRUE(world.Claimed(101));
    EXPECT_EQ(world.redraws, 1);
    // The claim itself feeds the master quests: one quest claimed makes one step of master
    // progress.
    EXPECT_EQ(CampaignUtils::GetMasterProgress(world.hero->GetSevenDayCampaignData(), world.Table()), 1);

    world.Claim(101);
    // The refusal goes to the player as an error popup with a text key, while a quest that is not
    // yet claimable is written to the log in the next test.
    EXPECT_EQ(world.grants.size(), 1u) << "a second claim grants nothing";
    EXPECT_EQ(world.errorTexts, std::vector<std::string>{"CAMPAIGN_ALREADY_CLAIMED"});
}

TEST(ClaimCampaignQuestCmdTest, AQuestNotClaimableGrantsNothing) {
    // Made before the world, so that the log is captured from the login onwards.
    test_support::LogCapture log;
    LoginWorld world;
    world.Claim(102);  // node 1-3 not passed
    world.Claim(901);  // no claims yet, and day 3 has not come
    EXPECT_TRUE(world.grants.empty());
    EXPECT_FALSE(world.Claimed(102));
    EXPECT_FALSE(world.Claimed(901));
    EXPECT_NE(log.Text().find("Campaign quest 102 cannot be claimed now"), std::string::npos);
}

TEST(ClaimCampaignQuestCmdTest, AMasterClaimClosesEveryMasterQuestOnce) {
    LoginWorld world;
    // Credits three claims as a metric without claiming three quests. A master quest needs the
    // claims and the right day; the clock below brings the third day, counted from the first login
    // on 1 June.
    CurrentCampaign()->UpdateMetric(Metrics::CLAIM_ANY_QUEST, 3, {});
    world.clock.Set("2026-06-03T10:00:00");
    // One master claim marks both 901 and 902 as claimed, yet only the reward of 902 is granted.
    // Choosing one pet therefore gives up the other.
    world.Claim(902);
    EXPECT_TRUE(world.Claimed(901));
    EXPECT_TRUE(world.Claimed(902));
    ASSERT_EQ(world.grants.size(), 1u);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->type, userdata::ItemType::RandomPet);
    EXPECT_EQ(world.grants[0].ItemInfos[0]->value, 2) << "the chosen quest's pet";
    // Refused as already claimed although 901 was never chosen itself: no second grant, one error
    // text.
    world.Claim(901);
    EXPECT_EQ(world.grants.size(), 1u);
    EXPECT_EQ(world.errorTexts.size(), 1u);
}

TEST(ClaimCampaignQuestCmdTest, EachGrantedClaimReportsItsCampaignEventOnce) {
    struct Case {
        const char* name;
        // A function and not an id, because a case may have to feed metrics or move the clock in
        // its own world before it claims.
        std::function<void(LoginWorld&)> claim;
        std::vector<std::string> events;
        std::vector<std::pair<const char*, const char*>> params;
    };
    const std::vector<Case> cases{
        {"a quest, claimed twice",
         [](LoginWorld& world) {
             // The second claim is refused, so the expected list still holds a single event.
             world.Claim(101);
             world.Claim(101);
         },
         {"Feature.Campaign"},
         {{"heroName", "Daz"}, {"characterId", "Daz"}, {"questId", "101"}, {"mile", "1"}}},
        {"the master quest",
         [](LoginWorld& world) {
             // The same preparation as in the master test above: three claims credited, then the
             // third day.
             CurrentCampaign()->UpdateMetric(Metrics::CLAIM_ANY_QUEST, 3, {});
             world.clock.Set("2026-06-03T10:00:00");
             world.Claim(902);
         },
         {"Feature.CampaignPet"},
         {{"questId", "902"}, {"visualName", "M2"}, {"mile", "(none)"}}},
        {"a quest not claimable", [](LoginWorld& world) { world.Claim(102); }, {}, {}},
    };
    for (const Case& c : cases) {
        const test_support::LogCapture log;
        LoginWorld world;
        const auto sink = std::make_shared<platform::cloud::RecordingSink>();
        // Bound after the login and before the claim, so the sink holds events of the claim and
        // none that the login step might send.
        world.binder.Bind<services::Metric>().ToValue(std::make_shared<services::Metric>(sink));
        c.claim(world);
        // The whole list is compared, so an extra event fails a case just as a missing one does.
        EXPECT_EQ(test_support::EngineEventNames(*sink), c.events) << c.name;
        // A case without events has no params either, so this loop does not run for it and
        // c.events[0] is not read from an empty list.
        for (const auto& [key, value] : c.params)
            EXPECT_EQ(test_support::EngineParamText(*sink, c.events[0], key), value) << c.name << " " << key;
    }
}

// The login step's catch-ups: the check-in of a later day and the dungeons
// the world map already shows cleared.
TEST(InitSevenDaysCampaignLogicCmdTest, ALaterLoginChecksInAndCatchesUp) {
    LoginWorld world;
    // The login in the constructor counts as the first check-in.
    EXPECT_EQ(CampaignUtils::GetQuestProgress(*world.Quest(101), world.hero->GetSevenDayCampaignData()), 1);
    const auto dungeons = world.configs->GetConfig<config::DungeonConfig>();
    // Node 3 of map 1 on NORMAL is the dungeon that quest 102 asks for.
    const config::Dungeon* node = dungeons->GetDungeonInfo(1, 3, config::ScenarioDifficulty::NORMAL);
    ASSERT_NE(node, nullptr);
    // The cleared node is written straight into the world map and no win is reported, so progress
    // on 102 can come only from the login step's catch-up.
    world.hero->SetWorldMapData(std::make_unique<userdata::WorldMapData>());
    world.hero->GetWorldMapData()->nodeDict.Set(std::to_string(node->id), userdata::NodeProgress::Of(node->id));
    world.hero->GetWorldMapData()->UpdateNodeProgress(node->id, userdata::NodeStatus::ONE_STAR);
    // Only 22 hours after the first login, but on the next calendar day, which is enough for a
    // second check-in.
    world.clock.Set("2026-06-02T07:00:00");
    InitSevenDaysCampaignLogicCmd(world.binder).Execute(world.account);
    const userdata::CampaignData& record = world.hero->GetSevenDayCampaignData();
    EXPECT_EQ(CampaignUtils::GetQuestProgress(*world.Quest(101), record), 2);
    EXPECT_EQ(CampaignUtils::GetQuestProgress(*world.Quest(102), record), 1);
    // Another login on the same day finds the node still cleared and must not credit it again.
    InitSevenDaysCampaignLogicCmd(world.binder).Execute(world.account);
    EXPECT_EQ(CampaignUtils::GetQuestProgress(*world.Quest(102), record), 1) << "credited once";
}

// The adventure win's listener over the shipped map 1 on NORMAL: the first
// node discovers the map, a map at three stars counts on every win, and
// every win passes its dungeon for the campaign.
TEST(DungeonCompleteListenerTest, CountsTheFirstNodeOfAMapAMapAtThreeStarsAndEveryPass) {
    LoginWorld world;
    const auto dungeons = world.configs->GetConfig<config::DungeonConfig>();
    const auto nodes = dungeons->GetListDungeons(1, config::ScenarioDifficulty::NORMAL);
    // The test uses nodes[2], so it stops here if the map is shorter.
    ASSERT_GE(nodes.size(), 3u);
    world.hero->SetWorldMapData(std::make_unique<userdata::WorldMapData>());
    userdata::WorldMapData& map = *world.hero->GetWorldMapData();
    auto achievements = std::make_shared<test_support::CountingMetrics<dungeon::AchievementLogic>>();
    // The listener gets its hero and tables through functions, and world is captured by reference,
    // so world must outlive the listener.
    achievement::DungeonCompleteListener listener(achievements, [&world] { return world.hero; },
                                                  [&world] { return world.configs; });
    // The map number and the difficulty. A count is looked up by these as well as by metric, so a
    // win credited to another map would not be found.
    const std::vector<std::string> mapCookies{"1", "NORMAL"};

    // The third node comes first on purpose: it passes quest 102 for the campaign but does not
    // discover the map.
    listener.OnDungeonCompleted(nodes[2]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::DISCOVER_A_MAP, mapCookies), 0) << "not the first node";
    const userdata::CampaignData& record = world.hero->GetSevenDayCampaignData();
    EXPECT_EQ(CampaignUtils::GetQuestProgress(*world.Quest(102), record), 1) << "node 1-3 passed";
    listener.OnDungeonCompleted(nodes[0]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::DISCOVER_A_MAP, mapCookies), 1);
    // Still zero, because the world map holds no stars yet; the listener takes them from the map
    // data and not from the win.
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, mapCookies), 0);

    // Three stars have to be on every node of the map before the next win is reported.
    for (const config::Dungeon* node : nodes) {
        map.nodeDict.Set(std::to_string(node->id), userdata::NodeProgress::Of(node->id));
        map.UpdateNodeProgress(node->id, userdata::NodeStatus::THREE_STAR);
    }
    // Two wins on the finished map give a count of 2, one for each win. The node is not the first
    // one, so the discovery count is left alone.
    listener.OnDungeonCompleted(nodes[1]->id);
    listener.OnDungeonCompleted(nodes[1]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, mapCookies), 2);
    // The total follows the map rather than the number of wins: three stars for each node, however
    // many nodes the shipped map has.
    EXPECT_EQ(CurrentCampaign()->GetProgressValueByMetricId(Metrics::REACH_A_TOTAL_STARS_IN_ADVENTURE, {}),
              3 * static_cast<int32_t>(nodes.size()))
        << "the star total caught up to the map";
}

TEST(CampaignScreenRulesTest, TheQuestListPutsClaimableFirstAndClaimedLastAndSkipsDisabledQuests) {
    LoginWorld world;
    world.clock.Set("2026-06-03T10:00:00");
    CurrentCampaign()->UpdateMetric(Metrics::REACH_A_DIVISION_IN_ARENA, 1, {"GOLD", "THREE"});
    CurrentCampaign()->UpdateMetric(Metrics::CLAIM_ANY_QUEST, 2, {});
    // Claiming does not undo the progress, so 301 would still count as claimable. It must sink
    // below 302 because it is claimed, which shows that the claimed state is weighed first.
    world.Claim(301);
    std::vector<int32_t> ids;
    for (const config::CampaignQuestItem* quest : CampaignQuestContainer::SortedQuestsOfDay(3)) ids.push_back(quest->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{302, 301})) << "303 is off; 301 is claimed though still claimable";
}

TEST(CampaignScreenRulesTest, TheFirstTabIsTheLowestDayWithAClaimElseTheCurrentDayWithinTheTabs) {
    LoginWorld world;
    EXPECT_EQ(CampaignPopup::FirstTabToShow(), 1) << "the check-in waits";
    world.Claim(101);
    world.clock.Set("2026-06-02T10:00:00");
    EXPECT_EQ(CampaignPopup::FirstTabToShow(), 2) << "nothing to claim: the current day";
    // Passing node 1-3 makes quest 102 claimable. It belongs to day 1, so the popup goes back to
    // the first tab although the current day is 2.
    CurrentCampaign()->UpdateMetric(Metrics::PASS_A_DUNGEON, 1, {"1", "3", "NORMAL"});
    EXPECT_EQ(CampaignPopup::FirstTabToShow(), 1);
    world.Claim(102);
    // The last second of 3 June still belongs to day 3.
    world.clock.Set("2026-06-03T23:59:59");
    EXPECT_EQ(CampaignPopup::FirstTabToShow(), 3);
    // This is day 5 and the table has three tabs, so the day is held at 3.
    world.clock.Set("2026-06-05T10:00:00");
    EXPECT_EQ(CampaignPopup::FirstTabToShow(), 3) << "past the last day: the last tab";
}

TEST(CampaignScreenRulesTest, TimeTextsAndRewardAmounts) {
    // Zero already counts as over, and a negative remainder reads the same instead of showing a
    // negative time.
    EXPECT_EQ(CampaignPopup::RemainText(0), "CAMPAIGN_TIME_REMAIN_END");
    EXPECT_EQ(CampaignPopup::RemainText(-5), "CAMPAIGN_TIME_REMAIN_END");
    struct Case {
        userdata::ItemType type;
        int32_t value;
        int32_t quantity;
        const char* text;
    };
    // What is shown depends on the type: souls show the value, 12000 as "12,000", and crafting
    // materials the quantity, 1500 as "1,500". Random rewards show the card's name and add the
    // quantity when it is above one.
    const Case cases[] = {
        {userdata::ItemType::Soul, 12000, 1, "12,000"},
        {userdata::ItemType::CraftingMaterial, 3, 1500, "1,500"},
        {userdata::ItemType::RandomRune, 4, 1, "Card"},
        {userdata::ItemType::RandomRune, 4, 3, "Card(x3)"},
        {userdata::ItemType::RandomEquipment, 4, 2, "Card(x2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CampaignRowRewardView::QuantityText(userdata::ItemInfo(c.type, c.value, c.quantity), "Card"), c.text)
            << c.text;
}

}  // namespace GAME_FILE_LOCAL
}  // namespace campaign
