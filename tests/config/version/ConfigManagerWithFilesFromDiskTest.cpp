/*
 * Runs the config registry and its disk reader against real files in a temporary folder. Each test
 * writes JSON text there, or has the reader save it, and then loads it back through the registry's
 * Init or directly through the reader. The fixture's single FileFromDisk serves both routes, so a
 * registry sees just what the test put on disk. Files have to be written before Init, which is
 * where the tables are read.
 */
#include "config/version/ConfigManagerWithFilesFromDisk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/registry/GameConfigPathScriptableObject.h"
#include "config/version/FileFromDisk.h"
#include "config/version/VersionConstant.h"
#include "core/Errors.h"
#include "platform/engine/PersistentFolder.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace config {
namespace GAME_FILE_LOCAL {

// A data folder and a registry of two start-up tables that reads them from
// "Config2/Files/".
class DiskTables : public testing::Test {
protected:
    // Members are built in declaration order, not in the order written here: temp has to exist
    // before its path is opened, and folder before it is dereferenced for files.
    DiskTables() : folder(platform::engine::PersistentFolder::Open(temp.Path()).Value()), files(std::make_shared<FileFromDisk>(*folder)) {}

    std::shared_ptr<ConfigManagerWithFilesFromDisk> MakeRegistry() {
        auto registry = std::make_shared<ConfigManagerWithFilesFromDisk>(GameTableTypes(), nullptr, "1.4.0", files);
        auto setup = std::make_shared<GameConfigPathScriptableObject>();
        // Entry i of each list describes the same table, so the lists keep one length; resize(2)
        // fills the run modes with value-initialised entries.
        setup->configNames = {"GameConfigConstant", "VersionConstant"};
        setup->dataClass = {"GameConfigConstant", "VersionConstant"};
        setup->configRunModes.resize(2);
        registry->SetFileSetup(setup);
        return registry;
    }

    test_support::LogCapture log;
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    std::shared_ptr<FileFromDisk> files;
};

TEST_F(DiskTables, InitReadsEveryStartUpTableFromItsFile) {
    temp.Write("Config2/Files/GameConfigConstant.txt", R"({"config": {"resurrectionCost": 9}})");
    temp.Write("Config2/Files/VersionConstant.txt", R"({"config": {"version": "1.4.0.2", "status": "TRUE"}})");
    const auto registry = MakeRegistry();
    registry->Init();
    EXPECT_TRUE(registry->HasInit());
    EXPECT_EQ(registry->GetConfig<GameConfigConstant>()->config->resurrectionCost, 9);
    EXPECT_EQ(registry->GetConfig<VersionConstant>()->config.version, "1.4.0.2");
}

// A missing file, or one that does not read as its table, ends Init.
TEST_F(DiskTables, InitFailsOnAFileItCannotUse) {
    // A null text stands for a file that is never written.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"config\": "},
        {"not the table", R"({"config": {"resurrectionCost": "nine"}})"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Clears what the previous case wrote; remove_all accepts a path that does not exist, as
        // on the first pass.
        std::filesystem::remove_all(temp.Path() / "Config2");
        // The version table stays valid in every case, so the failure can only name
        // GameConfigConstant.
        temp.Write("Config2/Files/VersionConstant.txt", R"({"config": {"version": "1.4.0.2"}})");
        if (text) temp.Write("Config2/Files/GameConfigConstant.txt", text);
        const auto registry = MakeRegistry();
        try {
            registry->Init();
            ADD_FAILURE() << "Init went through";
        } catch (const core::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Cannot load config of name: GameConfigConstant");
        }
        EXPECT_FALSE(registry->HasInit());
    }
    // The log spans all three cases, and only the first leaves the file out, so this line comes
    // from that one.
    EXPECT_TRUE(log.HasError("File '" + (temp.Path() / "Config2/Files/GameConfigConstant.txt").string() + "' not existed"));
}

TEST_F(DiskTables, TheVersionRecordIsReadOnlyWhenItIsOne) {
    VersionConstant vc;
    EXPECT_FALSE(files->IsVersionConstantExisted());
    EXPECT_FALSE(files->TryLoadVersionConstant(vc));
    EXPECT_TRUE(log.Errors().empty()) << "an absent file is no error";

    // Unlike an absent file, a present but cut-off one is logged as an error.
    temp.Write("Config2/Files/VersionConstant.txt", "[1, 2");
    EXPECT_FALSE(files->TryLoadVersionConstant(vc));
    EXPECT_FALSE(log.Errors().empty());

    vc.config.version = "1.4.0.2";
    vc.config.status = "TRUE";
    ASSERT_TRUE(files->SaveVersionConstant(vc));
    // A fresh record, so the values compared can only have come from the file, which the save has
    // replaced.
    VersionConstant read;
    ASSERT_TRUE(files->TryLoadVersionConstant(read));
    EXPECT_EQ(read.config.version, "1.4.0.2");
    EXPECT_EQ(read.config.status, "TRUE");
}

TEST_F(DiskTables, ASaveMakesItsFolderAndEndsTheTextWithALineEnd) {
    ASSERT_TRUE(files->SaveTextToFile("{}", "Config2/Files/HeroConfig.txt"));
    std::string text;
    ASSERT_TRUE(files->LoadTextFromFile("Config2/Files/HeroConfig.txt", text));
    EXPECT_EQ(text, "{}\n");
    // Saving over an existing file replaces its text; an append would leave "{}" in front.
    ASSERT_TRUE(files->SaveTextToFile("{\"a\": 1}", "Config2/Files/HeroConfig.txt"));
    ASSERT_TRUE(files->LoadTextFromFile("Config2/Files/HeroConfig.txt", text));
    EXPECT_EQ(text, "{\"a\": 1}\n");
    EXPECT_TRUE(files->DeleteAllConfigFiles());
    EXPECT_FALSE(files->IsFileExisted("Config2/Files/HeroConfig.txt"));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Config2"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
