#include "battle/templates/EntityTemplateManager.h"

#include <memory>
#include <string>

#include "battle/templates/ProjectileTemplate.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"

namespace battle {

void EntityTemplateManager::Init(core::EntityWorld& world) {
    entityWorld = &world;
    world.SetEntityTemplate(std::string(ProjectileTemplate::Name),
                            std::make_unique<ProjectileTemplate>(dungeonBlackBoard_));
}

core::Entity& EntityTemplateManager::CreateProjectile(const core::TemplateArgs& templateArgs) {
    if (!entityWorld) throw core::InvalidOperationError("Entity templates are not initialised");
    return entityWorld->CreateEntityFromTemplate(ProjectileTemplate::Name, templateArgs);
}

}  // namespace battle
