/*
 * Opens the two account popups: a command takes its popup by type and moves the parameter into
 * Show, while the template path comes from the popup class itself.
 */
#include "ui/account/AccountCommands.h"

#include <utility>

#include "platform/inject/InjectionBinder.h"
#include "ui/account/FacebookDataSelectionPopup.h"
#include "ui/account/LinkAccountPopup.h"
#include "ui/dialogs/WaitResponseManager.h"

namespace ui {

std::string_view ShowLinkAccountPopupCmd::GetAssetPath() const { return LinkAccountPopup::kTemplatePath; }

void ShowLinkAccountPopupCmd::Execute(ShowLinkAccountPopupParameter parameter) {
    GetInstance<LinkAccountPopup>().Show(std::move(parameter));
}

std::string_view ShowFacebookDataSelectionPopupCmd::GetAssetPath() const { return FacebookDataSelectionPopup::kTemplatePath; }

void ShowFacebookDataSelectionPopupCmd::Execute(ShowFacebookDataSelectionParameter parameter) {
    // Ends the wait that LinkAccountPopup starts under the same key, before the player is asked to
    // choose. Without a bound manager the popup still opens.
    if (const auto waits = services.binder->TryGet<WaitResponseManager>())
        waits->OnServerResponse(WaitResponseManager::LOAD_CLOUD_DATA);
    GetInstance<FacebookDataSelectionPopup>().Show(std::move(parameter));
}

}  // namespace ui
