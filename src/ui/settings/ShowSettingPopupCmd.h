#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/DialogCommands.h"

namespace ui {

// Opens the settings popup; the callback runs when the player closes it.
class ShowSettingPopupCmd final : public ShellShowPopupCmd<std::function<void()>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(std::function<void()> onhide) override;
};

}  // namespace ui
