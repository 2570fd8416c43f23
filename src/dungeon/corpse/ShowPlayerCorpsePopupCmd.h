#pragma once

#include <string>

#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace dungeon {

// Opens the tomb's popup for the corpse, on the default popup camera.
class ShowPlayerCorpsePopupCmd final : public BaseShowPopupCmd<PlayerCorpse> {
public:
    using BaseShowPopupCmd::BaseShowPopupCmd;
    explicit ShowPlayerCorpsePopupCmd(const platform::inject::InjectionBinder& binder)
        : BaseShowPopupCmd(PopupServices::Of(binder)) {}

    std::string_view GetAssetPath() const override;
    std::string GetInjectName() const override { return {}; }
    void Execute(PlayerCorpse data) override;
};

}  // namespace dungeon
