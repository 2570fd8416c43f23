/*
 * Serves one setting through two functions: one answers an error text for a wrong value, the other
 * tells the boot where to go. In developer builds both compare with the same scene name, so they
 * cannot disagree on which value is good.
 */
#include "main/game/DevStartScene.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "helpers/ResourceNames.h"
#include "platform/settings/Settings.h"

namespace app_main {

std::string CheckDevStartScene(const platform::Settings& settings) {
    const auto scene = settings.Text(kDevStartSceneSetting);
    if (!scene) return {};
#ifdef GAME_DEVELOPER_TOOLS
    if (*scene != helpers::SceneName::DEV_SCENE)
        return fmt::format("the setting {0} names no start scene; the one there is is {1}", kDevStartSceneSetting,
                           helpers::SceneName::DEV_SCENE);
#else
    core::DLog::LogWarning(
        fmt::format("The setting {0} is for developer builds; the game starts at the title", kDevStartSceneSetting));
#endif
    return {};
}

bool StartsInDevScene(const platform::Settings& settings) {
#ifdef GAME_DEVELOPER_TOOLS
    // An absent setting compares unequal to the name, so it answers false.
    return settings.Text(kDevStartSceneSetting) == std::string(helpers::SceneName::DEV_SCENE);
#else
    (void)settings;
    return false;
#endif
}

}  // namespace app_main
