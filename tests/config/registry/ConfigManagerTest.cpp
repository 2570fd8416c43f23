/*
 * Drives the config registry over texts held in a map and checks how tables are registered, built,
 * cached and replaced. The path asset pairs table names with classes; Init reads it and takes each
 * start-up table's text from the path Config/ followed by its name. Map replaces a text by table
 * name, while GetConfig fetches by class and builds the object when it is first needed. Load and
 * fetch failures are logged and do not throw, so the tests read the captured log. The last tests
 * cover the type list and the first-match search.
 */
#include "config/registry/ConfigManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "support/core/LogCapture.h"
#include "config/registry/MakeTableType.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableTypes.h"

namespace config {
namespace GAME_FILE_LOCAL {

using test_support::LogCapture;

// A table with a member of each kind and a post-load step that counts its
// runs and can be told to fail.
struct SampleTable : IConfig {
    int32_t count = 7;
    std::string name = "unnamed";
    int postSteps = 0;

    // Static, so that a test can make the step fail in objects which the registry creates itself.
    static bool failPostStep;

    // The local static is built once, on first use, and keeps one address, which TableTypesTest
    // compares.
    static const TableType& Type() {
        static const TableType type = MakeTableType<SampleTable>("SampleTable");
        return type;
    }
    // postSteps is not listed, so no text can set it and only OnMapValue changes it.
    static const FieldTable<SampleTable>& JsonFields() {
        static const auto fields =
            FieldTable<SampleTable>("SampleTable").Field("count", &SampleTable::count).Field("name", &SampleTable::name);
        return fields;
    }
    void OnMapValue(const std::string& content) override {
        // Counted before the possible throw, so a failing run counts too.
        ++postSteps;
        if (failPostStep) throw std::runtime_error("total is not 100");
    }
};
bool SampleTable::failPostStep = false;

// A class that the type list knows but kOneTable does not mention, for fetching a table that was
// never registered.
struct OtherTable : IConfig {
    static const TableType& Type() {
        static const TableType type = MakeTableType<OtherTable>("OtherTable");
        return type;
    }
    static const FieldTable<OtherTable>& JsonFields() {
        static const FieldTable<OtherTable> fields("OtherTable");
        return fields;
    }
};

// A registry over texts held in memory, keyed by resource path.
class ConfigManagerTest : public ::testing::Test {
protected:
    // Both types are in place before a test can call MakeManager. The fail flag outlives a test,
    // so it is cleared here in case an earlier one left it set.
    ConfigManagerTest() {
        types.Add(SampleTable::Type());
        types.Add(OtherTable::Type());
        SampleTable::failPostStep = false;
    }

    // The loader looks in assets at each call, so a test can change a text after the manager
    // exists and the next load will see it. A path that is not in the map gives nullopt, which
    // stands for a missing asset.
    std::unique_ptr<ConfigManager> MakeManager(std::string version = "1.23.1") {
        return std::make_unique<ConfigManager>(
            types,
            [this](const std::string& path) -> std::optional<std::string> {
                auto found = assets.find(path);
                if (found == assets.end()) return std::nullopt;
                return found->second;
            },
            std::move(version));
    }

    void SetPathAsset(const std::string& json) { assets[GameConfigPathScriptableObject::kResourcePath] = json; }

    TableTypes types;
    std::map<std::string, std::string> assets;
    LogCapture log;
};

// Sample is the name used in paths and by Map, SampleTable the class used to fetch. The lists are
// matched by position.
constexpr const char* kOneTable = R"({"configNames": ["Sample"],
    "configRunModes": [{"initWhenRunGameEditor": true, "initWhenRunGameDevice": true, "allowDownload": false}],
    "dataClass": ["SampleTable"]})";

// Cached tables never change in a run: the registry hands them out read-only.
static_assert(std::is_same_v<decltype(std::declval<ConfigManager&>().GetConfig<SampleTable>()),
                             std::shared_ptr<const SampleTable>>);
static_assert(std::is_same_v<decltype(std::declval<ConfigManager&>().GetConfig(SampleTable::Type())),
                             std::shared_ptr<const IConfig>>);

TEST_F(ConfigManagerTest, FetchIsLazyAndAnswersTheSameObjectUntilTheTextIsReplaced) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({"count": 3})";
    auto manager = MakeManager();
    manager->Init();

    auto first = manager->GetConfig<SampleTable>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->name, "unnamed") << "an absent key keeps the member's default";
    EXPECT_EQ(first->postSteps, 1);
    // The same pointer and an unchanged postSteps show that the second fetch did not map the text
    // again.
    EXPECT_EQ(manager->GetConfig<SampleTable>(), first);
    EXPECT_EQ(first->postSteps, 1) << "a text is read once";

    // Map replaces the text under the table's name, and the next fetch builds a new object from
    // it. The key 'unknown' matches no field and is passed over without an error.
    manager->Map("Sample", R"({"count": 4, "unknown": [1, 2]})");
    auto second = manager->GetConfig<SampleTable>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->count, 4);
    EXPECT_EQ(first->count, 3) << "the old holder keeps the object it got";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ConfigManagerTest, TablesOutliveTheRegistryThatMadeThem) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({"count": 5})";
    auto manager = MakeManager();
    manager->Init();
    auto table = manager->GetConfig<SampleTable>();
    // From here on only the test's shared pointer holds the table, so the table must not depend on
    // the registry.
    manager.reset();
    EXPECT_EQ(table->count, 5);
}

TEST_F(ConfigManagerTest, AnUnreadableTextKeepsTheLastGoodObjectAndIsTriedAgain) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({"count": 3})";
    auto manager = MakeManager();
    manager->Init();
    auto good = manager->GetConfig<SampleTable>();

    // A string does not fit the integer field. The fetch logs this and answers the last good
    // object, but the text still counts as unread, so two fetches log two errors.
    manager->Map("Sample", R"({"count": "three"})");
    EXPECT_EQ(manager->GetConfig<SampleTable>(), good);
    EXPECT_EQ(manager->GetConfig<SampleTable>(), good);
    EXPECT_EQ(log.CountErrors("Config: Scripts.Config.SampleTable Expected an integer, found string (at count)"), 2)
        << "each fetch tries the new text again";

    // This text breaks off in the middle, so it fails as JSON and not at a field; the good object
    // is still the answer.
    manager->Map("Sample", R"({"count": )");
    EXPECT_EQ(manager->GetConfig<SampleTable>(), good);
    EXPECT_TRUE(log.HasError("Config: Scripts.Config.SampleTable"));
}

TEST_F(ConfigManagerTest, AnUnreadableFirstTextAnswersNull) {
    SetPathAsset(kOneTable);
    // Valid JSON, but an array and not an object. There is no earlier object to fall back on, so
    // the fetch answers null.
    assets["Config/Sample"] = R"([1, 2])";
    auto manager = MakeManager();
    manager->Init();
    EXPECT_EQ(manager->GetConfig<SampleTable>(), nullptr);
    EXPECT_TRUE(log.HasError("Config: Scripts.Config.SampleTable A table's text must be one JSON object"));
}

TEST_F(ConfigManagerTest, AFailingPostStepHandsOutAFreshObjectAndLogsAtEveryFetch) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({"count": 3})";
    auto manager = MakeManager();
    manager->Init();
    // Set before the first fetch, because that is when the post step runs. Unlike an unreadable
    // text, a failing step still hands out the mapped object, with its count of 3. That object is
    // not kept, so each fetch maps again, giving two objects and two errors.
    SampleTable::failPostStep = true;

    auto first = manager->GetConfig<SampleTable>();
    auto second = manager->GetConfig<SampleTable>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->count, 3);
    EXPECT_EQ(log.CountErrors("Config: Scripts.Config.SampleTable total is not 100"), 2);

    SampleTable::failPostStep = false;
    auto third = manager->GetConfig<SampleTable>();
    EXPECT_EQ(manager->GetConfig<SampleTable>(), third) << "once the post-step passes the object is kept";
}

TEST_F(ConfigManagerTest, FetchBeforeInitAndOfAnUnregisteredClassAreLoggedAndAnswerNull) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({})";
    auto manager = MakeManager();
    // Nothing is registered before Init, even though the asset and the text are already there.
    EXPECT_EQ(manager->GetConfig<SampleTable>(), nullptr);
    EXPECT_TRUE(log.HasError("Need call Init !!!!! "));

    manager->Init();
    // OtherTable is a known type, but no name in the path asset leads to it. The error gives the
    // class with its Scripts.Config prefix.
    EXPECT_EQ(manager->GetConfig<OtherTable>(), nullptr);
    EXPECT_TRUE(log.HasError("The given key 'Scripts.Config.OtherTable' was not present in the dictionary."));
}

TEST_F(ConfigManagerTest, MapFailuresAreLoggedWithTheTableName) {
    // Three ways for Map to fail: Unlisted is not in configNames, Ghost names a class that the
    // type list lacks, and Blank has an empty class name. Each is logged under its own name and
    // the calls after it still run.
    SetPathAsset(R"({"configNames": ["Sample", "Ghost", "Blank"], "dataClass": ["SampleTable", "GhostTable", ""]})");
    auto manager = MakeManager();
    manager->Init();
    manager->Map("Unlisted", "{}");
    manager->Map("Ghost", "{}");
    manager->Map("Blank", "{}");
    EXPECT_TRUE(log.HasError("Map file error: Unlisted "));
    EXPECT_TRUE(log.HasError("Map file error: Ghost there is no table class 'Scripts.Config.GhostTable'"));
    EXPECT_TRUE(log.HasError("Map file error: Blank "));
    // This comes from Init: Sample is listed, but the map has no text for it, so there is nothing
    // to fetch below.
    EXPECT_TRUE(log.HasError("Missing built-in table text 'Config/Sample'"));
    EXPECT_EQ(manager->GetConfig<SampleTable>(), nullptr);
}

TEST_F(ConfigManagerTest, StartUpLoadsOnlyTheDeviceListAndTheLaterOfTwoNamesOfOneClassWins) {
    // Run modes go with the names by position. An empty mode still loads at start-up; only the
    // explicit false keeps Skipped out, although its text exists.
    SetPathAsset(R"({"configNames": ["Early", "Skipped", "Late"],
        "configRunModes": [{}, {"initWhenRunGameDevice": false}, {}],
        "dataClass": ["SampleTable", "OtherTable", "SampleTable"]})");
    assets["Config/Early"] = R"({"name": "early"})";
    assets["Config/Skipped"] = R"({})";
    assets["Config/Late"] = R"({"name": "late"})";
    auto manager = MakeManager();
    manager->Init();

    EXPECT_EQ(manager->GetListConfigInitWhenRun(), (std::vector<std::string>{"Early", "Late"}));
    EXPECT_EQ(manager->GetConfig<OtherTable>(), nullptr);
    // Early and Late both belong to SampleTable. A class holds one text, so the one registered
    // later replaces the other.
    auto sample = manager->GetConfig<SampleTable>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->name, "late");
}

TEST_F(ConfigManagerTest, InitAgainRegistersEveryTableAnew) {
    SetPathAsset(kOneTable);
    assets["Config/Sample"] = R"({"count": 1})";
    auto manager = MakeManager();
    manager->Init();
    auto first = manager->GetConfig<SampleTable>();
    // Changing the map alone does not touch the registered text. The second Init reads it again
    // and drops the cached object, so the next fetch gives a new one with count 2.
    assets["Config/Sample"] = R"({"count": 2})";
    manager->Init();
    auto second = manager->GetConfig<SampleTable>();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->count, 2);
}

TEST_F(ConfigManagerTest, AMissingOrBrokenPathAssetIsLoggedAndLoadsNothing) {
    auto manager = MakeManager();
    manager->Init();
    EXPECT_TRUE(log.HasError("Missing the table path asset 'ScriptableObject/GameConfigPath'"));
    EXPECT_TRUE(manager->GetListConfigInitWhenRun().empty());

    // A string stands where a list of names is required. The result is an empty setup and an
    // error, and the failed read is not kept, so the corrected asset is picked up at the next
    // call.
    SetPathAsset(R"({"configNames": "Sample"})");
    EXPECT_TRUE(manager->GetSetup()->configNames.empty());
    EXPECT_TRUE(log.HasError("Cannot read the table path asset 'ScriptableObject/GameConfigPath': Expected an array"));

    SetPathAsset(kOneTable);
    EXPECT_EQ(manager->GetSetup()->configNames, std::vector<std::string>{"Sample"})
        << "the asset is loaded again at the next need";
}

TEST_F(ConfigManagerTest, SetFileSetupReplacesThePathAsset) {
    auto manager = MakeManager();
    auto asset = std::make_shared<GameConfigPathScriptableObject>();
    asset->configNames = {"Sample"};
    asset->dataClass = {"SampleTable"};
    // The map has no path asset, so the names and classes can come only from this object.
    manager->SetFileSetup(asset);
    EXPECT_EQ(manager->GetSetup(), asset);
    // Map works before Init here because the setup is already known. Init then finds no text at
    // Config/Sample and leaves the mapped one in place, so the count of 9 survives.
    manager->Map("Sample", R"({"count": 9})");
    manager->Init();
    EXPECT_EQ(manager->GetConfig<SampleTable>()->count, 9);
}

TEST_F(ConfigManagerTest, VersionAppendsAZeroPart) {
    struct Case {
        const char* application;
        const char* configuration;
    };
    // The part is added however many the version already has: four become five, and an empty
    // version becomes just .0.
    for (const Case& c : {Case{"1.23.1", "1.23.1.0"}, Case{"1.2.3.4", "1.2.3.4.0"}, Case{"", ".0"}}) {
        EXPECT_EQ(MakeManager(c.application)->Version(), c.configuration) << c.application;
    }
}

TEST(TableTypesTest, AClassNameRegisteredTwiceIsRefused) {
    TableTypes types;
    types.Add(SampleTable::Type());
    // The second Add throws, and the first registration stays: Find still answers the same type
    // object.
    EXPECT_THROW(types.Add(SampleTable::Type()), core::ArgumentError);
    EXPECT_EQ(types.Find("SampleTable"), &SampleTable::Type());
    EXPECT_EQ(types.Find("Missing"), nullptr);
}

TEST(TableMapsTest, FindFirstAnswersTheFirstMatchInTextOrderOrNull) {
    // The value 4 stands under both a and c, with a first in the text. Comparing the pointer with
    // rows.Find tells the two apart, which comparing the values could not.
    const OrderedMap<int> rows{{"b", 2}, {"a", 4}, {"c", 4}, {"d", 7}};
    struct Case {
        int wanted;
        const char* key;
    };
    for (const Case& c : {Case{4, "a"}, Case{2, "b"}, Case{7, "d"}, Case{5, nullptr}}) {
        const int* found = FindFirst(rows, [&](int value) { return value == c.wanted; });
        if (!c.key) {
            EXPECT_EQ(found, nullptr) << c.wanted;
            continue;
        }
        EXPECT_EQ(found, rows.Find(c.key)) << c.wanted;
    }
    // The predicate accepts any value, so null here can only mean that there was no row to offer
    // it.
    EXPECT_EQ(FindFirst(OrderedMap<int>{}, [](int) { return true; }), nullptr);
}

}  // namespace
}  // namespace config
