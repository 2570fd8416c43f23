#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/crafting/CraftingMaterialRules.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ButtonSellView;
class CurrencyModifierContainer;
}  // namespace ui

namespace features {

class CraftingMaterialView;

// One material's cell and description ("POWDER_RARE_DESC" and the like).
// Opened from the inventory it offers the sale; opened to read about the
// material it offers OK and shows no quantity.
class CraftingMaterialInfoView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingMaterialInfo";

    platform::engine::ObjectHandle wg_item, lb_info, btn_close, btn_ok, btn_sell;
    dungeon::ControlLinks links;

    void Show(const userdata::CraftingMaterial& material, ViewMaterialInfoType viewType);
    // Replaces the close action.
    void AddListenerOnClose(std::function<void()> action) { onClose = std::move(action); }
    void Close();
    void Sell();

    // "{type}_{rarity}_DESC" of the material.
    static std::string DescKey(const userdata::CraftingMaterial& material);
    const userdata::CraftingMaterial& Material() const { return craftingMaterial; }
    CraftingMaterialView* Cell() const { return materialView; }

protected:
    void OnViewAwake() override;

private:
    userdata::CraftingMaterial craftingMaterial;
    CraftingMaterialView* materialView = nullptr;
    std::function<void()> onClose = [] {};
};

// A material's description with OK, opened from a material cell of the
// crafting screens.
class CraftingMaterialInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingMaterialInfoPopup";

    platform::engine::ObjectHandle container;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftingMaterialInfoPopup"; }
    bool EnableBack() const override { return true; }
    void Show(const userdata::CraftingMaterial& material);
    CraftingMaterialInfoView* InfoView() const { return infoView; }

protected:
    void OnPopupAwake() override;

private:
    CraftingMaterialInfoView* infoView = nullptr;
};

// How many of a material stack to sell: the stack's cell reading
// "(amount/stack)", a stepper from 1 to the stack and the price button.
class SellMaterialPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/SellMaterialPopup";
    // The title colour of the price button.
    static constexpr const char* kButtonTitleColor = "[F1AD4DFF]";

    platform::engine::ObjectHandle wg_item, wg_sell, wg_currencyModifier, btn_close;
    dungeon::ControlLinks links;
    userdata::CraftingMaterial material;
    int32_t currentValue = 0;

    std::string_view TypeName() const override { return "SellMaterialPopup"; }
    bool EnableBack() const override { return true; }
    void Show(const userdata::CraftingMaterial& shown);
    void OnChangeValue(int32_t value);
    void Sell();

    CraftingMaterialView* Cell() const { return materialView; }
    ui::ButtonSellView* PriceButton() const { return buttonSellView; }
    ui::CurrencyModifierContainer* Stepper() const { return currencyModifierContainer; }

protected:
    void OnPopupAwake() override;

private:
    CraftingMaterialView* materialView = nullptr;
    ui::ButtonSellView* buttonSellView = nullptr;
    ui::CurrencyModifierContainer* currencyModifierContainer = nullptr;
};

class ShowCraftingMaterialInfoPopupCmd final : public ui::ShellShowPopupCmd<userdata::CraftingMaterial> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CraftingMaterialInfoPopup::kTemplatePath; }
    void Execute(userdata::CraftingMaterial material) override { GetInstance<CraftingMaterialInfoPopup>().Show(material); }
};

class ShowSellMaterialPopupCmd final : public ui::ShellShowPopupCmd<userdata::CraftingMaterial> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return SellMaterialPopup::kTemplatePath; }
    void Execute(userdata::CraftingMaterial material) override { GetInstance<SellMaterialPopup>().Show(material); }
};

void RegisterCraftingMaterialInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
