/*
 * Declares the commands that open the account popups, each tied by its base class to the parameter
 * type that its signal carries.
 */
#pragma once

#include <string>

#include "ui/account/AccountSignals.h"
#include "ui/dialogs/DialogCommands.h"

namespace ui {

// Unlike the command below, this one ends no wait, since the request to the cloud starts only when
// a button of the popup is clicked.
class ShowLinkAccountPopupCmd final : public ShellShowPopupCmd<ShowLinkAccountPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowLinkAccountPopupParameter parameter) override;
};

// Ends the wait for the cloud's answer, then shows the two accounts.
class ShowFacebookDataSelectionPopupCmd final : public ShellShowPopupCmd<ShowFacebookDataSelectionParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    // The same camera as the linking popup, which is still open when this one is shown over the
    // running flow.
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowFacebookDataSelectionParameter parameter) override;
};

}  // namespace ui
