#pragma once

#include <cstdint>
#include <memory>

#include "config/enums/EquipmentEnums.h"
#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace features {

struct CheckAndConsumeResourcesToPurchaseSignal;
struct OnDisableEquipmentVisualSignal;
struct OnEnableEquipmentVisualSignal;
struct OnExpandInventorySuccessSignal;

// Buys inventory expansion levels for crystals through the purchase signal:
// as many of those asked for as fit between the hero's level and the table's
// maximum (a request that would lower the level buys none). Once paid the
// level rises, the expansion is announced and reported. A save is asked for
// whatever happened.
class ExpandInventoryCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ExpandInventoryCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t valueIncrease) override;

    // The levels bought: the asked-for level kept within 0 and the maximum,
    // less the current level, never below 0.
    static int32_t LevelsToBuy(int32_t level, int32_t maxLevel, int32_t valueIncrease);

private:
    EquipmentCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<OnExpandInventorySuccessSignal> onSuccess;
};

// Locks the hero's item against selling, announces it and saves; a locked
// item, or one no longer owned, changes nothing and announces nothing.
class LockEquipmentCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit LockEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnLockEquipmentSuccessSignal> onSuccess;
};

// The mirror of LockEquipmentCmd: only a locked item is unlocked.
class UnlockEquipmentCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit UnlockEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnUnlockEquipmentSuccessSignal> onSuccess;
};

// Shows the look of the worn piece of a type on the hero and announces it;
// a look already shown changes nothing. No save of its own: the flag goes
// with the account's next save.
class EnableEquipmentVisualCmd final : public platform::inject::Command<config::EquipmentType> {
public:
    explicit EnableEquipmentVisualCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::EquipmentType type) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnEnableEquipmentVisualSignal> onSuccess;
};

// The mirror: hides a shown look.
class DisableEquipmentVisualCmd final : public platform::inject::Command<config::EquipmentType> {
public:
    explicit DisableEquipmentVisualCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::EquipmentType type) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnDisableEquipmentVisualSignal> onSuccess;
};

}  // namespace features
