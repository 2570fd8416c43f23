#pragma once

#include <string>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Opens the duel's versus popup over the battle (made once per battle
// scene); the duel's opening destroys it when the versus time is over.
class ShowArenaVersusPopupCmd final : public dungeon::BaseShowPopupCmd<> {
public:
    explicit ShowArenaVersusPopupCmd(const platform::inject::InjectionBinder& binder);

    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute() override;

    // Destroys the battle's versus popup; nothing when none was made.
    static void Destroy(platform::inject::InjectionBinder& battle);
};

}  // namespace features
