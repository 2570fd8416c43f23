/*
 * Uploads fallen heroes through a CorpseDataManager into a LocalDatabase kept in a temp folder,
 * then reads the stored JSON back by path. CorpseStore wires up the manager, the database and the
 * queue that brings the database's answers, so a test has to drain that queue before it judges a
 * record or a log line. Device id and clock are fixed, which makes the key of an upload known
 * beforehand. The last tests turn to the asking side: how a request spends battle draws, when it
 * is skipped, and which nodes share one kept corpse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/ConfigTables.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Errors.h"
#include "dungeon/corpse/CorpseDataManager.h"
#include "dungeon/corpse/CorpseModel.h"
#include "dungeon/corpse/CorpsePool.h"
#include "dungeon/corpse/CorpseRecognition.h"
#include "dungeon/corpse/DeviceId.h"
#include "platform/cloud/LocalDatabase.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

// Both the database rules and FixedDeviceId get this id, so the uploads come from the device that
// the rules were opened for. The log test also searches the captured text for it.
constexpr const char* kDevice = "00112233445566778899aabbccddeeff";
// Start value of CorpseStore's clock and second half of the expected record key.
constexpr int64_t kSecond = 1767000000;

// Gives the same id at every call, so the key of a record can be spelled out in advance as
// kCorpseId.
class FixedDeviceId final : public corpse::DeviceId {
public:
    std::string Value() const override { return kDevice; }
};

// The rate's key is spelled coprseSendRate, and the tests steer the upload through that spelling,
// so keep it. std::to_string writes six decimals, so 1.0 goes in as 1.000000, which is valid JSON.
std::string CorpseConfigText(double sendRate) {
    return R"({"info":{"1":{"corpseReceivedRate":0.2,"coprseSendRate":)" + std::to_string(sendRate) +
           R"(,"corpseStatMultiple":0.5,"prayAttackScale":0.1,"prayDefScale":0.1,"prayHPScale":0.2,)"
           R"("prayDuration":30,"minCorpsePerNode":1}}})";
}

// A hero with a worn weapon and one more piece in its bag, and things a
// corpse must not carry.
userdata::MainCharacterData FallenHero() {
    // The layout test builds its blank hero with the same 7, so the two do not differ by that
    // argument.
    userdata::MainCharacterData hero(7);
    hero.groupId = 1;
    hero.subId = 1;
    hero.exp = 1200;
    hero.SetDisplayName("Ayla");
    // Soul, crystal and the device id belong to the account. The layout test expects soul to read
    // 0 in the record and deviceId to be absent from it.
    hero.soul = 5000;
    hero.crystal = 70;
    hero.SetDeviceId("the-player's-own-device");
    auto inventory = std::make_unique<userdata::InventoryData>();
    // The equipment slots name a piece by its collectID: WEAPON holds 5, which makes this piece
    // the worn one, while 6 is named by no slot and stays a mere bag item.
    userdata::EquipmentCollectData worn;
    worn.collectID = 5;
    worn.enhanceLevelObscuredInt = 3;
    userdata::EquipmentCollectData stored;
    stored.collectID = 6;
    inventory->equipmentCollectDatas.Set("5", worn);
    inventory->equipmentCollectDatas.Set("6", stored);
    hero.SetInventoryData(std::move(inventory));
    auto equipped = std::make_unique<userdata::CharacterEquippedEquipmentData>();
    equipped->equippedEquipmentData.Set("WEAPON", 5);
    // No piece in the bag has the id -1, yet the slot itself is still expected in the record, as
    // HELMET_ with -1.
    equipped->equippedEquipmentData.Set("HELMET", -1);
    hero.SetEquipEquipmentData(std::move(equipped));
    return hero;
}

// The corpse store over a local cloud in a fresh folder, with the corpse
// settings at the given send rate, a clock standing at kSecond and a probe
// answering as told.
class CorpseStore {
public:
    // The services capture this and read configs, online and second when they are called. A test
    // may therefore change those fields after construction, but the store must stay where it was
    // built.
    explicit CorpseStore(double sendRate, bool corpsesUpload = true) {
        configs->MapConfig<config::CorpseConfig>(CorpseConfigText(sendRate));
        configs->MapConfig<config::DungeonConfig>(test_support::ShippedTableText("DungeonConfig"));
        // The database keeps company with the queue passed here, and corpsesUpload goes into its
        // rules. With false the refusal comes from the database, not from the manager.
        auto opened = platform::cloud::LocalDatabase::Open(
            {folder.Path() / "cloud.sqlite", "default", platform::cloud::DatabaseRules{kDevice, corpsesUpload}, &queue});
        database = std::shared_ptr<platform::cloud::Database>(std::move(opened).Value());
        manager = std::make_unique<CorpseDataManager>(CorpseDataManager::Services{
            database, std::make_shared<FixedDeviceId>(), [this] { return configs; },
            [this](std::function<void(bool)> answer) {
                // Counted before the answer, and the answer is given inside the call, so a probe
                // needs no draining to finish.
                ++probes;
                answer(online);
            },
            [this] { return second; }});
    }

    // The text at the path once every answer has come.
    std::optional<Json> Read(const std::string& path) {
        // The first drain lets earlier writes and their answers through before the read is made.
        // The second one delivers the read's own answer, which has to happen before returning
        // because the callback writes to a local variable.
        queue.Drain();
        std::optional<Json> value;
        database->GetValue(path, [&value](platform::cloud::TaskResult result, platform::cloud::DataSnapshot snapshot) {
            // A failed read and an empty path both leave the result without a value.
            if (result.Completed() && snapshot.Exists()) value = snapshot.Value();
        });
        queue.Drain();
        return value;
    }

    // Members are destroyed in reverse order: the manager goes before the database, and the
    // database before the queue and the folder that it was opened with.
    test_support::TempFolder folder;
    platform::engine::MainThreadQueue queue;
    // The loader finds no text for any table, so the contents come from the tables that the
    // constructor maps itself.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    std::shared_ptr<platform::cloud::Database> database;
    std::unique_ptr<CorpseDataManager> manager;
    bool online = true;
    int probes = 0;
    // Raising it by one gives the next upload a new key.
    int64_t second = kSecond;
};

// The cloud keeps no empty list or object.
Json WithoutEmpty(const Json& value) {
    // Works from the inside out, so a container that becomes empty once its members are dropped is
    // dropped as well. For example {"a":{"b":[]},"c":0} loses b, then a, and ends as {"c":0}. The
    // outermost value is returned even when nothing is left in it.
    if (!value.is_object() && !value.is_array()) return value;
    Json kept = value.is_object() ? Json::object() : Json::array();
    for (const auto& [key, member] : value.items()) {
        Json inner = WithoutEmpty(member);
        // Zero, false and an empty text are values and stay; null and empty containers go. In an
        // array the members after a dropped one move up.
        if (inner.is_null() || ((inner.is_object() || inner.is_array()) && inner.empty())) continue;
        if (value.is_object())
            kept[key] = std::move(inner);
        else
            kept.push_back(std::move(inner));
    }
    return kept;
}

// Joined with an underscore, this is 00112233445566778899aabbccddeeff_1767000000.
const std::string kCorpseId = std::string(kDevice) + "_" + std::to_string(kSecond);

// The two ends of the rate are used because the expected outcome there does not hang on chance.
TEST(CorpseUploadTest, TheSendRateDecidesWhetherAFallenHeroIsUploaded) {
    struct Case {
        double sendRate;
        bool uploaded;
    };
    for (const Case c : {Case{0.0, false}, Case{1.0, true}}) {
        // A fresh log for each rate keeps the counts below from adding up over the cases.
        test_support::LogCapture log;
        CorpseStore store(c.sendRate);
        store.manager->Recognize(FallenHero(), 1, -3);
        // Read drains the queue, so it has to come before the log counts: the success lines are
        // written when the database answers.
        EXPECT_EQ(store.Read("corpses").has_value(), c.uploaded) << c.sendRate;
        EXPECT_EQ(store.probes, c.uploaded ? 1 : 0) << "the connection is probed only for an upload";
        EXPECT_EQ(log.Count("Corpse upload is off"), c.uploaded ? 0 : 1) << c.sendRate;
        EXPECT_EQ(log.Count("Save corpse id successfully"), c.uploaded ? 1 : 0) << c.sendRate;
        EXPECT_EQ(log.Count("Save corpse data successfully"), c.uploaded ? 1 : 0) << c.sendRate;
    }
}

// The record lies under the device's id and the second it was written, the
// node's index points at it, and it holds the hero as the popup shows it
// and the corpse fights with it, and nothing else of the account.
TEST(CorpseUploadTest, AnUploadLeavesTheIndexEntryAndTheRecordInTheirLayout) {
    // New records are stamped with the clock: the fallen hero and the blank
    // one it is compared with must be made in the same second.
    test_support::ManualClockScope clock("2026-12-28T12:00:00");
    // The record key still takes its second from the store's own clock, kSecond, and not from the
    // date set above.
    CorpseStore store(1.0);
    store.manager->Recognize(FallenHero(), 1, -3);
    const auto index = store.Read("corpses/corpseListOfNode/1");
    ASSERT_TRUE(index);
    // The index under a node is a set of corpse ids, stored as keys with the value true.
    EXPECT_EQ(*index, (Json{{kCorpseId, true}}));
    const auto record = store.Read("corpses/corpseList/" + kCorpseId);
    ASSERT_TRUE(record);
    std::vector<std::string> members;
    for (const auto& [key, value] : record->items()) members.push_back(key);
    // Comparing lists fixes the order of the members too, and a third member would fail the test.
    EXPECT_EQ(members, (std::vector<std::string>{"MainCharacterData", "DeathPosition"}));
    // The node and the x given to Recognize arrive unchanged, the negative sign included.
    EXPECT_EQ((*record)["DeathPosition"], (Json{{"NodeId", 1}, {"PosOnXAxis", -3}}));

    const Json& hero = (*record)["MainCharacterData"];
    EXPECT_EQ(hero["displayName"], "Ayla");
    EXPECT_EQ(hero["groupId"], 1);
    EXPECT_EQ(hero["exp"], 1200);
    // Everything else is as a new hero has it.
    const std::set<std::string> carried{"groupId", "subId", "id", "exp", "isUseNewExpFormula", "displayName", "level",
                                        "power", "_characterEquippedEquipmentData", "characterSkillData",
                                        "pvePresetData", "masteryData", "petEquippedData", "inventoryData"};
    // The blank hero goes through the same ToCloudJson as an upload, so defaults are compared in
    // the form in which the cloud gets them.
    const Json blank = Json::parse(corpse::CorpseModel(std::make_unique<userdata::MainCharacterData>(7), {})
                                       .ToCloudJson())["MainCharacterData"];
    // The loop visits what the record holds. Members outside the carried set must equal the blank
    // hero's, pruned in the way the cloud prunes; a member that has to be absent, such as
    // deviceId, needs its own check below.
    for (const auto& [member, value] : hero.items()) {
        if (carried.contains(member)) continue;
        EXPECT_EQ(value, WithoutEmpty(blank[member])) << member << " is not the corpse's to carry";
    }
    EXPECT_EQ(hero["soul"], 0);
    EXPECT_FALSE(hero.contains("deviceId"));
    // Map keys carry the cloud's "_"; only the worn piece of the bag goes.
    EXPECT_EQ(hero["_characterEquippedEquipmentData"]["equippedEquipmentData"], (Json{{"WEAPON_", 5}, {"HELMET_", -1}}));
    // The hero's bag had pieces 5 and 6. Only 5 is left, under the key 5_, and its enhance level 3
    // shows that the piece was copied with its contents.
    const Json& bag = hero["inventoryData"]["equipmentCollectDatas"];
    ASSERT_TRUE(bag.is_object());
    EXPECT_EQ(bag.size(), 1u);
    ASSERT_TRUE(bag.contains("5_"));
    EXPECT_EQ(bag["5_"]["enhanceLevelObscuredInt"], 3);
}

// Both uploads get the same key because device and second are equal. The second hero has another
// name and another x, so the record shows which of the two was kept.
TEST(CorpseUploadTest, ASecondUploadInTheSameSecondIsRefusedAndLogged) {
    test_support::LogCapture log;
    CorpseStore store(1.0);
    store.manager->Recognize(FallenHero(), 1, 4);
    userdata::MainCharacterData other = FallenHero();
    other.SetDisplayName("Brann");
    store.manager->Recognize(other, 1, 9);
    // The refusals are logged when the database answers, so the log is looked at after the drain.
    // Index entry and record are separate writes, and each logs its own warning.
    store.queue.Drain();
    EXPECT_TRUE(log.HasWarning("Unable to save corpse id: Permission denied")) << log.Text();
    EXPECT_TRUE(log.HasWarning("Unable to save corpse data: Permission denied")) << log.Text();
    const auto record = store.Read("corpses/corpseList/" + kCorpseId);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["MainCharacterData"]["displayName"], "Ayla") << "the first corpse stays";
    EXPECT_EQ((*record)["DeathPosition"]["PosOnXAxis"], 4);

    // The key now ends in 1767000001, so nothing stands in its place and the index grows to two
    // entries.
    store.second = kSecond + 1;
    store.manager->Recognize(other, 1, 9);
    const auto index = store.Read("corpses/corpseListOfNode/1");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->size(), 2u) << "a second later the next corpse goes";
}

// The three cases stop at different points: offline at the probe's answer, uploads off at the
// database's refusal, and no cloud before the probe is even asked.
TEST(CorpseUploadTest, NothingIsUploadedOfflineWithoutTheCloudOrWithUploadsOff) {
    {
        CorpseStore store(1.0);
        store.online = false;
        store.manager->Recognize(FallenHero(), 1, 0);
        EXPECT_FALSE(store.Read("corpses")) << "offline";
    }
    {
        test_support::LogCapture log;
        // The connection is up and the send rate is 1, so the write is really tried; the warning
        // below proves it.
        CorpseStore store(1.0, false);
        store.manager->Recognize(FallenHero(), 1, 0);
        EXPECT_FALSE(store.Read("corpses")) << "uploads off";
        EXPECT_TRUE(log.HasWarning("Unable to save corpse id: Permission denied")) << log.Text();
    }
    {
        int probes = 0;
        // This probe would answer that the connection is up, so a count of zero shows that
        // Recognize returned before asking. The config and clock services are empty functions.
        CorpseDataManager withoutCloud({nullptr, std::make_shared<FixedDeviceId>(), {}, [&probes](auto answer) {
                                            ++probes;
                                            answer(true);
                                        },
                                        {}});
        EXPECT_FALSE(withoutCloud.Available());
        withoutCloud.Recognize(FallenHero(), 1, 0);
        EXPECT_EQ(probes, 0) << "without the cloud nothing is tried";
    }
}

// The same hero is uploaded twice in one second, so the log holds the lines of a success as well
// as those of a refusal. Both kinds are searched for the id.
TEST(CorpseUploadTest, TheDeviceIdNeverReachesTheLog) {
    test_support::LogCapture log;
    CorpseStore store(1.0);
    store.manager->Recognize(FallenHero(), 1, 0);
    store.manager->Recognize(FallenHero(), 1, 0);
    store.queue.Drain();
    // An empty log would pass the search below without proving anything.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Count(kDevice), 0) << log.Text();
}

TEST(CorpseUploadTest, TheWriterRefusesAMissingHero) {
    CorpseStore store(1.0);
    // The manager's Recognize is handed a hero object, so a null hero is tried on the writer,
    // which takes a pointer.
    corpse::CorpseRecognition writer(*store.database, std::make_shared<FixedDeviceId>(), [] { return kSecond; });
    try {
        writer.Recognize(nullptr, 1, 0);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "a missing hero is refused";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "Main character data is null");
    }
    // The error has to come before the first write, so not even an index entry may be left.
    EXPECT_FALSE(store.Read("corpses"));
}

// The answer is read right after Obtain with no queue drained, so the callback must run inside the
// call. Even with a success rate of 1 the result is false, node 3 and no model, printed as "0 3
// none", and one draw is spent.
TEST(CorpseUploadTest, ARequestIsAnsweredAtOnceWithNoCorpseAfterOneBattleDraw) {
    corpse::CorpsePool pool(1.0f, 1);
    battle::SeededDraws draws(42);
    std::vector<std::string> answers;
    pool.Obtain(3, draws, [&answers](bool success, int32_t node, std::shared_ptr<corpse::CorpseModel> model) {
        answers.push_back(std::to_string(success) + " " + std::to_string(node) + " " + (model ? "corpse" : "none"));
    });
    EXPECT_EQ(answers, std::vector<std::string>{"0 3 none"});
    EXPECT_EQ(draws.Count(), 1);

    // The send rate of 0 concerns uploads and leaves the pool's success rate at 1. The minimum of
    // 1 comes from minCorpsePerNode in the config text.
    CorpseStore store(0.0);
    const corpse::CorpsePool& stores = store.manager->GetCorpsePool(*store.configs);
    EXPECT_EQ(stores.SuccessRate(), 1.0f);
    EXPECT_EQ(stores.MinCorpsePerNode(), 1) << "the corpse settings' minimum";
}

// A request that reaches the pool spends one battle draw and logs one line, so the expected number
// of draws is also the expected number of log lines.
TEST(CorpseUploadTest, TheStoreAsksOnceForAKnownNodeOfTheCloud) {
    struct Case {
        const char* name;
        bool withCloud;
        int32_t node;
        bool kept;
        int draws;
    };
    const Case cases[] = {
        {"a node of the table", true, 1, false, 1},
        {"a node the table lacks", true, 99999, false, 0},
        {"without the cloud", false, 1, false, 0},
        {"a corpse kept for its map and difficulty", true, 1, true, 0},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        CorpseStore store(0.0);
        std::unique_ptr<CorpseDataManager> withoutCloud;
        CorpseDataManager* manager = store.manager.get();
        if (!c.withCloud) {
            // Shares the store's configs, so the node is known here too and the missing database
            // is what prevents the request.
            withoutCloud = std::make_unique<CorpseDataManager>(CorpseDataManager::Services{
                nullptr, std::make_shared<FixedDeviceId>(), [&store] { return store.configs; }, {}, {}});
            manager = withoutCloud.get();
        }
        if (c.kept) {
            // The death position names node 1, so the corpse is filed where the request for node 1
            // looks, and no draw is spent.
            manager->AddCorpseModel(
                std::make_shared<corpse::CorpseModel>(std::make_unique<userdata::MainCharacterData>(FallenHero()),
                                                      corpse::DeathPosition(1, 0)),
                *store.configs);
        }
        battle::SeededDraws draws(1);
        manager->RequestCorpse(*store.configs, c.node, draws);
        EXPECT_EQ(draws.Count(), c.draws) << c.name;
        EXPECT_EQ(log.Count("request corpse: 1  Success: False"), c.draws) << c.name;
        // A request that fails stores nothing, so a corpse is found afterwards only where one was
        // added beforehand.
        EXPECT_EQ(manager->GetCorpseModel(c.node, *store.configs) != nullptr, c.kept) << c.name;
    }
}

// The key joins map and difficulty, so nodes 1 and 2 both give 1_NORMAL and share one slot. A node
// that the table lacks gets the common unknown key.
TEST(CorpseUploadTest, NodesShareTheirMapAndDifficultysCorpse) {
    CorpseStore store(0.0);
    EXPECT_EQ(CorpseDataManager::NodeIdToKey(1, *store.configs), "1_NORMAL");
    EXPECT_EQ(CorpseDataManager::NodeIdToKey(2, *store.configs), "1_NORMAL");
    EXPECT_EQ(CorpseDataManager::NodeIdToKey(99999, *store.configs), CorpseDataManager::kUnknownNodeKey);
    // Filed from node 2 and then looked up from node 1, which works only through the shared key.
    store.manager->AddCorpseModel(
        std::make_shared<corpse::CorpseModel>(std::make_unique<userdata::MainCharacterData>(FallenHero()),
                                              corpse::DeathPosition(2, 0)),
        *store.configs);
    EXPECT_NE(store.manager->GetCorpseModel(1, *store.configs), nullptr);
    battle::SeededDraws draws(1);
    // Refreshing node 1 empties the slot for node 2 as well. The single draw is the new request,
    // which brings no corpse.
    store.manager->RefreshCorpseOfNode(*store.configs, 1, draws);
    EXPECT_EQ(store.manager->GetCorpseModel(2, *store.configs), nullptr) << "the refresh forgets it and asks again";
    EXPECT_EQ(draws.Count(), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
