#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>


namespace platform::engine {
class AssetStore;
}
namespace battle {
class AIEditorTools;
struct GameAILogTools;
class HUDConfig;
}  // namespace battle
namespace config {
class GameConfigPathScriptableObject;
class ShakeCameraConfig;
}  // namespace config
namespace skills {
class HackToolsForEffector;
}
namespace features {
struct DevTools;
struct TutorialConfig;
struct TestDungeonTools;
struct TestRaidTool;
struct TestLevelDesignTool;
struct TestDailyChallengeData;
}  // namespace features
namespace av {
class SoundConfig;
}
namespace userdata::cloud {
class CirrusUserDataConfig;
}
namespace dungeon {
class ControllerLayoutConfig;
}

namespace app {

struct BuildConfigTool;
class LoadingSceneCharacterConfigAsset;

// The designer's tool assets, read once from the built-in resources (never
// from a bundle) and kept for the life of the process. A missing asset
// leaves its field empty; one that does not read is logged and left empty.
// The developer test tools are changed in memory by their test scenes; the
// changes last until the process ends and are never written.
class ToolAssetData final {
public:
    static constexpr std::string_view FOLDER = "ScriptableObject";
    static constexpr const char* AI_TOOL_PATH = "ScriptableObject/AITools";
    static constexpr const char* GAME_CONFIG_PATH = "ScriptableObject/GameConfigPath";
    static constexpr const char* HACK_TOOL_EFFECTOR_PATH = "ScriptableObject/HackToolsForEffector";
    static constexpr const char* HUD_CONFIG_PATH = "ScriptableObject/HUDConfig";
    static constexpr const char* GAME_AILOG_PATH = "ScriptableObject/GameAILog";
    static constexpr const char* SHAKE_CAMERA_PATH = "ScriptableObject/ShakeCameraConfig";
    static constexpr const char* SOUND_CONFIG_PATH = "ScriptableObject/SoundConfig";
    static constexpr const char* TUTORIAL_TOOLS_PATH = "ScriptableObject/TutorialTools";
    static constexpr const char* BUILD_TOOLS_PATH = "ScriptableObject/BuildConfig";
    static constexpr const char* LOADING_SCENE_PATH = "ScriptableObject/LoadingScene";
    static constexpr const char* CIRRUS_USER_DATA_CONFIG_PATH = "ScriptableObject/CirrusUserDataConfig";
    static constexpr const char* CONTROLLER_LAYOUT_CONFIG_PATH = "ScriptableObject/ControllerLayoutConfig";
#ifdef GAME_DEVELOPER_TOOLS
    // The developer tools' records: a release build neither reads nor
    // carries them.
    static constexpr const char* TEST_DUNGEON_TOOL_PATH = "ScriptableObject/TestDungeonTool";
    static constexpr const char* DEV_TOOLS_PATH = "ScriptableObject/DevTools";
    static constexpr const char* TEST_RAID_TOOL_PATH = "ScriptableObject/TestRaidTool";
    static constexpr const char* TEST_LEVEL_DESIGN_TOOL_PATH = "ScriptableObject/TestLevelDesignTool";
    static constexpr const char* TEST_DAILY_CHALLENGE_PATH = "ScriptableObject/TestDailyChallengeData";
#endif

    static inline std::shared_ptr<const battle::AIEditorTools> AiEditorTools;
    static inline std::shared_ptr<const config::GameConfigPathScriptableObject> GameConfigPathAsset;
    static inline std::shared_ptr<const skills::HackToolsForEffector> HackToolsForEffector;
    static inline std::shared_ptr<const battle::HUDConfig> HUDConfig;
    static inline std::shared_ptr<const battle::GameAILogTools> GameAiLogTools;
    static inline std::shared_ptr<const config::ShakeCameraConfig> ShakeCameraConfig;
    static inline std::shared_ptr<const av::SoundConfig> SoundConfig;
    static inline std::shared_ptr<const features::TutorialConfig> tutorialConfig;
    static inline std::shared_ptr<const app::BuildConfigTool> BuildConfigTool;
    static inline std::shared_ptr<const LoadingSceneCharacterConfigAsset> LoadingSceneCharacterConfig;
    static inline std::shared_ptr<const userdata::cloud::CirrusUserDataConfig> CirrusUserDataConfig;
    static inline std::shared_ptr<const dungeon::ControllerLayoutConfig> ControllerLayoutConfig;
#ifdef GAME_DEVELOPER_TOOLS
    static inline std::shared_ptr<features::TestDungeonTools> TestDungeonTools;
    static inline std::shared_ptr<features::DevTools> DevTools;
    static inline std::shared_ptr<features::TestRaidTool> TestRaidTool;
    static inline std::shared_ptr<features::TestLevelDesignTool> TestLevelDesignTool;
    static inline std::shared_ptr<features::TestDailyChallengeData> TestDailyChallengeData;
#endif

    // Loads every tool asset in order, the developer tools' records last (a
    // developer build only); then hands the developer clock offsets, when
    // switched on, to the time helpers.
    static void Init(platform::engine::AssetStore& assets);
    // One asset of type T from the built-in resources; null when missing or
    // when it does not read (logged).
    template <class T>
    static std::shared_ptr<T> Load(platform::engine::AssetStore& assets, const std::string& path);
    // Empties every field.
    static void Clear();
    // The paths of the fields Init left empty, in load order.
    static std::vector<std::string> Missing();
};

// The developer tests' name for the tool assets.
using SettingsAssetData = ToolAssetData;

}  // namespace app
