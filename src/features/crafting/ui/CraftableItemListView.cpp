/*
 * Draws the recipes of a crafting tab as titled groups of cells. The list sorts the recipes into
 * groups by a text key and hands each group to a header; the header hands each recipe to a cell,
 * which shows the item's picture and a badge for sufficient materials. Headers and cells are
 * pooled: they are made when a longer list needs them, later only hidden, and reused by index. A
 * tap goes the other way, from the cell to the shared CraftingDataManager.
 */
#include "features/crafting/ui/CraftableItemListView.h"

#include <algorithm>
#include <cctype>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Drags on a cell scroll the list it sits in.
void ForwardDrags(platform::engine::SceneObject& cell) {
    // A cell whose template already carries a DragScrollView keeps it instead of getting a second
    // one.
    if (cell.GetComponent<platform::ui::DragScrollView>() == nullptr) cell.AddComponent<platform::ui::DragScrollView>();
}

}  // namespace

// Ties names in the item template to this view's handles: the shared picture bindings plus the
// quantity label. The table is built on the first call and then shared; its accessors capture
// nothing and receive the view as an argument, so one table serves every instance.
const std::vector<dungeon::WidgetBinding<CraftingPreviewItemView>>& CraftingPreviewItemView::WidgetBindings() {
    using View = CraftingPreviewItemView;
    using platform::engine::ObjectHandle;
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureBindings<View>({
        {"lb_quantity", [](View& v) -> ObjectHandle& { return v.lb_quantity; }},
    });
    return table;
}

CraftingPreviewItemView* CraftingPreviewItemView::MakeUnder(const platform::inject::InjectionBinder* binder,
                                                            platform::engine::SceneObject& parent) {
    platform::engine::SceneObject* made = MakeTemplateUnder(binder, kItemTemplatePath, parent);
    // The null is passed on to CraftableItemView, which keeps it and then works without a picture.
    if (made == nullptr) return nullptr;
    auto& view = dungeon::InventoryTools::MapClassValue<CraftingPreviewItemView>(*made);
    // The picture shows the recipe; taps go to the cell around it.
    if (auto* touch = made->GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    made->SetActive(false);
    return &view;
}

void CraftingPreviewItemView::Show(const CraftableItem& craftableItem, platform::inject::Context* context) {
    Owner().SetActive(true);
    parts::SetShown(wg_tier, false);
    if (const auto* rune = std::get_if<userdata::Rune>(&craftableItem.item)) {
        InventoryTools::ShowRuneInInventory(*rune, lb_name, lb_quantity, sp_rarity, sp_icon);
    } else if (const auto* piece = std::get_if<userdata::EquipmentCollectData>(&craftableItem.item)) {
        const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
        InventoryTools::ShowEquipmentInInventory(configs.get(), CurrentHero(context), *piece, lb_name, lb_tier, {}, {},
                                                     sp_rarity, sp_icon, true);
        // Has to follow ShowEquipmentInInventory(): both write to lb_name, and a recipe is titled
        // by its rarity and not by the piece.
        Utils::GetEquipmentRarityTitle(craftableItem.rarity, lb_name);
    }
    // Blanking comes last because the rune helper is given lb_quantity too; done earlier, a count
    // could remain on the picture.
    parts::SetText(lb_leftTop, "");
    parts::SetText(lb_rightTop, "");
    parts::SetText(lb_quantity, "");
}

void CraftingPreviewItemView::Hide() { Owner().SetActive(false); }

void CraftableItemView::OnViewAwake() {
    // The handles are filled here, so the lookup of itemContainer has to come after it.
    links.Resolve(Owner());
    if (platform::engine::SceneObject* container = itemContainer.Get())
        previewItemView = CraftingPreviewItemView::MakeUnder(ViewBinder(*this), *container);
    parts::OnClick(Owner().Handle(), [this] { Select(); });
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        onChangeCraftable = manager->ListenOnChangeCraftable([] {});
}

// Gives back the handle taken in OnViewAwake(). The manager is looked up again and not kept, so
// nothing is done if the service no longer exists.
void CraftableItemView::OnViewDestroy() {
    if (const auto manager = core::Service::Get<CraftingDataManager>())
        manager->UnistenOnChangeCraftable(onChangeCraftable);
}

// Hands over the recipe together with the cell. Cells are reused for other recipes, so ItemData()
// on a kept pointer gives the recipe shown at that moment, not necessarily the one tapped.
void CraftableItemView::Select() {
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SelectCraftableItem(itemData, this);
}

// The recipe is stored before UpdateData(), which draws from itemData alone. The cell owns its
// copy, so the caller's list need not outlive the call.
void CraftableItemView::Show(CraftableItem item) {
    Owner().SetActive(true);
    itemData = std::move(item);
    UpdateData();
}

void CraftableItemView::Hide() { Owner().SetActive(false); }

void CraftableItemView::UpdateData() {
    if (previewItemView != nullptr) previewItemView->Show(itemData, RegisteredContext());
    const auto utils = CraftUtils::Current(RegisteredContext());
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // The chain stops at the first missing part, so the inventory is dereferenced only when there
    // is one. Without a hero or the crafting utilities the badge is hidden.
    parts::SetShown(notifyContainer, utils && inventory && utils->IsEnoughMaterials(itemData, *inventory));
}

// Shows the items in the first cells by index and hides the rest. With 5 cells from an earlier
// group and 3 items, nothing is made, cells 0 to 2 are redrawn and cells 3 and 4 are hidden.
void CraftableItemHeaderView::Show(const std::string& type, const std::string& suffix,
                                   const std::vector<CraftableItem>& items) {
    Owner().SetActive(true);
    parts::SetText(lbName, av::LocalizationText::GetString("HEADER_" + type + suffix, true));
    platform::engine::SceneObject* grid = containerGrid.Get();
    while (grid != nullptr && itemViews.size() < items.size()) {
        platform::engine::SceneObject* made = MakeTemplateUnder(ViewBinder(*this), CraftableItemView::kTemplatePath, *grid);
        auto* cell = made ? made->GetComponent<CraftableItemView>() : nullptr;
        // Without this exit a template that cannot be made would keep the loop running for ever,
        // as the pool would never reach the wanted size.
        if (cell == nullptr) break;
        // Named by place, so a script finds each cell.
        made->SetName("Item" + std::to_string(itemViews.size()));
        ForwardDrags(*made);
        itemViews.push_back(cell);
    }
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        if (i < items.size()) {
            itemViews[i]->Show(items[i]);
        } else {
            itemViews[i]->Hide();
        }
    }
    // Runs once the cells are shown or hidden, because the header's height is then taken from the
    // layout's content bounds.
    parts::Relayout(containerGrid);
    // The header spans its grid, so the list stacks the next header below it.
    const auto* layout = parts::ComponentOf<platform::ui::Layout>(containerGrid);
    // The height is the grid's offset below the header's origin plus the height of its content;
    // the sign is turned because a lower grid has a negative y. A grid at y = -40 with content 200
    // high gives 40 + 200 = 240.
    auto* widget = Owner().GetComponent<platform::ui::Widget>();
    if (layout != nullptr && widget != nullptr)
        widget->height = -grid->GetTransform().LocalPosition().y + layout->ContentBounds().height;
}

void CraftableItemHeaderView::Hide() { Owner().SetActive(false); }

// The key both separates the groups and forms the middle of the title key. A type named
// "Equipment" with the sub-type "Sword" gives "EQUIPMENT_SWORD", which the header looks up as
// "HEADER_EQUIPMENT_SWORD". On the rune tab the item is not looked at, so all recipes fall into
// one group.
std::string CraftableItemListView::GroupKeyOf(ui::CraftingTabType tabType, const CraftableItem& item) {
    if (tabType == ui::CraftingTabType::CraftReforgeRune) return "RUNE";
    std::string key = helpers::EnumToString(item.type) + "_" + item.subType;
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

void CraftableItemListView::Show(ui::CraftingTabType shownTab, const std::vector<CraftableItem>& items) {
    tabType = shownTab;
    // A vector searched from the front keeps the groups in the order they first occur; a map would
    // sort the headers by key. Items with keys A, B, A give group A with the first and third item,
    // then group B with the second.
    std::vector<std::pair<std::string, std::vector<CraftableItem>>> groups;
    for (const CraftableItem& item : items) {
        const std::string key = GroupKeyOf(tabType, item);
        auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto& g) { return g.first == key; });
        // The insertion may invalidate iterators, so the one it returns replaces the old one
        // before the item is added.
        if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
        group->second.push_back(item);
    }
    platform::engine::SceneObject* table = container.Get();
    while (table != nullptr && headerViews.size() < groups.size()) {
        platform::engine::SceneObject* made =
            MakeTemplateUnder(ViewBinder(*this), CraftableItemHeaderView::kTemplatePath, *table);
        auto* header = made ? made->GetComponent<CraftableItemHeaderView>() : nullptr;
        if (header == nullptr) break;
        made->SetName("Header" + std::to_string(headerViews.size()));
        ForwardDrags(*made);
        headerViews.push_back(header);
    }
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // A hero with groupId 3 gives "_HERO3"; without a hero the suffix is "_HERO0".
    const std::string heroSuffix = "_HERO" + std::to_string(hero ? hero->groupId : 0);
    for (std::size_t i = 0; i < headerViews.size(); ++i) {
        if (i >= groups.size()) {
            headerViews[i]->Hide();
            continue;
        }
        const auto& [key, groupItems] = groups[i];
        // A group is created together with its first item, so front() always exists, and that item
        // decides for the whole group. The item type is tested too, so a recipe of another type
        // gets no hero suffix whatever its equipmentType holds.
        const bool weapon = groupItems.front().equipmentType == config::EquipmentType::WEAPON &&
                            groupItems.front().type == userdata::ItemType::Equipment;
        headerViews[i]->Show(key, weapon ? heroSuffix : "", groupItems);
    }
    // The headers set their own heights in Show(), so stacking them has to wait until the loop is
    // done.
    parts::Relayout(container);
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(scrollView)) scroll->ResetPosition();
}

void RegisterCraftableItemListComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The factory only records which named field belongs to which handle; the handles are resolved
    // when the view awakes. The strings must match the field names in the scene data.
    registry.Register("CraftableItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& cell = o.AddComponent<CraftableItemView>();
        dungeon::LinkAll(cell.links, f,
                         {{"itemContainer", &cell.itemContainer}, {"notifyContainer", &cell.notifyContainer}});
    });
    registry.Register("CraftableItemHeaderView", [](SceneObject& o, const ComponentFields& f) {
        auto& header = o.AddComponent<CraftableItemHeaderView>();
        dungeon::LinkAll(header.links, f, {{"lbName", &header.lbName}, {"containerGrid", &header.containerGrid}});
    });
    registry.Register("CraftableItemListView", [](SceneObject& o, const ComponentFields& f) {
        auto& list = o.AddComponent<CraftableItemListView>();
        dungeon::LinkAll(list.links, f, {{"container", &list.container}, {"scrollView", &list.scrollView}});
    });
}

}  // namespace features
