#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/ListenerHandle.h"
#include "core/ListenerList.h"
#include "dungeon/ui/popup/PopupStack.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/memory/ObjectList.h"

namespace av {
class SoundManager;
}

namespace ui {

// The one popup stack of the game: the popups shown, in the order they were
// shown (the last is the topmost, the only one the back key reaches). A
// full-screen popup closes every other shown popup but those of the ignore
// list, and records where the back key returns to: the full-screen screen it
// was opened from when that pair has a return route, otherwise its fixed
// parent screen. Every popup plays its opening sound here. Hide listeners
// hear of each tracked popup that leaves the stack.
//
// Popup classes are known by their TypeName (the class names the routes
// use); a route dispatches a signal without payload, looked up by type in
// the application's binder when the back key takes it.
class PopupManager final : public dungeon::PopupStack {
public:
    using HideListener = std::function<void(dungeon::BasePopup&, bool showAnotherPopup)>;

    // A route's signal: its name, and what dispatches it.
    struct BackRoute {
        std::string signal;
        std::function<void()> dispatch;
    };

    // A signal of type S, fetched from the binder each time the route is
    // taken (logged when it is not bound). The binder must outlive the route.
    template <class S>
    static BackRoute Dispatching(const platform::inject::InjectionBinder& signals, std::string name);

    // Starts with empty tables (the hub registers the game's, see
    // app/hub/HubPopupTables.h); without sounds nothing plays.
    explicit PopupManager(av::SoundManager* sounds);

    void ShowPopup(dungeon::BasePopup& popup) override;
    void DisablePopup(dungeon::BasePopup& popup, bool showAnotherPopup) override;
    void DestroyPopup(dungeon::BasePopup& popup) override;
    void BackPopup(dungeon::BasePopup& popup) override;
    bool HasPopupShow() const override { return !listPopupShow.empty(); }
    bool IsLastestPopup(const dungeon::BasePopup& popup) const override;

    // A popup of exactly class T (not a subclass) is shown.
    template <class T>
    bool IsShowPopup() const {
        return IsShowPopup(typeid(T));
    }
    bool IsShowPopup(const std::type_info& type) const;

    core::ListenerHandle ListenOnHidePopup(HideListener listener) { return onHidePopup.Add(std::move(listener)); }
    void UnListenOnHidePopup(core::ListenerHandle token) { onHidePopup.Remove(token); }

    // The tables, growing in registration order. A return route whose pair
    // is there already keeps the first one.
    void AddFullScreenPopup(std::string typeName);
    void AddAutoBack(std::string typeName, BackRoute route);
    void AddBack(std::string_view typeName, std::string_view openedFrom, BackRoute route);
    void AddIgnoreDisable(std::string typeName);

    bool IsFullScreen(std::string_view typeName) const;
    // The return route recorded for a full-screen class; empty when none.
    std::string CurrentBackRoute(std::string_view typeName) const;
    // The last full-screen class shown; empty when none.
    const std::string& CurrentFullScreenPopup() const { return curPopup; }

private:
    struct Shown {
        dungeon::BasePopup* popup;
        platform::engine::ObjectHandle object;
    };
    template <class V>
    struct Named {
        std::string key;
        V value;
    };

    void PlayOpeningSound(const dungeon::BasePopup& popup) const;
    const BackRoute* FindRoute(const std::vector<Named<BackRoute>>& table, std::string_view key) const;

    // Insertion-ordered tables: their order is the routes' registration order.
    std::vector<Named<BackRoute>> autoBackData;
    std::vector<Named<BackRoute>> backData;
    std::vector<Named<std::string>> currentBackData;
    std::vector<std::string> popupIgnoreDisable;
    std::string curPopup;
    std::vector<std::string> fullScreenPopup;
    // In the room an ended battle's manager left.
    platform::memory::ObjectList<Shown> listPopupShow;
    core::ListenerList<void(dungeon::BasePopup&, bool)> onHidePopup;
    av::SoundManager* sounds_;
};

}  // namespace ui


template <class S>
ui::PopupManager::BackRoute ui::PopupManager::Dispatching(const platform::inject::InjectionBinder& signals,
                                                          std::string name) {
    return BackRoute{name, [&signals, name] {
                         if (const auto signal = signals.TryGet<S>())
                             signal->Dispatch();
                         else
                             core::DLog::LogError(fmt::format("The back route's signal {0} is not bound", name));
                     }};
}
