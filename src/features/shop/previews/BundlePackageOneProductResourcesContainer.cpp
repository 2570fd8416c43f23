/*
 * Shows how much soul, crystal and essence a package holds, one row per kind. The container walks
 * the rewards, passes each matching one to its row and afterwards hides the rows that got none. It
 * also remembers whether the soul and gem rows were hidden, and those flags describe the latest
 * Show only. A row turns its reward into text through a static function that reports kinds it does
 * not know as having no text.
 */
#include "features/shop/previews/BundlePackageOneProductResourcesContainer.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/ui/TemplateFields.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::ItemType;

// The amount is formatted first and the localized name follows it, after an opening bold tag.
std::string BoldAmount(int32_t amount, const char* key) {
    return "[b]" + helpers::Utils::NumberQuantityFormat(amount) + " " + av::LocalizationText::GetString(key, true);
}

// The result can be null, since a template may lack a row; the two helpers below then do nothing,
// so callers need no check of their own.
OneProductResourcesView* RowOf(const platform::engine::ObjectHandle& row) {
    return parts::ComponentOf<OneProductResourcesView>(row);
}

void ShowRow(const platform::engine::ObjectHandle& row, const userdata::ItemInfo& item) {
    if (OneProductResourcesView* view = RowOf(row)) view->Show(item);
}

void HideRow(const platform::engine::ObjectHandle& row) {
    if (OneProductResourcesView* view = RowOf(row)) view->Hide();
}

}  // namespace

std::optional<std::string> OneProductResourcesView::QuantityText(const userdata::ItemInfo& item) {
    switch (item.type) {
        case ItemType::CraftingMaterial:
            // For crafting materials the value says which material it is, so the amount has to
            // come from the quantity: value 3 with quantity 20 shows 20 legendary essences. Souls
            // and crystals carry the amount in the value itself.
            if (item.value == BundlePackageOneProductResourcesContainer::kLegendaryEssence)
                return BoldAmount(item.quantity, "POWDER_LEGENDARY");
            if (item.value == BundlePackageOneProductResourcesContainer::kUltimateEssence)
                return BoldAmount(item.quantity, "POWDER_ULTIMATE");
            return std::nullopt;
        case ItemType::Soul: return BoldAmount(item.value, "ITEM_TYPE_SOUL");
        case ItemType::Crystal: return BoldAmount(item.value, "ITEM_TYPE_CRYSTAL");
        default: return std::nullopt;
    }
}

void OneProductResourcesView::Link(OneProductResourcesView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields, {{"lb_quantity", &view.lb_quantity}});
}

void OneProductResourcesView::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    // Without a text the label keeps its earlier content, though the row has been activated.
    if (const std::optional<std::string> text = QuantityText(itemInfo)) parts::SetText(lb_quantity, *text);
}

void OneProductResourcesView::Hide() { Owner().SetActive(false); }

void BundlePackageOneProductResourcesContainer::Link(BundlePackageOneProductResourcesContainer& view,
                                                     const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"soul", &view.soul}, {"gem", &view.gem}, {"legendaryEssence", &view.legendaryEssence},
                      {"ultimateEssence", &view.ultimateEssence}});
}

void BundlePackageOneProductResourcesContainer::Show(const std::vector<userdata::ItemInfo>& itemInfos) {
    // Reset on every call, because the same container can be shown again with another package.
    hideGem = false;
    hideSoul = false;
    bool hasSoul = false, hasGem = false, hasLegendary = false, hasUltimate = false;
    // A row is overwritten, not added to: soul rewards of 100 and then 200 leave 200 on the row.
    // Rewards of other types, and crafting materials other than the two essences, are passed over.
    for (const userdata::ItemInfo& item : itemInfos) {
        if (item.type == ItemType::Soul) {
            ShowRow(soul, item);
            hasSoul = true;
        } else if (item.type == ItemType::Crystal) {
            ShowRow(gem, item);
            hasGem = true;
        } else if (item.type == ItemType::CraftingMaterial && item.value == kLegendaryEssence) {
            ShowRow(legendaryEssence, item);
            hasLegendary = true;
        } else if (item.type == ItemType::CraftingMaterial && item.value == kUltimateEssence) {
            ShowRow(ultimateEssence, item);
            hasUltimate = true;
        }
    }
    // The flag follows the rewards and not the row, so it is set even if the template has no such
    // row.
    if (!hasSoul) {
        HideRow(soul);
        hideSoul = true;
    }
    if (!hasGem) {
        HideRow(gem);
        hideGem = true;
    }
    if (!hasLegendary) HideRow(legendaryEssence);
    if (!hasUltimate) HideRow(ultimateEssence);
}

}  // namespace features
