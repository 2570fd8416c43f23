#include "features/raidboss/ui/RaidPreparationPopup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/Service.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/ui/RaidLeaderboardViews.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/raidboss/RaidCloudRecords.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/ui/ShellWorld.h"
#include "support/features/RaidScreenTest.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RaidPreparationPopup;
using userdata::RaidDifficulty;

constexpr const char* kPopup = "UI_Camera2/RaidPreparationPopup";

std::string At(const char* part) { return std::string(kPopup) + "/" + part; }

// The shipped preparation screen, opened by its show signal; the searches,
// entries and requests it dispatches are written down.
class RaidPreparationPopupTest : public raid_test::RaidScreenTest {
protected:
    void SetUp() override {
        RaidScreenTest::SetUp();
        auto log = seen;
        // As the leaderboard command does, a request is booked at once.
        Record<features::GetRaidLeaderboardDataSignal>([this, log](RaidDifficulty d) {
            log->push_back(std::string("board ") + userdata::RaidDifficultyName(d));
            cache->SetHasRequestedLeaderboard(d);
        });
        Record<features::LoadSeasonalRewardsStatusSignal>([log](features::LoadSeasonalRewardsStatusParameter p) {
            for (RaidDifficulty d : p.difficulties) log->push_back(std::string("claim state ") + userdata::RaidDifficultyName(d));
        });
        Record<features::LoadRaidRankDataSignal>([log](features::LoadRaidRankDataParameter) { log->push_back("ranks"); });
        Record<features::FindRaidPartySignal>([log](features::FindPartyParameter p) {
            log->push_back(std::string(p.isSingleMode ? "search alone " : "search a party ") + std::to_string(p.room.id));
        });
        Record<features::CheckEnterRaidOfflineSignal>([log](std::shared_ptr<const config::RaidBossConfig::Room> room) {
            log->push_back("offline " + std::to_string(room ? room->id : 0));
        });
        // The global progress asks the cloud for nothing here.
        Record<features::LoadRaidGlobalProgressSignal>([](features::LoadRaidGlobalProgressParameter) {});
        Record<features::LoadRaidGlobalRewardStatusSignal>([](features::LoadRaidGlobalRewardStatusParameter) {});
    }

    RaidPreparationPopup& Open() {
        world.Get<features::ShowRaidPreparationPopupSignal>().Dispatch();
        return Shown<RaidPreparationPopup>(kPopup);
    }
    bool TabOn(const char* tab) { return world.IsShown(At("Tabs/") + tab + "/Active"); }
};

// The shipped raid tops out at Hell: the Insane tab is hidden and never
// selected. The screen opens on the hero's last difficulty, clears the raid
// button's badge, asks for that board and the hero's ranks at the end of the
// opening frame, and shows the room's stamina on both starts.
TEST_F(RaidPreparationPopupTest, OpensOnTheLastDifficultyWithTheTabsTheTableOpens) {
    world.Hero().GetRaidData().SetLastDifficulty(RaidDifficulty::Hard);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, true);
    RaidPreparationPopup& popup = Open();
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_RAID_NOTIFY, true));
    EXPECT_EQ(popup.curDifficulty, RaidDifficulty::Hard);
    EXPECT_TRUE(TabOn("Hard"));
    EXPECT_FALSE(TabOn("Normal"));
    EXPECT_FALSE(world.IsShown(At("Tabs/Insane")));
    EXPECT_EQ(world.Driver().Text(At("Tabs/Hell/Idle")), "Hell");
    EXPECT_EQ(*seen, (std::vector<std::string>{"board Hard", "claim state Hard", "ranks"}));
    ASSERT_TRUE(popup.roomData);
    EXPECT_EQ(popup.roomData->id, 602);
    EXPECT_EQ(world.Driver().Text(At("StartOffline/Stamina")), "-10");
    EXPECT_EQ(world.Driver().Text(At("StartOnline/Stamina")), "-10");

    seen->clear();
    popup.SelectTab(RaidDifficulty::Insane);
    EXPECT_EQ(popup.curDifficulty, RaidDifficulty::Hard);
    for (const char* tab : {"Normal", "Hard", "Hell"}) EXPECT_FALSE(TabOn(tab)) << tab;
    EXPECT_TRUE(seen->empty());
}

// A chosen tab is the hero's last difficulty at once; its board is asked
// for only while it never was, its claim state every time.
TEST_F(RaidPreparationPopupTest, ATabChoiceIsKeptAndAsksItsBoardOnce) {
    RaidPreparationPopup& popup = Open();
    seen->clear();
    ASSERT_TRUE(world.Driver().Tap(At("Tabs/Hell")));
    EXPECT_EQ(popup.curDifficulty, RaidDifficulty::Hell);
    EXPECT_EQ(world.Hero().GetRaidData().GetLastDifficulty(), RaidDifficulty::Hell);
    ASSERT_TRUE(popup.roomData);
    EXPECT_EQ(popup.roomData->id, 603);
    world.Driver().Tap(At("Tabs/Normal"));
    world.Driver().Tap(At("Tabs/Hell"));
    // Normal's board was asked for at the opening.
    EXPECT_EQ(*seen, (std::vector<std::string>{"board Hell", "claim state Hell", "claim state Normal", "claim state Hell"}));
}

// Alone with rewards is a party search in single mode; with the single
// play's rewards off it is the offline entry; the party start searches.
TEST_F(RaidPreparationPopupTest, TheStartsSearchOrEnterTheChosenRoom) {
    Open();
    seen->clear();
    ASSERT_TRUE(world.Driver().Tap(At("StartOffline")));
    ASSERT_TRUE(world.Driver().Tap(At("StartOnline")));
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/data/config/RaidBossConfig.json");
    platform::json::Json rows = platform::json::Parse(std::string(std::istreambuf_iterator<char>(shipped), {}));
    rows["constants"]["0"]["disableSingleModeReward"] = true;
    const auto table = config_test::LoadTable<config::RaidBossConfig>(platform::json::Dump(rows));
    world.Binder().Get<features::RaidServices>()->table = [table] { return table; };
    world.Driver().Tap(At("StartOffline"));
    EXPECT_EQ(*seen, (std::vector<std::string>{"search alone 601", "search a party 601", "offline 601"}));
}

// The hero's record in the chosen difficulty: the season's battles, kills
// and time played (held in milliseconds), the room's suggested power, the
// rank; the entry count only when entries are limited per difficulty,
// which the shipped table does not do.
TEST_F(RaidPreparationPopupTest, ThePersonalInfoShowsTheRecordOfTheChosenDifficulty) {
    userdata::RaidData& record = world.Hero().GetRaidData();
    userdata::RaidProgress& hard = record.GetProgress(RaidDifficulty::Hard);
    hard.BattleCount(7);
    hard.BossKilled(3);
    hard.TotalPlayTime((3 * 3600 + 25 * 60) * 1000);
    hard.Rank(12);
    Open();
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/Difficulty")), "Normal");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/PowerRecommend")), "1,000");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/BattleCount")), "0");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/Rank/Text")), "Unranked");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/RewardBonus")), "0 %");
    EXPECT_FALSE(world.IsShown(At("PersonalInfo/EntryContainer")));
    ASSERT_TRUE(world.Driver().Tap(At("Tabs/Hard")));
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/Difficulty")), "Hard");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/PowerRecommend")), "3,000");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/BattleCount")), "7");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/BossKill")), "3");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/PlayedTime")), "3h 25m");
    EXPECT_EQ(world.Driver().Text(At("PersonalInfo/Rank/Text")), "12");
}

// The season's reward button claims only a known unclaimed reward of a
// previous-season rank of 1 or more; otherwise it opens the reward list.
TEST_F(RaidPreparationPopupTest, TheSeasonRewardButtonClaimsOnlyAKnownUnclaimedRankedReward) {
    Record<features::ClaimRaidEndSeasonRewardSignal>(
        [this](userdata::RaidLeagueRankData rank) { seen->push_back("claim rank " + std::to_string(rank.rank)); });
    Record<features::ShowRaidSeasonalRewardPopupSignal>([this](int32_t season) { seen->push_back("list of season " + std::to_string(season)); });
    struct Case {
        const char* label;
        std::optional<int32_t> previousRank;  // none: no previous season's ranks
        std::optional<bool> claimed;          // none: the status was never read
        const char* tap;
    };
    const Case cases[] = {
        {"no previous season", std::nullopt, false, "list"},
        {"unranked then", -1, false, "list"},
        {"ranked, status unknown", 3, std::nullopt, "list"},
        {"ranked, claimed", 3, true, "list"},
        {"ranked, unclaimed", 3, false, "claim rank 3"},
    };
    Open();
    platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), At("SeasonTimeLeft").c_str());
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<features::RaidSeasonTimeLeftView>();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        userdata::RaidData fresh;
        world.Hero().GetRaidData() = fresh;
        userdata::RaidData& record = world.Hero().GetRaidData();
        if (c.previousRank) {
            userdata::RaidSeasonRankData previous;
            previous.SetRankData({RaidDifficulty::Normal, *c.previousRank});
            record.SetPreviousSeasonRank(previous);
        }
        if (c.claimed) record.SetClaimedEndSeasonReward(RaidDifficulty::Normal, *c.claimed);
        view->Show(RaidDifficulty::Normal);
        const bool claims = std::string(c.tap) != "list";
        EXPECT_EQ(view->IsSparkShown(), claims);
        seen->clear();
        ASSERT_TRUE(world.Driver().Tap(At("SeasonTimeLeft/Reward")));
        ASSERT_EQ(seen->size(), 1u);
        EXPECT_EQ(seen->front(), claims ? std::string(c.tap) : "list of season 1");
    }
}

std::vector<features::raid::UserInfo> Board(int count) {
    std::vector<features::raid::UserInfo> board;
    for (int i = 0; i < count; ++i)
        board.push_back({"user" + std::to_string(i), 4, 2 + i, 60000, "Player " + std::to_string(i), 2, 20, 1500 + i, i + 1, "FR"});
    return board;
}

// The board of the chosen difficulty: loading until the cloud answers, the
// not-available text for an answered empty board, else its first fifty
// players tinted by place; a player without an id is refused with the
// tooltip of status 110 and opens no profile, another opens its profile
// with the record its row showed.
TEST_F(RaidPreparationPopupTest, TheBoardShowsTheFirstFiftyPlayersAndOpensTheirProfiles) {
    Record<features::ShowRaidUserInfoSignal>([this](features::ShowRaidUserInfoParameter p) {
        seen->push_back(fmt::format("profile {0}: {1} battles, {2} kills, {3} ms", p.userId, p.battleCount, p.bossKill, p.totalPlayTime));
    });
    Record<dungeon::ShowTooltipPopupSignal>([this](dungeon::ShowTooltipParameter p) { seen->push_back("tooltip " + p.message); });
    Open();
    auto* list = platform::ui::FindByPath(world.Scene(), At("Leaderboard").c_str())->GetComponent<features::RaidLeaderboardContainer>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->RowViews.size(), 50u);
    EXPECT_TRUE(world.IsShown(At("Leaderboard/LoadingFx")));
    EXPECT_EQ(list->ShownRows(), 0);

    cache->UpdateLeaderboard(RaidDifficulty::Normal, {});
    cache->SetHasGetLeaderboardDataFromServer(RaidDifficulty::Normal, true);
    world.Get<features::OnUpdateRaidLeaderboardSignal>().Dispatch();
    EXPECT_FALSE(world.IsShown(At("Leaderboard/LoadingFx")));
    EXPECT_TRUE(world.IsShown(At("Leaderboard/NotAvailable")));

    std::vector<features::raid::UserInfo> board = Board(60);
    board[1].userId.clear();
    cache->UpdateLeaderboard(RaidDifficulty::Normal, board);
    world.Get<features::OnUpdateRaidLeaderboardSignal>().Dispatch();
    EXPECT_FALSE(world.IsShown(At("Leaderboard/NotAvailable")));
    EXPECT_EQ(list->ShownRows(), 50);
    const std::string row0 = At("Leaderboard/Scroll/Table/Row0/");
    EXPECT_EQ(world.Driver().Text(row0 + "Index"), "1.");
    EXPECT_EQ(world.Driver().Text(row0 + "Name"), "Player 0");
    EXPECT_EQ(world.Driver().Text(row0 + "Power"), "1,500");
    EXPECT_EQ(world.Driver().Text(row0 + "Kill"), "2 kills");
    EXPECT_EQ(world.Driver().Text(row0 + "DivisionPoint"), "1");
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platform::ui::parts::WidgetOf(list->RowViews[static_cast<std::size_t>(i)]->sp_bg)->color,
                  features::ArenaLeaderboardRowView::BgColor(i));
    }
    seen->clear();
    world.Driver().Tap(At("Leaderboard/Scroll/Table/Row1"));
    world.Driver().Tap(At("Leaderboard/Scroll/Table/Row0"));
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0].rfind("tooltip ", 0), 0u);
    EXPECT_NE((*seen)[0].find("(110)"), std::string::npos) << (*seen)[0];
    EXPECT_EQ((*seen)[1], "profile user0: 4 battles, 2 kills, 60000 ms");
}

}  // namespace GAME_FILE_LOCAL
