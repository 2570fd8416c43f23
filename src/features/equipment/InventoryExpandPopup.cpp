/*
 * Runs the popup that sells inventory levels. The slider is the source of the choice: plus and
 * minus only move it, and OnChangeScrollBar turns its value into the level count and the cost
 * shown. Expand sends that count out as a signal and changes nothing itself. When the success
 * signal comes back, the mediator calls UpdateData, which reads the price and levels again and
 * returns the slider to zero. Hero and table are looked up at each use, so the figures follow the
 * current data.
 */
#include "features/equipment/InventoryExpandPopup.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/InventoryExpandChoice.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Null without a context, a bound ConfigManager or the table; the callers then count with 0.
std::shared_ptr<const config::InventoryExpandConfig> TableOf(platform::inject::Context* context) {
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    return configs ? configs->GetConfig<config::InventoryExpandConfig>() : nullptr;
}

}  // namespace

void InventoryExpandPopup::OnPopupAwake() {
    // The handles used below are filled through these links, so they must be resolved before
    // anything is hooked to them.
    links.Resolve(Owner());
    // The reported value is ignored, because the handler reads the bar itself and so also works
    // when called directly from SetSlider.
    if (auto* bar = parts::ComponentOf<platform::ui::ScrollBar>(scrollBar))
        bar->onChange.Add([this](float) { OnChangeScrollBar(); });
    parts::OnClick(btn_plus, [this] { ClickPlus(); });
    parts::OnClick(btn_minus, [this] { ClickMinus(); });
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_expand, [this] { Expand(); });
}

void InventoryExpandPopup::Show() {
    Owner().SetActive(true);
    UpdateData();
}

void InventoryExpandPopup::UpdateData() {
    const auto table = TableOf(RegisteredContext());
    // Set before SetSlider, which writes the cost text from it; in the other order the text would
    // show the previous price.
    crystalPerLevel = table ? table->constant.crystalPerLevel : 0;
    SetSlider(0.0f);
    UpdateExpandLevelTitle();
}

void InventoryExpandPopup::UpdateExpandLevelTitle() {
    // The format is localized text known only at run time, hence fmt::runtime. Its first argument
    // is the current level, its second the maximum.
    parts::SetText(lb_expandLevel,
                   fmt::format(fmt::runtime(av::LocalizationText::INVENTORY_EXPAND_LEVEL()), CurrentExpandLevel(),
                               MaxExpandLevel()));
}

int32_t InventoryExpandPopup::CurrentExpandLevel() const {
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // Without a hero or an inventory the level counts as 0, so the levels left are then the
    // table's whole maximum.
    return inventory ? inventory->GetInventoryExpandLevel() : 0;
}

int32_t InventoryExpandPopup::MaxExpandLevel() const {
    const auto table = TableOf(RegisteredContext());
    return table ? config::EquipmentTools::GetMaxInventoryExpandLevel(*table) : 0;
}

// Worked out on each call, so the slider's scale shrinks once a purchase raises the hero's level:
// 3 of 10 leaves 7, and 5 of 10 leaves 5.
int32_t InventoryExpandPopup::CurrentMaxlevelCanIncrease() const {
    return InventoryExpandChoice::LevelsLeft(CurrentExpandLevel(), MaxExpandLevel());
}

void InventoryExpandPopup::SetSlider(float value) {
    auto* bar = parts::ComponentOf<platform::ui::ScrollBar>(scrollBar);
    // The slider tells only of a change: the choice is read again either way.
    if (bar != nullptr) bar->SetValue(value);
    // The bar's own listener may already have run this; a repeat reads the same value and gives
    // the same result.
    OnChangeScrollBar();
}

void InventoryExpandPopup::OnChangeScrollBar() {
    const auto* bar = parts::ComponentOf<platform::ui::ScrollBar>(scrollBar);
    // A missing bar reads as 0, so nothing is chosen. With 8 levels left, a bar at 0.3 gives 2.4
    // and so 2 levels; at 50 crystals each the cost text is "[b]100[/b]".
    currentExpandIncrease =
        InventoryExpandChoice::ChoiceAt(bar != nullptr ? bar->Value() : 0.0f, CurrentMaxlevelCanIncrease());
    parts::SetText(lb_currentValue, std::to_string(currentExpandIncrease));
    parts::SetText(lb_cost, InventoryExpandChoice::CostText(currentExpandIncrease, crystalPerLevel));
    // Done after the cost text is set, since a new number can change the width the table has to
    // arrange.
    parts::Relayout(table_cost);
}

void InventoryExpandPopup::ClickPlus() {
    // With 2 of 8 chosen the slider goes to 0.375, which reads back as 3. At the last level there
    // is no value and the click does nothing.
    if (const auto slider = InventoryExpandChoice::SliderAfterPlus(currentExpandIncrease, CurrentMaxlevelCanIncrease()))
        SetSlider(*slider);
}

void InventoryExpandPopup::ClickMinus() {
    // The same in the other direction: 2 of 8 goes to 0.125 and reads back as 1. At 0 the click
    // does nothing.
    if (const auto slider = InventoryExpandChoice::SliderAfterMinus(currentExpandIncrease, CurrentMaxlevelCanIncrease()))
        SetSlider(*slider);
}

void InventoryExpandPopup::Expand() {
    platform::inject::Context* context = RegisteredContext();
    // The choice and the slider stay as they are after the dispatch; they are reset only when the
    // success signal reaches the mediator.
    if (const auto expand = context ? context->Injection().TryGet<ExpandInventorySignal>() : nullptr)
        expand->Dispatch(currentExpandIncrease);
}

void InventoryExpandPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // May be null when the signal is not bound, so OnRegister and OnRemove both check it.
    onExpand = binder.TryGet<OnExpandInventorySuccessSignal>();
}

void InventoryExpandPopupMediator::OnRegister() {
    // The listener captures this mediator, so the handle is kept for OnRemove to detach it before
    // the mediator goes away.
    if (onExpand) onExpandHandle = onExpand->AddListener([this] { GetView().UpdateData(); });
}

void InventoryExpandPopupMediator::OnRemove() {
    if (onExpand) onExpand->RemoveListener(onExpandHandle);
}

void RegisterInventoryExpandPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("InventoryExpandPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<InventoryExpandPopup>();
        // Each string is the template's field name for the handle beside it, so renaming one means
        // changing the template too. The links made here are resolved in OnPopupAwake.
        dungeon::LinkAll(popup.links, f,
                         {{"lb_expandLevel", &popup.lb_expandLevel}, {"lb_currentValue", &popup.lb_currentValue},
                          {"lb_cost", &popup.lb_cost}, {"scrollBar", &popup.scrollBar},
                          {"btn_plus", &popup.btn_plus}, {"btn_minus", &popup.btn_minus},
                          {"btn_close", &popup.btn_close}, {"btn_expand", &popup.btn_expand},
                          {"table_cost", &popup.table_cost}});
    });
}

}  // namespace features
