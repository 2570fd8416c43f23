/*
 * Runs whole arena duels against the local cloud, from the button press, the opponent search and
 * the payment to the result report, the popups, the record and the analytics. Fake services take
 * the place of scenes, popups and saving, and note in the fixture's fields what they were asked.
 * PressDuel must come before End, because End reports the duel loaded last, and the search leaves
 * its duel id and the last opponent behind for that report. Smaller tests call the opponent's
 * preparation and the result calculation directly.
 */
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/duel/ArenaDuelResults.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "battle/templates/HeroRunData.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/arena/RecordCacheData.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaDatabase.h"
#include "features/arena/api/CharacterId.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "features/arena/ArenaAnalytics.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/Metric.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/Sender.h"
#include "support/features/LocalCloudClientFixture.h"
#include "support/services/RecordedEvents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace GAME_FILE_LOCAL {

using namespace features;
using platform::cloud::functions::ArenaProgressRow;
using test_support::CloudFunctionsWorld;

// The stamina price of one duel, handed to the code through staminaRequire and used again in the
// expected amounts.
constexpr int32_t kCost = 5;

// The battle scene as the result commands see it: what it was asked to
// show, and the timed steps run at once in order with their delays noted.
class RecordedDuelBattle final : public ArenaDuelBattle {
public:
    // This value comes back as the popup's battleTime and in the hero's total play time.
    int32_t PlayedSeconds() override { return 42; }
    battle::InputLogDataComponent::InputLog PlayerInputs() override { return inputs; }
    float PlayVictory() override {
        shown.push_back("victory");
        // The win popup waits for the time returned here, which shows up as "after 1.5" between
        // the victory and the popup.
        return 1.5f;
    }
    void StopMusic() override { shown.push_back("music off"); }
    void After(float seconds, std::function<void()> then) override {
        shown.push_back(fmt::format("after {0}", seconds));
        // Running the step at once keeps nested steps in call order, so a test can compare the
        // whole list without moving time.
        then();
    }
    void PlayWinEffect(std::function<void()> onFinish) override {
        shown.push_back("win effect");
        onFinish();
    }
    void ShowWinPopup(const dungeon::ArenaResultData& data) override {
        shown.push_back("win popup");
        popup = data;
    }
    void ShowLosePopup(const dungeon::ArenaResultData& data) override {
        shown.push_back("lose popup");
        popup = data;
    }

    battle::InputLogDataComponent::InputLog inputs;
    std::vector<std::string> shown;
    // Empty until a popup is shown, so a missing popup can be told from one whose figures are
    // zero.
    std::optional<dungeon::ArenaResultData> popup;
};

// The hero Ann, joined to the local cloud's season, against Bo (a player
// with a snapshot) or the seed's bot when Bo is left out.
class ArenaDuel : public test_support::LocalCloudClientFixture {
protected:
    // The base sets up the world before anything here uses it. The stamina of 20 is enough for
    // four duels at a cost of 5.
    void SetUp() override {
        LocalCloudClientFixture::SetUp();
        CharacterId::SetDeviceUniqueId("dev");
        ArenaDatabase::Use([this] { return &world.cloud->Database(platform::cloud::CloudService::kDefaultDatabaseUrl); });
        hero->SetDisplayName("Ann");
        hero->SetTimeCreateCharacter(1);
        hero->groupId = 1;
        hero->GetStaminaData().SetupConfig(0, 99999);
        hero->GetStaminaData().SetCurrentKey(20.0f);
        MakeServices();
    }
    void TearDown() override {
        FindOpponent::DUEL_ID.clear();
        // The function installed in SetUp holds this fixture's address, so it is removed before
        // the fixture goes away.
        ArenaDatabase::Use(nullptr);
        LocalCloudClientFixture::TearDown();
    }

    // Bo joins with the stars given (and an MMR) before Ann does.
    void AddBo(int64_t stars, int64_t mmr = 1000) {
        // Signing in for Bo changes the current user, so AddBo has to run before JoinAnn: Ann must
        // be the one signed in when she searches.
        world.SignIn();
        world.PutSnapshot("arena", kBo, "Bo", 12, 1200);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(JoinDirectly(kBo), 1);
        ArenaProgressRow row{kBo};
        row.s = stars;
        row.m = mmr;
        // Replaces the row made by the join, which puts Bo at any standing without playing duels.
        world.functions->Store().PutArenaProgress(0, row);
    }
    // Ann signs in, uploads and joins at the stars given.
    void JoinAnn(int64_t stars = 0, int64_t mmr = 1000) {
        world.SignIn();
        world.PutSnapshot("arena", Id(), "Ann", 10, 1000);
        ASSERT_EQ(JoinDirectly(Id()), 1);
        SetAnnStars(stars, mmr);
    }
    // Ann's stars on the server and in her record.
    void SetAnnStars(int64_t stars, int64_t mmr = 1000) {
        // Both sides must agree: the server counts from its own row, while the result popup
        // compares the server's answer with the progress in the hero's record. With 5 stars in the
        // record but 0 on the server, a win would come back as 1 and look like a change of 4.
        ArenaProgressRow row{Id()};
        row.s = stars;
        row.m = mmr;
        world.functions->Store().PutArenaProgress(0, row);
        userdata::UserSeasonProgress progress;
        progress.s = stars;
        progress.m = mmr;
        hero->GetDuelArenaData().newSeasonProgress = std::make_unique<userdata::UserSeasonProgress>(progress);
    }
    // Sends the join call without the duel commands and returns its status, 1 on success.
    int32_t JoinDirectly(const std::string& id) {
        return Call<JoinSeasonResult>([&](auto callback) {
                   JoinSeason(std::make_shared<ConstantConfigHttpEndPoints>(constants), id, 10, 1000, "1.4.0").Join(callback);
               })
            .first;
    }

    // Builds the services and the enter signal anew, so a second call replaces the first set and
    // its listener instead of adding another. The functions capture the fixture, so those that use
    // its fields see their values at the time of the call.
    void MakeServices() {
        auto online = std::make_shared<ArenaOnlineServices>();
        online->endPoints = [this] { return std::make_shared<ConstantConfigHttpEndPoints>(constants); };
        online->hero = [this] { return hero; };
        online->cache = [this] { return &cache; };
        online->storage = [this] { return &storage; };
        online->level = [](const userdata::MainCharacterData&) { return 10; };
        online->power = [](userdata::MainCharacterData&) -> int64_t { return 1000; };
        online->clientVersion = [] { return std::string("1.4.0"); };
        // Waiting is reduced to a flag, so a test can see whether an entry left the wait in place.
        online->wait = [this] { awaiting = true; };
        online->release = [this] { awaiting = false; };
        online->showError = [this](const std::string& text, std::function<void()> onClick) {
            shown.push_back("error " + text);
            errorButton = std::move(onClick);
        };
        online->showTooltip = [this](const std::string& text) { shown.push_back("tooltip " + text); };
        // Copied at this moment and not read through the fixture later, so a test that sets metric
        // has to call MakeServices again.
        online->metric = metric;
        auto duel = std::make_shared<ArenaDuelServices>();
        duel->online = online;
        duel->staminaRequire = [] { return kCost; };
        duel->requestSave = [this] { ++saves; };
        duel->guardSnapshot = [this](userdata::MainCharacterData&) { ++guarded; };
        duel->inTutorialArena = [this] { return inTutorial; };
        duel->clearTutorialArena = [this] { inTutorial = false; };
        // With this rule level 10 becomes 1000 experience, the figure the tutorial test expects.
        duel->experienceOfLevel = [](const userdata::MainCharacterData&, int32_t level) { return level * 100; };
        duel->generatePvpSkills = [](userdata::MainCharacterData& opponent) {
            // 77 marks a generated loadout and differs from the skills that the tests equip
            // themselves.
            opponent.GetPreset(userdata::Preset::PVP).GetSkillEquippedData().GetListActiveSkillEquipped() = {77};
        };
        duel->randomChampionRank = [this] { return nextRandomRank; };
        duel->duel = [this] { return &staticData; };
        // Stands in for the change to the battle scene. The parameter is kept so that End can
        // report this duel, and the wait is not released here.
        duel->loadDuel = [this](std::shared_ptr<battle::ArenaModeParameter> parameter,
                                std::shared_ptr<const dungeon::SelectArenaRuneParameter>) { loaded.push_back(std::move(parameter)); };
        duel->countDailyQuest = [this] { ++quests; };
        duel->countWarWin = [this](int32_t bonusValue) { warWins.push_back(bonusValue); };
        duel->openArena = [this] { shown.push_back("arena"); };
        duel->showResultError = [this](const std::string& text, std::function<void()> onClick) {
            shown.push_back("result error " + text);
            errorButton = std::move(onClick);
        };
        duel->showTimedTooltip = [this](const std::string& text, float seconds) {
            shown.push_back(fmt::format("tooltip {0} for {1}", text, seconds));
        };
        services = duel;
        enter = std::make_shared<EnterDuelArenaSignal>();
        enter->AddListener([this](std::shared_ptr<const EnterDuelArenaParameter> parameter) {
            // Noted before the pointer is moved into the entry command on the next line. Both
            // refer to the same object.
            entered.push_back(parameter);
            EnterDuelArenaCmd(services).Execute(std::move(parameter));
        });
    }

    // Presses the duel button and runs the loop until the entry is done.
    void PressDuel() {
        shown.clear();
        CheckEnterDuelArenaCmd(services, enter).Execute();
        // 40 rounds of a quarter second make ten seconds. In each round the clock moves first,
        // then transfers and the cloud's queued work are handled, and the coroutines resume last,
        // so they can see what arrived in the same round.
        for (int i = 0; i < 40; ++i) {
            time.Advance(0.25f);
            client.Poll();
            world.queue.Drain();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }
    // The duel's end reported, the loop run until the answer.
    void End(bool won) {
        // Without a loaded duel there is nothing to report, and back() on an empty vector is
        // undefined.
        ASSERT_FALSE(loaded.empty());
        ArenaDuelResultReport report(services, battle);
        if (won)
            report.Win(*loaded.back());
        else
            report.Lose(*loaded.back());
        for (int i = 0; i < 40; ++i) {
            time.Advance(0.25f);
            client.Poll();
            world.queue.Drain();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }

    // Built from the hero's current fields on each call, so it follows a changed name or creation
    // time.
    std::string Id() const { return CharacterId::Of(*hero).Obtain(); }
    static std::string ErrorOf(int32_t status) {
        return ArenaUtilities::GetArenaErrorMessage(static_cast<StatusCode>(status), "");
    }

    // Device dev, name Bo and creation time 1 in the form that CharacterId parses.
    static constexpr const char* kBo = "dev_Bo_1";
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    MainCharacterDataStorage storage{SnapshotServices{[this] { return &world.cloud->Database(platform::cloud::CloudService::kDefaultDatabaseUrl); },
                                                      nullptr, nullptr, nullptr, nullptr}};
    ArenaLeaderBoardCacheData cache{time, nullptr, {nullptr, [this] { return Id(); }, [](const userdata::MainCharacterData&) -> int64_t { return 900; }}};
    DuelArenaStaticData staticData;
    std::shared_ptr<const ArenaDuelServices> services;
    std::shared_ptr<EnterDuelArenaSignal> enter;
    std::shared_ptr<RecordedDuelBattle> battle = std::make_shared<RecordedDuelBattle>();
    // This list holds the opponents passed to the entry command, and loaded holds the duels handed
    // on to the battle scene. Comparing the two shows where an entry stopped.
    std::vector<std::shared_ptr<const EnterDuelArenaParameter>> entered;
    std::vector<std::shared_ptr<battle::ArenaModeParameter>> loaded;
    std::vector<std::string> shown;
    // The click action of the last error popup, kept so that a test can press the button itself.
    std::function<void()> errorButton;
    bool awaiting = false;
    bool inTutorial = false;
    int saves = 0;
    int guarded = 0;
    int quests = 0;
    // The Christmas war's reports of won duels, by their bonus.
    std::vector<int32_t> warWins;
    int32_t nextRandomRank = 1234;
    std::shared_ptr<ArenaMetric> metric;
};

// The duel's analytics over the engine service's record: the hero's figures
// fixed, one relic worn, the clock set by the test.
class ArenaDuelAnalytics : public ArenaDuel {
protected:
    void SetUp() override {
        // The base has already built services without a metric, so they are built again at the end
        // of this method, once the metric exists. Events travel from the arena's metric through
        // the facade's sender into the recorded list.
        ArenaDuel::SetUp();
        facade->GetSender().AddTarget(std::make_unique<services::EngineAnalyticsTarget>(events));
        DuelFigures figures;
        // The values differ from one another, so an event field shows which figure it was filled
        // from: 1234 is sent as attack and 1111 as character_power.
        figures.fighter = [](userdata::MainCharacterData&) { return services::PvpFighter{1234, 50, 900, 1111}; };
        figures.relics = [](userdata::MainCharacterData&) {
            return std::vector<dungeon::AncientEquipmentMetric>{{1, "Hunter's Horn", 7000}};
        };
        // Read through the fixture, so a test moves this clock by assigning to now.
        figures.now = [this] { return now; };
        metric = std::make_shared<ArenaAnalytics>([this] { return facade; }, figures);
        MakeServices();
    }
    std::vector<std::string> Names() const { return test_support::EngineEventNames(*events); }
    std::string ValueOf(const std::string& name, const std::string& key) const {
        return test_support::EngineParamText(*events, name, key);
    }

    std::shared_ptr<platform::cloud::RecordingSink> events = std::make_shared<platform::cloud::RecordingSink>();
    std::shared_ptr<services::Metric> facade = std::make_shared<services::Metric>(nullptr);
    double now = 0.0;
};

TEST_F(ArenaDuel, TheWholePartOfTheStaminaIsComparedWithTheCost) {
    // 4.9 counts as 4, which is below the cost of 5. Payment keeps the fraction, so 7.5 leaves
    // 2.5.
    const struct {
        float stamina;
        bool enters;
    } cases[] = {{4.9f, false}, {5.0f, true}, {7.5f, true}};
    AddBo(30);
    JoinAnn(28);
    for (const auto& c : cases) {
        hero->GetStaminaData().SetCurrentKey(c.stamina);
        loaded.clear();
        PressDuel();
        EXPECT_EQ(loaded.size(), c.enters ? 1u : 0u) << c.stamina;
        if (!c.enters) {
            EXPECT_EQ(shown, (std::vector<std::string>{"tooltip " + av::LocalizationText::NOT_ENOUGH_STAMINA()}));
            EXPECT_FLOAT_EQ(hero->GetStaminaData().CurrentKeyNow(), c.stamina) << "nothing is paid";
            EXPECT_FALSE(awaiting) << "nothing asked";
        } else {
            EXPECT_FLOAT_EQ(hero->GetStaminaData().CurrentKeyNow(), c.stamina - kCost);
            EXPECT_TRUE(awaiting) << "the scene change ends the wait";
        }
        // With no scene change here to end the wait, the flag is reset by hand so that the next
        // case starts without it.
        awaiting = false;
    }
}

TEST_F(ArenaDuel, AnEntryFindsReadsAndPreparesTheOpponentThenPaysAndLoads) {
    AddBo(30);
    JoinAnn(28);
    PressDuel();
    ASSERT_EQ(entered.size(), 1u);
    const EnterDuelArenaParameter& found = *entered[0];
    EXPECT_EQ(found.OpponentId, kBo);
    // Bo's 30 stars are silver 5. A tier spans 25 stars in five divisions of five, counted from 1,
    // so silver starts at 26 and its lowest division ends at 30.
    EXPECT_EQ(found.Tier, userdata::ArenaTier::SILVER);
    EXPECT_EQ(found.Division, userdata::ArenaDivision::FIVE);
    EXPECT_EQ(found.rank, 0) << "not a champion";
    EXPECT_EQ(found.OpponentData->GetDisplayName(), "Bo");
    EXPECT_EQ(guarded, 1);

    ASSERT_EQ(loaded.size(), 1u);
    const battle::ArenaModeParameter& duel = *loaded[0];
    EXPECT_EQ(duel.leftData, hero);
    // The battle gets the same object that was prepared, not a second copy, so changes made during
    // preparation reach it.
    EXPECT_EQ(duel.rightData, found.OpponentData);
    EXPECT_EQ(duel.ArenaTier, battle::ArenaTier::SILVER);
    EXPECT_EQ(duel.ArenaDivision, 5);
    EXPECT_EQ(duel.OpponentId, kBo);
    EXPECT_FALSE(duel.IsReplay());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(quests, 1);

    // The opponent is written down before the battle: a killed process
    // leaves it for the arena check to report.
    const LastArenaOpponentInfo* last = cache.GetLastOpponentInfo();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->ArenaOpponentInfo.opponentId, kBo);
    EXPECT_FALSE(last->duelId.empty());
    // The stored id must match the static one, which is lost with the process; the stored one is
    // what a later report can still use.
    EXPECT_EQ(last->duelId, FindOpponent::DUEL_ID);
    EXPECT_EQ(staticData.GetArenaOpponentInfo().opponentId, kBo);
    EXPECT_EQ(ArenaLabel(found.Tier, found.Division), "silver_5");
}

TEST_F(ArenaDuel, AChampionOpponentHasItsMmrRank) {
    // Champion starts at 126 stars, so both players are champions. Their ranks follow the MMR,
    // where Bo's 1500 beats Ann's 1400.
    AddBo(130, 1500);
    JoinAnn(127, 1400);
    PressDuel();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0]->Tier, userdata::ArenaTier::CHAMPION);
    EXPECT_EQ(entered[0]->rank, 1) << "Bo has the highest MMR";
    // The label of a champion carries no division number.
    EXPECT_EQ(ArenaLabel(entered[0]->Tier, entered[0]->Division), "champion");
}

// A bot plays at the player's stars and has no MMR rank: its query fails
// and the stand-in rank shows, a new one at each entry.
TEST_F(ArenaDuel, AChampionBotWhoseRankQueryFailsShowsAStandInRank) {
    // Only a bot's snapshot is written and no second player joins, which leaves the search nothing
    // but the bot to return.
    world.SignIn();
    world.Write(platform::cloud::CloudService::kDefaultDatabaseUrl, "arena/config/bots/mainCharactersData/Bot_Knight_1",
                {{"displayName", "Knight"}, {"level", 10}, {"groupId", 2}});
    JoinAnn(130);
    for (const int32_t standIn : {1234, 2890}) {
        nextRandomRank = standIn;
        hero->GetStaminaData().SetCurrentKey(20.0f);
        entered.clear();
        PressDuel();
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_EQ(entered[0]->OpponentId, "Bot_Knight_1");
        EXPECT_EQ(entered[0]->Tier, userdata::ArenaTier::CHAMPION);
        EXPECT_EQ(entered[0]->rank, standIn);
        EXPECT_EQ(staticData.GetArenaOpponentInfo().rank, standIn);
    }
}

TEST_F(ArenaDuel, TheSearchsFailuresShowTheArenaErrorAndOnly105LeadsToTheArena) {
    // Ann never joined: 105.
    world.SignIn();
    world.PutSnapshot("arena", Id(), "Ann", 10, 1000);
    // The user is signed in and the snapshot exists, so the missing join is the only cause of this
    // failure.
    PressDuel();
    EXPECT_EQ(shown, (std::vector<std::string>{"error " + ErrorOf(105)}));
    EXPECT_FALSE(awaiting);
    ASSERT_TRUE(errorButton);
    errorButton();
    EXPECT_EQ(shown.back(), "arena") << "the popup's button runs the arena check";
    EXPECT_TRUE(loaded.empty());

    // Any other failure is a tooltip.
    world.cloud->GetAuth().SignOut();
    // Signed out, the search fails with 109. The tooltip service takes no click action, so this
    // failure offers no way to the arena.
    PressDuel();
    EXPECT_EQ(shown, (std::vector<std::string>{"tooltip " + ErrorOf(109)}));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(cache.GetLastOpponentInfo(), nullptr) << "nothing is written before an opponent is found";
}

TEST_F(ArenaDuel, TheTutorialOpponentFightsAtLevelTenWithAFreshPvpLoadoutAndNoPet) {
    CheckEnterDuelArenaCmd command(services, enter);
    // In the tutorial, level 10 gives 1000 experience, the generated skills fill the PvP preset,
    // and -1 stands for no pet. Otherwise experience and pet stay as they were, and the PvP preset
    // ends up with the adventure skills 3 and 4.
    const struct {
        bool tutorial;
        int32_t exp;
        std::vector<int32_t> pvp;
        int32_t pet;
    } cases[] = {{true, 1000, {77}, -1}, {false, 5, {3, 4}, 9}};
    for (const auto& c : cases) {
        userdata::MainCharacterData opponent;
        opponent.SetExp(5);
        opponent.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetListActiveSkillEquipped() = {3, 4};
        opponent.GetPetEquippedData().EquipPet(9);
        // Set again for each case, because the call below uses the flag up.
        inTutorial = c.tutorial;
        command.ModifyOpponentByTut(opponent);
        EXPECT_EQ(opponent.GetExp(), c.exp) << c.tutorial;
        EXPECT_EQ(opponent.GetPreset(userdata::Preset::PVP).GetSkillEquippedData().GetListActiveSkillEquipped(), c.pvp) << c.tutorial;
        EXPECT_EQ(opponent.GetPetEquippedData().GetPetCollectId(), c.pet) << c.tutorial;
        EXPECT_EQ(opponent.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetListActiveSkillEquipped(),
                  (std::vector<int32_t>{3, 4}))
            << "the adventure loadout stays";
        EXPECT_FALSE(inTutorial) << "the flag is cleared either way";
    }
}

TEST_F(ArenaDuel, ANeverInitialisedAdventurePresetIsFilledFromTheLiveSkillsBeforeTheGuard) {
    CheckEnterDuelArenaCmd command(services, enter);
    // A preset that was never initialised takes the live skills 5 and 6. An initialised one keeps
    // its own 8, although the live skills differ.
    for (const bool inited : {false, true}) {
        userdata::MainCharacterData opponent;
        auto skills = std::make_unique<userdata::CharacterSkillData>();
        skills->listActiveSkillEquipped = {5, 6};
        opponent.SetSkillData(std::move(skills));
        userdata::SkillAndEquipmentPresetData& adventure = opponent.GetPreset(userdata::Preset::PVE);
        if (inited) {
            adventure.GetSkillEquippedData().GetListActiveSkillEquipped() = {8};
            // Init marks the preset as filled, and PrepareOpponent then leaves its skills alone.
            adventure.Init();
        }
        guarded = 0;
        command.PrepareOpponent(opponent);
        EXPECT_TRUE(opponent.GetPreset(userdata::Preset::PVE).HasInited());
        const std::vector<int32_t> expected = inited ? std::vector<int32_t>{8} : std::vector<int32_t>{5, 6};
        EXPECT_EQ(opponent.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().GetListActiveSkillEquipped(), expected);
        EXPECT_EQ(guarded, 1);
    }
}

TEST(ArenaDuelResultData, FollowsTheStarRulesAndTheChampionsMmr) {
    // The standings follow from the stars minus 1: divided by 25 they give the tier, the remainder
    // divided by 5 the division counted down from five, and what is left plus 1 the star. For 26
    // that is 25 / 25 = 1, silver, with no remainder, so division five and star 1. The change has
    // no sign: 26 to 25 gives 1, and 3 to 5 gives 2.
    const struct {
        int64_t before, after, mmrBefore, mmrAfter;
        bool win;
        userdata::ArenaTier tierBefore;
        userdata::ArenaDivision divisionBefore;
        int32_t starBefore, changed;
        userdata::ArenaTier tierAfter;
        userdata::ArenaDivision divisionAfter;
    } cases[] = {
        {5, 6, 1000, 1000, true, userdata::ArenaTier::BRONZE, userdata::ArenaDivision::FIVE, 5, 1, userdata::ArenaTier::BRONZE,
         userdata::ArenaDivision::FOUR},
        {26, 25, 1000, 1000, false, userdata::ArenaTier::SILVER, userdata::ArenaDivision::FIVE, 1, 1, userdata::ArenaTier::BRONZE,
         userdata::ArenaDivision::ONE},
        {3, 5, 1000, 1000, true, userdata::ArenaTier::BRONZE, userdata::ArenaDivision::FIVE, 3, 2, userdata::ArenaTier::BRONZE,
         userdata::ArenaDivision::FIVE},
        {1, 1, 1000, 1000, false, userdata::ArenaTier::BRONZE, userdata::ArenaDivision::FIVE, 1, 0, userdata::ArenaTier::BRONZE,
         userdata::ArenaDivision::FIVE},
        // A win whose MMR moved was a champion's, whatever the stars say.
        {126, 126, 1000, 1025, true, userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::FIVE, 1, 0, userdata::ArenaTier::CHAMPION,
         userdata::ArenaDivision::FIVE},
        {60, 61, 1000, 1025, true, userdata::ArenaTier::CHAMPION, userdata::ArenaDivision::FOUR, 5, 1, userdata::ArenaTier::GOLD,
         userdata::ArenaDivision::THREE},
    };
    for (const auto& c : cases) {
        userdata::UserSeasonProgress before;
        before.s = c.before;
        before.m = c.mmrBefore;
        UpdateDuelResultData after;
        after.s = c.after;
        after.m = c.mmrAfter;
        // The rank is taken from the server's answer for every standing, not only for champions.
        after.rank = 7;
        // In the last case 60 stars alone would be gold 4. The moved MMR turns only the tier
        // before the duel into champion; division, star and the standing afterwards still come
        // from the stars.
        const dungeon::ArenaResultData data = ArenaResultDataOf(before, after, c.win, 33);
        const std::string label = fmt::format("{0} to {1}", c.before, c.after);
        EXPECT_EQ(data.TierBefore, c.tierBefore) << label;
        EXPECT_EQ(data.DivisionBefore, c.divisionBefore) << label;
        EXPECT_EQ(data.starBefore, c.starBefore) << label;
        EXPECT_EQ(data.starChanged, c.changed) << label;
        EXPECT_EQ(data.TierAfter, c.tierAfter) << label;
        EXPECT_EQ(data.DivisionAfter, c.divisionAfter) << label;
        EXPECT_EQ(data.rankAfter, 7) << label;
        EXPECT_EQ(data.battleTime, 33) << label;
    }
}

TEST(ArenaDuelMatchup, NamesThePairOfTwoKindsAndNothingForOneKind) {
    // The order of the two kinds does not matter, so 1 against 2 and 2 against 1 share a name.
    // Equal kinds, and a pair with the kind 5, give no name, which is why the result is optional.
    const struct {
        int32_t main, opponent;
        std::optional<services::MetricName> name;
    } cases[] = {
        {1, 2, services::MetricName::CoreloopMatchupMaxVsRuzoz},
        {2, 1, services::MetricName::CoreloopMatchupMaxVsRuzoz},
        {4, 3, services::MetricName::CoreloopMatchupDoravVsMount},
        {2, 4, services::MetricName::CoreloopMatchupRuzozVsMount},
        {3, 3, std::nullopt},
        {5, 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchupMetricName(c.main, c.opponent), c.name) << c.main << " " << c.opponent;
}

TEST_F(ArenaDuel, AWinIsReportedRecordedAndPromotesOnceToANewRank) {
    AddBo(30);
    JoinAnn(5);
    // A low starting value, so that reaching bronze 4 counts as a new highest rank and triggers
    // the promotion.
    hero->GetDuelArenaData().SetHighestRankID(1);
    PressDuel();
    // The inputs are read when the result is reported, so setting them after the entry is early
    // enough for the replay record.
    battle->inputs.Set("frame_12", {battle::InputData{}});
    End(true);
    // The steps run nested and at once: the effect finishes, the victory plays and returns 1.5,
    // and the popup opens after that time. The last wait of 2 seconds belongs to the promotion
    // tooltip and is absent when no new rank is reached.
    EXPECT_EQ(battle->shown, (std::vector<std::string>{"win effect", "victory", "after 1.5", "win popup", "music off", "after 2"}));
    ASSERT_TRUE(battle->popup);
    EXPECT_EQ(battle->popup->TierBefore, userdata::ArenaTier::BRONZE);
    EXPECT_EQ(battle->popup->DivisionBefore, userdata::ArenaDivision::FIVE);
    // Five stars are the last step of bronze 5, and the sixth opens bronze 4.
    EXPECT_EQ(battle->popup->starBefore, 5);
    EXPECT_EQ(battle->popup->starChanged, 1);
    EXPECT_EQ(battle->popup->DivisionAfter, userdata::ArenaDivision::FOUR);
    EXPECT_EQ(battle->popup->battleTime, 42);
    // A reference into the hero, so the checks after the second duel see the updated values.
    const userdata::DuelArenaData& arena = hero->GetDuelArenaData();
    ASSERT_NE(arena.GetUserSeasonProgress(), nullptr);
    EXPECT_EQ(arena.GetUserSeasonProgress()->s, 6);
    EXPECT_EQ(arena.todayData.GetParticipate(), 1);
    EXPECT_EQ(arena.ReadPlayTimeOfTotal(), 42);
    EXPECT_EQ(cache.GetLastOpponentInfo(), nullptr) << "reported: nothing to send again";
    // The promotion tooltip two seconds later, for three.
    EXPECT_EQ(shown.back(), fmt::format("tooltip {0} for 3", av::LocalizationText::GetString("ARENA_PROMOTION_NEW_RANK_POPUP", true)));
    EXPECT_TRUE(arena.GetCanClaimPromotionReward());
    const int32_t highest = arena.GetHighestRankID();
    EXPECT_GT(highest, 1);

    const auto records = cache.Records().GetRecord(Id());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].isWin);
    ASSERT_TRUE(records[0].ArenaReplayData);
    EXPECT_EQ(records[0].ArenaReplayData->inputs.count("frame_12"), 1u);
    EXPECT_EQ(records[0].ArenaReplayData->opponentData->GetDisplayName(), "Bo");
    EXPECT_EQ(records[0].ArenaReplayData->arenaResultData.starChanged, 1);
    EXPECT_EQ(warWins, (std::vector<int32_t>{0})) << "one star: no streak shown";

    // A second win in the same division shows no promotion.
    hero->GetStaminaData().SetCurrentKey(20.0f);
    shown.clear();
    // This duel starts from 6 stars, and bronze 4 runs up to 10, so the highest rank does not
    // move.
    PressDuel();
    battle->shown.clear();
    End(true);
    EXPECT_EQ(std::count(battle->shown.begin(), battle->shown.end(), "after 2"), 0);
    EXPECT_EQ(arena.GetHighestRankID(), highest);
    EXPECT_EQ(cache.Records().GetRecord(Id()).size(), 2u) << "newest first";
}

TEST_F(ArenaDuel, ALossShowsItsPopupAtOnceAndAFailedReportKeepsTheDuelForTheArenaCheck) {
    AddBo(30);
    JoinAnn(27);
    PressDuel();
    End(false);
    // A loss has no effect and no timed step before its popup. Ann falls from 27 to 26 stars, and
    // starChanged holds the size of that change without a sign.
    EXPECT_EQ(battle->shown, (std::vector<std::string>{"music off", "lose popup"}));
    EXPECT_EQ(battle->popup->starChanged, 1);
    ASSERT_EQ(cache.Records().GetRecord(Id()).size(), 1u);
    EXPECT_FALSE(cache.Records().GetRecord(Id())[0].isWin);
    EXPECT_TRUE(warWins.empty()) << "only wins count for the Christmas war";

    // The second duel's report fails: the duel stays written down.
    hero->GetStaminaData().SetCurrentKey(20.0f);
    PressDuel();
    battle->shown.clear();
    shown.clear();
    // Signing out between the entry and the end lets the search succeed and makes only the report
    // fail.
    world.cloud->GetAuth().SignOut();
    End(false);
    EXPECT_TRUE(battle->shown.empty()) << "no popup of a result that did not arrive";
    EXPECT_EQ(shown, (std::vector<std::string>{"result error " + ErrorOf(109)}));
    EXPECT_FALSE(awaiting);
    ASSERT_NE(cache.GetLastOpponentInfo(), nullptr);
    EXPECT_EQ(cache.Records().GetRecord(Id()).size(), 1u) << "not recorded";
    ASSERT_TRUE(errorButton);
    errorButton();
    EXPECT_EQ(shown.back(), "arena");
}

TEST_F(ArenaDuel, ADuelTheSearchDidNotEnterIsNotReported) {
    AddBo(30);
    JoinAnn(5);
    PressDuel();
    ASSERT_EQ(loaded.size(), 1u);
    // The loaded duel now names someone other than the opponent written down by the search. Ending
    // it shows nothing and leaves both the stored opponent and the hero's stars as they were.
    loaded.back()->OpponentId = "gold-rival";
    End(true);
    EXPECT_TRUE(battle->shown.empty());
    EXPECT_NE(cache.GetLastOpponentInfo(), nullptr) << "the searched duel is still to be reported";
    EXPECT_EQ(hero->GetDuelArenaData().GetUserSeasonProgress()->s, 5);
}

TEST_F(ArenaDuel, AReplayPlaysTheRecordedDuelAndShowsItsRecordedResult) {
    AddBo(30);
    JoinAnn(4);
    PressDuel();
    battle->inputs.Set("frame_3", {battle::InputData{}});
    End(true);
    // A copy of the list, so it stays usable whatever the cache does later in the test.
    const auto records = cache.Records().GetRecord(Id());
    ASSERT_EQ(records.size(), 1u);
    loaded.clear();
    ASSERT_TRUE(PlayArenaReplay(*services, records[0]));
    ASSERT_EQ(loaded.size(), 1u);
    const battle::ArenaModeParameter& replay = *loaded[0];
    ASSERT_TRUE(replay.IsReplay());
    // The seed and the inputs must both be those of the recorded duel for the same battle to be
    // played again.
    EXPECT_EQ(replay.ArenaReplayData->randomSeed, records[0].ArenaReplayData->randomSeed);
    EXPECT_TRUE(replay.ArenaReplayData->inputs.Contains("frame_3"));
    EXPECT_NE(replay.leftData, hero) << "a copy of the recorded hero";
    EXPECT_EQ(replay.OpponentId, kBo);

    battle->shown.clear();
    battle->popup.reset();
    // Taken before the replay ends, to show that a replay does not count as another duel of the
    // day.
    const int32_t participation = hero->GetDuelArenaData().todayData.GetParticipate();
    // The result comes from the recorded data, so the popup's star change equals the record's. The
    // order differs from a live win: the popup opens after half a second, and the victory is
    // played last.
    ArenaReplayResult(services, battle).Win();
    EXPECT_EQ(battle->shown, (std::vector<std::string>{"after 0.5", "win popup", "music off", "victory"}));
    EXPECT_EQ(battle->popup->starChanged, records[0].ArenaReplayData->arenaResultData.starChanged);
    EXPECT_EQ(hero->GetDuelArenaData().todayData.GetParticipate(), participation) << "a replay changes nothing";
    EXPECT_EQ(cache.Records().GetRecord(Id()).size(), 1u);

    // A row without replay data cannot be played, and the caller learns this from the false
    // result.
    ArenaLeaderboardRowData noReplay;
    noReplay.userId = kBo;
    EXPECT_FALSE(PlayArenaReplay(*services, noReplay));
}

// Bronze 5 before the result, bronze 4 after a win.
TEST_F(ArenaDuelAnalytics, ADuelIsTimedFromItsEntryToItsResultWithTheStandingBeforeIt) {
    const struct {
        bool won;
        const char* result;
        std::vector<std::string> after;
    } cases[] = {
        // The first win also sets the highest rank.
        {true, "win", {"Coreloop.WinAMatch", "Coreloop.ArenaHighestRank"}},
        {false, "lose", {"Coreloop.LoseAMatch"}},
    };
    AddBo(30);
    JoinAnn(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        hero->GetStaminaData().SetCurrentKey(20.0f);
        // Undoes the star won in the previous case, so that both duels start at bronze 5.
        SetAnnStars(5);
        // The event list keeps growing over both cases, so this count is used below to cut off
        // what was sent earlier.
        const std::size_t before = events->Events().size();
        now = 100.0;
        PressDuel();
        // The clock moves from 100.0 to 142.9 during the duel. The expected match_time of 42 is
        // the whole part of the difference; rounding would give 43.
        now = 142.9;
        End(c.won);
        std::vector<std::string> sent = Names();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        // Matchup events depend on the kinds of the two characters and have a test of their own,
        // so names that begin with this prefix are taken out.
        std::erase_if(sent, [](const std::string& name) { return name.rfind("Coreloop.Matchup", 0) == 0; });
        std::vector<std::string> expected{"Ancient.EnterPvp", "Coreloop.EnterAMatch", "core_start_pvp", "core_end_pvp"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(ValueOf("Ancient.EnterPvp", "visualName1"), "Hunter's Horn");
        // Only one relic is worn, so the second slot is sent as -1.
        EXPECT_EQ(ValueOf("Ancient.EnterPvp", "skillId2"), "-1");
        EXPECT_EQ(ValueOf("core_start_pvp", "arena"), "bronze_5");
        EXPECT_EQ(ValueOf("core_start_pvp", "skill_id1"), "7000");
        EXPECT_EQ(ValueOf("core_start_pvp", "character_power"), "1111");
        // The rival's power comes from the online services' function, fixed at 1000, while the
        // hero's 1111 comes from the fixed fighter figures.
        EXPECT_EQ(ValueOf("core_start_pvp", "rival_character_power"), "1000");
        EXPECT_EQ(ValueOf("core_end_pvp", "result"), c.result);
        // Bronze 5 is expected even after the win that leads to bronze 4: the event carries the
        // standing from before the result.
        EXPECT_EQ(ValueOf("core_end_pvp", "arena"), "bronze_5");
        EXPECT_EQ(ValueOf("core_end_pvp", "match_time"), "42");
        EXPECT_EQ(ValueOf("core_end_pvp", "attack"), "1234");
    }

    // The timed duel has ended: a second end sends nothing.
    const std::size_t sent = events->Events().size();
    metric->SendCoreLoopEndPvp(*hero, 1, false);
    EXPECT_EQ(events->Events().size(), sent);
}

}  // namespace GAME_FILE_LOCAL
