/*
 * Maps an item to the sprite names and texts that show it, and fills a reward cell with them. A
 * name is built in a local buffer from a fixed head and an enum member's name, then handed to
 * LastingText, whose stored string is what callers get by reference. Item names are translated
 * while being built, so they follow the language of that call. KeepEquipmentTexts runs the same
 * builders ahead of play.
 */
#include "dungeon/ui/win/RewardCell.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>
#include <string_view>

#include "av/localization/LocalizationText.h"
#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/EnumNameText.h"
#include "helpers/utils/TextUtils.h"
#include "platform/memory/SpareNames.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace reward_cell {

namespace {

// The view borrows the buffer's characters, which end in no zero, so it must be used before the
// buffer changes or goes out of scope.
std::string_view ViewOf(const fmt::memory_buffer& text) { return {text.data(), text.size()}; }

// The text head followed by the member's name as EnumToString writes it.
template <class E>
void AppendNamed(fmt::memory_buffer& text, std::string_view head, E value) {
    text.append(head);
    helpers::AppendEnumName(text, value);
}

// The same, kept for the process: the few sprite names of the item screens,
// which banners and cells set again and again.
template <class E>
const std::string& SpriteName(std::string_view head, E value) {
    fmt::memory_buffer name;
    AppendNamed(name, head, value);
    return platform::memory::LastingText(ViewOf(name));
}

const userdata::EquipmentConfigId* EquipmentOf(const userdata::ItemInfo& item) {
    // Null unless type and record agree, so an equipment item without its record falls back to the
    // icon and name of its kind, as other kinds do.
    return item.type == userdata::ItemType::Equipment ? item.EquipmentConfigId.get() : nullptr;
}

// An equipment piece's slot in its rarity's colour.
const std::string& EquipmentName(config::EquipmentType type, config::Rarity rarity) {
    fmt::memory_buffer key;
    fmt::memory_buffer name;
    AppendNamed(key, "EQUIPMENT_TYPE_", type);
    // A LEGENDARY piece gives "[F59E0B]", the translated slot, then "[-]". Colour and translation
    // are both part of the stored text, so a name differs by rarity and by language.
    fmt::format_to(std::back_inserter(name), "[{0}]{1}[-]", RarityColor(static_cast<int32_t>(rarity)),
                   av::LocalizationText::TextOf(ViewOf(key), true));
    return platform::memory::LastingText(ViewOf(name));
}

}  // namespace

const std::string& RarityFrameSprite(int32_t rarity) {
    return SpriteName("item_frame_", static_cast<config::Rarity>(rarity));
}

const std::string& EquipmentSlotIcon(int32_t equipmentType) {
    return SpriteName("icon_slot_", static_cast<config::EquipmentType>(equipmentType));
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
    // Reached when the cast number matches no case; it gets COMMON's colour.
    return "F9FAFB";
}

std::string RarityName(int32_t rarity) {
    fmt::memory_buffer key;
    AppendNamed(key, "RARITY_", static_cast<config::Rarity>(rarity));
    return av::LocalizationText::GetString(ViewOf(key), true);
}

int32_t ItemRarity(const userdata::ItemInfo& item) {
    // The records decide here, not the item's type; an item carrying both takes the equipment's
    // rarity.
    if (item.EquipmentConfigId) return static_cast<int32_t>(item.EquipmentConfigId->Rarity);
    if (item.Material) return static_cast<int32_t>(item.Material->rarity);
    return static_cast<int32_t>(config::Rarity::COMMON);
}

const std::string& ItemIconSprite(const userdata::ItemInfo& item) {
    if (const auto* equipment = EquipmentOf(item)) return EquipmentSlotIcon(static_cast<int32_t>(equipment->EquipmentType));
    return SpriteName("icon_item_", item.type);
}

const std::string& ItemName(const userdata::ItemInfo& item) {
    if (const auto* equipment = EquipmentOf(item)) {
        return EquipmentName(equipment->EquipmentType, static_cast<config::Rarity>(ItemRarity(item)));
    }
    // The key names the kind in capitals.
    fmt::memory_buffer key;
    AppendNamed(key, "ITEM_TYPE_", item.type);
    // toupper is undefined for negative char values, hence the step through unsigned char. The
    // head is in capitals already, so only the member's name changes.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return platform::memory::LastingText(av::LocalizationText::TextOf(ViewOf(key), true));
}

void KeepEquipmentTexts() {
    // The returned references are dropped, as the calls are made for the storing alone. Names need
    // each pair of slot and rarity, icons only the slot and frames only the rarity, so the frames
    // have a loop of their own.
    for (const auto& type : helpers::EnumMembers<config::EquipmentType>()) {
        EquipmentSlotIcon(static_cast<int32_t>(type.value));
        for (const auto& rarity : helpers::EnumMembers<config::Rarity>()) EquipmentName(type.value, rarity.value);
    }
    for (const auto& rarity : helpers::EnumMembers<config::Rarity>()) RarityFrameSprite(static_cast<int32_t>(rarity.value));
}

}  // namespace reward_cell

// Both paths write the quantity, the tier and the skill icons, so a cell filled again with another
// kind of item keeps nothing of the last one.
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
            // With one skill, icon 0 is shown and icons 1 and 2 are hidden. The loop runs over the
            // icons, so it stays within the array however many skills there are.
            platform::ui::parts::SetShown(skillIcon[i], i < skills.size());
            if (i < skills.size()) SetSprite(skillIcon[i], "icon_activeSkill_" + skills[i]);
        }
        return;
    }
    // A positive value wins over the quantity: value 500 with quantity 1 shows 500, value 0 with
    // quantity 3 shows 3.
    const int32_t amount = item.value > 0 ? item.value : item.quantity;
    SetText(lb_quantity, fmt::format("[b]{0}[/b]", helpers::Utils::NumberQuantityFormat(amount)));
    SetText(lb_tier, "");
    platform::ui::parts::SetShown(wg_tier, false);
    for (const auto& icon : skillIcon) platform::ui::parts::SetShown(icon, false);
}

}  // namespace dungeon
