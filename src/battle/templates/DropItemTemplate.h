#pragma once

#include <string_view>

#include "core/ecs/IEntityTemplate.h"

namespace platform::engine {
class Scene;
}

namespace battle {

// The entity of an equipment piece lying in the dungeon: an empty root
// object at the drop's position holding a copy of the drop effect's model,
// with a view cache and an off-screen arrow that stays after the stage is
// cleared. It has no group and no tag.
class DropItemTemplate final : public core::IEntityTemplate {
public:
    static constexpr std::string_view Name = "Hero";
    static constexpr std::string_view kRootName = "DropItem";

    // The drop's objects are made in the scene, which outlives the template.
    explicit DropItemTemplate(platform::engine::Scene* scene) : scene(scene) {}

    // args[0] is a const DropItemTemplateArgs*, read during the build only.
    // Throws core::ArgumentError "A dropped item takes its
    // DropItemTemplateArgs" for other arguments,
    // core::NullReferenceError "Drop scene is null" without a scene and
    // core::InvalidOperationError naming the model when it cannot be copied
    // (nothing is left behind then).
    core::Entity& BuildEntity(core::Entity& entity, core::EntityWorld& entityWorld,
                              const core::TemplateArgs& args) override;

private:
    platform::engine::Scene* scene;
};

}  // namespace battle
