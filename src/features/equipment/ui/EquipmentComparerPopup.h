#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/ItemInfoPanels.h"
#include "features/equipment/ShowItemComparerParameter.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class AbsItemInfoContainer;
}

namespace features {

class ItemLogics;

// The worn item (left) beside an item of the inventory (right), each in
// its own item panel with its buttons; the right item's stats are marked by
// their difference to the left one. A side closes when its item leaves;
// the popup closes when neither side is shown.
class EquipmentComparerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentComparerPopup";

    platform::engine::ObjectHandle leftContainer, rightContainer;
    dungeon::ControlLinks links;

    void Show(ShowItemComparerParameter shown);
    bool IsShowLeft() const;
    void RemoveLeft();
    void RemoveRight();
    // Hides the popup when neither side is shown.
    void CheckHide();
    // While shown: shows the last parameter again.
    void Reshow();
    void Hide() override;

    void OnEquipEquipment();
    void OnUnequipEquipment();
    void OnSellEquipment();

    // The panel each side shows its item in (the equipment or the pet one).
    ui::AbsItemInfoContainer* LeftPanel() const { return leftInfo; }
    ui::AbsItemInfoContainer* RightPanel() const { return rightInfo; }
    const ShowItemComparerParameter& Parameter() const { return parameter; }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    // Makes a side's panels; closing one runs the side's close.
    void MakePanels(ItemInfoPanels& panels, const platform::engine::ObjectHandle& holder, std::function<void()> close);
    bool Shown(const ui::AbsItemInfoContainer* panel) const;
    ItemLogics* Logics() const;

    ItemInfoPanels leftPanels, rightPanels;
    ui::AbsItemInfoContainer* leftInfo = nullptr;
    ui::AbsItemInfoContainer* rightInfo = nullptr;
    ShowItemComparerParameter parameter;
    std::shared_ptr<const IItem> left, right;
};

// Ties the popup to the equipment commands' results while it is registered.
class EquipmentComparerPopupMediator final : public platform::inject::Mediator<EquipmentComparerPopup> {
public:
    ~EquipmentComparerPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

class ShowItemComparerPopupCmd final : public ui::ShellShowPopupCmd<ShowItemComparerParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return EquipmentComparerPopup::kTemplatePath; }
    void Execute(ShowItemComparerParameter shown) override {
        GetInstance<EquipmentComparerPopup>().Show(std::move(shown));
    }
};

void RegisterEquipmentComparerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
