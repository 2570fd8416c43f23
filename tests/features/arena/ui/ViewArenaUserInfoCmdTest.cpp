/*
 * Runs the command that opens another player's card, from a user id to either the show signal or a
 * tooltip, against a local cloud. The fixture joins one of two players to the season and gives the
 * command services whose storage reads, waits and tooltips it can count. View executes the
 * command, runs the loop until one more card or tooltip has arrived, and checks that the wait was
 * released. A shown hero is kept in the cache, so a second open needs no read, while a failure
 * leaves nothing there.
 */
#include "features/arena/ui/ViewArenaUserInfoCmd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/CacheMainCharacterDataManager.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "platform/json/Mapper.h"
#include "support/features/LocalCloudClientFixture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// Both ids begin with the device id "dev" that SetUp sets. Snapshots are placed under what
// CharacterId(id).Obtain() returns, while the season and the cache take the id as it stands.
constexpr const char* kJoined = "dev_Bea_5";
constexpr const char* kNotJoined = "dev_Cid_6";

// Snapshots read from what the test put in place, counting the reads; a
// read of an id without one fails as the database does.
class PlacedSnapshots final : public MainCharacterDataStorage {
public:
    std::map<std::string, userdata::MainCharacterData> placed;
    std::vector<std::string> reads;

    void Read(const std::string& characterId, ReadCallback callback) override {
        // Noted before the lookup, so reads that fail are counted too. The callback runs before
        // Read returns.
        reads.push_back(characterId);
        const auto found = placed.find(characterId);
        if (found == placed.end()) return callback(false, "Faulted, exception: no snapshot", nullptr);
        // Hands out a fresh copy for each read, so changes to a shown hero do not reach the placed
        // one. Two cards sharing one pointer therefore cannot come from two reads.
        callback(true, "", std::make_shared<userdata::MainCharacterData>(platform::json::DeepClone(found->second)));
    }
};

// A player's card asked for through the local cloud: one player joined to
// the season with three wins and a loss, one who never joined.
class ViewArenaUserInfo : public test_support::LocalCloudClientFixture {
protected:
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        CharacterId::SetDeviceUniqueId("dev");
        // The lambda reaches into this fixture's world, so it is valid only until TearDown
        // replaces it.
        ArenaDatabase::Use([this] { return &world.cloud->Database(platform::cloud::CloudService::kDefaultDatabaseUrl); });
        world.SignIn();
        auto online = std::make_shared<ArenaOnlineServices>();
        online->endPoints = [this] { return std::make_shared<ConstantConfigHttpEndPoints>(constants); };
        online->storage = [this] { return storage.get(); };
        // Wait adds one and release takes one off, so zero after an answer means that the waits
        // begun were also ended.
        online->wait = [this] { ++waiting; };
        online->release = [this] { --waiting; };
        online->showTooltip = [this](const std::string& text) { tooltips.push_back(text); };
        services = online;
        show->AddListener([this](std::shared_ptr<const userdata::MainCharacterData> hero, userdata::UserSeasonProgress progress) {
            shown.push_back(hero);
            progresses.push_back(progress);
        });
        for (const char* id : {kJoined, kNotJoined}) {
            userdata::MainCharacterData hero;
            hero.SetDisplayName(id);
            // The loadout goes into the hero's own skill data and no adventure preset is filled
            // in; the first test relies on that when it expects 5 and 6 from the PVE preset.
            auto skills = std::make_unique<userdata::CharacterSkillData>();
            skills->listActiveSkillEquipped = {5, 6};
            hero.SetSkillData(std::move(skills));
            storage->placed.emplace(CharacterId(id).Obtain(), std::move(hero));
        }
        // Only the joined player goes through this and the join below. Both have a snapshot in
        // storage, so the season entry is what sets them apart.
        world.PutSnapshot("arena", kJoined, "Bea", 10, 1000);
        const int32_t joined = Call<JoinSeasonResult>([this](auto callback) {
                                   JoinSeason(std::make_shared<ConstantConfigHttpEndPoints>(constants), kJoined, 10, 1000, "1.4.0").Join(callback);
                               }).first;
        ASSERT_EQ(joined, 1);
    }
    void TearDown() override {
        // Dropped before the base class takes the world down, since the lambda refers to it and a
        // later test would otherwise call into a destroyed fixture.
        ArenaDatabase::Use(nullptr);
        LocalCloudClientFixture::TearDown();
    }

    void View(const std::string& userId) {
        // Counts what was heard before the call, so that the wait below ends on a new card or
        // tooltip and not on one left from an earlier View in the same test.
        const std::size_t heard = shown.size() + tooltips.size();
        // The command is a temporary and is gone before the loop runs, so its pending callbacks
        // must hold what they need themselves.
        ViewArenaUserInfoCmd(services, [this] { return &cache; }, show).Execute(userId);
        RunUntil([&] { return shown.size() + tooltips.size() > heard; });
        EXPECT_EQ(waiting, 0) << "the wait always ends";
    }

    std::shared_ptr<PlacedSnapshots> storage = std::make_shared<PlacedSnapshots>();
    std::shared_ptr<const ArenaOnlineServices> services;
    std::shared_ptr<ShowUserInfoPopupSignal> show = std::make_shared<ShowUserInfoPopupSignal>();
    CacheMainCharacterDataManager cache;
    std::vector<std::shared_ptr<const userdata::MainCharacterData>> shown;
    std::vector<userdata::UserSeasonProgress> progresses;
    std::vector<std::string> tooltips;
    int waiting = 0;
};

TEST_F(ViewArenaUserInfo, AJoinedPlayerIsShownWithItsSeasonAndTheSecondOpenAsksNothing) {
    View(kJoined);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(tooltips.empty());
    EXPECT_EQ(shown[0]->GetDisplayName(), kJoined);
    EXPECT_EQ(progresses[0].w + progresses[0].l, 0) << "a season just joined";
    // The listener receives a const hero, so the test clones it to call the getters that need a
    // mutable one.
    userdata::MainCharacterData card = platform::json::DeepClone(*shown[0]);
    EXPECT_EQ(card.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetListActiveSkillEquipped(),
              (std::vector<int32_t>{5, 6}))
        << "a never initialised adventure preset shows the player's own loadout";
    ASSERT_NE(cache.GetMainCharacterData(kJoined), nullptr);

    // With storage emptied, another read would fail and end in a tooltip, so a second card can
    // come only from the cache.
    storage->placed.clear();
    // Executed directly instead of through View: no loop runs here, so the card has to be shown
    // before Execute returns.
    ViewArenaUserInfoCmd(services, [this] { return &cache; }, show).Execute(kJoined);
    ASSERT_EQ(shown.size(), 2u) << "answered at once from the run's cache";
    // Compares pointers: the cache hands back the same hero, not an equal copy.
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(storage->reads.size(), 1u);
    EXPECT_EQ(waiting, 0);
}

TEST_F(ViewArenaUserInfo, FailuresShowTheirTooltipAndCacheNothing) {
    const auto arenaError = [](StatusCode status) { return ArenaUtilities::GetArenaErrorMessage(status, ""); };
    struct Case {
        const char* name;
        std::string userId;
        std::string tooltip;
        std::size_t reads;
    };
    // The read counts show how far each case gets. The player who never joined is read once and
    // then refused, "dev_Dan_7" is asked for but has no snapshot, and "nameless" is turned away
    // before storage is touched.
    for (const Case& c : {
             Case{"a player who never joined the season", kNotJoined, arenaError(StatusCode::ERROR_NOT_JOIN_CURRENT_SEASON), 1},
             Case{"a snapshot that cannot be read", "dev_Dan_7", "Faulted, exception: no snapshot", 1},
             Case{"an id that names no hero", "nameless", arenaError(StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED), 0},
         }) {
        SCOPED_TRACE(c.name);
        // Reads and tooltips start empty for each case. The list of shown cards is not cleared, so
        // it has to stay empty across all the cases.
        storage->reads.clear();
        tooltips.clear();
        View(c.userId);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(tooltips, std::vector<std::string>{c.tooltip});
        EXPECT_EQ(storage->reads.size(), c.reads);
        EXPECT_EQ(cache.GetMainCharacterData(c.userId), nullptr);
    }
}

}  // namespace GAME_FILE_LOCAL
