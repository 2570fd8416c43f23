/*
 * Dresses the hero in a package's cosmetic picks and starts a trial battle with that look.
 * TryOutBeside finds the component on the preview's object and calls TestPackageScene, which reads
 * the picks and the pet from the preview, has GetCosmeticTestData pair them with the hero's own
 * gear, and dispatches the result inside a trial mode logic. OnViewAwake has to run first, because
 * it fills the services and the preview pointer that the try-out checks.
 */
#include "features/shop/ui/TestPackageEquipment.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "config/economy/equipment/EquipmentTools.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "features/shop/PackagePlayTestData.h"
#include "platform/engine/scene/SceneObject.h"
#include "userdata/MainCharacterData.h"

namespace features {

using config::EquipmentType;

void TestPackageEquipment::OnViewAwake() {
    services = WorldMapScreenServices::Of(*this);
    container = Owner().GetComponent<OneProductPreview>();
}

dungeon::CharacterVisualInfo TestPackageEquipment::GetCharacterVisualInfo(
    const userdata::EquipmentConfigId& equipmentConfigId) {
    return {equipmentConfigId.visualId, static_cast<int32_t>(equipmentConfigId.Rarity), true};
}

// The hero is fetched again on each call, so mainCharacterData follows a change of hero. With no
// hero the lookup is skipped, and the result is id 0, COMMON and not worn.
dungeon::CharacterVisualInfo TestPackageEquipment::GetDefaultVisualInfo(EquipmentType equipmentType) {
    mainCharacterData = services.Hero();
    int32_t visualId = 0;
    config::Rarity rarity = config::Rarity::COMMON;
    const bool worn = mainCharacterData != nullptr &&
                      config::EquipmentTools::GetEquipmentVisualInfo(*mainCharacterData, equipmentType, true, visualId, rarity);
    return {visualId, static_cast<int32_t>(rarity), worn};
}

dungeon::CharacterVisualInfo TestPackageEquipment::PickedLook(const OneProductPicks& cosmetic, EquipmentType type) {
    const auto picked = cosmetic.find(type);
    // A slot may be absent from the map or present with a null pick; both give a look whose last
    // field is false.
    if (picked == cosmetic.end() || picked->second == nullptr)
        return {0, static_cast<int32_t>(config::Rarity::COMMON), false};
    return GetCharacterVisualInfo(picked->second->EquipmentConfigId);
}

dungeon::CosmeticTestData TestPackageEquipment::GetCosmeticTestData(
    const OneProductPicks& cosmetic, const std::optional<userdata::PetCollectData>& petData) {
    dungeon::CosmeticTestData look;
    look.SetWeapon(GetDefaultVisualInfo(EquipmentType::WEAPON), PickedLook(cosmetic, EquipmentType::COSMETIC_WEAPON));
    look.SetHelmet(GetDefaultVisualInfo(EquipmentType::HELMET), PickedLook(cosmetic, EquipmentType::COSMETIC_HELMET));
    look.SetArmor(GetDefaultVisualInfo(EquipmentType::CHEST_ARMOR),
                  PickedLook(cosmetic, EquipmentType::COSMETIC_CHEST_ARMOR));
    // The wing takes the pick alone, with no look of the hero's own beneath it, unlike the three
    // slots above.
    look.SetWing(PickedLook(cosmetic, EquipmentType::COSMETIC_WING));
    if (petData) look.SetPet(*petData);
    return look;
}

void TestPackageEquipment::TestPackageScene() {
    if (container == nullptr || services.binder == nullptr) {
        core::DLog::LogError("The package try-out has no preview to wear");
        return;
    }
    // The mark is optional: without a PackagePlayTestData service the battle is still loaded.
    if (const auto tried = core::Service::Get<PackagePlayTestData>()) tried->SetTestBtnClick(true);
    std::optional<userdata::PetCollectData> pet;
    // Without a pet pick the optional stays empty, and GetCosmeticTestData then never calls
    // SetPet.
    if (const OneProductPetData* pick = container->MyPetPick()) {
        pet.emplace();
        pet->collectID = kTryOutPetCollectId;
        pet->PetConfigId = pick->PetConfigId;
    }
    const dungeon::CosmeticTestData look = GetCosmeticTestData(container->Cosmetic(), pet);
    const dungeon::TrialModeLogic::Services trial{services.playState.get(),
                                                  services.binder->TryGet<dungeon::EquipmentVisualRules>().get()};
    // An exception from building the mode logic or from the dispatch ends here as a log entry and
    // does not reach the caller.
    try {
        services.Dispatch<dungeon::LoadDungeonSignal>(
            std::make_shared<dungeon::CosmeticTestModeLogic>(look, false, trial, services.inventory),
            dungeon::BattleSeed{});
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The package try-out cannot start: {0}", failure.what()));
    }
}

void TryOutBeside(const platform::engine::ObjectHandle& preview, std::string_view popupName) {
    platform::engine::SceneObject* holder = preview.Get();
    // An empty handle and an object without the component end in the same log entry.
    auto* tryOut = holder != nullptr ? holder->GetComponent<TestPackageEquipment>() : nullptr;
    if (tryOut == nullptr) {
        core::DLog::LogError(fmt::format("The {0} has no try-out beside its preview", popupName));
        return;
    }
    tryOut->TestPackageScene();
}

}  // namespace features
