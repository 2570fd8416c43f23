#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/GroupManager.h"
#include "core/ecs/IEntityTemplate.h"
#include "core/ecs/SystemManager.h"
#include "core/ecs/TagManager.h"

namespace core {

// The entities, systems and entity templates of one battle.
//
// An update runs the systems of the update loop in their order. An entity
// deleted during an update is marked at once, so the systems after it skip
// it, and leaves the world when the update ends. Once the population and the
// systems are in place an update allocates nothing.
class EntityWorld {
public:
    // The three switches of the original world are accepted for callers that
    // pass them and have no effect: systems and templates are always added
    // explicitly and entities always run in id order.
    explicit EntityWorld(bool isSortedEntities = false, bool processAttributes = true, bool initializeAll = false);
    // Destroys every entity's components (each entity's in the reverse order
    // they came) without telling the systems, then the rest of the world.
    ~EntityWorld();
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    Entity& CreateEntity() { return entityManager_.Create(); }
    // The entity with that id, or null when there is none or it has left.
    Entity* GetEntity(int32_t id) const { return entityManager_.GetEntity(id); }

    core::EntityManager& EntityManager() { return entityManager_; }
    core::SystemManager& SystemManager() { return systemManager_; }
    core::TagManager& TagManager() { return tagManager_; }
    core::GroupManager& GroupManager() { return groupManager_; }

    // Throws ArgumentError "Duplicated definition of id '{0}'" for a name
    // already present, NullReferenceError for a null template.
    void SetEntityTemplate(std::string name, std::unique_ptr<IEntityTemplate> entityTemplate);
    // Makes an entity and has the named template build it. An unknown name
    // throws MissingEntityTemplateException before any entity is made; an
    // exception from the template deletes the half-built entity and passes on.
    Entity& CreateEntityFromTemplate(std::string_view name, const TemplateArgs& args = {});

    // Stores the step in seconds as the simulation delta, then runs the
    // update loop once (unless enableUpdate is off). An exception from a
    // system ends the update (the entities deleted so far still leave) and
    // reaches the caller.
    void Update(float deltaTime);
    // Runs the draw loop once.
    void Draw();

    // Deletes every entity (telling the systems; each entity's components go
    // in the reverse order they came), forgets tags and groups and
    // drops the systems and templates. Asked for during an update, it happens
    // when the update ends and no later system of that update runs.
    void Clear();

    float SimDelta() const { return simDelta_; }
    // The step given to processing systems that do not follow the
    // simulation clock; 0 until set.
    float ViewDelta() const { return viewDelta_; }
    void SetViewDelta(float seconds) { viewDelta_ = seconds; }

    bool IsUpdating() const { return entityManager_.updating_; }

    // While false, Update runs no system and the whole battle stands still.
    bool enableUpdate = true;

private:
    void RunLoop(GameLoopType gameLoopType);
    void ClearNow();

    core::EntityManager entityManager_;
    core::SystemManager systemManager_;
    core::TagManager tagManager_;
    core::GroupManager groupManager_;
    std::map<std::string, std::unique_ptr<IEntityTemplate>, std::less<>> templates_;
    float simDelta_ = 0.0f;
    float viewDelta_ = 0.0f;
    bool clearRequested_ = false;
};

}  // namespace core
