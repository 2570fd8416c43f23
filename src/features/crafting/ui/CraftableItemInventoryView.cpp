/*
 * Lays craftable items out as rows of cells in a wrapping list. Show cuts the items into rows and
 * gives the list a factory that makes each row view with its cells, which OnShow then fills from a
 * row's data. A cell holds its own copy of the item and redraws its text on a timer and on the
 * mediator's signals. The selection lives in CraftingDataManager: a tap only tells the manager,
 * and the cells update their highlight when it reports a change.
 */
#include "features/crafting/ui/CraftableItemInventoryView.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/HexColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

void CraftableItemInventoryItemView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(Owner().Handle(), [this] { Select(); });
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        onChangeCraftable = manager->ListenOnChangeCraftable([this] { CheckSelected(); });
}

// The listener captures this cell, so it is taken off before the cell goes; otherwise the manager
// would call into a destroyed view.
void CraftableItemInventoryItemView::OnViewDestroy() {
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        manager->UnistenOnChangeCraftable(onChangeCraftable);
}

void CraftableItemInventoryItemView::Select() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    // A cell that has not been shown yet holds no item, and its tap does nothing.
    if (manager && itemData) manager->SelectCraftableItem(*itemData, nullptr);
}

void CraftableItemInventoryItemView::CheckSelected() {
    // Hidden cells are skipped without going stale, because Show checks the selection again.
    if (!Owner().ActiveSelf() || !itemData) return;
    const auto manager = core::Service::Get<CraftingDataManager>();
    const std::optional<CraftableItem> selected = manager ? manager->GetCraftableItem() : std::nullopt;
    // With no manager or nothing selected, the optional is empty and the highlight goes off.
    parts::SetShown(wgSelect, selected && *selected == *itemData);
}

// The order matters: CheckSelected and UpdateData read both the active flag and itemData, so a
// cell still inactive at that point would get no highlight and no progress text.
void CraftableItemInventoryItemView::Show(const CraftableItem& item) {
    Owner().SetActive(true);
    itemData = item;
    time = 0.0f;
    CheckSelected();
    UpdateData();
}

// Leaves itemData set, so a signal can still rewrite a hidden cell's name; the active checks hold
// back its highlight and progress.
void CraftableItemInventoryItemView::Hide() { Owner().SetActive(false); }

void CraftableItemInventoryItemView::Update(float deltaTime) {
    if (!itemData) return;
    time += deltaTime;
    if (time < delay) return;
    // Restarts from zero and drops the excess. With a delay of 1 and steps of 0.4, the redraw
    // comes at 1.2 and counting resumes from 0, not 0.2.
    time = 0.0f;
    UpdateData();
}

// Each redraw writes the name first, because the later steps build on the label's text: the markup
// wraps it and CheckCrafting appends the progress to it.
void CraftableItemInventoryItemView::UpdateData() {
    if (!itemData) return;
    if (const auto* rune = std::get_if<userdata::Rune>(&itemData->item)) {
        Utils::GetRuneName(rune->type, rune->rarity, lbName);
    } else if (const auto* piece = std::get_if<userdata::EquipmentCollectData>(&itemData->item)) {
        const platform::inject::InjectionBinder* binder = ViewBinder(*this);
        const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
        const auto looks = configs ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr;
        const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
        // The equipment name also takes the hero's group; with no hero, 0 is passed.
        if (looks) Utils::GetEquipmentName(*looks, piece->configId, hero ? hero->groupId : 0, lbName);
    }
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lbName)) {
        // Moves the label's colour into a tag around the name and then whitens the label, so the
        // progress text added later can carry its own colour. The colour must be read before it is
        // overwritten. If HexColorText gives FF8000, "Axe" becomes "- [FF8000]Axe[-]".
        label->text = "- [" + platform::render::HexColorText(label->color) + "]" + label->text + "[-]";
        label->color = platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (Owner().ActiveSelf()) CheckCrafting(*itemData);
}

// Appends the state of a running craft to the name already in the label, so it may run only once
// per rewrite of that name.
void CraftableItemInventoryItemView::CheckCrafting(const CraftableItem& item) {
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // Progress is matched on both id and visualId, while the recipe below is found by id alone.
    const auto progress = hero ? userdata::GetCraftItemProgress(hero->GetCraftingData(), item.id, item.visualId)
                               : std::nullopt;
    const auto utils = CraftUtils::Current(RegisteredContext());
    const config::CraftRecipe* recipe = utils ? utils->GetConfig().GetCraftRecipe(item.id) : nullptr;
    auto* label = parts::ComponentOf<platform::ui::Label>(lbName);
    // No progress entry means the item is not being crafted, and the name stays as it is.
    if (!progress || recipe == nullptr || label == nullptr) return;
    const int32_t remaining = CraftUtils::GetRemaingTime(*progress, *recipe);
    // Zero and negative times both count as finished: 0 gives the "Complete" text, 1 still gives a
    // running time.
    if (remaining < 1) {
        label->text += fmt::format("[{0}] ({1})[-]", kFinishedColor, av::LocalizationText::GetString("Complete", true));
    } else {
        label->text += fmt::format("[{0}] ({1})[-]", kRunningColor, helpers::TimeUtils::TimeToString(remaining, true));
    }
}

void CraftableItemInventoryItemMediator::OnRegister() {
    CraftableItemInventoryItemView& view = GetView();
    // Redraws as soon as crafting data changes or a craft succeeds, without waiting for the cell's
    // timer.
    listeners.Listen(Binder().TryGet<OnUpdateCraftingDataSignal>(), [&view] { view.UpdateData(); });
    listeners.Listen(Binder().TryGet<OnCraftItemSuccessSignal>(), [&view] { view.UpdateData(); });
}

void CraftableItemInventoryRowView::MakeCells(const platform::inject::InjectionBinder* binder, int32_t columns) {
    platform::engine::SceneObject* under = Table.Get();
    // The row's links may not be resolved yet when the factory calls this, so they are resolved
    // here and the table is looked up again.
    if (under == nullptr) {
        links.Resolve(Owner());
        under = Table.Get();
    }
    // A row that already has cells keeps them; a second call would otherwise add a second set.
    if (under == nullptr || !itemViews.empty()) return;
    for (int32_t i = 0; i < columns; ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, CraftableItemInventoryItemView::kTemplatePath, *under);
        auto* cell = made ? made->GetComponent<CraftableItemInventoryItemView>() : nullptr;
        // A cell that cannot be made is skipped, so itemViews may hold fewer cells than there are
        // columns.
        if (cell == nullptr) continue;
        made->SetName("Item" + std::to_string(i));
        itemViews.push_back(cell);
    }
    parts::Relayout(Table);
}

void CraftableItemInventoryRowView::OnShow(const std::any& datum, int32_t) {
    Owner().SetActive(true);
    // The pointer form of any_cast gives null on another type instead of throwing, and then all
    // the cells are hidden.
    const auto* row = std::any_cast<CraftableItemInventoryRowData>(&datum);
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        // Cells beyond the row's items are hidden so that they don't keep items from an earlier
        // row. With three cells and two items, the third goes off.
        if (row != nullptr && i < row->Items.size())
            itemViews[i]->Show(row->Items[i]);
        else
            itemViews[i]->Hide();
    }
}

void CraftableItemInventoryRowView::Hide() { Owner().SetActive(false); }

// Fills rows in order and leaves the remainder in the last: 7 items in 3 columns give rows of 3, 3
// and 1. No items give no rows.
std::vector<CraftableItemInventoryRowData> CraftableItemInventoryView::CutIntoRows(const std::vector<CraftableItem>& items,
                                                                                  int32_t columns) {
    std::vector<CraftableItemInventoryRowData> rows;
    // A step of zero would never move the loop below forward.
    if (columns < 1) return rows;
    const auto perRow = static_cast<std::size_t>(columns);
    for (std::size_t at = 0; at < items.size(); at += perRow) {
        CraftableItemInventoryRowData row;
        // The end is capped at the item count. For 7 items in 3 columns the last row starts at 6
        // and ends at 7, not 9.
        row.Items.assign(items.begin() + static_cast<std::ptrdiff_t>(at),
                         items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), at + perRow)));
        rows.push_back(std::move(row));
    }
    return rows;
}

void CraftableItemInventoryView::Show(const std::vector<CraftableItem>& items) {
    auto* list = parts::ComponentOf<helpers::SimpleWrapContent>(SimpleWrapContent);
    if (list == nullptr) return;
    std::vector<std::any> rows;
    // OnShow casts back to exactly this row type, so the two must change together.
    for (auto& row : CutIntoRows(items, columns)) rows.emplace_back(std::move(row));
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // The column count that cut the rows also sets the cells per row, so each item has a place.
    // The factory keeps the binder as a plain pointer, which must stay valid for as long as the
    // list can call it.
    const helpers::WraptContentInstantiateChild instantiate{
        kRowPath, kRowCount, [binder, count = columns](const std::string& path, platform::engine::SceneObject& parent) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, path, parent);
            auto* row = made ? made->GetComponent<CraftableItemInventoryRowView>() : nullptr;
            // The cells are made before the row is returned, so they exist by the time the list
            // can fill it.
            if (row != nullptr) row->MakeCells(binder, count);
            return made;
        }};
    list->Setup(std::move(rows), instantiate);
}

void RegisterCraftableItemInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftableItemInventoryItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftableItemInventoryItemView>();
        dungeon::LinkAll(view.links, f, {{"lbName", &view.lbName}, {"wgSelect", &view.wgSelect}});
    });
    registry.Register("CraftableItemInventoryRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<CraftableItemInventoryRowView>();
        dungeon::LinkAll(row.links, f, {{"Table", &row.Table}});
    });
    registry.Register("CraftableItemInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftableItemInventoryView>();
        dungeon::LinkAll(view.links, f, {{"SimpleWrapContent", &view.SimpleWrapContent}});
        // Passes the view's present value as the fallback for a template that sets no column
        // count.
        view.columns = f.Int("columns", view.columns);
    });
}

}  // namespace features
