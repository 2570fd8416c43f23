#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace ui {

// A notice of the main scene alone, reading the game through its sources.
class MainSceneNotify : public AbsPopupNotify {
public:
    explicit MainSceneNotify(NoticeSources sources) : sources(std::move(sources)) {}

    std::vector<std::string> SceneActive() const override { return {"Main"}; }

protected:
    // Whether a new day began since the time stored under the preference key
    // (never shown: long ago).
    static bool IsNewDaySinceShown(std::string_view preferenceKey);
    // Stores the current time in whole seconds under the key.
    static void RememberShown(std::string_view preferenceKey);

    NoticeSources sources;
};

}  // namespace ui
