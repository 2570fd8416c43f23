/*
 * Carries out the requests to put on and take off equipment, singly or all at once. The four
 * commands share one pattern: the request object knows what to change and does it, and the command
 * adds the signal, sound, save or tutorial step around it. The change comes first, so an exception
 * from it leaves before anything is announced or saved. A null request is logged and ends the
 * command without any effect.
 */
#include "features/equipment/commands/EquipCommands.h"

#include "core/DLog.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/commands/HighestHeroStats.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

EquipEquipmentCmd::EquipEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnEquipEquipmentSuccessSignal>()) {}

void EquipEquipmentCmd::Execute(std::shared_ptr<AbsEquipItemLogic> item) {
    if (!item) {
        core::DLog::LogError("An equip request came without its logic");
        return;
    }
    // Must run before the dispatch, which hands listeners the item this same logic selected, and
    // before the stats update, which reads what the hero now wears.
    item->Equip();
    onSuccess->Dispatch(item->ItemSelect());
    // The hero's, also when the item went to a pet.
    if (userdata::MainCharacterData* hero = services.Hero("update the highest stats"))
        UpdateHighestHeroStats(*hero, services.heroProgress.get(), services.achievementLogic.get());
    // Outside the hero test: without a hero only the stats update is dropped, while the save and
    // the tutorial step still follow.
    services.effects->RequestSave();
    services.FireTutorial(dungeon::TutorialKey::EQUIP_EQUIPMENT_SUCCESS);
}

AutoEquipEquipmentCmd::AutoEquipEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnAutoEquipEquipmentSuccessSignal>()) {}

void AutoEquipEquipmentCmd::Execute(std::shared_ptr<IAutoEquipEquipmentParameter> parameter) {
    if (!parameter) {
        core::DLog::LogError("An auto-equip request came without its proposal");
        return;
    }
    // The proposal holds the whole choice of items. The signal below carries no item, so listeners
    // have to read the new outfit themselves.
    parameter->Equip();
    services.effects->PlaySfx(av::UISfx::EQUIP_WEAPON);
    onSuccess->Dispatch();
    services.effects->RequestSave();
}

UnEquipEquipmentCmd::UnEquipEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnUnequipEquipmentSuccessSignal>()) {}

void UnEquipEquipmentCmd::Execute(std::shared_ptr<AbsUnEquipItemLogic> logic) {
    if (!logic) {
        core::DLog::LogError("An unequip request came without its logic");
        return;
    }
    // The logic is asked for its item only after the removal, so ItemSelect has to keep naming the
    // item once it is off.
    logic->UnEquip();
    onSuccess->Dispatch(logic->ItemSelect());
    services.effects->RequestSave();
}

UnequipAllEquipmentCmd::UnequipAllEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<OnUnequipAllEquipmentSuccessSignal>()) {}

void UnequipAllEquipmentCmd::Execute(std::shared_ptr<IUnequipAllEquipmentParameter> parameter) {
    if (!parameter) {
        core::DLog::LogError("An unequip-all request came without its parameter");
        return;
    }
    parameter->Excute();
    services.effects->PlaySfx(av::UISfx::UNEQUIP_WEAPON);
    // Here the save is requested before the announcement, the reverse of the other three commands,
    // so it has been asked for even if a listener throws.
    services.effects->RequestSave();
    onSuccess->Dispatch();
}

}  // namespace features
