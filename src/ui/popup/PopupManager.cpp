/*
 * Keeps the stack of shown popups and decides where the back key leads from each popup class.
 * Registration fills name-keyed tables first; ShowPopup then reads them to clear the stack for a
 * full-screen popup and to note which return route applies, and BackPopup later uses up that note.
 * Closing runs in a loop through the popups themselves: ShowPopup calls Hide, and DisablePopup
 * takes the popup off the list and informs the listeners. DestroyPopup drops what still refers to
 * a popup that is going away.
 */
#include "ui/popup/PopupManager.h"

#include <algorithm>
#include <typeindex>

#include "av/sound/CustomSound.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/SceneObject.h"

namespace ui {

PopupManager::PopupManager(av::SoundManager* sounds) : sounds_(sounds) {}

void PopupManager::AddFullScreenPopup(std::string typeName) {
    if (!IsFullScreen(typeName)) fullScreenPopup.push_back(std::move(typeName));
}

void PopupManager::AddAutoBack(std::string typeName, BackRoute route) {
    if (!FindRoute(autoBackData, typeName)) autoBackData.push_back({std::move(typeName), std::move(route)});
}

void PopupManager::AddBack(std::string_view typeName, std::string_view openedFrom, BackRoute route) {
    // ShowPopup builds its lookup key the same way, so the two must change together: class "A"
    // opened from "B" gives "A_B", and an empty openedFrom gives "A_", which matches an opening
    // while no full-screen class is current.
    std::string key = std::string(typeName) + "_" + std::string(openedFrom);
    if (!FindRoute(backData, key)) backData.push_back({std::move(key), std::move(route)});
}

void PopupManager::AddIgnoreDisable(std::string typeName) { popupIgnoreDisable.push_back(std::move(typeName)); }

bool PopupManager::IsFullScreen(std::string_view typeName) const {
    // An empty name never counts as full-screen, even if one was registered.
    return !typeName.empty() && std::find(fullScreenPopup.begin(), fullScreenPopup.end(), typeName) != fullScreenPopup.end();
}

std::string PopupManager::CurrentBackRoute(std::string_view typeName) const {
    for (const auto& recorded : currentBackData)
        if (recorded.key == typeName) return recorded.value;
    return {};
}

// The pointer leads into the table itself, so it holds only until that table next grows. The
// search is linear and the first match wins.
const PopupManager::BackRoute* PopupManager::FindRoute(const std::vector<Named<BackRoute>>& table,
                                                       std::string_view key) const {
    for (const auto& route : table)
        if (route.key == key) return &route.value;
    return nullptr;
}

void PopupManager::ShowPopup(dungeon::BasePopup& popup) {
    const std::string_view typeName = popup.TypeName();
    if (IsFullScreen(typeName)) {
        // Must be built before curPopup is overwritten below, since it needs the screen the popup
        // is opened from.
        const std::string key = std::string(typeName) + "_" + curPopup;
        if (FindRoute(backData, key)) {
            // Leaves one record per class, so the latest opening with a route decides: "A" opened
            // from "B" and then from "C" keeps only "A_C".
            std::erase_if(currentBackData, [&](const auto& recorded) { return recorded.key == typeName; });
            currentBackData.push_back({std::string(typeName), key});
        }
        curPopup = std::string(typeName);
        // Each hide takes its popup off the list and tells the listeners.
        const platform::memory::ObjectList<Shown> shown = listPopupShow;
        // Goes from the topmost down over a copy, because hiding changes listPopupShow during the
        // loop. The handle is checked before the raw pointer is used, as an earlier Hide may have
        // destroyed a later entry.
        for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
            if (!at->object.Alive()) continue;
            const std::string_view name = at->popup->TypeName();
            if (std::find(popupIgnoreDisable.begin(), popupIgnoreDisable.end(), name) != popupIgnoreDisable.end())
                continue;
            at->popup->Hide();
        }
        // The ignored ones stay visible, no longer tracked.
        listPopupShow.clear();
    }
    PlayOpeningSound(popup);
    // Comes after the clearing above, so a full-screen popup that is tracked starts the new stack
    // as its first entry.
    if (popup.AddToListShow()) listPopupShow.push_back({&popup, popup.Owner().Handle()});
}

void PopupManager::PlayOpeningSound(const dungeon::BasePopup& popup) const {
    if (sounds_ == nullptr) return;
    // A CustomSound on the popup's own object replaces the default opening sound.
    const auto* custom = popup.Owner().GetComponent<av::CustomSound>();
    sounds_->PlaySfx(custom != nullptr ? custom->sfx : av::UISfx::SHOW_POPUP, false, false);
}

void PopupManager::DisablePopup(dungeon::BasePopup& popup, bool showAnotherPopup) {
    const auto found = std::find_if(listPopupShow.begin(), listPopupShow.end(),
                                    [&](const Shown& shown) { return shown.popup == &popup; });
    // A popup that is not tracked, or was already taken off, raises no event, so listeners hear of
    // one removal once.
    if (found == listPopupShow.end()) return;
    // Removed before the listeners run, so they see the stack without this popup.
    listPopupShow.erase(found);
    onHidePopup.Raise(popup, showAnotherPopup);
}

void PopupManager::DestroyPopup(dungeon::BasePopup& popup) {
    const std::string_view typeName = popup.TypeName();
    std::erase_if(currentBackData, [&](const auto& recorded) { return recorded.key == typeName; });
    curPopup.clear();
    // A popup destroyed without being switched off first leaves no pointer behind.
    std::erase_if(listPopupShow, [&](const Shown& shown) { return shown.popup == &popup; });
}

void PopupManager::BackPopup(dungeon::BasePopup& popup) {
    const std::string typeName(popup.TypeName());
    const auto recorded = std::find_if(currentBackData.begin(), currentBackData.end(),
                                       [&](const auto& entry) { return entry.key == typeName; });
    if (recorded != currentBackData.end()) {
        const BackRoute* route = FindRoute(backData, recorded->value);
        // The record is used up before dispatching, because the signal may open popups that write
        // to currentBackData. The route stays valid, as it points into backData. A recorded route
        // also rules out the fixed parent below.
        currentBackData.erase(recorded);
        if (route != nullptr) route->dispatch();
        return;
    }
    if (const BackRoute* route = FindRoute(autoBackData, typeName)) route->dispatch();
}

bool PopupManager::IsLastestPopup(const dungeon::BasePopup& popup) const {
    // With nothing tracked, any popup counts as topmost, including one that AddToListShow keeps
    // off the list.
    if (listPopupShow.empty()) return true;
    return listPopupShow.back().popup == &popup;
}

bool PopupManager::IsShowPopup(const std::type_info& type) const {
    return std::any_of(listPopupShow.begin(), listPopupShow.end(), [&](const Shown& shown) {
        // Alive comes first because typeid reads the object behind the pointer.
        return shown.object.Alive() && std::type_index(typeid(*shown.popup)) == std::type_index(type);
    });
}

}  // namespace ui
