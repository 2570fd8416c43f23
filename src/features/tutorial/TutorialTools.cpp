/*
 * Gives the tutorial its two shared objects: the elements that pointers aim at and the container
 * that shows stages. Anchors are read from dungeon::TutAnchorTable, except for two inventory
 * kinds, which are searched for in a cached popup at each call. The container comes from one maker
 * function shared by the whole process.
 */
#include "features/tutorial/TutorialTools.h"

#include <typeindex>
#include <utility>

#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/mastery/MasteryPopupInventoryView.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentPopup.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/PlayState.h"

namespace features {

namespace {

std::function<TutorialStageScreen*()>& ContainerMaker() {
    // A static inside a function is built on first use, so attaching a maker works whatever order
    // the program's globals are initialised in.
    static std::function<TutorialStageScreen*()> maker;
    return maker;
}

// The first active cell under the object, depth-first in display order,
// whose view answers `shows`.
template <class Cell, class Shows>
platform::engine::SceneObject* FirstActiveCell(platform::engine::SceneObject& root, const Shows& shows) {
    // An object is tested before its children, and the children in index order; the search stops
    // at the first match and gives null when the tree has none.
    if (const Cell* cell = root.GetComponent<Cell>(); cell != nullptr && root.ActiveInHierarchy() && shows(*cell))
        return &root;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (platform::engine::SceneObject* found = FirstActiveCell<Cell>(*root.GetChild(i), shows)) return found;
    return nullptr;
}

template <class Popup, class Cell, class Shows>
platform::engine::SceneObject* FirstShownCellOf(const Shows& shows) {
    platform::engine::SceneObject* popup = app::PlayState()->GetCachePopup(std::type_index(typeid(Popup)));
    return popup != nullptr ? FirstActiveCell<Cell>(*popup, shows) : nullptr;
}

}  // namespace

void TutorialTools::SetAnchorObj(TutAnchorObject key, platform::engine::ObjectHandle obj) {
    dungeon::TutAnchorTable::Set(key, std::move(obj));
}

platform::engine::SceneObject* TutorialTools::GetAnchorObj(TutAnchorObject key) {
    switch (key) {
        case TutAnchorObject::NONE: return nullptr;
        case TutAnchorObject::INVENTORY_RUNE:
            return FirstShownCellOf<MasteryPopup, MasteryPopupInventoryItemView>(
                [](const MasteryPopupInventoryItemView& cell) { return cell.GetRune() != nullptr; });
        case TutAnchorObject::INVENTORY_HIGHEST_WEAPON:
            // Takes the first cell that holds an item; the items are not compared with each other.
            return FirstShownCellOf<EquipmentPopup, EquipmentInventoryItemView>(
                [](const EquipmentInventoryItemView& cell) { return cell.GetEquipmentCollectData() != nullptr; });
        default: return dungeon::TutAnchorTable::Get(key);
    }
}

void TutorialTools::AttachContainer(std::function<TutorialStageScreen*()> maker) { ContainerMaker() = std::move(maker); }

TutorialStageScreen* TutorialTools::GetTutorialContainer() {
    const auto& maker = ContainerMaker();
    // The test is needed because calling an empty std::function throws.
    return maker ? maker() : nullptr;
}

}  // namespace features
