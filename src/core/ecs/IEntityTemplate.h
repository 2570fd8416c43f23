#pragma once

#include <any>
#include <vector>

namespace core {

class Entity;
class EntityWorld;

// The arguments a caller gives to EntityWorld::CreateEntityFromTemplate,
// handed unchanged to the template.
using TemplateArgs = std::vector<std::any>;

// Fills a new entity of a world from the arguments of the create call.
class IEntityTemplate {
public:
    virtual ~IEntityTemplate() = default;
    virtual Entity& BuildEntity(Entity& entity, EntityWorld& entityWorld, const TemplateArgs& args) = 0;
};

}  // namespace core
