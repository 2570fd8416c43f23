#pragma once

#include <memory>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "core/ecs/IComponent.h"

namespace battle {

// A fighter's build arguments, kept on the entity (its first component) for
// the systems that read them later: hero data for names and stats, the spawn
// source for statistics. A hero's arguments stay a MainCharacterTemplateArgs.
class CacheTemplateArgsComponent final : public core::IComponent {
public:
    explicit CacheTemplateArgsComponent(std::shared_ptr<const BaseHeroTemplateArgs> args) : args(std::move(args)) {}

    std::shared_ptr<const BaseHeroTemplateArgs> args;
};

}  // namespace battle
