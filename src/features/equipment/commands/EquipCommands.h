#pragma once

#include <memory>

#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace features {

struct OnAutoEquipEquipmentSuccessSignal;
struct OnEquipEquipmentSuccessSignal;
struct OnUnequipAllEquipmentSuccessSignal;
struct OnUnequipEquipmentSuccessSignal;

// Puts on what the logic chooses, announces the item put on, updates the
// hero's highest stats, saves and tells the tutorial. A failing logic ends
// the command before anything else (the binding logs it).
class EquipEquipmentCmd final : public platform::inject::Command<std::shared_ptr<AbsEquipItemLogic>> {
public:
    explicit EquipEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<AbsEquipItemLogic> item) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnEquipEquipmentSuccessSignal> onSuccess;
};

// Carries out an auto-equip proposal with the weapon's equip sound, whatever
// it put on, then announces it and saves.
class AutoEquipEquipmentCmd final : public platform::inject::Command<std::shared_ptr<IAutoEquipEquipmentParameter>> {
public:
    explicit AutoEquipEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<IAutoEquipEquipmentParameter> parameter) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnAutoEquipEquipmentSuccessSignal> onSuccess;
};

// Takes off what the logic names, announces it and saves.
class UnEquipEquipmentCmd final : public platform::inject::Command<std::shared_ptr<AbsUnEquipItemLogic>> {
public:
    explicit UnEquipEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<AbsUnEquipItemLogic> logic) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnUnequipEquipmentSuccessSignal> onSuccess;
};

// Takes off everything at once with the weapon's unequip sound, saves and
// then announces it.
class UnequipAllEquipmentCmd final
    : public platform::inject::Command<std::shared_ptr<IUnequipAllEquipmentParameter>> {
public:
    explicit UnequipAllEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<IUnequipAllEquipmentParameter> parameter) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnUnequipAllEquipmentSuccessSignal> onSuccess;
};

}  // namespace features
