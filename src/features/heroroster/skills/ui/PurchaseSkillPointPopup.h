/*
 * Declares the skill point shop: the popup, the mediator that closes it after a purchase, and the
 * command that opens it. The command makes the popup from its template path and calls Show, which
 * refreshes the range and the title. The amount chosen is kept in the popup between a stepper
 * change and the press of the expand button.
 */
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
namespace ui {
class CurrencyModifierContainer;
}

namespace features {

struct OnPurchaseSkillPointSuccessSignal;

// Buys skill points with crystals: the points bought out of the cap, a
// stepper over the points still left to buy (from 1), their price, and the
// purchase. A purchase closes it.
class PurchaseSkillPointPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/PurchaseSkillPointPopup";

    // Linked from the template by these names. wg_currencyModifier is just the parent under which
    // the stepper is made.
    platform::engine::ObjectHandle lb_expandLevel, lb_cost, btn_close, btn_expand, wg_currencyModifier, table_cost;
    dungeon::ControlLinks links;
    // The points Expand will send, as last passed to OnChangeValue.
    int32_t currentExpandIncrease = 0;

    std::string_view TypeName() const override { return "PurchaseSkillPointPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void UpdateData();
    void UpdateExpandLevelTitle();
    // The cap less the points the current hero bought; the cap.
    int32_t CurrentMaxlevelCanIncrease() const;
    int32_t MaxExpandLevel() const;
    void OnChangeValue(int32_t value);
    void Expand();
    void OnPurchaseSucees(int32_t points);
    ui::CurrencyModifierContainer* Stepper() const;

private:
    void OnPopupAwake() override;
    int32_t Bought() const;
    int32_t CrystalPerSkillPoint() const;

    // The stepper made on waking; it stays empty if that failed, and Stepper() is then null.
    platform::engine::ObjectHandle currencyModifierContainer;
};

class PurchaseSkillPointPopupMediator final : public platform::inject::Mediator<PurchaseSkillPointPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnPurchaseSkillPointSuccessSignal> onPurchase;
    // Returned by AddListener and needed by OnRemove to take off that same listener.
    core::ListenerHandle onPurchaseHandle{};
};

class ShowPuchaseSkillPointPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return PurchaseSkillPointPopup::kTemplatePath; }
    void Execute() override { GetInstance<PurchaseSkillPointPopup>().Show(); }
};

void RegisterPurchaseSkillPointPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
