/*
 * Starts the config sub-system on a temporary content folder and checks what its registry serves.
 * The fixture writes an index and two table files, and the resources sub-system reads them through
 * an asset store made by a factory. Resources have to be started first, because the config
 * start-up fetches its tables through them. The tests then follow three outcomes: a normal start,
 * a start stopped by a bad table, and a swap to a second registry while callers still hold the
 * first.
 */
#include "config/registry/ConfigSubSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/core/LogCapture.h"
#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/platform/TempFolder.h"

namespace config {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

// A content folder with two tables, read through the resources sub-system.
class ConfigSubSystemTest : public ::testing::Test {
protected:
    // The factory lambda captures this and reads content and queue whenever it runs, so both
    // members have to exist before resources is built and outlive it. The two empty run modes
    // leave both tables on the defaults, which puts them in the start-up list.
    ConfigSubSystemTest()
        : resources([this] { return std::make_unique<platform::engine::DirectoryAssetStore>(content.Path(), queue); }) {
        Write("tools/GameConfigPath.json", R"({"configNames": ["GameConfigConstant", "CorpseConfig"],
            "configRunModes": [{}, {}], "dataClass": ["GameConfigConstant", "CorpseConfig"]})");
        Write("config/GameConfigConstant.json", R"({"config": {"resurrectionCost": 7}})");
        Write("config/CorpseConfig.json", R"({"info": {"1": {"minCorpsePerNode": 1}}})");
    }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((content.Path() / file).parent_path());
        std::ofstream(content.Path() / file) << text;
    }

    // The order of these members matters, since C++ builds them top to bottom and destroys them in
    // reverse. With content and queue above resources, the factory never sees a dead folder or
    // queue, and log, built first, covers the life of the others.
    test_support::LogCapture log;
    test_support::TempFolder content;
    platform::engine::MainThreadQueue queue;
    core::RoutineRunnerSubSystem routines;
    core::ResourcesSubSystem resources;
};

TEST_F(ConfigSubSystemTest, StartUpMakesTheRegistryAndParsesTheConstants) {
    resources.StartUp();
    ConfigSubSystem subsystem(routines, resources, GameTableTypes(), "1.2.3");
    // No registry exists between construction and StartUp, so a caller that asks too early gets
    // null.
    EXPECT_EQ(subsystem.GetConfigManager(), nullptr);
    subsystem.StartUp();
    auto registry = subsystem.GetConfigManager();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->HasInit());
    EXPECT_EQ(registry->Version(), "1.2.3.0");
    EXPECT_EQ(registry->GetConfig<GameConfigConstant>()->config->resurrectionCost, 7);
    EXPECT_EQ(registry->GetConfig<CorpseConfig>()->GetCorpseInfo().minCorpsePerNode, 1);
    EXPECT_TRUE(log.Errors().empty());
}

// Every start-up table is read during the start: one that is missing, is
// not JSON or fails its read stops the start, naming the table and why.
TEST_F(ConfigSubSystemTest, AStartUpTableThatDoesNotLoadStopsTheStartNamingIt) {
    struct Case {
        const char* file;
        const char* text;  // null: the file is removed
        const char* message;
    };
    // The last two messages end where the parser's own detail begins, so a case pins the table
    // name and the kind of failure but not the full text.
    const Case cases[] = {
        {"config/CorpseConfig.json", nullptr, "The table CorpseConfig is missing"},
        {"config/CorpseConfig.json", "{", "The table CorpseConfig cannot be read: Invalid JSON text"},
        {"config/GameConfigConstant.json", R"({"config": {"resurrectionCost": "seven"}})",
         "The table GameConfigConstant cannot be read: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.text) {
            Write(c.file, c.text);
        } else {
            fs::remove(content.Path() / c.file);
        }
        // Each case builds its own resources sub-system, so nothing an earlier case read can stand
        // in for the file just changed.
        core::ResourcesSubSystem fresh([this] { return std::make_unique<platform::engine::DirectoryAssetStore>(content.Path(), queue); });
        fresh.StartUp();
        ConfigSubSystem subsystem(routines, fresh, GameTableTypes(), "1.0.0");
        try {
            subsystem.StartUp();
            // ADD_FAILURE records the failure without leaving the test, so the files are still
            // restored for the next case.
            ADD_FAILURE() << "the start went on";
        } catch (const ConfigDataError& error) {
            // rfind with position 0 can match only at the very start, so it yields 0 when the
            // error begins with the message and npos otherwise.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
        // Both files go back to their good contents, so the next case fails only because of the
        // file it changes itself.
        Write("config/GameConfigConstant.json", R"({"config": {"resurrectionCost": 7}})");
        Write("config/CorpseConfig.json", R"({"info": {"1": {"minCorpsePerNode": 1}}})");
    }
}

TEST_F(ConfigSubSystemTest, AReplacementRegistryServesNewFetchesAndOldHoldersKeepTheirs) {
    resources.StartUp();
    ConfigSubSystem subsystem(routines, resources, GameTableTypes(), "1.0.0");
    subsystem.StartUp();
    auto oldRegistry = subsystem.GetConfigManager();
    auto oldConstants = oldRegistry->GetConfig<GameConfigConstant>();

    // This registry reads from a lambda, not from the folder. It knows the index and one table,
    // and answers nullopt for other paths. CorpseConfig is left out of its index, so its absence
    // does not stop the initialisation.
    auto newer = std::make_shared<ConfigManager>(
        GameTableTypes(),
        [](const std::string& path) -> std::optional<std::string> {
            if (path == GameConfigPathScriptableObject::kResourcePath) {
                return R"({"configNames": ["GameConfigConstant"], "dataClass": ["GameConfigConstant"]})";
            }
            if (path == "Config/GameConfigConstant") return R"({"config": {"resurrectionCost": 9}})";
            return std::nullopt;
        },
        "1.0.0");
    // The new registry is handed over without having been initialised here; the reload does that
    // as part of the swap.
    subsystem.ReloadWithNewConfigManager(newer);
    EXPECT_EQ(subsystem.GetConfigManager(), newer);
    EXPECT_TRUE(newer->HasInit()) << "the replacement is initialised";
    EXPECT_EQ(subsystem.GetConfigManager()->GetConfig<GameConfigConstant>()->config->resurrectionCost, 9);
    // The swap does not touch tables already handed out: the old constants still say 7 while new
    // fetches say 9, and the old registry keeps answering with the same table.
    EXPECT_EQ(oldConstants->config->resurrectionCost, 7);
    EXPECT_EQ(oldRegistry->GetConfig<GameConfigConstant>(), oldConstants);
    EXPECT_THROW(subsystem.ReloadWithNewConfigManager(nullptr), core::NullReferenceError);
}

}  // namespace
}  // namespace config
