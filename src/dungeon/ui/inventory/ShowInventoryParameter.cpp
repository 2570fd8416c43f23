/*
 * Builds a refresh request that is complete from the start, so its readers need no null checks on
 * the rule or the comparer.
 */
#include "dungeon/ui/inventory/ShowInventoryParameter.h"

#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The handle is taken beside the raw pointer so that View() can tell whether the grid's object
// still lives; a null grid gets a default handle instead of being dereferenced.
ShowInventoryParameter::ShowInventoryParameter(AbstractInventoryView* inventory, config::InventoryType type,
                                               std::shared_ptr<const userdata::IGetCollectDataRule> rule,
                                               std::shared_ptr<const userdata::CollectDataComparer> comparer)
    : type(type),
      rule(rule ? std::move(rule) : std::make_shared<userdata::DefaultGetCollectDataRule>()),
      comparer(comparer ? std::move(comparer) : std::make_shared<userdata::DefaultCollectDataComparer>()),
      InventoryView(inventory),
      viewObject(inventory != nullptr ? inventory->Owner().Handle() : platform::engine::ObjectHandle{}) {}

}  // namespace dungeon
