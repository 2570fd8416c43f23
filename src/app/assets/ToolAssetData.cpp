/*
 * Fills the static fields of ToolAssetData from the JSON texts of the built-in resources. Load
 * turns one path into an object or null, Init stores one result per field, Clear drops them, and
 * Missing lists the paths of the null ones. The fields are shared without a lock, so Init and
 * Clear must not run while another thread reads them. A new tool asset needs an entry in Init,
 * Clear and Missing alike, besides its path and field in the header.
 */
#include "app/assets/ToolAssetData.h"

#include <fmt/format.h>

#include "app/assets/BuildConfigTool.h"
#include "av/sound/SoundConfig.h"
#include "battle/ai/log/GameAILogTools.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "battle/view/HUDConfig.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/GameConfigPathScriptableObject.h"
#include "core/DLog.h"
#include "dungeon/ui/controls/ControllerLayoutConfig.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/DevTools.h"
#include "features/devtools/TestDailyChallengeData.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/TestLevelDesignTool.h"
#include "features/devtools/TestRaidTool.h"
#endif
#include "features/tutorial/TutorialConfig.h"
#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"
#include "services/loading/LoadingSceneCharacterConfigAsset.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/cloud/CirrusUserDataConfig.h"

namespace app {

// Defined here and not in the header, so another source file can count on it only for a type
// instantiated explicitly at the end of this file, as BuildConfigTool is.
template <class T>
std::shared_ptr<T> ToolAssetData::Load(platform::engine::AssetStore& assets, const std::string& path) {
    const auto text = config::LoadBuiltInText(assets, path);
    // A missing asset gives null without a log line; only a text that does not read is logged.
    if (!text) return nullptr;
    // An asset with its own reader checks more than its fields.
    auto read = [&] {
        // Decided at compile time: a type with a static Read that accepts a string view uses it,
        // and any other type is read through the JSON mapper. The branch not taken is discarded,
        // so the two may return different result types, as long as each offers Ok, ErrorMessage
        // and Value.
        if constexpr (requires { T::Read(std::string_view()); }) {
            return T::Read(*text);
        } else {
            return platform::json::Read<T>(*text);
        }
    }();
    if (!read.Ok()) {
        core::DLog::LogError(fmt::format("Cannot read the tool asset '{0}': {1}", path, read.ErrorMessage()));
        return nullptr;
    }
    // The object is made non-const, which lets the developer tools' fields stay changeable; the
    // other fields add const when they are assigned.
    return std::make_shared<T>(std::move(read).Value());
}

void ToolAssetData::Init(platform::engine::AssetStore& assets) {
    // Each assignment replaces what the field held, so a second Init reads everything again, while
    // code that kept an old pointer goes on seeing the old object.
    AiEditorTools = Load<battle::AIEditorTools>(assets, AI_TOOL_PATH);
    GameConfigPathAsset = Load<config::GameConfigPathScriptableObject>(assets, GAME_CONFIG_PATH);
    HackToolsForEffector = Load<skills::HackToolsForEffector>(assets, HACK_TOOL_EFFECTOR_PATH);
    HUDConfig = Load<battle::HUDConfig>(assets, HUD_CONFIG_PATH);
    GameAiLogTools = Load<battle::GameAILogTools>(assets, GAME_AILOG_PATH);
    ShakeCameraConfig = Load<config::ShakeCameraConfig>(assets, SHAKE_CAMERA_PATH);
    SoundConfig = Load<av::SoundConfig>(assets, SOUND_CONFIG_PATH);
    tutorialConfig = Load<features::TutorialConfig>(assets, TUTORIAL_TOOLS_PATH);
    // The "app::" is needed: inside this class the plain name BuildConfigTool means the static
    // field, not the type.
    BuildConfigTool = Load<app::BuildConfigTool>(assets, BUILD_TOOLS_PATH);
    LoadingSceneCharacterConfig = Load<LoadingSceneCharacterConfigAsset>(assets, LOADING_SCENE_PATH);
    CirrusUserDataConfig = Load<userdata::cloud::CirrusUserDataConfig>(assets, CIRRUS_USER_DATA_CONFIG_PATH);
    ControllerLayoutConfig = Load<dungeon::ControllerLayoutConfig>(assets, CONTROLLER_LAYOUT_CONFIG_PATH);
#ifdef GAME_DEVELOPER_TOOLS
    TestDungeonTools = Load<features::TestDungeonTools>(assets, TEST_DUNGEON_TOOL_PATH);
    DevTools = Load<features::DevTools>(assets, DEV_TOOLS_PATH);
    TestRaidTool = Load<features::TestRaidTool>(assets, TEST_RAID_TOOL_PATH);
    TestLevelDesignTool = Load<features::TestLevelDesignTool>(assets, TEST_LEVEL_DESIGN_TOOL_PATH);
    TestDailyChallengeData = Load<features::TestDailyChallengeData>(assets, TEST_DAILY_CHALLENGE_PATH);
    // Has to follow the load of DevTools. When the asset is missing or its switch is off,
    // SetOffset is not called at all, and Clear does not undo an offset already set.
    if (DevTools && DevTools->enableTimeOffset) {
        helpers::TimeUtils::SetOffset(DevTools->offsetDays, DevTools->offsetHours, DevTools->offsetMinutes, DevTools->offsetSeconds);
    }
#endif
}

void ToolAssetData::Clear() {
    // Drops only this class's reference; an object that other code still holds lives on.
    AiEditorTools.reset();
    GameConfigPathAsset.reset();
    HackToolsForEffector.reset();
    HUDConfig.reset();
    GameAiLogTools.reset();
    ShakeCameraConfig.reset();
    SoundConfig.reset();
    tutorialConfig.reset();
    BuildConfigTool.reset();
    LoadingSceneCharacterConfig.reset();
    CirrusUserDataConfig.reset();
    ControllerLayoutConfig.reset();
#ifdef GAME_DEVELOPER_TOOLS
    TestDungeonTools.reset();
    DevTools.reset();
    TestRaidTool.reset();
    TestLevelDesignTool.reset();
    TestDailyChallengeData.reset();
#endif
}

std::vector<std::string> ToolAssetData::Missing() {
    // Reflects the fields at the moment of the call. An asset that was found but did not read
    // counts as missing too. Before Init or after Clear every path is listed: 12 of them, or 17
    // with the developer tools.
    const std::pair<bool, const char*> loaded[] = {
        {AiEditorTools != nullptr, AI_TOOL_PATH},
        {GameConfigPathAsset != nullptr, GAME_CONFIG_PATH},
        {HackToolsForEffector != nullptr, HACK_TOOL_EFFECTOR_PATH},
        {HUDConfig != nullptr, HUD_CONFIG_PATH},
        {GameAiLogTools != nullptr, GAME_AILOG_PATH},
        {ShakeCameraConfig != nullptr, SHAKE_CAMERA_PATH},
        {SoundConfig != nullptr, SOUND_CONFIG_PATH},
        {tutorialConfig != nullptr, TUTORIAL_TOOLS_PATH},
        {BuildConfigTool != nullptr, BUILD_TOOLS_PATH},
        {LoadingSceneCharacterConfig != nullptr, LOADING_SCENE_PATH},
        {CirrusUserDataConfig != nullptr, CIRRUS_USER_DATA_CONFIG_PATH},
        {ControllerLayoutConfig != nullptr, CONTROLLER_LAYOUT_CONFIG_PATH},
#ifdef GAME_DEVELOPER_TOOLS
        {TestDungeonTools != nullptr, TEST_DUNGEON_TOOL_PATH},
        {DevTools != nullptr, DEV_TOOLS_PATH},
        {TestRaidTool != nullptr, TEST_RAID_TOOL_PATH},
        {TestLevelDesignTool != nullptr, TEST_LEVEL_DESIGN_TOOL_PATH},
        {TestDailyChallengeData != nullptr, TEST_DAILY_CHALLENGE_PATH},
#endif
    };
    std::vector<std::string> missing;
    // Keeps the order of the table above, which must follow the order of Init for the result to be
    // in load order.
    for (const auto& [present, path] : loaded) {
        if (!present) missing.emplace_back(path);
    }
    return missing;
}

// The build configuration is also read on its own, before the tool assets.
template std::shared_ptr<BuildConfigTool> ToolAssetData::Load<BuildConfigTool>(platform::engine::AssetStore&, const std::string&);

}  // namespace app
