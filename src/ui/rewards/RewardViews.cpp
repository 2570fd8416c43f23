/*
 * Fills three reward views from an item record by writing into their linked parts. Each Show turns
 * its own object on before it fills anything, and Hide turns that object off again. The row view
 * sets the general look first and then lets the item's type override it, while the cell has
 * separate branches for souls and equipment. The simple view keeps the item and passes it to its
 * cell parts.
 */
#include "ui/rewards/RewardViews.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/InventoryTools.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/ItemInfo.h"


namespace ui {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::WidgetOf;

using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::SetTextColor;
using userdata::ItemType;

constexpr platform::engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void SetWidgetEnabled(const platform::engine::ObjectHandle& part, bool enabled) {
    if (platform::ui::Widget* widget = WidgetOf(part)) widget->SetEnabled(enabled);
}

void ResizeIcon(const platform::engine::ObjectHandle& icon, float height) {
    if (platform::ui::Widget* widget = WidgetOf(icon)) widget->ResizeToHeight(height);
}

std::string Bold(int32_t amount) { return "[b]" + helpers::Utils::NumberQuantityFormat(amount); }

}  // namespace

void RewardReceiveView::Awake() {
    links.Resolve(Owner());
    // The row's own object doubles as its background. EnableBgAndQuality therefore switches the
    // widget on it and not the object, which would take the whole row off the screen.
    sp_bg = Owner().Handle();
    SetShown(bg2, false);
}

// Only Show reads the flag set here, so call this before the row is filled. Nothing in this class
// clears the flag again.
void RewardReceiveView::EnableBg2() {
    SetShown(bg2, true);
    disableBgAndQuality = true;
}

void RewardReceiveView::EnableBgAndQuality(bool enable) {
    SetWidgetEnabled(sp_bg, enable);
    SetWidgetEnabled(sp_rarity, enable);
}

void RewardReceiveView::EnableWgTick(bool enable) { SetShown(wgTick, enable); }

float RewardReceiveView::IconHeight() const {
    const platform::ui::Widget* icon = WidgetOf(sp_icon);
    return icon ? icon->height : 0.0f;
}

// Values common to all kinds are written first, so that a reused row keeps nothing from its last
// item, and the two switches then correct them. A crafting material, for example, gets height 120
// and its value as text, then height 90 and its quantity instead.
void RewardReceiveView::Show(const userdata::ItemInfo& item) {
    Owner().SetActive(true);
    SetShown(lb_leftTop, false);
    SetShown(lb_rightTop, false);
    SetShown(wg_tier, false);
    SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(item));
    ResizeIcon(sp_icon, kIconHeight);
    SetText(lb_name, Bold(item.value));
    SetTextColor(lb_name, kWhite);
    if (auto* icon = sp_icon.Get()) icon->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EnableBgAndQuality(!disableBgAndQuality);
    switch (item.type) {
        case ItemType::SkillPoint: ResizeIcon(sp_icon, kSkillPointIconHeight); break;
        case ItemType::ExpTicket:
        case ItemType::SoulTicket:
        case ItemType::AutoTicket: ResizeIcon(sp_icon, kTicketIconHeight); break;
        case ItemType::RandomEquipment:
        case ItemType::RandomRune:
        case ItemType::RandomPet:
            ResizeIcon(sp_icon, kTicketIconHeight);
            SetText(lb_name, configManager ? random_card::CardNameOf(*configManager, item)
                                           : dungeon::reward_cell::ItemName(item));
            break;
        case ItemType::CraftingMaterial:
            ResizeIcon(sp_icon, kMaterialIconHeight);
            SetText(lb_name, Bold(item.quantity));
            break;
        default: break;
    }
    // This switch comes after the general setting and can only turn the background and frame off.
    // Its kinds differ from those above: a random rune or pet is resized to 100 but keeps its
    // frame, while a health potion loses the frame and stays at 120.
    switch (item.type) {
        case ItemType::CommonHpPotion:
        case ItemType::ExpTicket:
        case ItemType::SoulTicket:
        case ItemType::RandomEquipment:
        case ItemType::AutoTicket: EnableBgAndQuality(false); break;
        default: break;
    }
}

void RewardReceiveView::Hide() { Owner().SetActive(false); }

void RewardItemView::Show(const userdata::ItemInfo& item) {
    Owner().SetActive(true);
    // Souls and equipment are the two kinds drawn here. For another type the cell is only turned
    // on and its lock hidden.
    if (item.type == ItemType::Soul) {
        SetText(lb_name, "[b]" + av::LocalizationText::ITEM_TYPE_SOUL());
        SetTextColor(lb_name, kWhite);
        SetShown(lb_quantity, true);
        SetShown(lb_rightTop, false);
        SetShown(lb_leftTop, false);
        SetShown(wg_tier, false);
        if (platform::ui::Widget* quantity = WidgetOf(lb_quantity)) quantity->pivot = platform::ui::Pivot::Bottom;
        SetText(lb_quantity, Bold(item.value));
        SetTextColor(lb_quantity, kWhite);
        // Only x is set to 0; the other coordinates stay as they were. The equipment branch hides
        // this label, so it has no need to undo the move.
        if (auto* quantity = lb_quantity.Get()) {
            auto position = quantity->GetTransform().LocalPosition();
            position.x = 0.0f;
            quantity->GetTransform().SetLocalPosition(position);
        }
        SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(item));
        ResizeIcon(sp_icon, kSoulIconHeight);
        SetSprite(sp_rarity, dungeon::reward_cell::RarityFrameSprite(dungeon::reward_cell::ItemRarity(item)));
    } else if (item.type == ItemType::Equipment) {
        if (item.EquipmentConfigId)
            features::InventoryTools::ShowRewardEquipment(configManager.get(), *item.EquipmentConfigId, lb_name, lb_tier,
                                                          lb_rightTop, lb_leftTop, sp_rarity, sp_icon);
        SetShown(lb_quantity, false);
    }
    SetShown(icon_lock, false);
}

void RewardItemView::Hide() { Owner().SetActive(false); }

void SimpleRewardView::Show(RewardItem itemInfo) {
    Owner().SetActive(true);
    // The pointer is stored even when it is null. ItemInfo() then returns null and the parts are
    // not filled.
    shown = std::move(itemInfo);
    if (shown) parts.ShowReward(*shown);
}

void SimpleRewardView::Hide() { Owner().SetActive(false); }

}  // namespace ui
