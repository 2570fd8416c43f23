/*
 * Names the settings template as the popup to open and hands the close callback on to its Show.
 */
#include "ui/settings/ShowSettingPopupCmd.h"

#include <utility>

#include "ui/settings/SettingPopup.h"

namespace ui {

std::string_view ShowSettingPopupCmd::GetAssetPath() const { return SettingPopup::kTemplatePath; }

void ShowSettingPopupCmd::Execute(std::function<void()> onhide) { GetInstance<SettingPopup>().Show(std::move(onhide)); }

}  // namespace ui
