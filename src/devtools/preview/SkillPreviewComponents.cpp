/*
 * Registers two factories that each add their component to a scene object and fill it from the
 * object's fields.
 */
#include "devtools/preview/SkillPreviewComponents.h"

#include "devtools/preview/SkillPreview.h"
#include "devtools/preview/SkillPreviewScene.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools::preview {

void RegisterSkillPreviewComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // A field left out of the scene reads as 0.
    registry.Register("SkillPreview", [](SceneObject& object, const ComponentFields& fields) {
        auto& preview = object.AddComponent<SkillPreview>();
        preview.groupId = fields.Int("groupId", 0);
        preview.subId = fields.Int("subId", 0);
        preview.level = fields.Int("level", 0);
    });
    registry.Register("SkillPreviewScene", [](SceneObject& object, const ComponentFields& fields) {
        auto& scene = object.AddComponent<SkillPreviewScene>();
        // The names are only tied to the members here; the scene component resolves them to
        // objects in its Awake, so the handles are not to be used earlier.
        dungeon::LinkAll(scene.links, fields, {{"lb_state", &scene.lb_state}, {"btn_back", &scene.btn_back}});
        dungeon::LinkList(scene.links, fields, "btn_skills", scene.btn_skills);
    });
}

}  // namespace devtools::preview
