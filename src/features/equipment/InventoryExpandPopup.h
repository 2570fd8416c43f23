#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

struct OnExpandInventorySuccessSignal;

// Buys inventory capacity: the hero's expansion level out of the table's
// maximum, a slider (with plus and minus a level at a time) over the levels
// still left, the crystals they cost, and the purchase. Every show starts
// from none chosen.
class InventoryExpandPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/InventoryExpandPopup";

    platform::engine::ObjectHandle lb_expandLevel, lb_currentValue, lb_cost, scrollBar, btn_plus, btn_minus,
        btn_close, btn_expand, table_cost;
    dungeon::ControlLinks links;
    int32_t currentExpandIncrease = 0;

    std::string_view TypeName() const override { return "InventoryExpandPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    // Back to none chosen, and the title rewritten.
    void UpdateData();
    void UpdateExpandLevelTitle();
    // 0 without the table.
    int32_t MaxExpandLevel() const;
    int32_t CurrentMaxlevelCanIncrease() const;
    void ClickPlus();
    void ClickMinus();
    void Expand();
    // The slider's value read as a choice of levels, with its price.
    void OnChangeScrollBar();

private:
    void OnPopupAwake() override;
    int32_t CurrentExpandLevel() const;
    void SetSlider(float value);

    int32_t crystalPerLevel = 0;
};

// Starts the popup afresh after every purchase.
class InventoryExpandPopupMediator final : public platform::inject::Mediator<InventoryExpandPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnExpandInventorySuccessSignal> onExpand;
    core::ListenerHandle onExpandHandle{};
};

class ShowInventoryExpandPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return InventoryExpandPopup::kTemplatePath; }
    void Execute() override { GetInstance<InventoryExpandPopup>().Show(); }
};

void RegisterInventoryExpandPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
