#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/ecs/EntitySystem.h"

namespace core {

class EntityWorld;

enum class GameLoopType { Update = 0, Draw = 1 };
enum class ExecutionType { Synchronous = 0, Asynchronous = 1 };

// Owns the systems of a world and the order they run in: layers by ascending
// number; within a layer the synchronous systems in the order they were set,
// then the asynchronous ones, also in that order (they run one after the
// other, which keeps every run the same).
class SystemManager {
public:
    explicit SystemManager(EntityWorld& world) : world_(world) {}
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    // Gives the system the world, lists it under its type and adds it to the
    // layer of the loop. Throws InvalidOperationError while the world is
    // updating and NullReferenceError for a null system.
    template <class T>
    T& SetSystem(std::unique_ptr<T> system, GameLoopType gameLoopType, int layer,
                 ExecutionType executionType = ExecutionType::Synchronous) {
        static_assert(std::is_base_of_v<EntitySystem, T>, "systems derive from core::EntitySystem");
        T* raw = system.get();
        const std::type_index type = raw ? std::type_index(typeid(*raw)) : std::type_index(typeid(T));
        // Told of removals unless it keeps the base's OnRemoved, which does
        // nothing; a system handed in as a base type is told.
        constexpr bool keepsBaseOnRemoved = std::is_same_v<decltype(&T::OnRemoved), void (EntitySystem::*)(Entity&)>;
        Add(std::move(system), type, gameLoopType, layer, executionType,
            !keepsBaseOnRemoved || type != std::type_index(typeid(T)));
        return *raw;
    }

    // The one registered system whose type is exactly T, or null. Throws
    // InvalidOperationError "System list contains more than one element of
    // type {0}" when several are.
    template <class T>
    T* GetSystem() const {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }

    // Every system, in the order they were set.
    const std::vector<EntitySystem*>& Systems() const { return systems_; }
    // The systems of a loop in the order they run.
    const std::vector<EntitySystem*>& RunOrder(GameLoopType gameLoopType) const {
        return runOrder_[static_cast<int>(gameLoopType)];
    }

private:
    friend class EntityManager;
    friend class EntityWorld;

    struct Layer {
        std::vector<EntitySystem*> synchronous;
        std::vector<EntitySystem*> asynchronous;
    };

    void Add(std::unique_ptr<EntitySystem> system, std::type_index type, GameLoopType gameLoopType, int layer,
             ExecutionType executionType, bool toldOfRemovals);
    EntitySystem* Find(std::type_index type) const;
    // Calls OnRemoved of the systems told of removals; inline, as most
    // worlds have none and every leaving entity asks.
    void NotifyRemoved(Entity& entity) {
        if (!toldOfRemovals_.empty()) TellRemoved(entity);
    }
    void TellRemoved(Entity& entity);
    void Clear();

    // The processing systems by what the entity manager tells them, each
    // list in the order the systems were set. A system whose aspect names
    // none of the kinds an entity gained or lost accepts it as before, and
    // one that requires a kind lists no entity without it, so the manager
    // asks only the systems these lists give and every system's list stays
    // what asking them all would make it.
    struct ProcessingSystems {
        // By kind: the systems whose aspect names it.
        std::array<std::vector<EntityProcessingSystemWithTime*>, kMaxComponentTypes> namingKind;
        // By kind: the systems whose lowest required kind it is.
        std::array<std::vector<EntityProcessingSystemWithTime*>, kMaxComponentTypes> requiringFirst;
        // The systems that require no kind.
        std::vector<EntityProcessingSystemWithTime*> requiringNone;
        // The systems that accept an entity without components.
        std::vector<EntityProcessingSystemWithTime*> acceptingBare;
        // Every processing system.
        std::vector<EntityProcessingSystemWithTime*> all;
    };
    void AddProcessing(EntityProcessingSystemWithTime& system);

    EntityWorld& world_;
    std::vector<std::unique_ptr<EntitySystem>> owned_;
    std::vector<EntitySystem*> systems_;
    std::vector<EntitySystem*> toldOfRemovals_;  // the systems whose OnRemoved does something, in the order they were set
    ProcessingSystems processing_;
    std::unordered_map<std::type_index, std::vector<EntitySystem*>> systemsByType_;  // looked up, never iterated
    std::map<int, Layer> layers_[2];
    std::vector<EntitySystem*> runOrder_[2];
};

}  // namespace core
