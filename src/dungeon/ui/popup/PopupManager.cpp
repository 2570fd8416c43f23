/*
 * Keeps one back listener for all its popups and hands each press to the last entry of a list
 * ordered by showing. The list holds plain pointers it does not own, so a popup must be
 * unregistered before it is destroyed.
 */
#include "dungeon/ui/popup/PopupManager.h"

#include <algorithm>

#include "core/ApplicationHandler.h"
#include "dungeon/ui/popup/BasePopup.h"

namespace dungeon {

PopupManager::PopupManager(core::ApplicationHandler* application) : application_(application) {
    if (application_ != nullptr) backHandle_ = application_->ListenOnBack([this] { OnBackKey(); });
}

PopupManager::~PopupManager() {
    // The handler may have gone first at shut-down.
    if (application_ != nullptr && core::ApplicationHandler::instance() == application_)
        application_->UnListenOnBack(backHandle_);
}

void PopupManager::Register(BasePopup& popup) {
    // Keeps each popup in the list once: with A, B shown, registering A again gives B, A.
    Unregister(popup);
    shown_.push_back(&popup);
}

void PopupManager::Unregister(const BasePopup& popup) {
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &popup), shown_.end());
}

void PopupManager::OnBackKey() {
    if (BasePopup* latest = Latest()) latest->OnBackKey();
}

}  // namespace dungeon
