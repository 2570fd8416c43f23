/*
 * Tests how a cloud copy of the corpse table replaces the shipped one, and how a cache in the data
 * folder brings that copy back at a later start. A test writes the meta and data records to a
 * local cloud, or files to the cache, then calls Bind and runs the fresh or the cached command.
 * Cloud work goes through the world's queue, so it moves on when the queue is drained. The result
 * shows in one number of the table in use, with 1 for the shipped table, and in the cache files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/config/CachedFirebaseGameConfigLogic.h"
#include "app/config/FirebaseGameConfig.h"
#include "app/config/LoadCachedFirebaseGameConfigCmd.h"
#include "app/config/LoadFirebaseGameConfigCmd.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/version/ConfigVersion.h"
#include "platform/cloud/CloudService.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/ConfigCheckWorld.h"

namespace app {
namespace GAME_FILE_LOCAL {

using app_test::ConfigCheckWorld;

// The configuration (version 1.20.0.0: application 1.20.0) with a corpse
// table that may take a cloud copy, the raid database of a local cloud an
// operator fills, and the device cache in the data folder.
class CloudOverrides : public ConfigCheckWorld {
public:
    CloudOverrides() : cloud(platform::cloud::CloudService::Open({cloudFolder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true},
                                                                  platform::cloud::LocalAuth::Role::Operator, {}})
                                 .Value()) {
        // The operator who fills the tables signs in first.
        cloud->GetAuth().SignInAnonymously({});
        // Lets the sign-in complete before a test writes its first record.
        queue.Drain();
    }

    // Without the cloud the service is left unbound, yet its database still exists and can be
    // filled, so a test can show that nothing was read from it.
    void Bind(bool withCloud = true, const char* applicationVersion = "1.20.0") {
        StartUp(applicationVersion);
        binder.Bind<config::ConfigManager>().ToValue(Registry());
        binder.Bind<platform::engine::PersistentFolder>().ToValue(folder);
        if (withCloud) binder.Bind<platform::cloud::CloudService>().ToValue(cloud);
    }

    void Meta(const std::string& json) { Write("config/CorpseConfig/meta", json); }
    void Data(const std::string& json) { Write("config/CorpseConfig/data", json); }
    void Write(const std::string& path, const std::string& json) {
        cloud->Database(platform::cloud::CloudService::kRaidDatabaseUrl).GetReference(path).SetRawJsonValue(json);
        // Drained after each write, so the record is stored before the next step of the test.
        queue.Drain();
    }

    int32_t Corpses() { return Registry()->GetConfig<config::CorpseConfig>()->GetCorpseInfo().minCorpsePerNode; }

    void RunFresh() {
        // The command is held by nothing here once Execute returns; the drains below deliver the
        // answers it asked for.
        std::make_shared<LoadFirebaseGameConfigCmd>(binder)->Execute();
        // The load reads the meta record and the data, and one answer can post more work, so the
        // queue is drained several times.
        for (int i = 0; i < 5; ++i) queue.Drain();
    }
    // Nothing is drained: the tests expect the cached copy to be in force as soon as Execute
    // returns.
    void RunCached() { std::make_shared<LoadCachedFirebaseGameConfigCmd>(binder)->Execute(); }

    std::string Cached(const char* file) const {
        const auto path = data.Path() / "CachedConfigs/CorpseConfig" / file;
        // A marker text keeps a missing file apart from an empty one.
        if (!std::filesystem::exists(path)) return "(none)";
        std::ifstream in(path);
        // The file is read whole with its line end, which is why the expected versions end in a
        // newline.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Declared before cloud, because members are built in this order and the cloud is opened on
    // this folder's path.
    test_support::TempFolder cloudFolder;
    std::shared_ptr<platform::cloud::CloudService> cloud;
    platform::inject::InjectionBinder binder;
};

// The decision for one table against configuration version 1.20.0.0, with
// the callback's answer, the table in use afterwards and the cache.
TEST(CloudConfigOverrides, TheMetaRecordDecidesWhetherTheCloudCopyReplacesTheTable) {
    // A null data leaves the data node unwritten.
    struct Case {
        const char* what;
        const char* meta;
        const char* data;
        int corpses;
        const char* cachedVersion;
    };
    const Case cases[] = {
        {"newer and supported", R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 5, "1.20.0.3\n"},
        {"newer but unsupported", R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.21.0.0"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 1, "(none)"},
        {"equal to the configuration", R"({"status": true, "version": "1.20.0.0", "supportedVersion": "1.19.0.0"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 1, "(none)"},
        {"switched off", R"({"status": false, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 1, "(none)"},
        {"no data node", R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", nullptr, 1, "(none)"},
        {"a copy that does not read as the table", R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", R"({"info": [1, 2]})", 1, "(none)"},
        {"a meta without its keys", R"({"status": "yes", "version": "1.20.0.3"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 1, "(none)"},
        {"a meta version of another length", R"({"status": true, "version": "1.19", "supportedVersion": "1.19.0.0"})", R"({"info": {"1": {"minCorpsePerNode": 5}}})", 1, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloudOverrides world;
        world.Meta(c.meta);
        if (c.data) world.Data(c.data);
        world.Bind();
        world.RunFresh();
        EXPECT_EQ(world.Corpses(), c.corpses);
        // The cache is written together with an applied copy, so each refused case expects no
        // version file.
        EXPECT_EQ(world.Cached("meta.txt"), c.cachedVersion);
    }
}

TEST(CloudConfigOverrides, LoadAnswersWithTheMessageOfEachDecision) {
    struct Case {
        const char* meta;
        bool withData;
        // Holds success, message and version; an empty list means that the callback was not
        // called, as for the meta without its supportedVersion.
        std::vector<std::string> answer;
    };
    // A refusal reports the version of the meta record, not that of the configuration. A
    // switched-off record and an equal version share one message, so the version is what tells
    // them apart here.
    const Case cases[] = {
        {R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", true, {"true", "CorpseConfig", "1.20.0.3"}},
        {R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.21.0.0"})", true, {"false", "Unsupported", "1.20.0.3"}},
        {R"({"status": true, "version": "1.20.0.0", "supportedVersion": "1.19.0.0"})", true, {"false", "No newer config", "1.20.0.0"}},
        {R"({"status": false, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", true, {"false", "No newer config", "1.20.0.3"}},
        {R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})", false, {"false", "No Config", "1.20.0.3"}},
        {R"({"status": true, "version": "1.20.0.3"})", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meta);
        CloudOverrides world;
        world.Meta(c.meta);
        if (c.withData) world.Data(R"({"info": {"1": {"minCorpsePerNode": 2}}})");
        // Built straight on the database, with no Bind and no registry, so the configuration
        // version is passed by hand below.
        auto firebase = std::make_shared<FirebaseGameConfig>(&world.cloud->Database(platform::cloud::CloudService::kRaidDatabaseUrl));
        std::vector<std::string> answer;
        firebase->Load("CorpseConfig", config::ConfigVersion("1.20.0.0"),
                       [&](bool success, const std::string& message, const std::string& version, const std::string&) {
                           answer = {success ? "true" : "false", message, version};
                       });
        // The callback writes to the local answer, so the queue is drained before that goes out of
        // scope.
        for (int i = 0; i < 5; ++i) world.queue.Drain();
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(CloudConfigOverrides, WithoutTheCloudServicesNothingIsAskedAndTheCacheStillApplies) {
    CloudOverrides world;
    // The cloud holds a newer copy with 5 while the cache holds 4, so a result of 4 shows that the
    // cloud was not read.
    world.Meta(R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})");
    world.Data(R"({"info": {"1": {"minCorpsePerNode": 5}}})");
    world.data.Write("CachedConfigs/CorpseConfig/meta.txt", "1.20.0.2\n");
    world.data.Write("CachedConfigs/CorpseConfig/data.txt", R"({"info": {"1": {"minCorpsePerNode": 4}}})");
    world.Bind(false);
    // The cached copy is applied first, so this also shows that the fresh load does not undo it
    // when there is no cloud.
    world.RunCached();
    world.RunFresh();
    EXPECT_EQ(world.Corpses(), 4);
    EXPECT_EQ(world.log.Count("Firebase is not available, cannot load CorpseConfig, v = 1.20.0.0"), 1);
}

// A cached copy is put back while its version is not below the
// configuration's; an empty or unreadable one is not.
TEST(CloudConfigOverrides, TheCachedCopyIsPutBackWhileItFitsTheConfigurationVersion) {
    struct Case {
        const char* what;
        const char* application;
        const char* version;
        const char* data;
        int corpses;
    };
    const Case cases[] = {
        {"cached 1.20.0.3 at 1.20.0.0", "1.20.0", "1.20.0.3\n", R"({"info": {"1": {"minCorpsePerNode": 4}}})", 4},
        {"cached 1.20.0.3 after an update to 1.21.0.0", "1.21.0", "1.20.0.3\n", R"({"info": {"1": {"minCorpsePerNode": 4}}})", 1},
        {"an empty data file", "1.20.0", "1.20.0.3\n", "\n", 1},
        {"a data file that does not read as the table", "1.20.0", "1.20.0.3\n", R"({"info": 7})", 1},
        {"a version that does not parse", "1.20.0", "new\n", R"({"info": {"1": {"minCorpsePerNode": 4}}})", 1},
        {"no version file", "1.20.0", nullptr, R"({"info": {"1": {"minCorpsePerNode": 4}}})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloudOverrides world;
        // A null version leaves the file out, and the data file alone must not be enough.
        if (c.version) world.data.Write("CachedConfigs/CorpseConfig/meta.txt", c.version);
        world.data.Write("CachedConfigs/CorpseConfig/data.txt", c.data);
        world.Bind(false, c.application);
        world.RunCached();
        EXPECT_EQ(world.Corpses(), c.corpses);
    }
}

// The cache holds what was applied, data before version; a switched-off
// meta takes the cached copy away for the next start.
TEST(CloudConfigOverrides, TheCacheFollowsTheCloud) {
    CloudOverrides world;
    world.Meta(R"({"status": true, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})");
    world.Data(R"({"info": {"1": {"minCorpsePerNode": 5}}})");
    world.Bind();
    world.RunFresh();
    EXPECT_EQ(world.Cached("meta.txt"), "1.20.0.3\n");
    // The cached text has none of the spaces of the record written above: it is compact JSON with
    // a line end.
    EXPECT_EQ(world.Cached("data.txt"), "{\"info\":{\"1\":{\"minCorpsePerNode\":5}}}\n");

    world.Meta(R"({"status": false, "version": "1.20.0.3", "supportedVersion": "1.19.0.0"})");
    // The cached command reads the device files and not the cloud, so the switched-off record has
    // no effect yet.
    world.RunCached();
    EXPECT_EQ(world.Corpses(), 5) << "still in force at this start";
    // This run reads the switched-off record and has to remove both files, so the next start finds
    // no version and no data.
    world.RunFresh();
    EXPECT_EQ(world.Cached("meta.txt"), "(none)");
    EXPECT_EQ(world.Cached("data.txt"), "(none)");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
