/*
 * Each ClassName passes the record's short name to its family's lookup on every call, so an
 * unknown name throws ConfigDataError when the class name is asked for, not when the adapter is
 * built.
 */
#include "config/dungeon/definition/TableElementAdapters.h"

#include "config/dungeon/definition/ShortNameMapping.h"

namespace config {

std::string GoalAdapter::ClassName() const { return GoalClassName(goal_.Name()); }

std::string LosingConditionAdapter::ClassName() const { return LosingConditionClassName(condition_.Name()); }

std::string TriggerAdapter::ClassName() const { return TriggerClassName(trigger_.name); }

std::string GateAdapter::ClassName() const { return GateClassName(gate_.name); }

std::string StageActivatorAdapter::ClassName() const { return StageActivatorClassName(activator_.name); }

}  // namespace config
