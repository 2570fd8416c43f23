#pragma once

#include <memory>

#include "config/enums/EquipmentEnums.h"
#include "core/signals/Signal.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/CollectDataRules.h"

namespace dungeon {

class AbstractInventoryView;

// What one refresh of a grid shows: the tab's kind, the filter, the order
// and the grid to fill. A parameter always holds a rule and an order: the
// defaults (everything, by ascending collect id) stand in for missing ones.
struct ShowInventoryParameter {
    ShowInventoryParameter(AbstractInventoryView* inventory, config::InventoryType type,
                           std::shared_ptr<const userdata::IGetCollectDataRule> rule,
                           std::shared_ptr<const userdata::CollectDataComparer> comparer);

    // The grid to fill; null once its object is gone.
    AbstractInventoryView* View() const { return viewObject.Alive() ? InventoryView : nullptr; }

    config::InventoryType type;
    std::shared_ptr<const userdata::IGetCollectDataRule> rule;
    std::shared_ptr<const userdata::CollectDataComparer> comparer;
    AbstractInventoryView* InventoryView;
    platform::engine::ObjectHandle viewObject;
};

// Asks the current hero's inventory for a list and shows it in the grid
// the parameter names.
struct ShowInventorySignal : core::Signal<std::shared_ptr<ShowInventoryParameter>> {};

}  // namespace dungeon
