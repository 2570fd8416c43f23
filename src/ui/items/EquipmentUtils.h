#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class EquipmentVisualConfig;
class HeroConfig;
}
namespace userdata {
struct EquipmentConfigId;
}

// The texts and sprites that show an equipment piece on the menus' screens.
// The label and sprite forms write into the part given and do nothing when
// it is missing.
namespace features::Utils {

// The localised name of the piece's look, as the heroes of that group call
// it; the key itself for a look the table lacks.
std::string GetEquipmentName(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                             int32_t groupId);
// The name in the label, in the style of the piece's rarity.
void GetEquipmentName(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                      int32_t groupId, const platform::engine::ObjectHandle& label);

// The key of the rarity's title ("EQUIPMENT_RARITY_RARE"; DAMAGED's is spelt
// "EQUIPEMNT_RARITY_DAMAGED"; "EQUIPMENT_RARITY_INVALID" for any other value).
std::string EquipmentRarityTitleKey(config::Rarity rarity);
// The localised title.
std::string GetEquipmentRarityTitle(config::Rarity rarity);
// The title in the label with the rarity's text colour, outline and gradient.
void GetEquipmentRarityTitle(config::Rarity rarity, const platform::engine::ObjectHandle& label);
// Gives the label the rarity's text colour, outline and gradient; a value
// without a style leaves the label as it is.
void ApplyRarityTextStyle(config::Rarity rarity, const platform::engine::ObjectHandle& label);

// The rarity frame behind an equipment cell.
void GetEquipmentBgRarity(config::Rarity rarity, const platform::engine::ObjectHandle& sprite);

// The empty-slot icon of a type ("icon_weapon" ... "icon_ancient"); empty
// for a type without one.
std::string EquipmentSlotIconDefault(config::EquipmentType type);
// Sets the empty-slot icon; a type without one leaves the sprite unchanged.
void GetEquipmentSlotIconDefault(config::EquipmentType type, const platform::engine::ObjectHandle& sprite);
// Sets the empty pet slot's icon ("pet_slot_empty").
void GetPetSlotIconDefault(const platform::engine::ObjectHandle& sprite);

// The piece's icon as the hero of that group and sub-id wears it; in craft
// mode an ancient shows the empty-slot icon of its type instead. A look the
// table lacks leaves the sprite unchanged.
void GetEquipmentIcon(const config::EquipmentVisualConfig& looks, int32_t groupId, int32_t subId,
                      const userdata::EquipmentConfigId& piece, const platform::engine::ObjectHandle& sprite,
                      bool isCraftMode);

// The icons of the piece's skills: its passive skill's ("icon_passive_" and
// the skill's name) when it has one, then each active skill's as the hero
// table gives it (a skill the table lacks has none and is left out).
std::vector<std::string> EquipmentSkillIcons(const userdata::EquipmentConfigId& piece,
                                             const config::HeroConfig* heroes);
// Icon i shows skill i of EquipmentSkillIcons; the icons beyond the skills hide.
void ShowEquipentkillIcon(const std::vector<platform::engine::ObjectHandle>& sprites,
                          const userdata::EquipmentConfigId& piece, const config::HeroConfig* heroes);

// How a stat's value is written: a percentage stat times 100 with "%",
// any other as it is.
struct StatVisual {
    double multiplier = 1;
    std::string suffix;
};
StatVisual GetStatOnVisual(config::StatType type);

// The localisation key of a stat's name ("STAT_ATTACK" for BONUS_ATK).
std::string StatTypeLocalizeKey(config::StatType type);
std::string GetStatTypeLocalize(config::StatType type);
// The value as shown (already multiplied for display): whole numbers for a
// flat stat, at most one decimal for a percentage stat; "-0" reads "0".
std::string SubstatValueFormat(config::StatType type, double value);

}  // namespace features::Utils
