/*
 * Carries out the equip and unequip actions by writing to a hero's or pet's worn-item record, and
 * works out what an auto-equip proposal would do to the hero's stats. Actions on a piece first
 * resolve the item to its equipment data, and do nothing when that fails. The auto-equip parameter
 * measures both stat records once, in its constructor, on fighter data generated for the purpose;
 * its Equip later writes the same pieces to the hero's worn record. The measured stats are not
 * refreshed by that, so they keep describing the moment of construction.
 */
#include "features/equipment/EquipItemLogic.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "av/sound/SoundManager.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/HeroWornEquipment.h"
#include "features/equipment/UserDataUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using config::EquipmentTools;

// NONE stands for no sound, and an absent sound service is passed over, so equipping still works
// where no SoundManager is registered.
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
    if (data == nullptr) return;
    HeroWornEquipment::RecordOf(hero).EquipEquipment(data->configId.EquipmentType, data->collectID, slotType);
    PlaySfx(EquipmentTools::GetSfxEquipEquipment(CategoryOf(*data)));
}

void CharacterUnEquipEquipmentLogic::UnEquip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (data == nullptr || worn == nullptr) return;
    // The slot is looked up by collect id rather than given, so a relic worn in SLOT_2 is taken
    // out of SLOT_2 and not out of the default slot. UNDEFINED means that no slot holds this
    // piece.
    const config::SlotType slotType = worn->GetEquippedEquipmentSlotType(data->collectID);
    if (slotType == config::SlotType::UNDEFINED) return;
    worn->UnEquipEquipment(data->configId.EquipmentType, slotType);
}

void CharacterEquipPetLogic::Equip() {
    if (!pet) return;
    hero.GetPetEquippedData().EquipPet(pet->collectID());
    PlaySfx(av::UISfx::EQUIP_ACCESSORY);
}

void CharacterUnEquipPetLogic::UnEquip() {
    // No id is passed: the hero's present companion is released, whichever pet this action was
    // built with.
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

AutoEquipEquipmentToCharacterParameter::AutoEquipEquipmentToCharacterParameter(
    userdata::MainCharacterData& hero, std::vector<userdata::EquipmentCollectData> equipments,
    std::vector<userdata::EquipmentCollectData> ancients, std::optional<userdata::PetCollectData> pet,
    dungeon::HeroProgress& progress, const PetBattleData& petBattleData)
    : hero(hero), equipments(std::move(equipments)), ancients(std::move(ancients)), pet(std::move(pet)) {
    try {
        const std::shared_ptr<config::HeroData> data =
            app::UserDataUtils::GenerateHeroDataWithEquipment(hero, progress.Level(hero), progress);
        if (data == nullptr) return;
        std::shared_ptr<const config::EntityAbilities> current = data->GetTotalStats();
        // The parameters were moved from in the initializer list, so the members must be read
        // through this->; the plain name here would copy an emptied vector.
        std::vector<userdata::EquipmentCollectData> proposed = this->equipments;
        proposed.insert(proposed.end(), this->ancients.begin(), this->ancients.end());
        data->SetListEquipment(std::move(proposed));
        if (this->pet && petBattleData) data->SetPetData(petBattleData(hero, *this->pet));
        after = data->GetTotalStats();
        // The current stats reach the member only once the proposed ones exist, so a throw at any
        // earlier step leaves both records null, not a lone before.
        before = std::move(current);
    } catch (const std::exception& failure) {
        core::DLog::LogError(
            fmt::format("The auto-equip stats of hero group {0} cannot be made: {1}", hero.groupId, failure.what()));
        after.reset();
    }
}

void AutoEquipEquipmentToCharacterParameter::Equip() {
    if (pet) hero.GetPetEquippedData().EquipPet(pet->collectID);
    userdata::CharacterEquippedEquipmentData* worn = &HeroWornEquipment::RecordOf(hero);
    for (const userdata::EquipmentCollectData& piece : equipments)
        worn->EquipEquipment(piece.configId.EquipmentType, piece.collectID, config::SlotType::DEFAULT);
    auto relic = ancients.begin();
    for (const config::SlotType slot : {config::SlotType::SLOT_1, config::SlotType::SLOT_2}) {
        if (relic == ancients.end()) break;
        // A collect id of 0 or more marks a taken slot, which is skipped without using up a relic.
        // With 40 in SLOT_1, SLOT_2 empty and relics 7 and 9, relic 7 goes into SLOT_2 and 9 stays
        // unworn.
        if (worn->GetEquipppedEquipmentCollectId(config::EquipmentType::ANCIENT, slot) >= 0) continue;
        worn->EquipEquipment(config::EquipmentType::ANCIENT, relic->collectID, slot);
        ++relic;
    }
}

}  // namespace features
