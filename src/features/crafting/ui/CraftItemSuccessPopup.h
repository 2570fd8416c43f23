#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/crafting/CraftableItem.h"
#include "features/crafting/CraftingSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentInfoContainer;
class RuneInfoView;

// A received craft's item in full (a piece in the item panel, a rune in the
// rune panel) with a burst of light. However it closes (its button, a tap
// beside it, a panel's close, the back key) it hides and then runs the
// callback it was shown with.
class CraftItemSuccessPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftItemSuccessPopup";

    platform::engine::ObjectHandle container, btnOk, mask, light, info;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftItemSuccessPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Confirm(); }

    void Show(const CraftedItem& collectData, std::function<void()> shownCallback);
    void Confirm();

    EquipmentInfoContainer* EquipmentInfo() const { return equipmentInfoContainer; }
    RuneInfoView* RuneInfo() const { return runeInfoView; }

private:
    void OnPopupAwake() override;

    std::function<void()> callback;
    EquipmentInfoContainer* equipmentInfoContainer = nullptr;
    RuneInfoView* runeInfoView = nullptr;
};

class ShowCraftItemSuccessPopupCmd final : public ui::ShellShowPopupCmd<CraftItemSuccessParams> {
public:

    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CraftItemSuccessPopup::kTemplatePath; }
    void Execute(CraftItemSuccessParams params) override {
        GetInstance<CraftItemSuccessPopup>().Show(params.collectData, std::move(params.callback));
    }
};

void RegisterCraftItemSuccessComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
