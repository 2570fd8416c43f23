#include "dungeon/ui/win/RewardCell.h"

#include <fmt/format.h>

#include <cctype>

#include "av/localization/LocalizationText.h"
#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace reward_cell {

std::string RarityFrameSprite(int32_t rarity) {
    return "item_frame_" + helpers::EnumToString(static_cast<config::Rarity>(rarity));
}

std::string EquipmentSlotIcon(int32_t equipmentType) {
    return "icon_slot_" + helpers::EnumToString(static_cast<config::EquipmentType>(equipmentType));
}

std::string RarityColor(int32_t rarity) {
    switch (static_cast<config::Rarity>(rarity)) {
        case config::Rarity::DAMAGED: return "9CA3AF";
        case config::Rarity::COMMON: return "F9FAFB";
        case config::Rarity::MAGIC: return "34D399";
        case config::Rarity::RARE: return "60A5FA";
        case config::Rarity::LEGENDARY: return "F59E0B";
        case config::Rarity::ULTIMATE: return "EF4444";
    }
    return "F9FAFB";
}

std::string RarityName(int32_t rarity) {
    return av::LocalizationText::GetString("RARITY_" + helpers::EnumToString(static_cast<config::Rarity>(rarity)), true);
}

namespace {

std::string UpperName(userdata::ItemType type) {
    std::string name = helpers::EnumToString(type);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

const userdata::EquipmentConfigId* EquipmentOf(const userdata::ItemInfo& item) {
    return item.type == userdata::ItemType::Equipment ? item.EquipmentConfigId.get() : nullptr;
}

}  // namespace

int32_t ItemRarity(const userdata::ItemInfo& item) {
    if (item.EquipmentConfigId) return static_cast<int32_t>(item.EquipmentConfigId->Rarity);
    if (item.Material) return static_cast<int32_t>(item.Material->rarity);
    return static_cast<int32_t>(config::Rarity::COMMON);
}

std::string ItemIconSprite(const userdata::ItemInfo& item) {
    if (const auto* equipment = EquipmentOf(item)) return EquipmentSlotIcon(static_cast<int32_t>(equipment->EquipmentType));
    return "icon_item_" + helpers::EnumToString(item.type);
}

std::string ItemName(const userdata::ItemInfo& item) {
    if (const auto* equipment = EquipmentOf(item)) {
        const std::string name = av::LocalizationText::GetString(
            "EQUIPMENT_TYPE_" + helpers::EnumToString(equipment->EquipmentType), true);
        return fmt::format("[{0}]{1}[-]", RarityColor(ItemRarity(item)), name);
    }
    return av::LocalizationText::GetString("ITEM_TYPE_" + UpperName(item.type), true);
}

}  // namespace reward_cell

void RewardCellParts::ShowReward(const userdata::ItemInfo& item) {
    using platform::ui::parts::SetSprite;
    using platform::ui::parts::SetText;
    SetSprite(sp_rarity, reward_cell::RarityFrameSprite(reward_cell::ItemRarity(item)));
    SetSprite(sp_icon, reward_cell::ItemIconSprite(item));
    SetText(lb_name, reward_cell::ItemName(item));
    const userdata::EquipmentConfigId* equipment =
        item.type == userdata::ItemType::Equipment ? item.EquipmentConfigId.get() : nullptr;
    if (equipment != nullptr) {
        SetText(lb_quantity, "");
        SetText(lb_tier, fmt::format("T{0}", static_cast<int32_t>(equipment->Tier)));
        platform::ui::parts::SetShown(wg_tier, true);
        std::vector<std::string> skills;
        for (const auto& skill : equipment->activeSkills) skills.push_back(skill.id);
        for (std::size_t i = 0; i < skillIcon.size(); ++i) {
            platform::ui::parts::SetShown(skillIcon[i], i < skills.size());
            if (i < skills.size()) SetSprite(skillIcon[i], "icon_activeSkill_" + skills[i]);
        }
        return;
    }
    const int32_t amount = item.value > 0 ? item.value : item.quantity;
    SetText(lb_quantity, fmt::format("[b]{0}[/b]", helpers::Utils::NumberQuantityFormat(amount)));
    SetText(lb_tier, "");
    platform::ui::parts::SetShown(wg_tier, false);
    for (const auto& icon : skillIcon) platform::ui::parts::SetShown(icon, false);
}

}  // namespace dungeon
