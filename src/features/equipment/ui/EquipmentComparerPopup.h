#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/ShowItemComparerParameter.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentInfoContainer;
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

    EquipmentInfoContainer* LeftPanel() const { return leftInfo; }
    EquipmentInfoContainer* RightPanel() const { return rightInfo; }
    const ShowItemComparerParameter& Parameter() const { return parameter; }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    EquipmentInfoContainer* MakePanel(const platform::engine::ObjectHandle& holder);
    // The panel that shows items of that kind on a side; pets have none yet.
    EquipmentInfoContainer* PanelFor(const IItem& item, EquipmentInfoContainer* equipmentPanel) const;
    bool Shown(const EquipmentInfoContainer* panel) const;
    ItemLogics* Logics() const;

    EquipmentInfoContainer* leftEquipmentInfoContainer = nullptr;
    EquipmentInfoContainer* rightEquipmentInfoContainer = nullptr;
    EquipmentInfoContainer* leftInfo = nullptr;
    EquipmentInfoContainer* rightInfo = nullptr;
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
    std::string GetAssetPath() const override { return EquipmentComparerPopup::kTemplatePath; }
    void Execute(ShowItemComparerParameter shown) override {
        GetInstance<EquipmentComparerPopup>().Show(std::move(shown));
    }
};

void RegisterEquipmentComparerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
