/*
 * Fills one slot of a package preview, either with a rolled piece or pet or as an empty slot. The
 * two views hold the same five handles, so linking and waking are shared templates: Link ties the
 * handles to the template's fields, OnViewAwake resolves them and hides the marks, and Show or
 * UnEquip may paint the slot after that. The tier badge is reached through its label's parent, and
 * Show turns back on what UnEquip hid.
 */
#include "features/shop/previews/OneProductSlotViews.h"

#include <optional>
#include <string>

#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "features/shop/previews/OneProductPreviewRoll.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// The tier badge is the tier label's parent; its sprite goes when the label
// shows a range.
void ShowTierBadge(const platform::engine::ObjectHandle& lb_tier, const std::string& tier,
                   const std::optional<std::string>& range) {
    // A range wins over the single tier: with a range of two grades the label reads first, "~",
    // last, and the rolled piece's own tier is not shown.
    parts::SetText(lb_tier, range.value_or(tier));
    platform::engine::SceneObject* label = lb_tier.Get();
    platform::engine::SceneObject* badge = label != nullptr ? label->Parent() : nullptr;
    if (badge == nullptr) return;
    badge->SetActive(true);
    // Only the sprite is switched off for a range, because the label is the badge's child and
    // would vanish with it if the whole object were deactivated. A later single tier switches the
    // sprite on again.
    if (auto* sprite = badge->GetComponent<platform::ui::Sprite>()) sprite->SetEnabled(!range.has_value());
}

void HideTierBadge(const platform::engine::ObjectHandle& lb_tier) {
    platform::engine::SceneObject* label = lb_tier.Get();
    if (platform::engine::SceneObject* badge = label != nullptr ? label->Parent() : nullptr) badge->SetActive(false);
}

// Works for any view with these five handles and a links member; the names have to match the
// view's kFields.
template <class View>
void LinkSlot(View& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"sp_quality", &view.sp_quality}, {"sp_icon", &view.sp_icon}, {"wg_select", &view.wg_select},
                      {"sp_random", &view.sp_random}, {"lb_tier", &view.lb_tier}});
}

// The links are resolved first, since the two handles hidden here point at nothing before that.
template <class View>
void AwakeSlot(View& view) {
    view.links.Resolve(view.Owner());
    parts::SetShown(view.wg_select, false);
    parts::SetShown(view.sp_random, false);
}

}  // namespace

void OneProductEquipmentView::Link(OneProductEquipmentView& view, const platform::engine::ComponentFields& fields) {
    LinkSlot(view, fields);
}

void OneProductEquipmentView::OnViewAwake() { AwakeSlot(*this); }

void OneProductEquipmentView::Show(const OneProductEquipmentData& data, const userdata::MainCharacterData* hero,
                                   config::ConfigManager* configs) {
    const userdata::EquipmentConfigId& piece = data.EquipmentConfigId;
    Utils::GetEquipmentBgRarity(piece.Rarity, sp_quality);
    const auto looks = configs != nullptr ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr;
    // The icon depends on the hero's group and sub id. Without a hero or the visual table the icon
    // is left as it was, while the frame, tier and random mark still change.
    if (looks && hero != nullptr) Utils::GetEquipmentIcon(*looks, hero->groupId, hero->subId, piece, sp_icon, false);
    ShowTierBadge(lb_tier, config::GetEquipmentTierTitle(piece.Tier, true),
                  TierRangeTitle(data.RandomEquipment.GradeDropPercentages()));
    parts::SetShown(sp_random, true);
}

void OneProductEquipmentView::UnEquip() {
    Utils::GetEquipmentBgRarity(config::Rarity::DAMAGED, sp_quality);
    // The default icon follows the slot's type, so type has to be set before this runs; until then
    // it is WEAPON.
    Utils::GetEquipmentSlotIconDefault(type, sp_icon);
    parts::SetShown(sp_random, false);
    HideTierBadge(lb_tier);
}

void OneProductPetView::Link(OneProductPetView& view, const platform::engine::ComponentFields& fields) {
    LinkSlot(view, fields);
}

void OneProductPetView::OnViewAwake() { AwakeSlot(*this); }

void OneProductPetView::Show(const OneProductPetData& data, config::ConfigManager* configs) {
    const userdata::PetConfigId& pet = data.PetConfigId;
    parts::SetSprite(sp_quality, dungeon::PetRaritySprite(pet.Rarity));
    const auto looks = configs != nullptr ? configs->GetConfig<config::PetVisualConfig>() : nullptr;
    if (looks) {
        const std::string icon = dungeon::PetIconSprite(*looks, pet);
        // An empty name means no icon was found for the pet, and the sprite already in the slot
        // stays.
        if (!icon.empty()) parts::SetSprite(sp_icon, icon);
    }
    ShowTierBadge(lb_tier, config::GetEquipmentTierTitle(pet.Tier, true),
                  TierRangeTitle(data.RandomPet.GetTierDropPercentages()));
    parts::SetShown(sp_random, true);
}

void OneProductPetView::UnEquip() {
    Utils::GetEquipmentBgRarity(config::Rarity::DAMAGED, sp_quality);
    Utils::GetPetSlotIconDefault(sp_icon);
    parts::SetShown(sp_random, false);
    HideTierBadge(lb_tier);
}

}  // namespace features
