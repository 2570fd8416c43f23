/*
 * Runs the systems of a loop and puts off clearing until that run has ended. Update and Draw both
 * go through RunLoop, which brackets the systems between BeginUpdate and EndUpdate. A Clear from
 * inside a system only raises clearRequested_, which RunLoop reads before each system and again
 * after EndUpdate.
 */
#include "core/ecs/EntityWorld.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace core {

EntityWorld::EntityWorld(bool /*isSortedEntities*/, bool /*processAttributes*/, bool /*initializeAll*/)
    : entityManager_(*this), systemManager_(*this) {}

// The components go first, while the systems, tags, groups and templates
// they may still reach are whole.
EntityWorld::~EntityWorld() { entityManager_.DestroyAllComponents(); }

void EntityWorld::SetEntityTemplate(std::string name, std::unique_ptr<IEntityTemplate> entityTemplate) {
    if (!entityTemplate) throw NullReferenceError("entityTemplate is null");
    if (templates_.find(name) != templates_.end()) {
        throw ArgumentError(fmt::format("Duplicated definition of id '{0}'", name));
    }
    templates_.emplace(std::move(name), std::move(entityTemplate));
}

Entity& EntityWorld::CreateEntityFromTemplate(std::string_view name, const TemplateArgs& args) {
    const auto found = templates_.find(name);
    if (found == templates_.end()) {
        throw MissingEntityTemplateException(fmt::format("Entity template '{0}' is not defined", name));
    }
    Entity& entity = CreateEntity();
    try {
        // The caller gets the entity the template returns, which need not be the one made above.
        return found->second->BuildEntity(entity, *this, args);
    } catch (...) {
        entity.Delete();
        throw;
    }
}

void EntityWorld::Update(float deltaTime) {
    // Stored even while enableUpdate is off, so SimDelta() still gives the latest step.
    simDelta_ = deltaTime;
    if (enableUpdate) RunLoop(GameLoopType::Update);
}

void EntityWorld::Draw() { RunLoop(GameLoopType::Draw); }

void EntityWorld::RunLoop(GameLoopType gameLoopType) {
    if (IsUpdating()) throw InvalidOperationError("The entity world is already updating");
    entityManager_.BeginUpdate();
    // Runs on both exits, so a Clear requested before a system threw still happens. ClearNow drops
    // the systems the loop walks over, so it must wait until the loop is left.
    auto finish = [this] {
        entityManager_.EndUpdate();
        if (clearRequested_) ClearNow();
    };
    try {
        for (EntitySystem* system : systemManager_.RunOrder(gameLoopType)) {
            if (clearRequested_) break;
            if (system->enableUpdate) system->Process();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void EntityWorld::Clear() {
    if (IsUpdating()) {
        clearRequested_ = true;
        return;
    }
    ClearNow();
}

void EntityWorld::ClearNow() {
    // Left raised, the flag would stop the next loop before its first system.
    clearRequested_ = false;
    entityManager_.RemoveAll();
    tagManager_.Clear();
    groupManager_.Clear();
    systemManager_.Clear();
    templates_.clear();
}

}  // namespace core
