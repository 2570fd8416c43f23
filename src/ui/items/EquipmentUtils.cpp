/*
 * Turns equipment data into what a menu shows: localisation keys and texts, sprite names, rarity
 * colours and number formats. Several lookups come in two layers, one returning a key or string
 * and one writing the result into a label or sprite. The label forms for names and rarity titles
 * set the text first and then hand the label to ApplyRarityTextStyle, which takes its colours from
 * StyleOf. No state is kept between calls, and the config tables come from the caller.
 * GetStatOnVisual and SubstatValueFormat work as a pair: a value is scaled by the first one's
 * multiplier before the second formats it.
 */
#include "ui/items/EquipmentUtils.h"

#include <fmt/format.h>

#include <optional>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/HeroConfig.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/HexColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features::Utils {

namespace {

// Every equipment look is named for the hero's first sub-id.
constexpr int32_t kNamingSubId = 1;

// Gives null both for a part that is gone and for an object without a Label component, so callers
// need one null check for either case.
platform::ui::Label* LabelOf(const platform::engine::ObjectHandle& part) {
    platform::engine::SceneObject* object = part.Get();
    return object ? object->GetComponent<platform::ui::Label>() : nullptr;
}

// The text and gradientBottom colours derive from the same rarity colour, while the outline is one
// dark tone shared by the rarities.
struct RarityTextStyle {
    platform::engine::Color text;
    platform::engine::Color outline;
    platform::engine::Color gradientBottom;
};

// No style is returned for a value outside DAMAGED..ULTIMATE or for a colour string that does not
// parse. The range test relies on those two being the lowest and highest enumerators, so a rarity
// added beyond either end stays unstyled until the bounds move.
std::optional<RarityTextStyle> StyleOf(config::Rarity rarity) {
    if (rarity < config::Rarity::DAMAGED || rarity > config::Rarity::ULTIMATE) return std::nullopt;
    const std::optional<platform::engine::Color> colour =
        platform::render::ParseHexColor(dungeon::reward_cell::RarityColor(static_cast<int32_t>(rarity)));
    if (!colour) return std::nullopt;
    // The gradient darkens the colour towards the bottom of the line.
    const platform::engine::Color bottom{colour->r * 0.7f, colour->g * 0.7f, colour->b * 0.7f, colour->a};
    // Each colour channel of the bottom is 0.7 of the top's, so 0.5 becomes 0.35; alpha is carried
    // over unscaled so the line does not fade.
    return RarityTextStyle{*colour, {0.08f, 0.06f, 0.05f, 1.0f}, bottom};
}

}  // namespace

std::string GetEquipmentName(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                             int32_t groupId) {
    config::EquipmentVisualAvailableInfo look;
    // Without a look the name falls back to a key built from the equipment type alone, so pieces
    // of one type then share a name and groupId plays no part.
    if (!looks.GetEquipmentVisualInfo(piece.EquipmentType, piece.visualId, look))
        return av::LocalizationText::GetString(
            "EQUIPMENT_TYPE_" + helpers::EnumToString(piece.EquipmentType), true);
    return av::LocalizationText::GetString(look.GetLocalizeName(groupId, kNamingSubId), true);
}

void GetEquipmentName(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                      int32_t groupId, const platform::engine::ObjectHandle& label) {
    platform::ui::parts::SetText(label, GetEquipmentName(looks, piece, groupId));
    // The style goes by the piece's rarity, not by its look, so two pieces with the same visualId
    // can differ in colour.
    ApplyRarityTextStyle(piece.Rarity, label);
}

std::string EquipmentRarityTitleKey(config::Rarity rarity) {
    switch (rarity) {
        case config::Rarity::DAMAGED: return "EQUIPEMNT_RARITY_DAMAGED";
        case config::Rarity::COMMON: return "EQUIPMENT_RARITY_COMMON";
        case config::Rarity::MAGIC: return "EQUIPMENT_RARITY_MAGIC";
        case config::Rarity::RARE: return "EQUIPMENT_RARITY_RARE";
        case config::Rarity::LEGENDARY: return "EQUIPMENT_RARITY_LEGENDARY";
        case config::Rarity::ULTIMATE: return "EQUIPMENT_RARITY_ULTIMATE";
    }
    // Reached only by a number cast to Rarity that matches no enumerator. The switch has no
    // default, which lets a compiler warn when a new rarity lacks a case.
    return "EQUIPMENT_RARITY_INVALID";
}

std::string GetEquipmentRarityTitle(config::Rarity rarity) {
    return av::LocalizationText::GetString(EquipmentRarityTitleKey(rarity), true);
}

// For a rarity out of range the text becomes the invalid title, but the label keeps the colours it
// had, since no style exists to replace them.
void GetEquipmentRarityTitle(config::Rarity rarity, const platform::engine::ObjectHandle& label) {
    platform::ui::parts::SetText(label, GetEquipmentRarityTitle(rarity));
    ApplyRarityTextStyle(rarity, label);
}

void ApplyRarityTextStyle(config::Rarity rarity, const platform::engine::ObjectHandle& label) {
    platform::ui::Label* text = LabelOf(label);
    const std::optional<RarityTextStyle> style = StyleOf(rarity);
    // Both lookups are settled before the first write, so a label gets all three colours or none
    // and cannot end up with a mix of two rarities.
    if (text == nullptr || !style) return;
    text->color = style->text;
    text->outlineColor = style->outline;
    text->gradientBottom = style->gradientBottom;
}

void GetEquipmentBgRarity(config::Rarity rarity, const platform::engine::ObjectHandle& sprite) {
    platform::ui::parts::SetSprite(sprite, dungeon::EquipmentRaritySprite(rarity));
}

std::string EquipmentSlotIconDefault(config::EquipmentType type) {
    using T = config::EquipmentType;
    switch (type) {
        case T::WEAPON: return "icon_weapon";
        case T::CHEST_ARMOR: return "icon_chestArmor";
        case T::HELMET: return "icon_helmet";
        case T::PANT: return "icon_pant";
        case T::RING: return "icon_ring";
        case T::AMULET: return "icon_amulet";
        case T::COSMETIC_WEAPON: return "icon_cosmetic_weapon";
        case T::COSMETIC_CHEST_ARMOR: return "icon_cosmetic_chestArmor";
        case T::COSMETIC_HELMET: return "icon_cosmetic_helmet";
        case T::COSMETIC_WING: return "icon_cosmetic_wing";
        // Both ancient slots share one icon; the returned name cannot tell them apart.
        case T::ANCIENT:
        case T::ANCIENT_2: return "icon_ancient";
        case T::UNDIFINED: break;
    }
    // UNDIFINED and values without an enumerator end here. Callers take the empty string to mean
    // no icon and must test for it before setting a sprite.
    return {};
}

void GetEquipmentSlotIconDefault(config::EquipmentType type, const platform::engine::ObjectHandle& sprite) {
    const std::string icon = EquipmentSlotIconDefault(type);
    if (!icon.empty()) platform::ui::parts::SetSprite(sprite, icon);
}

void GetPetSlotIconDefault(const platform::engine::ObjectHandle& sprite) {
    platform::ui::parts::SetSprite(sprite, "pet_slot_empty");
}

void GetEquipmentIcon(const config::EquipmentVisualConfig& looks, int32_t groupId, int32_t subId,
                      const userdata::EquipmentConfigId& piece, const platform::engine::ObjectHandle& sprite,
                      bool isCraftMode) {
    // This test comes before the look lookup, so in craft mode an ancient shows its type's icon
    // even when the table has a look for it.
    if (isCraftMode && config::EquipmentTypeMethods::IsAncient(piece.EquipmentType)) {
        GetEquipmentSlotIconDefault(piece.EquipmentType, sprite);
        return;
    }
    // Unlike the name, which uses a fixed sub-id, the icon follows the subId passed in.
    const std::string icon = dungeon::EquipmentIconSprite(looks, piece, groupId, subId);
    if (!icon.empty()) platform::ui::parts::SetSprite(sprite, icon);
}

std::vector<std::string> EquipmentSkillIcons(const userdata::EquipmentConfigId& piece,
                                             const config::HeroConfig* heroes) {
    std::vector<std::string> icons;
    if (const auto passive = config::EquipmentSkills::GetPassiveSkillInfo(piece))
        icons.push_back("icon_passive_" + passive->skillId);
    // Active skill icons come from the hero table, so without it the list holds at most the
    // passive icon, which is built from the skill's name alone.
    if (heroes == nullptr) return icons;
    for (const config::EquipmentSkillInfo& active : config::EquipmentSkills::GetAllActiveSkillsInfo(piece))
        if (const auto* stat = heroes->GetCharacterActiveSkillStat(active.skillId)) icons.push_back(stat->icon);
    return icons;
}

void ShowEquipentkillIcon(const std::vector<platform::engine::ObjectHandle>& sprites,
                          const userdata::EquipmentConfigId& piece, const config::HeroConfig* heroes) {
    const std::vector<std::string> icons = EquipmentSkillIcons(piece, heroes);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Visibility is set on each sprite in both directions, so a cell filled again for another
        // piece regains icons hidden earlier. With four sprites and two icons, 0 and 1 show while
        // 2 and 3 hide; icons beyond the sprites are dropped.
        platform::ui::parts::SetShown(sprites[i], i < icons.size());
        if (i < icons.size()) platform::ui::parts::SetSprite(sprites[i], icons[i]);
    }
}

StatVisual GetStatOnVisual(config::StatType type) {
    const int32_t number = static_cast<int32_t>(type);
    // The ranges are the numeric values of StatType, so renumbering or inserting enumerators means
    // revising them. Numbers in the gaps, such as 16, 17, 19 and 24, count as flat. A percentage
    // stat of 0.125 is scaled to 12.5 and takes the "%" suffix.
    const bool percent = (number >= 7 && number <= 15) || number == 18 || (number >= 20 && number <= 23) ||
                         (number >= 25 && number <= 29);
    return percent ? StatVisual{100, "%"} : StatVisual{1, ""};
}

std::string StatTypeLocalizeKey(config::StatType type) {
    using S = config::StatType;
    switch (type) {
        case S::BONUS_ATK: return "STAT_ATTACK";
        case S::BONUS_DEF: return "STAT_DEFENSE";
        case S::BONUS_HP: return "STAT_HP";
        case S::BONUS_MAGIC_RESIST: return "STAT_MAGIC_RESIST";
        case S::BONUS_DAMAGE_BLOCK: return "STAT_DAMAGE_BLOCK";
        case S::BONUS_MAGIC_DAMAGE_BARRIER: return "STAT_MAGIC_DAMAGE_BARRIER";
        case S::BONUS_MOV_SPD: return "STAT_MOVE_SPEED";
        case S::BONUS_ATK_PERCENT: return "STAT_ATTACK_PERCENT";
        case S::BONUS_DEF_PERCENT: return "STAT_DEFENSE_PERCENT";
        case S::BONUS_HP_PERCENT: return "STAT_HP_PERCENT";
        case S::BONUS_CRIT_CHANCE: return "STAT_CRIT_CHANCE";
        case S::BONUS_CRIT_DAMAGE: return "STAT_CRIT_DAMAGE";
        case S::BONUS_DAMAGE_REDUCTION: return "STAT_DAMAGE_REDUCTION";
        case S::BONUS_ITEM_DROP: return "STAT_ITEM_DROP";
        case S::BONUS_EXP_GAIN: return "STAT_EXP_GAIN";
        case S::BONUS_SOUL_GAIN: return "STAT_SOUL_GAIN";
        case S::BONUS_SKILL_DAMAGE: return "STAT_SKILL_DAMAGE";
        case S::BONUS_HP_PER_HIT: return "STAT_HP_PER_HIT";
        case S::BONUS_DAMAGE_AGAINST_BOSS: return "STAT_DAMAGE_AGAINST_BOSS";
        case S::BONUS_ATTACK_SPEED: return "STAT_ATTACK_SPEED";
        case S::BONUS_COOLDOWN_REDUCTION: return "STAT_COOLDOWN_REDUCTION";
        case S::BONUS_DODGE_CHANCE: return "STAT_DODGE_CHANCE";
        case S::BONUS_BLOCK_CHANCE: return "STAT_BLOCK_CHANCE";
        case S::BONUS_BOSS_DAMAGE_REDUCTION: return "STAT_BOSS_DAMAGE_REDUCTION";
        case S::BONUS_HP_PER_SECOND: return "STAT_HP_PER_SECOND";
        case S::BONUS_LIFE_STEAL: return "STAT_LIFE_STEAL";
        case S::BONUS_HP_PERCENT_PER_KILL: return "STAT_HP_PERCENT_PER_KILL";
        // A type without its own case keeps its full enum text after "STAT_". The cases above are
        // needed because their keys drop the BONUS_ part and sometimes reword the rest, as ATK to
        // ATTACK.
        default: return "STAT_" + helpers::EnumToString(type);
    }
}

std::string GetStatTypeLocalize(config::StatType type) {
    return av::LocalizationText::GetString(StatTypeLocalizeKey(type), true);
}

std::string SubstatValueFormat(config::StatType type, double value) {
    // A multiplier other than 1 marks a percentage stat, so GetStatOnVisual stays the one place
    // that decides which stats are percentages. The suffix is not added here.
    const bool percent = GetStatOnVisual(type).multiplier != 1;
    std::string text = percent ? fmt::format("{0:.1f}", value) : fmt::format("{0:.0f}", value);
    // Trimming works on the rounded text, not on the value: 12.04 gives "12.0" and then "12",
    // while 12.5 keeps its decimal.
    if (percent && text.ends_with(".0")) text.resize(text.size() - 2);
    // This must follow the trimming: -0.04 as a percentage is written "-0.0", becomes "-0" and
    // only then matches. A flat -0.3 gives "-0" directly.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace features::Utils
