/*
 * Turns reward items into the cells of a reward row, reusing views that are made once. MakeUnder
 * creates the cells under a table and gives each the configuration, and Awake notes the template's
 * name colour. Fill pairs views with items by index and calls Show or Hide on each. Show writes
 * the general texts first, then lets some item types replace the name. The scene objects own the
 * views, so the returned vector holds plain borrowed pointers.
 */
#include "features/arena/ui/RewardListItemView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::ItemType;

// A crafting material gets its icon from its type and rarity; one that carries no Material falls
// through to the general item icon.
std::string IconOf(const userdata::ItemInfo& item) {
    if (item.type == ItemType::CraftingMaterial && item.Material) return Utils::MaterialIconSprite(item.Material->type, item.Material->rarity);
    return dungeon::reward_cell::ItemIconSprite(item);
}

// The icon at its own aspect, as large as fits the square box.
void FitIconInBox(const platform::engine::ObjectHandle& part, float box) {
    platform::ui::Widget* icon = parts::WidgetOf(part);
    if (icon == nullptr) return;
    const platform::engine::Vector2 native = icon->NativeSize();
    // A part without a usable sprite size keeps its current size, which also keeps the divisions
    // below away from zero.
    if (native.x <= 0.0f || native.y <= 0.0f) return;
    // The smaller ratio makes the longer side touch the box: 132 by 88 in a box of 66 gives
    // min(0.5, 0.75) = 0.5, so 66 by 44. Small icons grow too: 33 by 22 gets scale 2 and also ends
    // at 66 by 44.
    const float scale = std::min(box / native.x, box / native.y);
    icon->width = native.x * scale;
    icon->height = native.y * scale;
}

}  // namespace

void RewardListItemView::Awake() {
    links.Resolve(Owner());
    // Show writes this colour back each time, so a reused cell starts from the template's look.
    if (const auto* name = parts::ComponentOf<platform::ui::Label>(lb_name)) nameColor = name->color;
}

void RewardListItemView::Show(const userdata::ItemInfo& item) {
    Owner().SetActive(true);
    // A quantity of 1 writes an empty text instead of skipping the call, which clears the count
    // left by the cell's previous item.
    parts::SetText(lb_quantity, item.quantity > 1 ? fmt::format("x{0}", item.quantity) : std::string());
    parts::SetTextColor(lb_name, nameColor);
    parts::SetText(lb_name, "[b]" + helpers::Utils::NumberQuantityFormat(item.value) + "[/b]");
    parts::SetSprite(sp_icon, IconOf(item));
    // Must follow SetSprite, as the fit is worked out from the native size of the sprite just set.
    FitIconInBox(sp_icon, kIconBox);
    // These types replace the amount written above with a name; the others keep the amount.
    switch (item.type) {
        case ItemType::RandomEquipment:
        case ItemType::RandomRune:
        case ItemType::RandomPet:
            parts::SetText(lb_name, configManager ? ui::random_card::CardNameOf(*configManager, item) : dungeon::reward_cell::ItemName(item));
            break;
        case ItemType::CraftingMaterial:
            // A row's material is its configuration's id, named by its kind.
            if (item.Material)
                Utils::GetMaterialName(item.Material->type, item.Material->rarity, lb_name);
            else
                parts::SetText(lb_name, dungeon::reward_cell::ItemName(item));
            break;
        default: break;
    }
}

void RewardListItemView::Hide() { Owner().SetActive(false); }

std::vector<RewardListItemView*> RewardListItemView::MakeUnder(const platform::inject::InjectionBinder& binder,
                                                               const platform::engine::ObjectHandle& table, int32_t count,
                                                               const char* what) {
    std::vector<RewardListItemView*> views;
    platform::engine::SceneObject* holder = table.Get();
    if (holder == nullptr) return views;
    const auto configs = binder.TryGet<config::ConfigManager>();
    // The try surrounds the whole loop, so a failure ends it but keeps the views already made:
    // failing at i = 2 returns two.
    try {
        for (int32_t i = 0; i < count; ++i) {
            platform::engine::SceneObject& made = InstantiateUnder(binder, kTemplatePath, *holder);
            made.SetName(fmt::format("Item{0}", i));
            auto* view = made.GetComponent<RewardListItemView>();
            if (view == nullptr) throw std::runtime_error(fmt::format("'{0}' has no RewardListItemView", kTemplatePath));
            view->configManager = configs;
            views.push_back(view);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0} lacks its items: {1}", what, failure.what()));
    }
    return views;
}

void RewardListItemView::Fill(const std::vector<RewardListItemView*>& views, const std::vector<userdata::ItemInfo>& items,
                              const platform::engine::ObjectHandle& table) {
    for (std::size_t j = 0; j < views.size(); ++j) {
        // The loop runs over the views, so items past the last view are not shown: three views and
        // five items show items 0 to 2.
        if (j < items.size())
            views[j]->Show(items[j]);
        else
            views[j]->Hide();
    }
    // Cells were shown or hidden above, so the table has to place the remaining ones anew.
    parts::Relayout(table);
}

void RegisterRewardListItemComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("RewardListItemView", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        // Linking just records the names here; the handles are resolved in Awake.
        auto& view = o.AddComponent<RewardListItemView>();
        dungeon::LinkAll(view.links, f, {{"lb_quantity", &view.lb_quantity}, {"sp_icon", &view.sp_icon}, {"lb_name", &view.lb_name}});
    });
}

}  // namespace features
