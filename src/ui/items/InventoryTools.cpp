/*
 * Fills the labels and sprites of an inventory cell for equipment, pets, runes and materials. The
 * functions are static and keep no state: each takes the record to show and handles to the cell's
 * parts, and those that need config tables also take the ConfigManager, which may be null. Rewards
 * are wrapped in a temporary record and go down the same path as owned equipment, and a pet in an
 * inventory is a pet slot plus a name. Texts, colours and sprite names come from features::Utils
 * and the dungeon sprite helpers. ShowAwakenLevel works on a label that ShowEquipmentEnhanceLevel
 * has already written, so it has to run after it.
 */
#include "ui/items/InventoryTools.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

namespace {

using platform::ui::parts::SetText;
using platform::engine::ObjectHandle;

// The hero whose names and icons a cell shows when there is none.
constexpr int32_t kFirstHeroGroup = 1;
constexpr int32_t kFirstHeroSubId = 1;

// Anchoring the label by its bottom right corner keeps that corner in place while the count grows,
// so longer numbers extend to the left. The position is local to the label's parent. An object
// without a Widget is still moved, but its pivot stays as it was.
void PlaceQuantity(const platform::engine::ObjectHandle& lb_quantity) {
    platform::engine::SceneObject* object = lb_quantity.Get();
    if (object == nullptr) return;
    if (auto* widget = object->GetComponent<platform::ui::Widget>()) widget->pivot = platform::ui::Pivot::BottomRight;
    object->GetTransform().SetLocalPosition({InventoryTools::kQuantityX, InventoryTools::kQuantityY, 0.0f});
}

// A part that is gone or has no Label is passed over without effect.
void SetFontSize(const platform::engine::ObjectHandle& part, int size) {
    platform::engine::SceneObject* object = part.Get();
    if (auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr) label->fontSize = size;
}

}  // namespace

// Tier, enhance level and rarity need no look table and are written first; name and icon follow
// only when the table is there. A cell reused without the table would therefore show the new tier
// beside the old name and icon.
void InventoryTools::ShowEquipmentInInventory(config::ConfigManager* configs, const userdata::MainCharacterData* hero,
                                              const userdata::EquipmentCollectData& equipment,
                                              const platform::engine::ObjectHandle& lb_name,
                                              const platform::engine::ObjectHandle& lb_tier,
                                              const platform::engine::ObjectHandle& lb_rarity,
                                              const platform::engine::ObjectHandle& lb_enhance,
                                              const platform::engine::ObjectHandle& sp_rarity,
                                              const platform::engine::ObjectHandle& sp_icon, bool isCraftMode) {
    const int32_t groupId = hero != nullptr ? hero->groupId : kFirstHeroGroup;
    const int32_t subId = hero != nullptr ? hero->subId : kFirstHeroSubId;
    const userdata::EquipmentConfigId& piece = equipment.GetEquipmentConfigId();
    SetText(lb_tier, config::GetEquipmentTierTitle(piece.Tier, true));
    ShowEquipmentEnhanceLevel(configs, equipment, lb_enhance);
    // Called here for the colours it leaves on lb_rarity; the title it writes is cleared at the
    // end of the function.
    Utils::GetEquipmentRarityTitle(piece.Rarity, lb_rarity);
    Utils::GetEquipmentBgRarity(piece.Rarity, sp_rarity);
    if (const auto looks = configs ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr) {
        Utils::GetEquipmentName(*looks, piece, groupId, lb_name);
        Utils::GetEquipmentIcon(*looks, groupId, subId, piece, sp_icon, isCraftMode);
    }
    SetFontSize(lb_tier, kTierFontSize);
    // Has to stay after GetEquipmentRarityTitle, which would otherwise put the title back.
    // Emptying the text leaves the colour, outline and gradient on the label.
    SetText(lb_rarity, "");
}

void InventoryTools::ShowRewardEquipment(config::ConfigManager* configs, const userdata::EquipmentConfigId& equipment,
                                         const platform::engine::ObjectHandle& lb_name,
                                         const platform::engine::ObjectHandle& lb_tier,
                                         const platform::engine::ObjectHandle& lb_rarity,
                                         const platform::engine::ObjectHandle& lb_enhance,
                                         const platform::engine::ObjectHandle& sp_rarity,
                                         const platform::engine::ObjectHandle& sp_icon) {
    // The temporary record carries only the rolled config id and a collect id; its other fields
    // keep their defaults. It lives until this function returns, which is enough because the cell
    // is filled during the call.
    userdata::EquipmentCollectData piece;
    piece.configId = equipment;
    piece.collectID = 1;
    // CurrentHero may give null, in which case ShowEquipmentInInventory falls back to the first
    // hero's group and sub-id.
    ShowEquipmentInInventory(configs, CurrentHero(), piece, lb_name, lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon,
                             false);
}

void InventoryTools::ShowEquipmentEnhanceLevel(config::ConfigManager* configs,
                                               const userdata::EquipmentCollectData& equipment,
                                               const platform::engine::ObjectHandle& lb_enhance) {
    // Ancients leave through this branch, so their level is neither clamped to the cap nor hidden
    // when low.
    if (config::EquipmentTypeMethods::IsAncient(equipment.configId.EquipmentType)) {
        const auto relics = configs ? configs->GetConfig<config::AncientEquipmentConfig>() : nullptr;
        const auto enhancement = configs ? configs->GetConfig<config::AncientEnhancementConfig>() : nullptr;
        // The power level is computed from both relic tables together, so if either is missing the
        // label reads level 1.
        const int32_t level =
            relics && enhancement ? config::AncientUtils::GetSkillPowerLevel(*relics, *enhancement, equipment) : 1;
        SetText(lb_enhance, fmt::format("[b]{0} {1}[/b]", av::LocalizationText::LV(), level));
        return;
    }
    // The clamp affects the display alone and does not alter the record: 25 reads "+20", while -3
    // becomes 0 and gives an empty text.
    const int32_t level = std::clamp(equipment.enhanceLevelObscuredInt, 0, kMaxShownEnhanceLevel);
    // Writing an empty string, rather than skipping the write, clears the level that a previous
    // piece left in a reused cell.
    SetText(lb_enhance, level < 1 ? std::string() : fmt::format("[b]+{0}[/b]", level));
}

void InventoryTools::ShowAwakenLevel(config::ConfigManager* configs, const userdata::EquipmentCollectData& equipment,
                                     const platform::engine::ObjectHandle& lb_enhance, dungeon::AwakenLevelView* badge) {
    // Leaving before lb_enhance is touched matters: with no badge to show the awaken level, the
    // enhance text must remain.
    if (badge == nullptr) return;
    // Both conditions must be met for the badge: level 20 with 1 exp shows it, level 20 with 0 exp
    // or level 19 with 500 exp hides it. Hiding is explicit so that a reused cell drops the badge
    // of its previous piece.
    if (equipment.enhanceLevel() < kMaxShownEnhanceLevel || equipment.awakenExp() < 1) {
        badge->Hide();
        return;
    }
    const auto awaken = configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr;
    // The badge takes the place of the enhance text. Running ShowEquipmentEnhanceLevel again after
    // this would bring "+20" back beside the badge.
    SetText(lb_enhance, "");
    badge->Show(awaken ? config::EquipmentTools::GetAwakenLv(equipment, *awaken) : 0);
}

// Adds just the name to what ShowPetInSlot writes; that function does not touch lb_name, so the
// two parts do not depend on their order.
void InventoryTools::ShowPetInInventory(config::ConfigManager* configs, const userdata::PetCollectData& pet,
                                        const ObjectHandle& lb_name, const ObjectHandle& lb_tier,
                                        const ObjectHandle& lb_rarity, const ObjectHandle& lb_enhance,
                                        const ObjectHandle& sp_rarity, const ObjectHandle& sp_icon) {
    if (const auto looks = configs ? configs->GetConfig<config::PetVisualConfig>() : nullptr) {
        const config::PetVisualAvailableInfo look = looks->GetPetVisualAvailableInfo(pet.PetConfigId.visualId);
        SetText(lb_name, av::LocalizationText::GetString(look.localizeName, true));
        // The pet's name borrows the equipment rarity style, so a change to those colours shows on
        // pets too.
        Utils::ApplyRarityTextStyle(pet.PetConfigId.Rarity, lb_name);
    }
    ShowPetInSlot(configs, pet, lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon);
}

void InventoryTools::ShowPetInSlot(config::ConfigManager* configs, const userdata::PetCollectData& pet,
                                   const ObjectHandle& lb_tier, const ObjectHandle& lb_rarity,
                                   const ObjectHandle& lb_enhance, const ObjectHandle& sp_rarity,
                                   const ObjectHandle& sp_icon) {
    const userdata::PetConfigId& id = pet.PetConfigId;
    SetText(lb_tier, config::GetEquipmentTierTitle(id.Tier, true));
    const int32_t level = std::clamp(pet.enhanceLevel, 0, kMaxShownEnhanceLevel);
    // The same clamp and format as for non-ancient equipment in ShowEquipmentEnhanceLevel, written
    // out separately; a change to how levels read has to be made in both places.
    SetText(lb_enhance, level < 1 ? std::string() : fmt::format("[b]+{0}[/b]", level));
    Utils::GetEquipmentRarityTitle(id.Rarity, lb_rarity);
    // Pets have their own frame sprites, although the title colours on lb_rarity come from the
    // helper shared with equipment.
    platform::ui::parts::SetSprite(sp_rarity, dungeon::PetRaritySprite(id.Rarity));
    if (const auto looks = configs ? configs->GetConfig<config::PetVisualConfig>() : nullptr) {
        const std::string icon = dungeon::PetIconSprite(*looks, id);
        // With no icon name the sprite is left alone, so it keeps whatever image it had before.
        if (!icon.empty()) platform::ui::parts::SetSprite(sp_icon, icon);
    }
    SetFontSize(lb_tier, kTierFontSize);
    // As with equipment, this clears the title written above and leaves its colours, so it must
    // come after GetEquipmentRarityTitle.
    SetText(lb_rarity, "");
}

void InventoryTools::ShowRuneInInventory(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t count,
                                         const ObjectHandle& lb_name, const ObjectHandle& lb_quantity,
                                         const ObjectHandle& sp_rarity, const ObjectHandle& sp_icon) {
    PlaceQuantity(lb_quantity);
    // No lower bound is applied, so an empty stack reads "0", unlike a material stack, whose label
    // goes blank.
    SetText(lb_quantity, std::to_string(count));
    Utils::GetRuneBgRarity(runeRarity, sp_rarity);
    Utils::GetRuneIcon(runeType, runeRarity, sp_icon);
    Utils::GetRuneName(runeType, runeRarity, lb_name);
}

// Unpacks the record and forwards to the overload above, so owned stacks and loose type, rarity
// and count values look alike.
void InventoryTools::ShowRuneInInventory(const userdata::Rune& rune, const ObjectHandle& lb_name,
                                         const ObjectHandle& lb_quantity, const ObjectHandle& sp_rarity,
                                         const ObjectHandle& sp_icon) {
    ShowRuneInInventory(rune.type, rune.rarity, rune.count(), lb_name, lb_quantity, sp_rarity, sp_icon);
}

void InventoryTools::ShowMaterialInInventory(userdata::CraftingMaterialType type, config::Rarity rarity, int32_t count,
                                             const ObjectHandle& lb_name, const ObjectHandle& lb_quantity,
                                             const ObjectHandle& sp_rarity, const ObjectHandle& sp_icon) {
    PlaceQuantity(lb_quantity);
    // A count of 0 or less blanks the label instead of leaving the old number, so a cell can show
    // a material without an amount. From 1 upwards the helper formats the number.
    SetText(lb_quantity, count < 1 ? std::string() : helpers::Utils::NumberQuantityFormat(count));
    Utils::GetMaterialBgRarity(rarity, sp_rarity);
    Utils::GetMaterialIcon(type, rarity, sp_icon);
    Utils::GetMaterialName(type, rarity, lb_name);
}

// Reads the quantity once through its accessor and forwards it; the blank text for an empty stack
// is decided in the overload above.
void InventoryTools::ShowMaterialInInventory(const userdata::CraftingMaterial& material, const ObjectHandle& lb_name,
                                             const ObjectHandle& lb_quantity, const ObjectHandle& sp_rarity,
                                             const ObjectHandle& sp_icon) {
    ShowMaterialInInventory(material.type, material.rarity, material.quantity(), lb_name, lb_quantity, sp_rarity,
                            sp_icon);
}

}  // namespace features
