/*
 * Shows one crafting material in detail and lets the player choose how many of a stack to sell.
 * CraftingMaterialInfoView is the shared panel: CraftingMaterialInfoPopup wraps it for reading
 * only, while in its inventory form the Sell button sends the stored material on by signal.
 * SellMaterialPopup keeps the material and the chosen amount, and OnChangeValue brings price and
 * cell text in line with that amount before Sell dispatches both. The awake methods build the
 * child views, so they have to run before Show fills them; a child that could not be built stays
 * null and is skipped.
 */
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/widgets/CurrencyModifierContainer.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Gives null when the holder handle is empty. Callers keep the raw pointer and test it before each
// use.
CraftingMaterialView* MakeMaterialCellIn(const platform::inject::InjectionBinder* binder,
                                         const platform::engine::ObjectHandle& holder) {
    platform::engine::SceneObject* parent = holder.Get();
    return parent ? CraftingMaterialView::MakeUnder(binder, *parent) : nullptr;
}

}  // namespace

// The key is made from the enum names, so a new or renamed type or rarity needs a localization
// entry of the matching name.
std::string CraftingMaterialInfoView::DescKey(const userdata::CraftingMaterial& material) {
    return fmt::format("{0}_{1}_DESC", helpers::EnumToString(material.type), helpers::EnumToString(material.rarity));
}

void CraftingMaterialInfoView::OnViewAwake() {
    // Has to come first: the cell holder and the buttons used below are handles that the links
    // fill in.
    links.Resolve(Owner());
    materialView = MakeMaterialCellIn(ViewBinder(*this), wg_item);
    parts::OnClick(btn_close, [this] { Close(); });
    parts::OnClick(btn_ok, [this] { Close(); });
    parts::OnClick(btn_sell, [this] { Sell(); });
}

// Keeps its own copy of the material, because Sell sends it later, when the caller's reference may
// be gone.
void CraftingMaterialInfoView::Show(const userdata::CraftingMaterial& material, ViewMaterialInfoType viewType) {
    Owner().SetActive(true);
    craftingMaterial = material;
    if (materialView != nullptr) materialView->Show(craftingMaterial);
    parts::SetText(lb_info, av::LocalizationText::GetString(DescKey(craftingMaterial), true));
    const bool inInventory = viewType == ViewMaterialInfoType::IN_INVENTORY;
    // Exactly one of the two buttons shows: Sell for IN_INVENTORY, OK for any other view type.
    parts::SetShown(btn_ok, !inInventory);
    parts::SetShown(btn_sell, inInventory);
    // Comes after the cell's own Show, so nothing that call does to the label can undo the hiding.
    if (!inInventory && materialView != nullptr) parts::SetShown(materialView->lb_quantity, false);
}

void CraftingMaterialInfoView::Close() {
    // Runs a copy, since the action may replace onClose or destroy this view while it is still
    // running. The test matters because calling an empty std::function throws.
    const std::function<void()> action = onClose;
    if (action) action();
}

// Nothing is sold yet; this only asks for the popup in which the amount is chosen.
void CraftingMaterialInfoView::Sell() { DispatchFrom<ShowSellMaterialPopupSignal>(ViewBinder(*this), craftingMaterial); }

void CraftingMaterialInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* holder = container.Get();
    platform::engine::SceneObject* made =
        holder ? MakeTemplateUnder(ViewBinder(*this), CraftingMaterialInfoView::kTemplatePath, *holder) : nullptr;
    infoView = made ? made->GetComponent<CraftingMaterialInfoView>() : nullptr;
    // Until this is set, the panel's close action does nothing. Both its close and OK buttons now
    // hide the popup.
    if (infoView != nullptr) infoView->AddListenerOnClose([this] { Hide(); });
}

void CraftingMaterialInfoPopup::Show(const userdata::CraftingMaterial& material) {
    Owner().SetActive(true);
    if (infoView != nullptr) infoView->Show(material, ViewMaterialInfoType::INFO_ONLY);
}

void SellMaterialPopup::OnPopupAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    materialView = MakeMaterialCellIn(binder, wg_item);
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    // The price button needs both its holder and the resource loader. If either is absent,
    // buttonSellView stays null and the later updates skip it.
    if (platform::engine::SceneObject* parent = wg_sell.Get(); parent && resources) {
        buttonSellView = &ui::ButtonSellView::InstantiateUnder(resources->Assets(), *parent);
        buttonSellView->UpdateTitle(kButtonTitleColor + av::LocalizationText::GetString("BTN_SELL", true));
        buttonSellView->ListenerOnClick([this](platform::engine::SceneObject*) { Sell(); });
    }
    if (platform::engine::SceneObject* holder = wg_currencyModifier.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(binder, ui::CurrencyModifierContainer::kTemplatePath, *holder))
            currencyModifierContainer = made->GetComponent<ui::CurrencyModifierContainer>();
    // OnChangeValue prices whatever material holds at that moment, so the material has to be
    // stored before the stepper starts to report.
    if (currencyModifierContainer != nullptr)
        currencyModifierContainer->ListenerOnChangeValue([this](int value) { OnChangeValue(value); });
    parts::OnClick(btn_close, [this] { Hide(); });
}

// Stores the material before the stepper's Init, because a value reported from there would be
// priced and printed from it. For a stack of 12 the stepper gets the range 1 to 12. Without a
// stepper the amount is 0.
void SellMaterialPopup::Show(const userdata::CraftingMaterial& shown) {
    Owner().SetActive(true);
    material = shown;
    if (materialView != nullptr) materialView->Show(material);
    if (currencyModifierContainer != nullptr) currencyModifierContainer->Init(1, material.quantity());
    // The cell and the price follow the stepper's value.
    OnChangeValue(currencyModifierContainer != nullptr ? currencyModifierContainer->CurrentValue() : 0);
}

// Single place where the amount changes. With value 3 and a stack of 12 it stores 3, prices three
// units of the material's rarity and sets the cell text to "[b](3/12)".
void SellMaterialPopup::OnChangeValue(int32_t value) {
    currentValue = value;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const std::optional<CraftUtils> utils = configs ? CraftUtils::Of(*configs) : std::nullopt;
    // The price falls back to 0 when the binder, the configs or the craft utilities are not
    // available; the amount is kept all the same.
    const int64_t price = utils ? utils->GetMaterialSellPrice(material.rarity, value) : 0;
    // The price is computed in 64 bits but the button takes 32. A price of 3,000,000,000 is
    // therefore displayed as 2,147,483,647 instead of wrapping to a negative number. The cap
    // touches the display only, as Sell does not send the price.
    if (buttonSellView != nullptr)
        buttonSellView->UpdateValue(static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max())),
                                    "");
    if (materialView != nullptr)
        parts::SetText(materialView->lb_quantity, fmt::format("[b]({0}/{1})", value, material.quantity()));
}

// The sale popup closes once it has asked; the command checks the amount.
void SellMaterialPopup::Sell() {
    // Sends the amount last stored by OnChangeValue, not a fresh reading of the stepper.
    DispatchFrom<SellMaterialSignal>(ViewBinder(*this), material, currentValue);
    Hide();
}

// Ties component names to factories that add the component and link its fields. The quoted field
// names are lookup keys separate from the C++ members, so renaming a member must leave its string
// alone. LinkAll receives the addresses of the handles, which the awake methods resolve later.
void RegisterCraftingMaterialInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftingMaterialInfoView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftingMaterialInfoView>();
        dungeon::LinkAll(view.links, f,
                         {{"wg_item", &view.wg_item}, {"lb_info", &view.lb_info}, {"btn_close", &view.btn_close},
                          {"btn_ok", &view.btn_ok}, {"btn_sell", &view.btn_sell}});
    });
    registry.Register("CraftingMaterialInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CraftingMaterialInfoPopup>();
        dungeon::LinkAll(popup.links, f, {{"container", &popup.container}});
    });
    registry.Register("SellMaterialPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<SellMaterialPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"wg_item", &popup.wg_item}, {"wg_sell", &popup.wg_sell},
                          {"wg_currencyModifier", &popup.wg_currencyModifier}, {"btn_close", &popup.btn_close}});
    });
}

}  // namespace features
