#pragma once

#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/IItem.h"
#include "features/equipment/ItemInfoPanels.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace ui {
class AbsItemInfoContainer;
}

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
// The same preview asked for by the shop, drawn above the shop's screens.
struct ShowPreviewPopupInShopSignal : core::Signal<ShowEquipmentPreviewParameter> {};

// A read-only look at one item (a shop's or a reward's piece, a pet): its
// item panel without action buttons or lock, and an OK button.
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
    // The equipment panel; Panels() holds the pet one too.
    EquipmentInfoContainer* Panel() const { return panels.Equipment(); }
    const ItemInfoPanels& Panels() const { return panels; }

private:
    void OnPopupAwake() override;

    ItemInfoPanels panels;
    ShowEquipmentPreviewParameter parameter;
};

class ShowEquipmentPreviewPopupCmd final : public ui::ShellShowPopupCmd<ShowEquipmentPreviewParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return EquipmentPreviewPopup::kTemplatePath; }
    void Execute(ShowEquipmentPreviewParameter parameter) override {
        GetInstance<EquipmentPreviewPopup>().Show(std::move(parameter));
    }
};

// The shop's own preview instance, apart from the one other screens use.
class ShowEquipmentPreviewPopupInShopCmd final
    : public dungeon::BaseShowPopupCmd<ShowEquipmentPreviewParameter> {
public:
    static constexpr const char* kInjectName = "equipmentPreviewInShop";

    explicit ShowEquipmentPreviewPopupInShopCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override { return EquipmentPreviewPopup::kTemplatePath; }
    std::string GetInjectName() const override { return kInjectName; }
    void Execute(ShowEquipmentPreviewParameter parameter) override {
        GetInstance<EquipmentPreviewPopup>().Show(std::move(parameter));
    }
};

}  // namespace features
