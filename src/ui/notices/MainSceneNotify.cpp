/*
 * Stores when a notice was last shown in the player preferences and compares that time with the
 * current day, so the limit outlasts a restart.
 */
#include "ui/notices/MainSceneNotify.h"

#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"

namespace ui {

bool MainSceneNotify::IsNewDaySinceShown(std::string_view preferenceKey) {
    return helpers::TimeUtils::IsThroughNewDay(helpers::PlayerPrefsX::GetInt(preferenceKey, 0));
}

void MainSceneNotify::RememberShown(std::string_view preferenceKey) {
    helpers::PlayerPrefsX::SetInt(preferenceKey, helpers::TimeUtils::CurrentTimeInSecond());
}

}  // namespace ui
