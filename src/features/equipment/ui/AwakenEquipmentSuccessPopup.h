#pragma once

#include <memory>
#include <string>

#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/IItem.h"
#include "features/equipment/ItemInfoPanels.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {
class AbsItemInfoContainer;
}

namespace features {

// The awakened item's picture on the awaken screen and the item as it now
// is.
struct ShowAwakenEquipmentSuccessPopupSignal
    : core::Signal<platform::engine::ObjectHandle, std::shared_ptr<const IItem>> {};

// The item just awakened in its item panel, with a burst of light. However
// it closes (its button, a tap beside it, the panel's close, the back key)
// the awaken screen redraws.
class AwakenEquipmentSuccessPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/AwakenEquipmentSuccessPopup";

    platform::engine::ObjectHandle detailContainer, btnClick, mas, detailPane, light, info, panel;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "AwakenEquipmentSuccessPopup"; }

    void Show(const platform::engine::ObjectHandle& equipmentView, std::shared_ptr<const IItem> item);
    void Close();
    void ExecuteBack() override { Close(); }
    // The panel the item is shown in (the equipment or the pet one); null
    // before the first show.
    ui::AbsItemInfoContainer* Panel() const { return shownPanel; }

private:
    void OnPopupAwake() override;

    ItemInfoPanels panels;
    ui::AbsItemInfoContainer* shownPanel = nullptr;
};

class ShowAwakenEquipmentSuccessPopupCmd final
    : public ui::ShellShowPopupCmd<platform::engine::ObjectHandle, std::shared_ptr<const IItem>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return AwakenEquipmentSuccessPopup::kTemplatePath; }
    void Execute(platform::engine::ObjectHandle equipmentView, std::shared_ptr<const IItem> item) override {
        GetInstance<AwakenEquipmentSuccessPopup>().Show(equipmentView, std::move(item));
    }
};

void RegisterAwakenEquipmentSuccessComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
