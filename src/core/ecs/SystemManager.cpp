/*
 * Takes ownership of a world's systems and files raw pointers to them in several lists: by type,
 * by loop and layer, and by the component kinds a processing system's aspect names. Add fills the
 * lists and flattens the layers of its loop into one run order. Find and TellRemoved read what Add
 * stored, and Clear drops it all.
 */
#include "core/ecs/SystemManager.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "platform/inject/TypeName.h"

namespace core {

void SystemManager::Add(std::unique_ptr<EntitySystem> system, std::type_index type, GameLoopType gameLoopType,
                        int layer, ExecutionType executionType, bool toldOfRemovals) {
    if (!system) throw NullReferenceError("system is null");
    // The run order is cleared and refilled below, which would invalidate an iteration over it.
    if (world_.IsUpdating()) throw InvalidOperationError("Systems cannot be set while the entity world is updating");
    EntitySystem* raw = system.get();
    raw->world_ = &world_;
    owned_.push_back(std::move(system));
    systems_.push_back(raw);
    if (toldOfRemovals) toldOfRemovals_.push_back(raw);
    // Entities that are already active are offered to the system here, so it does not start out
    // blind to those that came before it.
    if (auto* processing = dynamic_cast<EntityProcessingSystemWithTime*>(raw)) {
        for (Entity* entity : world_.EntityManager().ActiveEntities()) processing->Admit(*entity);
        AddProcessing(*processing);
    }
    systemsByType_[type].push_back(raw);

    const int loop = static_cast<int>(gameLoopType);
    Layer& target = layers_[loop][layer];
    (executionType == ExecutionType::Synchronous ? target.synchronous : target.asynchronous).push_back(raw);

    std::vector<EntitySystem*>& order = runOrder_[loop];
    // Rebuilt whole, because a new system may belong in the middle: with layers 1 and 5 filled,
    // one added at layer 3 runs between them. The map yields the layers by ascending number.
    order.clear();
    for (const auto& [number, entry] : layers_[loop]) {
        order.insert(order.end(), entry.synchronous.begin(), entry.synchronous.end());
        order.insert(order.end(), entry.asynchronous.begin(), entry.asynchronous.end());
    }
}

void SystemManager::AddProcessing(EntityProcessingSystemWithTime& system) {
    const Aspect& aspect = system.GetAspect();
    const ComponentMask named = aspect.Named();
    world_.EntityManager().kindsSystemsName_ |= named;
    // _Find_next gives the mask's size once no bit is left, which ends the loop. An aspect that
    // requires kinds 2 and 5 is listed under both here, but in requiringFirst under 2 alone, since
    // an entity without kind 2 cannot match anyway.
    for (std::size_t kind = named._Find_first(); kind < named.size(); kind = named._Find_next(kind)) {
        processing_.namingKind[kind].push_back(&system);
    }
    const ComponentMask& required = aspect.Required();
    if (required.any()) {
        processing_.requiringFirst[required._Find_first()].push_back(&system);
    } else {
        processing_.requiringNone.push_back(&system);
    }
    if (aspect.Interests(ComponentMask{})) processing_.acceptingBare.push_back(&system);
    processing_.all.push_back(&system);
}

EntitySystem* SystemManager::Find(std::type_index type) const {
    const auto found = systemsByType_.find(type);
    if (found == systemsByType_.end() || found->second.empty()) return nullptr;
    // Add accepts several systems of one type; the ambiguity is an error only when that type is
    // looked up.
    if (found->second.size() > 1) {
        const EntitySystem& first = *found->second.front();
        throw InvalidOperationError(
            fmt::format("System list contains more than one element of type {0}", platform::inject::TypeName(typeid(first))));
    }
    return found->second.front();
}

void SystemManager::TellRemoved(Entity& entity) {
    for (EntitySystem* system : toldOfRemovals_) {
        try {
            system->OnRemoved(entity);
        } catch (const std::exception& error) {
            // One system's failure must not keep the entity half removed.
            DLog::LogException(error);
        }
    }
}

void SystemManager::Clear() {
    runOrder_[0].clear();
    runOrder_[1].clear();
    layers_[0].clear();
    layers_[1].clear();
    systemsByType_.clear();
    processing_ = {};
    world_.EntityManager().kindsSystemsName_.reset();
    toldOfRemovals_.clear();
    systems_.clear();
    // The owners go last, so no list still points at a system while it is destroyed.
    owned_.clear();
}

}  // namespace core
