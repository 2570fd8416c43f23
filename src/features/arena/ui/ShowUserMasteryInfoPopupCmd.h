#pragma once

#include <memory>
#include <string>
#include <utility>

#include "features/companions/mastery/MasteryPopup.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/MainCharacterData.h"

namespace features {

// Another player's masteries, from the user info popup: the mastery screen on
// that player's hero copy, read-only unless allowEdit says otherwise. Nothing
// is shown without a hero.
class ShowUserMasteryInfoPopupCmd final : public ui::ShellShowPopupCmd<std::shared_ptr<userdata::MainCharacterData>, bool> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return MasteryPopup::kTemplatePath; }
    void Execute(std::shared_ptr<userdata::MainCharacterData> hero, bool allowEdit) override {
        if (hero) GetInstance<MasteryPopup>().Show(std::move(hero), allowEdit);
    }
};

}  // namespace features
