/*
 * Lets the player pick how much of one rune stack to sell, combine or break down, and sends that
 * amount off as a signal. Awake builds the cells and the stepper once; Show then stores the stack,
 * sets the stepper's range and forces a first redraw. Stepper changes run through OnChangeValue
 * into the popup's own ShowValue, which redraws the cells and, where there is one, the price. The
 * action reads the shared rune and currentValue, so what is sent is what was last drawn. The
 * mediators hide the combine and disassemble popups when their success signal arrives.
 */
#include "features/crafting/ui/RuneQuantityPopups.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/items/CurrentHero.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

constexpr const char* kCellTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// "[b](" + shown + "/" + held + ")": how many of the stack the amount takes.
std::string OfHeld(int64_t shown, int32_t held) { return fmt::format("[b]({0}/{1})", shown, held); }

// A stack made up for drawing a result cell, with collectId 0. It is not sent with a signal: the
// actions send rune or its type and rarity.
userdata::Rune DisplayStack(userdata::RuneType type, userdata::RuneRarity rarity, int32_t count) {
    userdata::Rune stack;
    stack.collectId = 0;
    stack.type = type;
    stack.rarity = rarity;
    stack.SetCount(count);
    return stack;
}

}  // namespace

// The links are resolved first because the holders and the close button are read through them
// below.
void RuneQuantityPopup::OnPopupAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    for (const platform::engine::ObjectHandle& holder : wg_item) {
        platform::engine::SceneObject* slot = holder.Get();
        platform::engine::SceneObject* made = slot ? MakeTemplateUnder(binder, kCellTemplate, *slot) : nullptr;
        if (made != nullptr) dungeon::InventoryTools::MapClassValue<RuneSimpleInfoView>(*made);
        // A holder without a cell still gets an empty handle, so cell indexes keep matching
        // wg_item: cell 1 stays the result even when cell 0 could not be made.
        cells.push_back(made ? made->Handle() : platform::engine::ObjectHandle{});
    }
    if (platform::engine::SceneObject* holder = wg_currencyModifier.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(binder, ui::CurrencyModifierContainer::kTemplatePath, *holder))
            stepper = made->Handle();
    if (ui::CurrencyModifierContainer* amount = Stepper())
        amount->ListenerOnChangeValue([this](int value) { OnChangeValue(value); });
    parts::OnClick(btn_close, [this] { Hide(); });
    OnQuantityPopupAwake();
}

// Null when the stepper's template could not be made, so callers test it; Show then falls back to
// the amount 0.
ui::CurrencyModifierContainer* RuneQuantityPopup::Stepper() const {
    return parts::ComponentOf<ui::CurrencyModifierContainer>(stepper);
}

// An index past the end gives null, which ShowCell and HideCell take as nothing to do, so a popup
// with one holder can still be asked for cell 1.
RuneSimpleInfoView* RuneQuantityPopup::Cell(std::size_t index) const {
    return index < cells.size() ? parts::ComponentOf<RuneSimpleInfoView>(cells[index]) : nullptr;
}

void RuneQuantityPopup::Show(userdata::Rune shown) {
    Owner().SetActive(true);
    // Stored before Maximum() and the redraw, since both read the stack from this field.
    rune = std::move(shown);
    ui::CurrencyModifierContainer* amount = Stepper();
    if (amount != nullptr) amount->Init(1, Maximum());
    // The cells and the price follow the stepper's value, a refused maximum's 0 too.
    OnChangeValue(amount != nullptr ? amount->CurrentValue() : 0);
}

// currentValue is set before the redraw because PriceOr0 names it in its log line and the actions
// send it.
void RuneQuantityPopup::OnChangeValue(int32_t value) {
    currentValue = value;
    ShowValue(value);
}

// The caller gets a plain pointer it does not own; the popups look the table up again for each use
// instead of keeping it.
const config::RuneConfig* RuneQuantityPopup::Runes() const {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto table = configs ? configs->GetConfig<config::RuneConfig>() : nullptr;
    if (!table) core::DLog::LogError(fmt::format("{0}: no rune table", TypeName()));
    return table.get();
}

// Asks the inventory by type and rarity instead of reading the count stored in rune; 0 without a
// hero or an inventory.
int32_t RuneQuantityPopup::HeldCount() const {
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    return inventory ? inventory->GetRuneCount(rune.type, rune.rarity) : 0;
}

void RuneQuantityPopup::ShowCell(std::size_t index, userdata::Rune& shown, const std::string& quantity) {
    RuneSimpleInfoView* cell = Cell(index);
    if (cell == nullptr) return;
    cell->Show(userdata::ICollectData(shown));
    // Set after the cell's Show, which fills lb_quantity itself and would overwrite this text.
    parts::SetText(cell->lb_quantity, quantity);
}

void RuneQuantityPopup::HideCell(std::size_t index) {
    if (RuneSimpleInfoView* cell = Cell(index)) cell->Hide();
}

// A missing table or a price function that throws is logged and becomes 0, so the rest of the
// redraw still runs.
int32_t RuneQuantityPopup::PriceOr0(const std::function<int32_t(const config::RuneConfig&)>& price) const {
    const config::RuneConfig* table = Runes();
    if (table == nullptr) return 0;
    try {
        return price(*table);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: no price for {1} of {2}: {3}", TypeName(), currentValue,
                                         helpers::EnumToString(rune.type), core::DescribeException(failure)));
        return 0;
    }
}

// Null when the holder or the resource loader is missing, which is why ShowValue tests the button
// before giving it a price.
ui::ButtonSellView* RuneQuantityPopup::MakePriceButton(const platform::engine::ObjectHandle& holder,
                                                      const char* titleKey, std::function<void()> action) {
    platform::engine::SceneObject* parent = holder.Get();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (parent == nullptr || !resources) return nullptr;
    ui::ButtonSellView& button = ui::ButtonSellView::InstantiateUnder(resources->Assets(), *parent);
    button.UpdateTitle(kButtonTitleColor + av::LocalizationText::GetString(titleKey, true));
    // The listener owns the action, so whatever the action captures (here the popup) must live as
    // long as the button can be clicked.
    button.ListenerOnClick([action = std::move(action)](platform::engine::SceneObject*) { action(); });
    return &button;
}

void SellRunePopup::OnQuantityPopupAwake() {
    button = MakePriceButton(wg_sell, "BTN_SELL", [this] { Sell(); });
}

// For 5 of a stack of 12 the price is asked for 5 runes and the cell reads (5/12).
void SellRunePopup::ShowValue(int32_t value) {
    const int32_t price = PriceOr0([this, value](const config::RuneConfig& table) {
        return config::RuneUtils::GetRuneSellPrice(rune.type, rune.rarity, value, table);
    });
    if (button != nullptr) button->UpdateValue(price, "");
    ShowCell(0, rune, OfHeld(value, rune.count()));
}

// Sends the whole stack with the amount, where the other two popups send only its type and rarity.
void SellRunePopup::Sell() { DispatchFrom<SellRuneSignal>(ViewBinder(*this), rune, currentValue); }

// The requirement sits in the config of the next rarity up, not in the stack's own; 0 when there
// is no such config.
int32_t CombineRunePopup::Requirement() const {
    const config::RuneConfig* table = Runes();
    const config::RuneItemConfig* higher =
        table ? config::RuneUtils::FindHigherRuneRarityItemConfig(rune.type, rune.rarity, *table) : nullptr;
    return higher ? higher->lowerRuneCombinationRequirement : 0;
}

// Counts results, not runes spent: 17 runes at a requirement of 5 give 17 / 5 = 3, with 2 left
// over. Testing the requirement first also keeps the division from dividing by zero.
int32_t CombineRunePopup::Maximum() const {
    const int32_t requirement = Requirement();
    return requirement > 0 && rune.count() > 0 ? rune.count() / requirement : 0;
}

void CombineRunePopup::OnQuantityPopupAwake() {
    button = MakePriceButton(wg_sell, "BTN_COMBINE", [this] { Combine(); });
}

void CombineRunePopup::ShowValue(int32_t value) {
    const int32_t price = PriceOr0([this, value](const config::RuneConfig& table) {
        return config::RuneUtils::GetCombineRuneCost(rune.type, rune.rarity, value, table);
    });
    if (button != nullptr) button->UpdateValue(price, "");
    // The amount is turned back into runes spent: 3 results at a requirement of 5 from 17 runes
    // show (15/17). Widening before the multiplication keeps a large product from overflowing 32
    // bits.
    ShowCell(0, rune, OfHeld(int64_t{value} * Requirement(), rune.count()));
    // Checked before Higher is asked, as the highest rarity has no result to show.
    if (userdata::RuneRarityMethods::IsHighest(rune.rarity)) {
        HideCell(1);
        return;
    }
    result = DisplayStack(rune.type, userdata::RuneRarityMethods::Higher(rune.rarity), value);
    ShowCell(1, result, std::to_string(value));
}

void CombineRunePopup::Combine() {
    DispatchFrom<CombineRuneSignal>(ViewBinder(*this), rune.type, rune.rarity, currentValue);
}

// The lowest rarity has nothing to break down into, so its maximum is 0.
int32_t DisassembleRunePopup::Maximum() const {
    return userdata::RuneRarityMethods::IsLowest(rune.rarity) ? 0 : HeldCount();
}

void DisassembleRunePopup::OnQuantityPopupAwake() { parts::OnClick(btn_disassemble, [this] { Disassemble(); }); }

void DisassembleRunePopup::ShowValue(int32_t value) {
    ShowCell(0, rune, OfHeld(value, rune.count()));
    const config::RuneConfig* table = Runes();
    const config::RuneItemConfig* lower =
        table ? config::RuneUtils::FindLowerRuneRarityItemConfig(rune.type, rune.rarity, *table) : nullptr;
    // Covers both a missing table and a stack without a lower rarity; past this point table is not
    // null and can be used directly.
    if (lower == nullptr) {
        HideCell(1);
        return;
    }
    const config::RuneItemConfig* own = table->FindRuneItemConfig(rune.type, rune.rarity);
    // Unlike combining, the rate comes from the stack's own rarity: 4 runes at a rate of 3 yield
    // 12. Without that config the yield is 0.
    const int64_t yield = int64_t{value} * (own ? own->lowerRuneDisassemblingRate : 0);
    result = DisplayStack(rune.type, lower->RuneRarityValue(), value);
    ShowCell(1, result, fmt::format("[b]{0}", yield));
}

void DisassembleRunePopup::Disassemble() {
    DispatchFrom<DisassembleRuneSignal>(ViewBinder(*this), rune.type, rune.rarity, currentValue);
}

// Does nothing without an injected binder. The listener holds a reference to the popup, so removal
// is kept for OnRemove to end the listening.
template <class Popup, class SuccessSignal>
void RuneQuantityPopupMediator<Popup, SuccessSignal>::OnRegister() {
    if (binder == nullptr) return;
    Popup& popup = this->GetView();
    removal = ListenIgnoringPayload<SuccessSignal>(*binder, [&popup] { popup.Hide(); });
}

// OnRegister is defined in this source file, so each popup and signal pair needs its instantiation
// here or other files using it fail to link.
template class RuneQuantityPopupMediator<CombineRunePopup, OnCombineRuneSuccessSignal>;
template class RuneQuantityPopupMediator<DisassembleRunePopup, OnDisassembleRuneSuccessSignal>;

// Registers each popup under its type name, the same string the content check lists for its
// template's root, so a rename has to reach both.
void RegisterRuneQuantityPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // Links the fields all three popups have. The factories capture it by value because they are
    // kept after this function returns.
    const auto shared = [](RuneQuantityPopup& popup, const ComponentFields& f) {
        dungeon::LinkAll(popup.links, f,
                         {{"wg_currencyModifier", &popup.wg_currencyModifier}, {"btn_close", &popup.btn_close}});
        dungeon::LinkList(popup.links, f, "wg_item", popup.wg_item);
    };
    registry.Register("SellRunePopup", [shared](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<SellRunePopup>();
        shared(popup, f);
        dungeon::LinkAll(popup.links, f, {{"wg_sell", &popup.wg_sell}});
    });
    registry.Register("CombineRunePopup", [shared](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CombineRunePopup>();
        shared(popup, f);
        dungeon::LinkAll(popup.links, f, {{"wg_sell", &popup.wg_sell}});
    });
    registry.Register("DisassembleRunePopup", [shared](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<DisassembleRunePopup>();
        shared(popup, f);
        dungeon::LinkAll(popup.links, f, {{"btn_disassemble", &popup.btn_disassemble}});
    });
}

}  // namespace features
