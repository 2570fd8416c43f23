#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
    // What the amount turns into (combine, break down), as the second cell
    // shows it.
    userdata::Rune result;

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
    // The second cell: `count` runes of the stack's kind at the rarity the
    // amount turns into (result), or hidden without one.
    void ShowResult(std::optional<userdata::RuneRarity> rarity, int32_t count, const std::string& quantity);

private:
    std::vector<platform::engine::ObjectHandle> cells;
    platform::engine::ObjectHandle stepper;
};

// A quantity popup whose action button shows the amount's price in souls.
class PricedRuneQuantityPopup : public RuneQuantityPopup {
public:
    platform::engine::ObjectHandle wg_sell;

    ui::ButtonSellView* PriceButton() const { return button; }

protected:
    void OnQuantityPopupAwake() final;
    void ShowValue(int32_t value) final;
    // The action button's title.
    virtual const char* ActionTitleKey() const = 0;
    virtual void Act() = 0;
    // The amount's price; it may throw when the table cannot give one.
    virtual int32_t Price(int32_t value, const config::RuneConfig& table) const = 0;
    // Redraws the cells for the amount.
    virtual void ShowCells(int32_t value) = 0;

private:
    ui::ButtonSellView* button = nullptr;
};

class SellRunePopup final : public PricedRuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/SellRunePopup";

    std::string_view TypeName() const override { return "SellRunePopup"; }
    // The stack's count.
    int32_t Maximum() const override { return rune.count(); }
    void Sell();

protected:
    const char* ActionTitleKey() const override { return "BTN_SELL"; }
    void Act() override { Sell(); }
    int32_t Price(int32_t value, const config::RuneConfig& table) const override;
    void ShowCells(int32_t value) override;
};

class CombineRunePopup final : public PricedRuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/CombineRunePopup";

    std::string_view TypeName() const override { return "CombineRunePopup"; }
    // The stack's count over the next rarity's requirement; 0 without a next
    // rarity or a requirement.
    int32_t Maximum() const override;
    void Combine();

protected:
    const char* ActionTitleKey() const override { return "BTN_COMBINE"; }
    void Act() override { Combine(); }
    int32_t Price(int32_t value, const config::RuneConfig& table) const override;
    void ShowCells(int32_t value) override;

private:
    int32_t Requirement() const;
};

class DisassembleRunePopup final : public RuneQuantityPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/DisassembleRunePopup";

    platform::engine::ObjectHandle btn_disassemble;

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

// Opens its quantity popup on the stack; one command class serves the three
// popups.
template <class Popup>
class ShowRuneQuantityPopupCmd final : public ui::ShellShowPopupCmd<userdata::Rune> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return Popup::kTemplatePath; }
    void Execute(userdata::Rune rune) override { this->template GetInstance<Popup>().Show(std::move(rune)); }
};

using ShowSellRunePopupCmd = ShowRuneQuantityPopupCmd<SellRunePopup>;
using ShowCombineRunePopupCmd = ShowRuneQuantityPopupCmd<CombineRunePopup>;
using ShowDisassembleRunePopupCmd = ShowRuneQuantityPopupCmd<DisassembleRunePopup>;

void RegisterRuneQuantityPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
