/*
 * Copies parts of the player's hero onto a run's preset hero, which it alters in place and hands
 * back. Generate sets the name, then the skills if the hero qualifies, then the looks. The looks
 * are read from the source slot by slot and written through ReplaceVisual, which recolours the
 * item the target already wears or makes a placeholder to carry the look.
 */
#include "features/dailychallenge/ChallengeCharacterGenerator.h"

#include <utility>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "core/NotNullReference.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/HeroVisuals.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"

namespace features {

ChallengeCharacterGenerator::ChallengeCharacterGenerator(userdata::MainCharacterData& source, Services services)
    : source(source), services(std::move(services)) {
    // The parameter has been moved from by now, so the checks must go through this->services; the
    // bare name would test the emptied parameter.
    core::NotNullReference::Check(this->services.equipmentVisuals, "EquipmentVisualRules");
    core::NotNullReference::Check(this->services.inventory, "EquipmentInventoryPort");
    core::NotNullReference::Check(this->services.level, "level");
}

std::shared_ptr<userdata::MainCharacterData> ChallengeCharacterGenerator::Generate(
    std::shared_ptr<userdata::MainCharacterData> target) {
    core::NotNullReference::Check(target.get(), "MainCharacterData");
    target->SetDisplayName(source.GetDisplayName());
    // Either condition is enough: the Mount hero passes at level 1 without its level being asked,
    // while another hero fails at 59 and passes at 60. When neither holds, the target keeps the
    // skills its preset came with.
    if (source.id == config::CharacterSelectionUtils::GetCharacterId(config::CharacterCode::Mount) ||
        services.level(source) >= kSkillTransferLevel)
        TransferSkills(*target);
    TransferEquipmentVisuals(*target);
    return target;
}

void ChallengeCharacterGenerator::TransferSkills(userdata::MainCharacterData& target) {
    // A copy of the list, so equipping on the target cannot change what the loop walks.
    const std::vector<int32_t> skills =
        source.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped;
    userdata::SkillEquippedData& equipped = target.GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
    // The index in the source list is passed on as the position: a list of 7 and 9 equips 7 at 0
    // and 9 at 1. Positions past the end of the list are not touched here, and an empty list
    // changes nothing.
    for (std::size_t i = 0; i < skills.size(); ++i) equipped.EquipSkill(skills[i], static_cast<int32_t>(i));
}

void ChallengeCharacterGenerator::TransferEquipmentVisuals(userdata::MainCharacterData& target) {
    dungeon::DefaultEquippedEquipmentVisualInfo looks(*services.equipmentVisuals);
    dungeon::CharacterVisualInfo main;
    dungeon::CharacterVisualInfo cosmetic;
    looks.GetWeaponInfo(source, main, cosmetic);
    ReplaceVisual(target, config::EquipmentType::WEAPON, main);
    ReplaceVisual(target, config::EquipmentType::COSMETIC_WEAPON, cosmetic);
    // The two structs are reused for the next slot, so they are cleared first; otherwise a field
    // the next getter leaves unwritten would carry the weapon's look onto the helmet.
    main = cosmetic = {};
    looks.GetHelmetInfo(source, main, cosmetic);
    ReplaceVisual(target, config::EquipmentType::HELMET, main);
    ReplaceVisual(target, config::EquipmentType::COSMETIC_HELMET, cosmetic);
    main = cosmetic = {};
    looks.GetChestArmorInfo(source, main, cosmetic);
    ReplaceVisual(target, config::EquipmentType::CHEST_ARMOR, main);
    ReplaceVisual(target, config::EquipmentType::COSMETIC_CHEST_ARMOR, cosmetic);
    // Wings have a single look, and it goes to the cosmetic slot.
    dungeon::CharacterVisualInfo wing;
    looks.GetWingInfo(source, wing);
    ReplaceVisual(target, config::EquipmentType::COSMETIC_WING, wing);
}

void ChallengeCharacterGenerator::ReplaceVisual(userdata::MainCharacterData& target, config::EquipmentType type,
                                                const dungeon::CharacterVisualInfo& look) {
    // With no look to show, the target's slot stays as the preset has it; nothing is taken off.
    if (!look.available) return;
    // A preset written without an inventory or worn slots gets empty ones.
    if (target.GetInventoryData() == nullptr) target.SetInventoryData(std::make_unique<userdata::InventoryData>());
    if (target.GetCharacterEquippedEquipmentData() == nullptr)
        target.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    // Both pointers are taken only after the missing sections have been filled in above, so
    // neither is null for a preset that came without them.
    userdata::CharacterEquippedEquipmentData* worn = target.GetCharacterEquippedEquipmentData();
    userdata::InventoryData* inventory = target.GetInventoryData();
    userdata::EquipmentCollectData* item =
        inventory->GetEquipmentCollectData(worn->GetEquipppedEquipmentCollectId(type, config::SlotType::DEFAULT));
    // No item was found under the worn id, so a placeholder is added to the inventory and its
    // collectID is then entered as worn. Both steps are needed: without the second, the new item
    // would lie in the inventory unworn.
    if (item == nullptr) {
        const auto rarity = static_cast<config::Rarity>(look.Rarity);
        item = &services.inventory->AddNewEquipment(
            target, GenerateFakeEquipment(type, config::EquipmentTools::GetStatType(type), rarity));
        worn->equippedEquipmentData.Set(helpers::EnumToString(type), item->collectID);
    }
    // Reached by found and new items alike. An item the preset already wore changes only in rarity
    // and visual here, its other values staying the preset's own.
    item->configId.Rarity = static_cast<config::Rarity>(look.Rarity);
    item->configId.SetVisualId(look.visualId);
}

userdata::EquipmentConfigId ChallengeCharacterGenerator::GenerateFakeEquipment(config::EquipmentType equipmentType,
                                                                                 config::StatType statType,
                                                                                 config::Rarity rarity) {
    userdata::EquipmentConfigId id;
    id.FakeData(equipmentType, config::EquipmentTier::ONE, rarity, userdata::EquipmentStat{0.0f, statType, 0.0f}, {});
    return id;
}

}  // namespace features
