#pragma once

#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Opens the duel's win popup over the battle with the result (made once per
// battle scene), its star sequence played from the start.
class ShowDuelArenaWinPopupCmd final : public dungeon::BaseShowPopupCmd<dungeon::ArenaResultData> {
public:
    explicit ShowDuelArenaWinPopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(dungeon::ArenaResultData data) override;
};

// The same for the lose popup.
class ShowArenaLosePopupCmd final : public dungeon::BaseShowPopupCmd<dungeon::ArenaResultData> {
public:
    explicit ShowArenaLosePopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(dungeon::ArenaResultData data) override;
};

}  // namespace features
