#include "features/equipment/EquipItemLogic.h"

#include <string>

#include "av/sound/SoundManager.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "core/Service.h"
#include "features/equipment/EquipmentItem.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using config::EquipmentTools;

void PlaySfx(av::UISfx sfx) {
    if (sfx == av::UISfx::NONE) return;
    if (const auto sounds = core::Service::Get<av::SoundManager>()) sounds->PlaySfx(sfx);
}

config::EquipmentCategory CategoryOf(const userdata::EquipmentCollectData& piece) {
    return EquipmentTools::GetEquipmentCategory(piece.configId.EquipmentType);
}

}  // namespace

void CharacterEquipEquipmentLogic::Equip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (data == nullptr || worn == nullptr) return;
    worn->equippedEquipmentData.Set(
        userdata::CharacterEquippedEquipmentData::ParseToKey(data->configId.EquipmentType, slotType), data->collectID);
    PlaySfx(EquipmentTools::GetSfxEquipEquipment(CategoryOf(*data)));
}

void CharacterUnEquipEquipmentLogic::UnEquip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (data == nullptr || worn == nullptr) return;
    const std::string typeKey = helpers::EnumToString(data->configId.EquipmentType);
    for (auto [key, collectId] : worn->equippedEquipmentData) {
        const bool ofType = key == typeKey || key.starts_with(typeKey + "-");
        if (ofType && collectId == data->collectID) {
            collectId = -1;
            return;
        }
    }
}

void CharacterEquipPetLogic::Equip() {
    if (!pet) return;
    hero.GetPetEquippedData().EquipPet(pet->collectID());
    PlaySfx(av::UISfx::EQUIP_ACCESSORY);
}

void CharacterUnEquipPetLogic::UnEquip() {
    hero.GetPetEquippedData().UnEquipPet();
    PlaySfx(av::UISfx::UNEQUIP_ACCESSORY);
}

void PetEquipEquipmentLogic::Equip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    if (data == nullptr) return;
    pet.petEquippedEquipmentData.EquipEquipment(data->configId.EquipmentType, data->collectID);
    PlaySfx(EquipmentTools::GetSfxEquipEquipment(CategoryOf(*data)));
}

void PetUnEquipEquipmentLogic::UnEquip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    if (data == nullptr) return;
    pet.petEquippedEquipmentData.UnEquipEquipment(data->configId.EquipmentType);
    PlaySfx(EquipmentTools::GetSfxUnEquipEquipment(CategoryOf(*data)));
}

}  // namespace features
