/*
 * Runs the party search command against a local cloud and database and checks what the player is
 * shown. A search asks the cloud for a companion, reads that companion's snapshot, and then either
 * shows the party or offers to search again or start alone. The answers arrive while the loop
 * turns, so the search helper waits until a new text is written and no waiting indicator is left.
 * Found companions are kept in the run state, which the tests fill beforehand or read afterwards.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidDataManager.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/api/RaidCalls.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "platform/cloud/CloudService.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "support/features/LocalCloudClientFixture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::RaidBossConfig;

// Joins the device id, name and creation time that SetUp gives the hero, so the two have to change
// together.
constexpr const char* kAnn = "dev_Ann_1";

constexpr const char* kRaidTable = R"({
    "constants": {"0": {"highestDifficulty": "HARD", "currentLabId": 1, "maxDailyEntry": 5}},
    "rooms": {"601": {"id": 601, "mapId": 1, "difficulty": "NORMAL", "limitTryPerDay": 3, "staminaRequire": 5}}})";

// The party search as the game runs it, on the local cloud's raid functions
// and database, for the hero Ann who joined the running season. What the
// player would see is written down as it happens.
class RaidPartySearch : public test_support::LocalCloudClientFixture {
protected:
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        hero.SetDeviceId("dev");
        hero.SetDisplayName("Ann");
        hero.SetTimeCreateCharacter(1);
        hero.GetStaminaData().SetupConfig(0, 99999);
        hero.GetStaminaData().SetCurrentKey(50);
        world.SignIn();
        world.PutSnapshot("raid", kAnn, "Ann", 12, 2000);
        const std::string text = kRaidTable;
        table = std::static_pointer_cast<RaidBossConfig>(RaidBossConfig::Type().create(platform::json::Parse(text)));
        table->OnMapValue(text);
        const RaidBossConfig::Room* found = nullptr;
        ASSERT_TRUE(table->FindRoomById(601, found));
        room = *found;

        const auto endPoints = std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants);
        const auto seasonData = Call<features::raid::GetSeasonDataResult>([&](auto callback) { features::raid::GetSeasonData(endPoints).Get(callback); });
        ASSERT_TRUE(seasonData.second.has_value());
        // The season tells its state only once it has a server time; the cloud's own time puts it
        // inside the running season.
        season->SetServerTime(world.now);
        season->SetSeasonInfo(*seasonData.second);
        Call<features::raid::NoResult>([&](auto callback) { features::raid::JoinSeason(endPoints, kAnn, "1.4.0").Join(callback); });

        raid.table = [this] { return std::shared_ptr<const RaidBossConfig>(table); };
        raid.hero = [this] { return &hero; };
        raid.endPoints = [endPoints]() -> std::shared_ptr<const features::raid::HttpEndPoints> { return endPoints; };
        raid.season = [this] { return season; };
        raid.clientVersion = [] { return std::string("1.4"); };
        raid.showWaiting = [this] { ++waits; };
        raid.hideWaiting = [this] { --waits; };
        entry.runState = [this] { return runState; };
        entry.heroPower = [](userdata::MainCharacterData&) { return 2000; };
        entry.readCompanion = [this](const std::string& userId, features::MainCharacterDataStorage::ReadCallback callback) {
            features::SnapshotServices snapshots;
            snapshots.database = [this]() -> platform::cloud::Database* {
                // The flag is read at each request, so a test can take the database away between
                // searches. A null database ends as the tooltip "Database not available".
                return databaseAvailable ? features::raid::RaidDatabase::Obtain([this] { return world.cloud.get(); }, *constants)() : nullptr;
            };
            snapshots.check = [](userdata::MainCharacterData& companion) -> std::optional<std::string> {
                // Only a companion named Bad is refused. The player is shown "Invalid snapshot"
                // and not this text.
                if (companion.GetDisplayName() == "Bad") return std::string("Unknown hero");
                return std::nullopt;
            };
            auto storage = std::make_shared<features::RaidMainCharacterDataStorage>(snapshots);
            // The callback holds the storage as well, because the local pointer is gone when this
            // function returns and the read may still be under way.
            storage->Read(userId, [storage, callback](bool success, const std::string& message,
                                                      std::shared_ptr<userdata::MainCharacterData> found) { callback(success, message, found); });
        };
        signals.tooltip = Signal<dungeon::ShowTooltipPopupSignal>([this](dungeon::ShowTooltipParameter tip) { seen.push_back("tooltip " + tip.message); });
        signals.errorPopup = Signal<services::ShowErrorPopupSignal>([this](services::ShowErrorPopupParameter popup) { seen.push_back("error " + popup.content); });
        // The popup is kept besides being written down, so that a test can press its buttons.
        signals.confirm = Signal<dungeon::ShowConfirmPopupSignal>([this](dungeon::ShowConfirmPopupParameter popup) {
            seen.push_back(fmt::format("confirm {0}: {1} | {2}", popup.content, popup.btnLefttext, popup.btnRightText));
            confirm = popup;
        });
        signals.showParty = Signal<features::ShowRaidFindPartyPopupSignal>([this](features::ShowRaidFindPartyPopupParameter party) {
            seen.push_back(fmt::format("party {0} in room {1}", party.MainCharacterData->GetDisplayName(), party.Room.id));
        });
        // Only writes the request down: pressing the button starts no second search here.
        signals.findParty = Signal<features::FindRaidPartySignal>([this](features::FindPartyParameter again) {
            seen.push_back(fmt::format("search again, single {0}", again.isSingleMode));
        });
        signals.enterOnline = Signal<features::CheckEnterRaidOnlineSignal>(
            [this](std::shared_ptr<const RaidBossConfig::Room> entered) { seen.push_back(fmt::format("enter online room {0}", entered->id)); });
    }

    template <class S, class F>
    std::shared_ptr<S> Signal(F listener) {
        auto signal = std::make_shared<S>();
        signal->AddListener(std::move(listener));
        return signal;
    }

    void Search(bool single) {
        const std::size_t before = seen.size();
        std::make_shared<features::FindRaidPartyCmd>(raid, entry, signals)->Execute(features::FindPartyParameter(room, single));
        // Both conditions are needed. Without the first the wait could end before anything has
        // happened, as waits is 0 at the start; without the second it could end while an indicator
        // is still up.
        RunUntil([&] { return seen.size() > before && waits == 0; });
    }

    // Bots live under the raid configuration, apart from the player snapshots, so adding one does
    // not add a player to be found.
    void PutBot(const std::string& id, const std::string& name, int64_t power) {
        world.Write(platform::cloud::CloudService::kRaidDatabaseUrl, "raid/config/bots/mainCharactersData/" + id,
                    {{"displayName", name}, {"level", 10}, {"power", power}, {"groupId", 1}});
    }

    userdata::MainCharacterData hero;
    std::shared_ptr<RaidBossConfig> table;
    RaidBossConfig::Room room;
    std::shared_ptr<features::RaidCurrentSeasonDataManager> season = std::make_shared<features::RaidCurrentSeasonDataManager>(time);
    std::shared_ptr<features::RaidDataManager> runState = std::make_shared<features::RaidDataManager>();
    features::RaidServices raid;
    features::RaidEntryServices entry;
    features::RaidEntrySignals signals;
    std::vector<std::string> seen;
    std::optional<dungeon::ShowConfirmPopupParameter> confirm;
    // Shown minus hidden waiting indicators.
    int waits = 0;
    bool databaseAvailable = true;
};

// The cloud picks the player nearest in power, then a bot; the companion is
// shown and kept for the online entry.
TEST_F(RaidPartySearch, APlayerOrElseABotIsFoundShownAndKept) {
    PutBot("Bot_Cy_3", "Cy", 2000);
    Search(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"party Cy in room 601"})) << "only a bot is there";
    // Bo is 100 away from the hero's power of 2000 and the bot Cy is exactly at it, so a choice by
    // power alone would keep Cy.
    world.PutSnapshot("raid", "dev_Bo_2", "Bo", 10, 1900);
    Search(false);
    EXPECT_EQ(seen.back(), "party Bo in room 601") << "a player comes before a bot";
    // One companion and not two: the second search replaced Cy.
    ASSERT_EQ(runState->GetCompanions().size(), 1u);
    EXPECT_EQ(runState->GetCompanions()[0].mainCharacterData->GetDisplayName(), "Bo");
    EXPECT_EQ(waits, 0);
}

// No companion, a snapshot the game cannot use and a database that cannot
// be read each offer to search again or start alone, and keep the
// companions found before. Each case adds to the cloud of the one before.
TEST_F(RaidPartySearch, NoUsableCompanionOffersToSearchAgainOrStartAlone) {
    struct Case {
        const char* name;
        const char* companion;
        bool databaseAvailable;
        std::vector<std::string> seen;
    };
    const std::string offer = "confirm RAID_COMPANION_NOT_FOUND: RAID_FIND_PARTY_BTN_FIND_AGAIN | RAID_FIND_PARTY_BTN_START";
    // The order matters. The third case adds nobody, yet the snapshot of Bad from the second is
    // still in the cloud, so a companion is found and the read then fails on the database. Run
    // first, it would find nobody, as the first case does.
    const std::vector<Case> cases = {
        {"nobody else plays", nullptr, true, {offer}},
        {"an unusable snapshot", "Bad", true, {"tooltip Invalid snapshot", offer}},
        {"the database is down", nullptr, false, {"tooltip Database not available", offer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Cleared so that the popup checked below is surely this case's own.
        confirm.reset();
        // An empty character serves as a marker: the pointer compared afterwards shows that a
        // failed search leaves the cache untouched.
        auto kept = std::make_shared<userdata::MainCharacterData>();
        runState->CacheCompanions({features::RaidUserInfo{kept}});
        databaseAvailable = c.databaseAvailable;
        if (c.companion) world.PutSnapshot("raid", fmt::format("dev_{0}_2", c.companion), c.companion, 10, 1900);
        Search(false);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(waits, 0);
        ASSERT_EQ(runState->GetCompanions().size(), 1u);
        EXPECT_EQ(runState->GetCompanions()[0].mainCharacterData, kept);
        ASSERT_TRUE(confirm.has_value());
        EXPECT_FALSE(confirm->enableBack);
        EXPECT_TRUE(confirm->enableClose);
        // Left asks for another search with the same mode; right starts alone and also empties the
        // companions, so it is pressed after the check that they were kept.
        confirm->btnLeftAction();
        EXPECT_EQ(seen.back(), "search again, single false");
        confirm->btnRightAction();
        EXPECT_EQ(seen.back(), "enter online room 601");
        EXPECT_TRUE(runState->GetCompanions().empty()) << "starting alone drops the companions";
    }
}

// A single-mode search only registers the solo battle, which then starts
// online without a companion.
TEST_F(RaidPartySearch, SingleModeStartsAloneOnline) {
    // Bo could be found here, so the missing party text shows that single mode passes him by.
    world.PutSnapshot("raid", "dev_Bo_2", "Bo", 10, 1900);
    // Without a cached companion the empty check at the end would hold even if nothing were
    // dropped.
    runState->CacheCompanions({features::RaidUserInfo{std::make_shared<userdata::MainCharacterData>()}});
    Search(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter online room 601"}));
    EXPECT_TRUE(runState->GetCompanions().empty());
    EXPECT_EQ(waits, 0);
}

// A season found ended or under transition sends the player back to the
// challenge map without asking the cloud.
TEST_F(RaidPartySearch, AnEndedSeasonKicksOut) {
    // One past the end is the first value outside the season; the end itself still counts as
    // running.
    season->SetServerTime(season->GetSeasonEndTime() + 1);
    Search(false);
    ASSERT_EQ(seen.size(), 1u);
    // Tests only how the text starts, since rfind with position 0 can match nowhere else; the
    // popup's content may go on after the key.
    EXPECT_EQ(seen[0].rfind("error ARENA_REQUEST_ERROR_SEASON_UNDER_TRANSITION", 0), 0u) << seen[0];
    EXPECT_EQ(waits, 0);
}

}  // namespace GAME_FILE_LOCAL
