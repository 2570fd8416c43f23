#pragma once

#include <memory>
#include <vector>

#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace dungeon {
struct AddCharacterSoulSignal;
}

namespace features {

struct OnSellAllEquipmentSuccessSignal;
struct OnSellOneEquipmentSuccessSignal;

// Sells the hero's item (piece or pet) for its sell price in souls: the
// souls come under SellEquipment, the item is deleted (which unlocks and
// unwears it), the sale is announced with its sound, saved and reported. An
// item the hero no longer owns changes nothing, so a second request for one
// item sells nothing. Locks and worn pieces are the screens' to keep out.
class SellOneEquipmentCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit SellOneEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<dungeon::AddCharacterSoulSignal> addSoul;
    std::shared_ptr<OnSellOneEquipmentSuccessSignal> onSuccess;
};

// Sells the listed items the hero still owns, from the last to the first,
// for one addition of their summed prices (also of 0 souls), then announces
// the sale with its sound and saves. Every listed item is reported with the
// sale's total, in list order; a failing report is logged and the rest go on.
class SellAllEquipmentCmd final : public platform::inject::Command<std::vector<std::shared_ptr<const IItem>>> {
public:
    explicit SellAllEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::vector<std::shared_ptr<const IItem>> items) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<dungeon::AddCharacterSoulSignal> addSoul;
    std::shared_ptr<OnSellAllEquipmentSuccessSignal> onSuccess;
};

}  // namespace features
