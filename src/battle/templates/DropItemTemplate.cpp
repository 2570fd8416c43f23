/*
 * Builds a dropped item's entity around a new root object in the scene. Arguments and scene are
 * checked before anything is created; then the optional model is copied under the root, and the
 * view cache, mediator and navigator are added.
 */
#include "battle/templates/DropItemTemplate.h"

#include <fmt/format.h>

#include <any>
#include <memory>
#include <string>

#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/DropItemTemplateArgs.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace battle {

core::Entity& DropItemTemplate::BuildEntity(core::Entity& entity, core::EntityWorld&, const core::TemplateArgs& args) {
    // The pointer form of any_cast gives null for another type, so the caller must store exactly a
    // const DropItemTemplateArgs*; a null one is refused as well.
    const auto* const* given = args.empty() ? nullptr : std::any_cast<const DropItemTemplateArgs*>(&args[0]);
    if (!given || !*given) throw core::ArgumentError("A dropped item takes its DropItemTemplateArgs");
    if (!scene) throw core::NullReferenceError("Drop scene is null");
    const DropItemTemplateArgs& drop = **given;
    platform::engine::Scene& dropScene = *scene;

    platform::engine::SceneObject& root = dropScene.CreateObject(std::string(kRootName));
    if (drop.itemTemplate) {
        auto made = dropScene.Instantiate(*drop.itemTemplate, &root);
        if (!made.Ok()) {
            // The root already exists at this point and would otherwise stay in the scene empty.
            platform::engine::SceneObject::Destroy(root);
            throw core::InvalidOperationError(fmt::format("Drop model '{0}' cannot be copied: {1}",
                                                          drop.itemTemplate->Path(), made.ErrorMessage()));
        }
        // Clears any offset the template has, so the model sits exactly at the root.
        made.Value()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // Set up after the model is in place under the root, and before CachingComponent takes it.
    auto& caching = root.AddComponent<CharacterObjectCaching>();
    caching.Init();
    // The root was created without a position; the drop's position comes in here.
    entity.AddComponent(CharacterMediatorComponent(drop.position, root, "NormalEntity"));
    entity.AddComponent(MonsterNavigatorComponent(false));
    entity.AddComponent(CachingComponent(caching));
    return entity;
}

}  // namespace battle
