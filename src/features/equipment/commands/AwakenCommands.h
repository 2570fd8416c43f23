#pragma once

#include <memory>
#include <vector>

#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace features {

class AwakenEquipmentMaterialData;
struct CheckAndConsumeResourcesToPurchaseSignal;
struct OnAddAwakenEquipmentMaterialSignal;
struct OnAwakenEquipmentSuccessSignal;
struct OnRemoveAwakenEquipmentMaterialSignal;

// Adds a material to the awaken screen's selection (of the service locator)
// and announces it, also when it was chosen already. The main item, and a
// piece the hero wears or locked, never feed an awakening: they are ignored
// with a log line and nothing is announced.
class AddAwakenEquipmentMaterialCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit AddAwakenEquipmentMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnAddAwakenEquipmentMaterialSignal> onAdded;
};

// Takes a material out of the selection and announces it, also when it was
// not chosen.
class RemoveAwakenEquipmentMaterialCmd final : public platform::inject::Command<std::shared_ptr<const IItem>> {
public:
    explicit RemoveAwakenEquipmentMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    std::shared_ptr<OnRemoveAwakenEquipmentMaterialSignal> onRemoved;
};

// Feeds the materials into the main item for the souls of one awaken slot
// each, paid through the purchase signal. Only what the hero still owns
// counts: the main item, and the materials other than it (those priced and
// consumed). Once paid, the main item's awaken exp grows by the materials'
// exp and the soul links' bonus, up to its last awaken level; the materials
// are deleted, the selection keeps the main item and no materials, and the
// main item is announced as it now is. Without a material the player is
// told to pick one. A pet's awakening is reported to the analytics whether
// or not it was paid.
class AwakenEquipmentCmd final
    : public platform::inject::Command<std::shared_ptr<const IItem>, std::vector<std::shared_ptr<const IItem>>> {
public:
    explicit AwakenEquipmentCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const IItem> mainItem, std::vector<std::shared_ptr<const IItem>> materials) override;

private:
    void Awaken(userdata::MainCharacterData& hero, IItemLogic& logic, const IItem& mainItem,
                const std::vector<std::shared_ptr<const IItem>>& materials);

    EquipmentCommandServices services;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<OnAwakenEquipmentSuccessSignal> onSuccess;
};

// The awaken screen's selection of the service locator; null, logged,
// without one.
std::shared_ptr<AwakenEquipmentMaterialData> AwakenSelection();

}  // namespace features
