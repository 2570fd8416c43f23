/*
 * Turns a request for a grid refresh into a list from the current hero's inventory and hands it to
 * the grid. Execute drops the request silently when the grid, the hero source or the inventory is
 * missing; otherwise ListOf picks the list and the view receives it with the parameter and a
 * function that finds the inventory again later.
 */
#include "dungeon/ui/inventory/ShowInventoryCmd.h"

#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

ShowInventoryCmd::ShowInventoryCmd(const platform::inject::InjectionBinder& binder)
    : hero_(binder.TryGet<HeroInventory>()) {}

std::optional<std::vector<userdata::ICollectData>> ShowInventoryCmd::ListOf(userdata::InventoryData& inventory,
                                                                            const ShowInventoryParameter& parameter) {
    const userdata::IGetCollectDataRule* rule = parameter.rule.get();
    const userdata::CollectDataComparer* comparer = parameter.comparer.get();
    using config::InventoryType;
    // The kind only selects the source. The five equipment kinds make the same call, so a weapon
    // tab differs from an armor tab only through its rule and comparer. There is no default
    // branch: an unlisted kind falls through to nullopt.
    switch (parameter.type) {
        case InventoryType::WEAPON:
        case InventoryType::ARMOR:
        case InventoryType::ACCESORIES:
        case InventoryType::COSMETIC:
        case InventoryType::ANCIENT:
            return inventory.EquipmentList(rule, comparer);
        case InventoryType::CONSUME:
            // An empty list is still a list: Execute shows it and so replaces the grid's old
            // content, while nullopt would leave that in place.
            return std::vector<userdata::ICollectData>{};
        case InventoryType::RUNE:
            return inventory.GetRuneList(rule, comparer);
        case InventoryType::PET:
        case InventoryType::PET_ALL:
        case InventoryType::PET_LEGENDARY:
        case InventoryType::PET_RARE:
        case InventoryType::PET_MAGIC:
            return inventory.GetPetList(rule, comparer);
        case InventoryType::CRAFTING_MATERIAL:
            return inventory.GetMaterialList(rule, comparer);
    }
    return std::nullopt;
}

void ShowInventoryCmd::Execute(std::shared_ptr<ShowInventoryParameter> parameter) {
    AbstractInventoryView* view = parameter != nullptr ? parameter->View() : nullptr;
    if (view == nullptr || hero_ == nullptr) return;
    // Captures the shared hero source by value, so the function stays usable after this command is
    // gone, and looks the inventory up on each call instead of keeping a pointer that a change of
    // hero could make stale.
    const InventorySource currentInventory = [hero = hero_]() -> userdata::InventoryData* {
        userdata::MainCharacterData* current = hero->GetMainCharacterData();
        return current != nullptr ? current->GetInventoryData() : nullptr;
    };
    userdata::InventoryData* inventory = currentInventory();
    if (inventory == nullptr) return;
    auto list = ListOf(*inventory, *parameter);
    if (!list) return;
    view->Show(*list, parameter, currentInventory);
}

}  // namespace dungeon
