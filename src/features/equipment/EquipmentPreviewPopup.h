#pragma once

#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

class EquipmentInfoContainer;

// What the preview shows: the item, for a hero (the current one when none
// is given), and what confirming or closing does.
struct ShowEquipmentPreviewParameter {
    std::shared_ptr<const IItem> item;
    std::function<void()> onClickOk;
    std::function<void()> onClickClose;
    const userdata::MainCharacterData* MainCharacterData = nullptr;
    std::shared_ptr<const IItem> targetCompare;
};
struct ShowEquipmentPreviewPopupSignal : core::Signal<ShowEquipmentPreviewParameter> {};

// A read-only look at one equipment item (a shop's or a reward's): its item
// panel without action buttons or lock, and an OK button.
class EquipmentPreviewPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentPreviewPopup";

    platform::engine::ObjectHandle container, btnClick;
    dungeon::ControlLinks links;

    void Show(ShowEquipmentPreviewParameter shown);
    // Hides the popup, then runs the confirm callback; the back key does it.
    void ClickOk();
    // The panel's close: hides the popup, then runs the close callback.
    void Close();
    void ExecuteBack() override { ClickOk(); }
    EquipmentInfoContainer* Panel() const { return equipmentInfoContainer; }

private:
    void OnPopupAwake() override;

    EquipmentInfoContainer* equipmentInfoContainer = nullptr;
    ShowEquipmentPreviewParameter parameter;
};

class ShowEquipmentPreviewPopupCmd final : public ui::ShellShowPopupCmd<ShowEquipmentPreviewParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string GetAssetPath() const override { return EquipmentPreviewPopup::kTemplatePath; }
    void Execute(ShowEquipmentPreviewParameter parameter) override {
        GetInstance<EquipmentPreviewPopup>().Show(std::move(parameter));
    }
};

}  // namespace features
