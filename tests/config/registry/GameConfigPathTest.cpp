/*
 * Checks the index asset that names the config tables and says when each is loaded, whether it may
 * be downloaded and which class reads it. Each test parses a small JSON asset and queries it by
 * name or by index. Answers about a name depend on its position in the name list, and run modes
 * are remembered once they have been asked for.
 */
#include "config/registry/GameConfigPathScriptableObject.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "platform/json/Mapper.h"

namespace config {
namespace GAME_FILE_LOCAL {

GameConfigPathScriptableObject ReadAsset(const char* text) {
    return platform::json::FromJson<GameConfigPathScriptableObject>(platform::json::Parse(text));
}

// The three lists are joined by position: entry i of configRunModes and of dataClass belongs to
// name i. D sets only allowDownload, to show what absent keys give.
constexpr const char* kAsset = R"({
    "configNames": ["A", "B", "C", "D"],
    "configRunModes": [
        {"initWhenRunGameEditor": true, "initWhenRunGameDevice": true, "allowDownload": false},
        {"initWhenRunGameEditor": false, "initWhenRunGameDevice": true, "allowDownload": true},
        {"initWhenRunGameEditor": true, "initWhenRunGameDevice": false, "allowDownload": false},
        {"allowDownload": true}],
    "dataClass": ["ATable", "BTable", "CTable", "DTable"]})";

TEST(GameConfigPathTest, RunModesDecideTheStartUpAndDownloadListsInAssetOrder) {
    auto asset = ReadAsset(kAsset);
    // The argument picks the flag: false reads the device flag, which drops C, and true reads the
    // editor flag, which drops B. D passes both ways through its defaults.
    EXPECT_EQ(asset.GetListConfigInitWhenRun(false), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(asset.GetListConfigInitWhenRun(true), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(asset.GetListDownloadFromFirebase(), (std::vector<std::string>{"B", "D"}));
    const ConfigRunMode partial = asset.GetRunMode("D");
    EXPECT_TRUE(partial.initWhenRunGameEditor) << "absent keys keep the run mode defaults";
    EXPECT_TRUE(partial.initWhenRunGameDevice);
}

TEST(GameConfigPathTest, UnlistedNamesGetDefaultsAndEmptyAnswers) {
    auto asset = ReadAsset(kAsset);
    const ConfigRunMode mode = asset.GetRunMode("Unlisted");
    EXPECT_TRUE(mode.initWhenRunGameEditor);
    EXPECT_TRUE(mode.initWhenRunGameDevice);
    EXPECT_FALSE(mode.allowDownload);
    EXPECT_EQ(asset.GetDataClass("Unlisted"), "");
    EXPECT_EQ(asset.GetDataClass("C"), "CTable");
    EXPECT_EQ(asset.GetConfigNameWithIndex(3), "D");
    // Four names make 0 to 3 the valid indexes; 4 and -1 get an empty answer and no exception.
    EXPECT_EQ(asset.GetConfigNameWithIndex(4), "");
    EXPECT_EQ(asset.GetConfigNameWithIndex(-1), "");
}

// B has a name but no entry in either of the other lists, so the lookup has to check each list's
// own length and not only that of the names.
TEST(GameConfigPathTest, ListsShorterThanTheNamesAnswerDefaults) {
    auto asset = ReadAsset(R"({"configNames": ["A", "B"], "configRunModes": [{"allowDownload": true}],
                               "dataClass": ["ATable"]})");
    EXPECT_TRUE(asset.GetRunMode("A").allowDownload);
    EXPECT_FALSE(asset.GetRunMode("B").allowDownload);
    EXPECT_EQ(asset.GetDataClass("B"), "");
}

// The first GetRunMode call for a name fixes its answer. Editing configRunModes afterwards is not
// seen for B, so run modes have to be changed before they are first read.
TEST(GameConfigPathTest, TheFirstRunModeAnswerIsKept) {
    auto asset = ReadAsset(kAsset);
    EXPECT_FALSE(asset.GetRunMode("B").initWhenRunGameEditor);
    asset.configRunModes[1].initWhenRunGameEditor = true;
    EXPECT_FALSE(asset.GetRunMode("B").initWhenRunGameEditor);
}

TEST(GameConfigPathTest, EditingAddsNamesAndSetsClasses) {
    test_support::LogCapture log;
    auto asset = ReadAsset(kAsset);
    asset.AddFileConfig("E");
    // A is already listed, so adding it again changes nothing, while E goes to the end without a
    // class until SetDataModel gives it one.
    asset.AddFileConfig("A");
    EXPECT_EQ(asset.GetAllConfigs(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(asset.GetDataClass("E"), "");
    asset.SetDataModel("E", "ETable");
    EXPECT_EQ(asset.GetDataClass("E"), "ETable");
    // Setting a class never adds a name: an unknown one is logged as an error and the list stays
    // at five.
    asset.SetDataModel("Missing", "XTable");
    EXPECT_TRUE(log.HasError("Missing"));
    EXPECT_EQ(asset.GetAllConfigs().size(), 5u);
}

}  // namespace
}  // namespace config
