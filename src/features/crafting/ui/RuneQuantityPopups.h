#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
class RuneConfig;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ButtonSellView;
class CurrencyModifierContainer;
}  // namespace ui

namespace features {

class RuneSimpleInfoView;

// How many runes of one stack to sell, combine or break down: the stack's
// cell (and the result's), a stepper from 1 to the popup's maximum, and the
// action that sends the amount chosen to its command, which checks it.
class RuneQuantityPopup : public dungeon::BasePopup {
public:
    // The title colour of the price buttons.
    static constexpr const char* kButtonTitleColor = "[F1AD4DFF]";

    std::vector<platform::engine::ObjectHandle> wg_item;
    platform::engine::ObjectHandle wg_currencyModifier, btn_close;
    dungeon::ControlLinks links;
    userdata::Rune rune;
    int32_t currentValue = 0;

    bool EnableBack() const override { return true; }

    void Show(userdata::Rune shown);
    void OnChangeValue(int32_t value);
    virtual int32_t Maximum() const = 0;

    ui::CurrencyModifierContainer* Stepper() const;
    RuneSimpleInfoView* Cell(std::size_t index) const;

protected:
    void OnPopupAwake() override;
    // The popup's own parts, made once after the shared ones.
    virtual void OnQuantityPopupAwake() {}
    // Redraws for the amount; currentValue holds it already.
    virtual void ShowValue(int32_t value) = 0;

    // The rune table of the context; null (logged) without one.
    const config::RuneConfig* Runes() const;
    // The current hero's count of the stack's kind and rarity.
    int32_t HeldCount() const;
    // Shows the stack in cell `index` with the quantity label's text.
    void ShowCell(std::size_t index, userdata::Rune& shown, const std::string& quantity);
    void HideCell(std::size_t index);
    // A price the table cannot give is logged and shown as 0.
    int32_t PriceOr0(const std::function<int32_t(const config::RuneConfig&)>& price) const;
    ui::ButtonSellView* MakePriceButton(const platform::engine::ObjectHandle& holder, const char* titleKey,
                                        std::function<void()> action);

private:
    std::vector<platform::engine::ObjectHandle> cells;
    platform::engine::ObjectHandle stepper;
};

class SellRunePopup final : public RuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/SellRunePopup";

    platform::engine::ObjectHandle wg_sell;

    std::string_view TypeName() const override { return "SellRunePopup"; }
    // The stack's count.
    int32_t Maximum() const override { return rune.count(); }
    void Sell();
    ui::ButtonSellView* PriceButton() const { return button; }

protected:
    void OnQuantityPopupAwake() override;
    void ShowValue(int32_t value) override;

private:
    ui::ButtonSellView* button = nullptr;
};

class CombineRunePopup final : public RuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/CombineRunePopup";

    platform::engine::ObjectHandle wg_sell;
    // The runes of the next rarity the amount makes.
    userdata::Rune result;

    std::string_view TypeName() const override { return "CombineRunePopup"; }
    // The stack's count over the next rarity's requirement; 0 without a next
    // rarity or a requirement.
    int32_t Maximum() const override;
    void Combine();
    ui::ButtonSellView* PriceButton() const { return button; }

protected:
    void OnQuantityPopupAwake() override;
    void ShowValue(int32_t value) override;

private:
    int32_t Requirement() const;

    ui::ButtonSellView* button = nullptr;
};

class DisassembleRunePopup final : public RuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/DisassembleRunePopup";

    platform::engine::ObjectHandle btn_disassemble;
    // The runes of the previous rarity the amount breaks into.
    userdata::Rune result;

    std::string_view TypeName() const override { return "DisassembleRunePopup"; }
    // The hero's count of the stack; 0 without a previous rarity.
    int32_t Maximum() const override;
    void Disassemble();

protected:
    void OnQuantityPopupAwake() override;
    void ShowValue(int32_t value) override;
};

// Closes the popup once its command went through.
template <class Popup, class SuccessSignal>
class RuneQuantityPopupMediator : public platform::inject::Mediator<Popup> {
public:
    ~RuneQuantityPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override {
        if (removal) removal();
        removal = nullptr;
    }

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::function<void()> removal;
};

struct OnCombineRuneSuccessSignal;
struct OnDisassembleRuneSuccessSignal;

class SellRunePopupMediator final : public platform::inject::Mediator<SellRunePopup> {};
class CombineRunePopupMediator final : public RuneQuantityPopupMediator<CombineRunePopup, OnCombineRuneSuccessSignal> {};
class DisassembleRunePopupMediator final
    : public RuneQuantityPopupMediator<DisassembleRunePopup, OnDisassembleRuneSuccessSignal> {};

// Opens its quantity popup on the stack.
template <class Popup>
class ShowRuneQuantityPopupCmd : public ui::ShellShowPopupCmd<userdata::Rune> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override { return Popup::kTemplatePath; }
    void Execute(userdata::Rune rune) override { this->template GetInstance<Popup>().Show(std::move(rune)); }
};

class ShowSellRunePopupCmd final : public ShowRuneQuantityPopupCmd<SellRunePopup> {
public:
    using ShowRuneQuantityPopupCmd::ShowRuneQuantityPopupCmd;
};
class ShowCombineRunePopupCmd final : public ShowRuneQuantityPopupCmd<CombineRunePopup> {
public:
    using ShowRuneQuantityPopupCmd::ShowRuneQuantityPopupCmd;
};
class ShowDisassembleRunePopupCmd final : public ShowRuneQuantityPopupCmd<DisassembleRunePopup> {
public:
    using ShowRuneQuantityPopupCmd::ShowRuneQuantityPopupCmd;
};

void RegisterRuneQuantityPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
