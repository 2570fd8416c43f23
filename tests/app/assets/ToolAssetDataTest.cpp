/*
 * Loads the tool assets from real folders, the game's own data folder and temporary ones, and
 * checks which static fields of ToolAssetData are filled, which paths Missing() lists and which
 * errors are logged. Each test builds a DirectoryAssetStore over a folder, calls Init with it and
 * then reads the statics. Those statics and the clock offset of TimeUtils outlive a test, so the
 * fixture resets both when it is destroyed. What is expected of the developer tools' records
 * depends on GAME_DEVELOPER_TOOLS.
 */
#include "app/assets/ToolAssetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/assets/BuildConfigTool.h"
#include "av/sound/SoundConfig.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/DevTools.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/TestLevelDesignTool.h"
#endif
#include "features/tutorial/TutorialConfig.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace app {
namespace GAME_FILE_LOCAL {

// The tool assets every build reads, in load order.
const std::vector<std::string> kShippedAssets = {
    ToolAssetData::AI_TOOL_PATH,          ToolAssetData::GAME_CONFIG_PATH,     ToolAssetData::HACK_TOOL_EFFECTOR_PATH,
    ToolAssetData::HUD_CONFIG_PATH,       ToolAssetData::GAME_AILOG_PATH,      ToolAssetData::SHAKE_CAMERA_PATH,
    ToolAssetData::SOUND_CONFIG_PATH,     ToolAssetData::TUTORIAL_TOOLS_PATH,  ToolAssetData::BUILD_TOOLS_PATH,
    ToolAssetData::LOADING_SCENE_PATH,    ToolAssetData::CIRRUS_USER_DATA_CONFIG_PATH,
    ToolAssetData::CONTROLLER_LAYOUT_CONFIG_PATH,
};

// The developer tools' records, read after them by a developer build only.
const std::vector<std::string> kDeveloperAssets = {
#ifdef GAME_DEVELOPER_TOOLS
    ToolAssetData::TEST_DUNGEON_TOOL_PATH, ToolAssetData::DEV_TOOLS_PATH,        ToolAssetData::TEST_RAID_TOOL_PATH,
    ToolAssetData::TEST_LEVEL_DESIGN_TOOL_PATH, ToolAssetData::TEST_DAILY_CHALLENGE_PATH,
#endif
};

// There is no shared set-up, because Init must run after a test has written its files.
class ToolAssets : public testing::Test {
protected:
    // The destructor runs even when an ASSERT ends a test early, so neither loaded records nor a
    // shifted clock reach the next test.
    ~ToolAssets() override {
        ToolAssetData::Clear();
        helpers::TimeUtils::SetOffset(0, 0, 0, 0);
    }
};

// The shipped content holds every tool asset the game reads, and each reads.
TEST_F(ToolAssets, TheShippedToolAssetsAllLoad) {
    // The store is built on the queue, so the queue is declared first and is destroyed last.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
    // The capture has to exist before Init, or lines logged while loading would not be in it.
    test_support::LogCapture log;
    ToolAssetData::Init(assets);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(ToolAssetData::Missing().empty()) << ToolAssetData::Missing().front();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().second;
#ifdef GAME_DEVELOPER_TOOLS
    ASSERT_NE(ToolAssetData::DevTools, nullptr);
    EXPECT_FALSE(ToolAssetData::DevTools->enableTimeOffset) << "a shipped build moves no clock";
#endif
    ASSERT_NE(ToolAssetData::BuildConfigTool, nullptr);
    EXPECT_EQ(ToolAssetData::BuildConfigTool->loadAssetsMode, LoadAssetsMode::Resources);
    ASSERT_NE(ToolAssetData::tutorialConfig, nullptr);
    EXPECT_EQ(ToolAssetData::tutorialConfig->numOfMonsterRequireToSpawnBoss, 9);
    EXPECT_EQ(ToolAssetData::tutorialConfig->cosmeticSetId, 10004);
#ifdef GAME_DEVELOPER_TOOLS
    ASSERT_NE(ToolAssetData::TestDungeonTools, nullptr);
    // Comparing the three fields as one vector prints them all when any of them differs.
    EXPECT_EQ((std::vector<int>{ToolAssetData::TestDungeonTools->petGroupId, ToolAssetData::TestDungeonTools->petSubId,
                                ToolAssetData::TestDungeonTools->ancientId1}),
              (std::vector<int>{1001, 2, -1}));
    ASSERT_NE(ToolAssetData::TestLevelDesignTool, nullptr);
    EXPECT_EQ(ToolAssetData::TestLevelDesignTool->GetStageIds(), std::vector<int32_t>{0});
#endif
    ASSERT_NE(ToolAssetData::SoundConfig, nullptr);
    EXPECT_EQ(ToolAssetData::SoundConfig->GetUISfxPath(av::UISfx::SHOW_POPUP), "Sound/UI/show_popup");
}

// The tool assets are loaded in their table's order: an empty folder misses
// every asset the build reads, the developer tools' records last, and a
// release build none of those.
TEST_F(ToolAssets, AnEmptyFolderMissesEveryAssetInTableOrder) {
    test_support::TempFolder data;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(data.Path(), queue);
    ToolAssetData::Init(assets);
    const std::vector<std::string> missing = ToolAssetData::Missing();
    // The vectors are compared element by element, so the order counts as well as the content: the
    // 12 shipped paths, then the 5 developer ones. In a release build kDeveloperAssets is empty
    // and the insert adds nothing.
    std::vector<std::string> expected = kShippedAssets;
    expected.insert(expected.end(), kDeveloperAssets.begin(), kDeveloperAssets.end());
    EXPECT_EQ(missing, expected);
}

// The sound settings read as a tool asset: text that is no JSON object is
// refused with its path, and the entries of one that is are read.
TEST_F(ToolAssets, TheSoundSettingsReadAsAToolAsset) {
    struct Case {
        const char* text;
        bool read;
    };
    // The second text is valid JSON but an array, so it shows that parsing alone is not enough.
    // The case that reads comes last, so a record left by an earlier pass cannot hide the null
    // expected of the first two.
    const Case cases[] = {
        {"{ not json", false},
        {"[1, 2]", false},
        {R"({"volumes": {"BGM": 0.25}, "uiSfx": {"SHOW_POPUP": "Sound/UI/x"}, "music": {}, "ambience": {}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test_support::TempFolder data;
        // The file lies under tools/, while the asset is known by its ScriptableObject/ path,
        // which is the one the error names.
        data.Write("tools/SoundConfig.json", c.text);
        platform::engine::MainThreadQueue queue;
        platform::engine::DirectoryAssetStore assets(data.Path(), queue);
        test_support::LogCapture log;
        ToolAssetData::Init(assets);
        // Only the message about this asset is counted, as the folder lacks all the other tool
        // assets.
        EXPECT_EQ(log.CountErrors("Cannot read the tool asset 'ScriptableObject/SoundConfig'"), c.read ? 0 : 1);
        ASSERT_EQ(ToolAssetData::SoundConfig != nullptr, c.read);
        // A refused asset has no record to look into, and the next case still has to run.
        if (!c.read) continue;
        EXPECT_FLOAT_EQ(ToolAssetData::SoundConfig->Volume(av::SoundGroup::BGM), 0.25f);
        EXPECT_EQ(ToolAssetData::SoundConfig->GetUISfxPath(av::UISfx::SHOW_POPUP), "Sound/UI/x");
    }
}

// A missing asset leaves its field empty and one that does not read is
// logged with its path; the developer clock offsets reach the time helpers
// only when switched on, and never in a release build.
TEST_F(ToolAssets, MissingAndBrokenAssetsStayEmptyAndTheClockOffsetIsHandedOn) {
    struct Case {
        const char* label;
        const char* devTools;
        helpers::TimeUtils::Offset offset;
    };
    const Case cases[] = {
        {"switched on", R"({"enableTimeOffset": true, "offsetDays": 2, "offsetHours": 3, "offsetMinutes": 4, "offsetSeconds": 5})",
         {2, 3, 4, 5}},
        {"switched off", R"({"enableTimeOffset": false, "offsetDays": 2})", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first case leaves an offset of 2, 3, 4, 5 behind. Without this reset the zeros
        // expected of the second could fail because of the first.
        helpers::TimeUtils::SetOffset(0, 0, 0, 0);
        test_support::TempFolder data;
        data.Write("tools/DevTools.json", c.devTools);
        // The number 1 is read as LoadAssetsMode::Bundle, unlike the Resources mode of the shipped
        // file, so the value must come from this text.
        data.Write("tools/BuildConfig.json", R"({"loadAssetsMode": 1, "isBuildDev": true})");
        // This asset is present but broken, which tells a failed read from a file that is not
        // there: it alone must log the error counted below.
        data.Write("tools/GameAILog.json", "{ not json");
        platform::engine::MainThreadQueue queue;
        platform::engine::DirectoryAssetStore assets(data.Path(), queue);
        test_support::LogCapture log;
        ToolAssetData::Init(assets);

        ASSERT_NE(ToolAssetData::BuildConfigTool, nullptr);
        EXPECT_EQ(ToolAssetData::BuildConfigTool->loadAssetsMode, LoadAssetsMode::Bundle);
        EXPECT_TRUE(ToolAssetData::BuildConfigTool->isBuildDev);
        EXPECT_EQ(ToolAssetData::GameAiLogTools, nullptr);
        EXPECT_EQ(log.CountErrors("Cannot read the tool asset 'ScriptableObject/GameAILog'"), 1);
        const std::vector<std::string> missing = ToolAssetData::Missing();
        // Nothing was written for the first path of the table, so it heads the list.
        EXPECT_EQ(missing.front(), ToolAssetData::AI_TOOL_PATH);
        EXPECT_EQ(std::count(missing.begin(), missing.end(), ToolAssetData::BUILD_TOOLS_PATH), 0);
        const helpers::TimeUtils::Offset offset = helpers::TimeUtils::GetOffset();
#ifdef GAME_DEVELOPER_TOOLS
        // Three files were written but only two leave the list, DevTools and BuildConfig; the
        // broken GameAILog still counts as missing. That gives 12 + 5 - 2 = 15 paths here, and 12
        // - 1 = 11 in a release build, where the DevTools path is not in the table at all.
        EXPECT_EQ(missing.size(), kShippedAssets.size() + kDeveloperAssets.size() - 2);
        EXPECT_EQ(std::count(missing.begin(), missing.end(), ToolAssetData::DEV_TOOLS_PATH), 0);
        EXPECT_EQ((std::vector<int>{offset.days, offset.hours, offset.minutes, offset.seconds}),
                  (std::vector<int>{c.offset.days, c.offset.hours, c.offset.minutes, c.offset.seconds}));
#else
        // A release build reads no developer switch: the clock stays.
        EXPECT_EQ(missing.size(), kShippedAssets.size() - 1);
        EXPECT_EQ((std::vector<int>{offset.days, offset.hours, offset.minutes, offset.seconds}),
                  (std::vector<int>{0, 0, 0, 0}));
#endif
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace app
