/*
 * Runs the save, load and delete operations of the cloud record against a local cloud kept in a
 * temporary folder. A fixture signs in a user, starts each request, and drains the main-thread
 * queue until the callback has filled a result struct, so the tests read as plain synchronous
 * calls. Saved accounts are compared as JSON text with what a load returns, or the stored document
 * itself is inspected. Tests can also plant raw documents, override remote switches and turn on
 * forced faults before a request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/cloud/CompressorUtils.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/FilledAccount.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using platform::cloud::CloudService;
using platform::cloud::RemoteConfig;
using platform::json::Json;
using userdata::cloud::CirrusUserDataDeletingOperation;
using userdata::cloud::CirrusUserDataLoadingOperation;
using userdata::cloud::CirrusUserDataSavingOperation;
using userdata::cloud::CloudSaveSwitches;
using userdata::cloud::CompressorUtils;
using ErrorCode = CirrusUserDataLoadingOperation::ErrorCode;

struct Written {
    bool success = false;
    std::string message;
};

// Success tells whether the request itself was answered, not whether an account came back: a
// missing record gives success true, code NotExistedData and a null account. Check the code or the
// pointer before using the account.
struct Loaded {
    bool success = false;
    std::string message;
    ErrorCode code = ErrorCode::Unknown;
    std::unique_ptr<UserData> account;
};

struct LoadedInt {
    bool success = false;
    std::string message;
    ErrorCode code = ErrorCode::Unknown;
    // Starts at -1 so that a value the callback never delivered is not mistaken for a stored 0.
    int32_t value = -1;
};

// The service is given the queue's address, so the queue has to outlive it. A failure to open is
// thrown, which ends the test at once instead of leaving it a null service.
std::unique_ptr<CloudService> OpenCloud(const test_support::TempFolder& folder, platform::engine::MainThreadQueue& queue) {
    auto opened = CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}});
    if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
    return std::move(opened).Value();
}

// The local cloud in a fresh folder, signed in as a new user, with the cloud
// record's operations over its default database. Every call answers once its
// callback has run, draining the main-thread queue (and waiting for a worker
// thread, where the faults ask for one).
class CloudRecord {
public:
    using Switches = std::initializer_list<std::pair<std::string_view, RemoteConfig::DefaultValue>>;

    // The compressed section types are registered before any save or load can run. Sign-in comes
    // last and supplies the user id that the record paths are built from.
    explicit CloudRecord(Switches switches = {}) {
        RegisterCompressedSectionTypes();
        SetSwitches(switches);
        uid = SignIn();
    }

    // Overrides are laid over the shipped values, so a switch that a test does not name keeps its
    // shipped setting. Each call starts again from the shipped set and drops earlier overrides.
    void SetSwitches(Switches switches) {
        auto values = test_support::ShippedRemoteValues();
        for (const auto& [key, value] : switches) values.Set(key, value);
        remoteConfig_.SetDefaults(values);
    }

    std::string SignIn() {
        // Signing out first makes the next sign-in create a new user instead of keeping the
        // current one; the access test relies on getting a second id.
        service_->GetAuth().SignOut();
        service_->GetAuth().SignInAnonymously([](platform::cloud::TaskResult) {});
        // The sign-in is completed by work on the queue, so the current user can be read only
        // after draining.
        queue.Drain();
        if (service_->GetAuth().CurrentUser() == nullptr) throw std::runtime_error("no sign-in");
        return service_->GetAuth().CurrentUser()->userId;
    }

    platform::cloud::CloudFaults& Faults() { return service_->Faults(); }
    const RemoteConfig& RemoteSwitches() const { return remoteConfig_; }

    Written Save(const UserData& account, const std::string& id) {
        std::optional<Written> out;
        // The callback writes into this local by reference, so Run has to see the answer before
        // the function returns. The other calls follow the same pattern.
        saving_.Save(id, account, Writer(out));
        return Run(out);
    }
    Written Save(const UserData& account) { return Save(account, uid); }
    // The path is appended directly to the user's record path, so it must bring its own leading
    // slash, as in "/lastTimeLoaded".
    Written SaveInt(const std::string& path, int32_t value) {
        std::optional<Written> out;
        saving_.SaveInt(uid, path, value, Writer(out));
        return Run(out);
    }
    Written Delete() {
        std::optional<Written> out;
        deleting_.Delete(uid, Writer(out));
        return Run(out);
    }
    Loaded Load(const std::string& id) {
        std::optional<Loaded> out;
        loading_.Load(id, [this, &out](bool success, std::string message, ErrorCode code, std::unique_ptr<UserData> account) {
            answeredOn = std::this_thread::get_id();
            out = Loaded{success, std::move(message), code, std::move(account)};
        });
        return Run(out);
    }
    Loaded Load() { return Load(uid); }
    // Unlike Load and the writers, this callback does not update answeredOn, which keeps the
    // thread of the earlier answer.
    LoadedInt LoadInt(const std::string& path) {
        std::optional<LoadedInt> out;
        loading_.LoadInt(uid, path, [&out](bool success, std::string message, ErrorCode code, int32_t value) {
            out = LoadedInt{success, std::move(message), code, value};
        });
        return Run(out);
    }

    // The stored text of the signed-in user's record; "" when there is none.
    std::string Stored() {
        std::optional<std::string> out;
        Database().GetValue("usersData/" + uid, [&out](platform::cloud::TaskResult result, platform::cloud::DataSnapshot snapshot) {
            // A failed read is turned into text starting with "fault: ", so that a refused read
            // cannot be confused with the empty text of an absent record.
            out = result.Completed() ? snapshot.GetRawJsonValue() : "fault: " + result.fault;
        });
        return Run(out);
    }
    // Writes the text straight to the database, bypassing the saving operation, so tests can plant
    // old or broken documents that a save would not produce.
    void Store(const std::string& json) {
        std::optional<bool> out;
        Database().SetRawJsonValue("usersData/" + uid, json, [&out](platform::cloud::TaskResult result) { out = result.Completed(); });
        if (!Run(out)) throw std::runtime_error("the record was not stored");
    }

    // Whether the last call answered before it returned, and on which thread.
    bool answeredAtOnce = false;
    std::thread::id answeredOn;
    // The record that the calls address, which is separate from who is signed in. A test may point
    // it at another user's record without changing the session.
    std::string uid;

private:
    CirrusUserDataSavingOperation::Callback Writer(std::optional<Written>& out) {
        return [this, &out](bool success, std::string message) {
            answeredOn = std::this_thread::get_id();
            out = Written{success, std::move(message)};
        };
    }

    // Waits for the answer by draining the queue on the calling thread, so queued callbacks run
    // here. It sleeps a millisecond only when nothing was queued, which leaves a worker thread
    // time to post, and gives up after 10000 rounds so that a lost callback fails the test instead
    // of hanging it.
    template <typename T>
    T Run(std::optional<T>& out) {
        // Must be read before the first drain, since afterwards an immediate answer and a queued
        // one look the same.
        answeredAtOnce = out.has_value();
        for (int i = 0; i < 10000 && !out; ++i) {
            if (queue.Drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!out) throw std::runtime_error("the request never answered");
        return std::move(*out);
    }

    platform::cloud::Database& Database() { return service_->Database(CloudService::kDefaultDatabaseUrl); }

    // Members are initialised in the order they are declared: the folder and the queue have to
    // exist before the service that is opened with them, and the service before the operations
    // that take its database. Destruction runs the other way round. Do not reorder them, even to
    // group the public ones.
    test_support::TempFolder folder_;
    RemoteConfig remoteConfig_;

public:
    platform::engine::MainThreadQueue queue;

private:
    std::unique_ptr<CloudService> service_ = OpenCloud(folder_, queue);
    CirrusUserDataSavingOperation saving_{Database(), remoteConfig_};
    CirrusUserDataDeletingOperation deleting_{Database()};
    CirrusUserDataLoadingOperation loading_{Database(), remoteConfig_};
};

// The account as a load hands it back: its section holders and purchase
// summary are emptied by the expansion.
std::string Expected(const UserData& account) {
    // Works on a deep copy so that the caller's account keeps its holders and can still be
    // compared or saved.
    UserData expected = platform::json::DeepClone(account);
    for (const auto& hero : expected.MainCharacterCollectDatas) hero->GetCompressedData().Clear();
    expected.GetCompressedData().Clear();
    expected.GetPurchaseCompactedData().Clear();
    return CompressorUtils::ToJson(expected);
}

std::unique_ptr<UserData> Account() {
    auto account = userdata_test::FilledAccount(3);
    // Keys made only of digits exercise the postfix that a save adds to map keys: "9" is stored as
    // "9_".
    account->ratingDict.Set("9", true);
    account->ratingDict.Set("19", false);
    // The name has characters outside ASCII, without which the check for a pure ASCII document
    // would prove little about escaping.
    account->MainCharacterCollectDatas[0]->SetDisplayName("Zo\u00eb \u2013 \u52c7\u8005");
    return account;
}

// The cloud keeps no nulls and no empty objects or lists: a member written
// as one is not stored.
bool NotStored(const Json& object, const char* member) {
    // The key's presence is tested first, because a constant object must not be indexed with a key
    // it lacks.
    return !object.contains(member) || object[member].is_null() || object[member].empty();
}

// Keys come back in the document's own order, so comparing the result with a list checks the order
// as well as the names.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(CloudRecordOperationsTest, StoredDocumentHoldsSectionsHintsAndPostfixedKeys) {
    CloudRecord cloud;
    const auto account = Account();
    const std::string before = CompressorUtils::ToJson(*account);
    const Written written = cloud.Save(*account);
    ASSERT_TRUE(written.success) << written.message;
    EXPECT_EQ(written.message, "");
    EXPECT_EQ(CompressorUtils::ToJson(*account), before) << "the live account is never changed by a save";

    const std::string sent = CirrusUserDataSavingOperation::Document(*account, cloud.RemoteSwitches());
    // The range also excludes line breaks and tabs, so the document is a single line. Bytes of
    // multi-byte characters fall outside it whether char is signed or not.
    for (const char c : sent) ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << "the document is written as pure ASCII";
    const Json document = platform::json::Parse(cloud.Stored());
    // "9_" comes before "19_", the order in which the account was filled; sorting as text would
    // swap them.
    EXPECT_EQ(Keys(document["ratingDict"]), (std::vector<std::string>{"9_", "19_"}));
    EXPECT_EQ(Keys(document["compressedData"]["compressedDatas"]), (std::vector<std::string>{"ValidPurchased_", "TransactionIds_"}));
    EXPECT_TRUE(NotStored(document, "validPurchasedProducts"));
    // The plain members moved into sections must be gone from the hero, or the same data would be
    // stored twice.
    const Json& hero = document["MainCharacterCollectDatas"][0];
    EXPECT_TRUE(NotStored(hero, "worldMapData"));
    EXPECT_TRUE(NotStored(hero["inventoryData"], "equipmentCollectDatas"));
    const Json& sections = hero["compressedData"]["compressedDatas"];
    EXPECT_EQ(Keys(sections), (std::vector<std::string>{"Inventory_", "WorldMap_", "Achievement_", "Tower_", "RandomSeed_", "Campaign_",
                                                        "ShopVendor_", "Xmas_", "Tutorial_", "SkillPreset_", "DailyQuest_", "EquipmentLock_"}));
    // A section is wrapped as a type hint and a value. The hint text is part of the stored format,
    // and a hint the loader does not know makes the whole load fail.
    EXPECT_EQ(Keys(sections["Inventory_"]), (std::vector<std::string>{"__type__", "__value__"}));
    EXPECT_EQ(sections["Inventory_"]["__type__"], "Krel.Database.Compressor.CompressedInventoryData, krel");
    EXPECT_FALSE(sections["Inventory_"]["__value__"]["value"].get<std::string>().empty());
}

TEST(CloudRecordOperationsTest, RoundTripIsLosslessWithTheSwitchesOnAndOff) {
    struct Case {
        bool zipSave;
        bool unzipLoad;
    };
    // All four pairings are needed because a record may be loaded under a different setting than
    // it was saved with. With zip_save on and unzip_load off the record holds sections, and the
    // account must still come back whole.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "zip_save " << c.zipSave << ", unzip_load " << c.unzipLoad);
        CloudRecord cloud({{CloudSaveSwitches::ZIP_SAVE, c.zipSave}, {CloudSaveSwitches::UNZIP_LOAD, c.unzipLoad}});
        const auto account = Account();
        ASSERT_TRUE(cloud.Save(*account).success);
        const Json document = platform::json::Parse(cloud.Stored());
        // With zip_save on, the world map is found only in its section; with it off, the plain
        // member stays in the hero.
        EXPECT_EQ(NotStored(document["MainCharacterCollectDatas"][0], "worldMapData"), c.zipSave);
        EXPECT_EQ(Keys(document["ratingDict"]), (std::vector<std::string>{"9_", "19_"})) << "the postfix is kept either way";

        // Capturing starts after the save, so only messages from the load are counted.
        test_support::LogCapture log;
        const Loaded loaded = cloud.Load();
        ASSERT_EQ(loaded.code, ErrorCode::Ok) << loaded.message;
        EXPECT_TRUE(loaded.success);
        EXPECT_EQ(loaded.message, "");
        ASSERT_NE(loaded.account, nullptr);
        EXPECT_EQ(CompressorUtils::ToJson(*loaded.account), Expected(*account));
        // Turning unzip_load off does not skip the expansion, as the equality above shows; it adds
        // one log line per load.
        EXPECT_EQ(log.Count("\"unzip_load\" is off"), c.unzipLoad ? 0 : 1);
    }
}

TEST(CloudRecordOperationsTest, IntegerMembersAreWrittenAndReadAlone) {
    CloudRecord cloud;
    // No record exists yet. The answer is still a success, and only the code tells it from a real
    // value. The text is "No data" here but "no data" for a whole account.
    EXPECT_EQ(cloud.LoadInt("/todayLoadAvailable").message, "No data");
    EXPECT_EQ(cloud.LoadInt("/todayLoadAvailable").code, ErrorCode::NotExistedData);
    EXPECT_TRUE(cloud.LoadInt("/todayLoadAvailable").success);

    const auto account = Account();
    ASSERT_TRUE(cloud.Save(*account).success);
    Json before = platform::json::Parse(cloud.Stored());
    ASSERT_TRUE(cloud.SaveInt("/todayLoadAvailable", 2).success);
    ASSERT_TRUE(cloud.SaveInt("/lastTimeLoaded", 1767225600).success);
    const LoadedInt read = cloud.LoadInt("/todayLoadAvailable");
    EXPECT_TRUE(read.success);
    EXPECT_EQ(read.message, "");
    EXPECT_EQ(read.code, ErrorCode::Ok);
    EXPECT_EQ(read.value, 2);
    EXPECT_EQ(cloud.LoadInt("/lastTimeLoaded").value, 1767225600);
    // The same two changes are made to the earlier copy, so full equality shows that no other
    // member was touched.
    before["todayLoadAvailable"] = 2;
    before["lastTimeLoaded"] = 1767225600;
    EXPECT_EQ(platform::json::Parse(cloud.Stored()), before) << "only those members changed";

    // A third member is refused before any request.
    for (const char* path : {"/level", "/todayLoadAvailable/x", "todayLoadAvailable", ""}) {
        SCOPED_TRACE(path);
        const std::string refused = "Invalid database path 'usersData/" + cloud.uid + path + "'";
        const Written written = cloud.SaveInt(path, 7);
        // The callback ran before the call returned, without any draining, so a caller must be
        // ready to be called back from inside its own request.
        EXPECT_TRUE(cloud.answeredAtOnce);
        EXPECT_FALSE(written.success);
        EXPECT_EQ(written.message, refused);
        const LoadedInt loaded = cloud.LoadInt(path);
        EXPECT_TRUE(cloud.answeredAtOnce);
        EXPECT_FALSE(loaded.success);
        EXPECT_EQ(loaded.message, refused);
    }
    EXPECT_EQ(platform::json::Parse(cloud.Stored()), before);
}

TEST(CloudRecordOperationsTest, EachEndOfARequestHasItsMessage) {
    // A save reports the outer message, the inner message and the inner stack, without the outer
    // stack that a delete or a load adds.
    const std::string saveFault = "Faulted, exception: Forced fault\nForced inner fault\nat the local cloud's store";
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*force)(platform::cloud::CloudFaults&);
        Written save;
        Written remove;
        const char* load;
        ErrorCode loadCode;
    };
    const std::vector<Case> cases = {
        {"cancelled", [](auto& f) { f.cancelWrites = f.cancelReads = true; }, {false, "Canceled"}, {false, "Canceled"}, "Canceled",
         ErrorCode::Unknown},
        {"not completed", [](auto& f) { f.leaveWritesIncomplete = f.leaveReadsIncomplete = true; }, {false, "Incompleted"},
         {false, "Incompleted"}, "Incompleted", ErrorCode::Unknown},
        {"faulted", [](auto& f) { f.faultWrites = f.faultReads = true; }, {false, saveFault}, {false, ""}, "", ErrorCode::Unknown},
        {"completed", [](auto&) {}, {true, ""}, {true, ""}, "no data", ErrorCode::NotExistedData},
    };
    const auto account = Account();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cloud for each case keeps forced faults and stored data from reaching the next
        // one.
        CloudRecord cloud;
        c.force(cloud.Faults());
        const Written saved = cloud.Save(*account);
        EXPECT_EQ(saved.success, c.save.success);
        EXPECT_EQ(saved.message, c.save.message);
        EXPECT_EQ(cloud.SaveInt("/lastTimeLoaded", 1).message, c.save.message);
        // The delete has to stand between the save and the load: in the completed case it is the
        // reason the load then finds no data.
        const Written removed = cloud.Delete();
        EXPECT_EQ(removed.success, c.remove.success);
        const Loaded loaded = cloud.Load();
        const LoadedInt loadedInt = cloud.LoadInt("/lastTimeLoaded");
        EXPECT_EQ(loaded.code, c.loadCode);
        EXPECT_EQ(loaded.account, nullptr);
        if (std::string(c.name) == "faulted") {
            // A delete and a load also carry the outer failure's stack.
            for (const std::string& message : {removed.message, loaded.message, loadedInt.message}) {
                // The prefix ends in "at ", so a stack line must directly follow the outer
                // message. The stack's own text is left open, and the inner failure is searched
                // for after it.
                EXPECT_EQ(message.rfind("Faulted, exception: Forced fault\nat ", 0), 0u) << message;
                EXPECT_NE(message.find("\nForced inner fault\nat the local cloud's store"), std::string::npos) << message;
            }
        } else {
            EXPECT_EQ(removed.message, c.remove.message);
            EXPECT_EQ(loaded.message, c.load);
        }
        // Cancelled, incomplete and faulted requests all give success false; finding no record
        // does not.
        EXPECT_EQ(loaded.success, std::string(c.name) == "completed");
    }
}

TEST(CloudRecordOperationsTest, DeleteRemovesTheWholeRecord) {
    CloudRecord cloud;
    ASSERT_TRUE(cloud.Save(*Account()).success);
    // Makes sure there is something to delete, since the empty text expected later would also be
    // seen if nothing had been saved.
    ASSERT_NE(cloud.Stored(), "");
    const Written removed = cloud.Delete();
    EXPECT_TRUE(removed.success);
    EXPECT_EQ(removed.message, "");
    EXPECT_EQ(cloud.Stored(), "");
    const Loaded loaded = cloud.Load();
    EXPECT_TRUE(loaded.success);
    EXPECT_EQ(loaded.message, "no data");
    EXPECT_EQ(loaded.code, ErrorCode::NotExistedData);
}

TEST(CloudRecordOperationsTest, LegacyHeroesAreRepairedOnLoad) {
    CloudRecord cloud;
    ASSERT_TRUE(cloud.Save(*Account()).success);
    const std::string saved = cloud.Stored();
    // Both sides are parsed before comparing, so a difference in formatting alone does not count
    // as a change.
    EXPECT_EQ(platform::json::Parse(CirrusUserDataLoadingOperation::Correct(saved)), platform::json::Parse(saved))
        << "a document whose heroes all parse keeps its content";

    // An older version wrote these maps as arrays, and no sections.
    Json document = platform::json::Parse(saved);
    Json& hero = document["MainCharacterCollectDatas"][1];
    // With its sections emptied, this hero has to be read from the plain members planted below.
    hero["compressedData"]["compressedDatas"] = Json::object();
    // Node 3 appears twice, with status 2 and then 1, to show which element wins when the array
    // becomes a map keyed by nodeId. Node 4 gives its status as a name instead of a number.
    hero["worldMapData"] = Json::parse(R"({"nodeDict":[{"nodeId":3,"status":2},{"nodeId":4,"status":"THREE_STAR"},{"nodeId":3,"status":1}]})");
    hero["characterSkillData"]["activeSkillRuneData"] = Json::parse("[1]");
    hero["pvePresetData"] = Json::parse(R"({"skillEquippedData":{"passiveSkillLevelDatas":[1]}})");
    hero["moreThanSoulEventData"]["rewardClaimed"] = Json::parse("[5,7]");
    hero["doravRequestEventData"]["questStatuses"] = Json::parse(R"([{"questId":8,"isUnlock":true,"isClaimed":false}])");
    hero["demonInvasionData"]["lastTimeInteract"] = Json::parse("[1767225600]");
    const Json keptSignatures = hero["characterSkillData"]["signatureSkillLevelDatas"];
    // An empty map would let the later size comparison pass even if the repair had dropped
    // everything.
    ASSERT_FALSE(keptSignatures.empty());
    cloud.Store(platform::json::Dump(document));

    test_support::LogCapture log;
    const Loaded loaded = cloud.Load();
    ASSERT_EQ(loaded.code, ErrorCode::Ok) << loaded.message;
    EXPECT_FALSE(log.Errors().empty()) << "the hero that did not parse is logged";
    // The repaired hero is turned back into JSON so that its maps can be checked by key, in the
    // form the current code writes.
    const Json repaired = platform::json::ToJson(*loaded.account->MainCharacterCollectDatas[1]);
    const Json& nodes = repaired["worldMapData"]["nodeDict"];
    EXPECT_EQ(Keys(nodes), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(nodes["3"]["status"], 1) << "a later element replaces an earlier one";
    EXPECT_EQ(nodes["3"]["nodeId"], 3);
    // The status name THREE_STAR is read as the number 3.
    EXPECT_EQ(nodes["4"]["status"], 3);
    // An array with no usable keys becomes an empty map, so the 1 inside it is dropped rather than
    // failing the load.
    EXPECT_TRUE(repaired["characterSkillData"]["activeSkillRuneData"].empty());
    EXPECT_EQ(Keys(repaired["characterSkillData"]["signatureSkillLevelDatas"]).size(), keptSignatures.size()) << "objects are kept";
    EXPECT_TRUE(repaired["pvePresetData"]["skillEquippedData"]["passiveSkillLevelDatas"].empty());
    // Here the position becomes the key, counting from 1: [5,7] turns into 1 for 5 and 2 for 7.
    EXPECT_EQ(repaired["moreThanSoulEventData"]["rewardClaimed"], Json::parse(R"({"1":5,"2":7})"));
    // Quest entries are keyed by their own questId, so the single element ends up under "8" and
    // not under its position.
    EXPECT_EQ(repaired["doravRequestEventData"]["questStatuses"], Json::parse(R"({"8":{"questId":8,"isClaimed":false,"isUnlock":true}})"));
    // The time wrapped in an array is not carried over; the member falls back to 0.
    EXPECT_EQ(repaired["demonInvasionData"]["lastTimeInteract"], 0) << "a time in the current record";
}

TEST(CloudRecordOperationsTest, MissingOrUndecodableRecords) {
    CloudRecord cloud;
    const Loaded missing = cloud.Load();
    EXPECT_TRUE(missing.success);
    EXPECT_EQ(missing.message, "no data");
    EXPECT_EQ(missing.code, ErrorCode::NotExistedData);
    EXPECT_EQ(missing.account, nullptr);

    struct Case {
        const char* name;
        const char* stored;
    };
    // Each row breaks decoding at a different depth: the hero list, a hero, an array element
    // without the nodeId that would be its key, and a section whose type hint is not a known one.
    // The last must fail the load instead of being looked up as a type.
    for (const Case& c : {Case{"hero list not an array", R"({"MainCharacterCollectDatas":5})"},
                          Case{"hero not an object", R"({"MainCharacterCollectDatas":[7]})"},
                          Case{"repair value of the wrong form", R"({"MainCharacterCollectDatas":[{"worldMapData":{"nodeDict":[{"status":2}]}}]})"},
                          Case{"unknown type hint", R"({"compressedData":{"compressedDatas":{"Xmas_":{"__type__":"System.Diagnostics.Process, System","__value__":{}}}}})"}}) {
        SCOPED_TRACE(c.name);
        cloud.Store(c.stored);
        test_support::LogCapture log;
        const Loaded loaded = cloud.Load();
        EXPECT_TRUE(loaded.success);
        // Success stays true because the database did answer. Unknown separates a record that
        // cannot be decoded from one that is absent, so callers do not treat it as a new user.
        EXPECT_EQ(loaded.code, ErrorCode::Unknown);
        EXPECT_FALSE(loaded.message.empty());
        EXPECT_EQ(loaded.account, nullptr);
        EXPECT_TRUE(log.HasError(loaded.message));
    }
}

TEST(CloudRecordOperationsTest, OnlyTheUsersOwnValidRecordIsReached) {
    CloudRecord cloud;
    const auto account = Account();
    const std::string first = cloud.uid;
    ASSERT_TRUE(cloud.Save(*account).success);
    // From here on the session and the fixture's id belong to a second user, while the first
    // record remains stored.
    cloud.uid = cloud.SignIn();

    // The id is well formed, so the request goes out and the database rules refuse it. The bad ids
    // below do not get that far.
    const Loaded other = cloud.Load(first);
    EXPECT_FALSE(other.success);
    EXPECT_EQ(other.message.rfind("Faulted, exception: Permission denied", 0), 0u) << other.message;
    const Written overwrite = cloud.Save(UserData(), first);
    EXPECT_FALSE(overwrite.success);
    EXPECT_EQ(overwrite.message.rfind("Faulted, exception: Permission denied", 0), 0u) << overwrite.message;

    // An empty id would address the parent of all records and a slash would reach a different
    // level; the others hold a dot, a hash, a dollar sign, brackets or a control character.
    for (const std::string& id : {std::string(), std::string("a/b"), std::string("x.y"), std::string("#"), std::string("$"),
                                 std::string("[0]"), std::string("tab\there")}) {
        SCOPED_TRACE(id);
        const Written refused = cloud.Save(*account, id);
        EXPECT_TRUE(cloud.answeredAtOnce) << "refused before any request";
        EXPECT_FALSE(refused.success);
        EXPECT_EQ(refused.message, "Invalid database path 'usersData/" + id + "'");
        EXPECT_EQ(cloud.Load(id).message, refused.message);
        EXPECT_TRUE(cloud.answeredAtOnce);
        // Nothing was queued either, so the refusal leaves no late second answer behind.
        EXPECT_EQ(cloud.queue.Drain(), 0u);
    }
    // Only the path changes; the session is still the second user's, so the read is refused and
    // Stored returns its "fault: " text.
    cloud.uid = first;
    EXPECT_EQ(cloud.Stored().rfind("fault: ", 0), 0u) << "signed in as the second user, the first record stays unread";
}

TEST(CloudRecordOperationsTest, WorkerThreadAnswersStillArriveOnTheMainThread) {
    CloudRecord cloud;
    cloud.Faults().workerThread = true;
    const auto mainThread = std::this_thread::get_id();
    const auto account = Account();
    ASSERT_TRUE(cloud.Save(*account).success);
    // The answer arrived only once the queue was drained, which is what moves it from the worker
    // to the thread that drains, here the main one.
    EXPECT_FALSE(cloud.answeredAtOnce);
    EXPECT_EQ(cloud.answeredOn, mainThread);
    const Loaded loaded = cloud.Load();
    EXPECT_EQ(cloud.answeredOn, mainThread);
    ASSERT_EQ(loaded.code, ErrorCode::Ok) << loaded.message;
    // The loaded account must be the same as without a worker, so decoding does not depend on
    // which thread the answer started from.
    EXPECT_EQ(CompressorUtils::ToJson(*loaded.account), Expected(*account));
}

}  // namespace GAME_FILE_LOCAL
