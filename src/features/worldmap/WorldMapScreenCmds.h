#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ports/WorldMapPopupSignals.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

// Opens the world map over the main scene (made current first): a frame
// later the popup shows the parameter's node, and the loading screen goes.
// The opening is sent to analytics at once.
class ShowWorldmapPopupCmd final : public ui::ShellShowPopupCmd<dungeon::ShowWorldmapParameter> {
public:
    explicit ShowWorldmapPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(dungeon::ShowWorldmapParameter parameter) override;

private:
    void ShowPopup(const dungeon::ShowWorldmapParameter& parameter);
    // Ends the tracked time to open the map, and the screen event of the
    // adventure's location.
    void SendOpeningAnalytics();

    const platform::inject::InjectionBinder& binder;
};

// Shows a node's info popup; closing it returns to the world map when asked.
class ShowNodeInfoPopupCmd final : public ui::ShellShowPopupCmd<int32_t, bool> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(int32_t nodeId, bool backToWorldMapWhenClose) override;
};

}  // namespace features
