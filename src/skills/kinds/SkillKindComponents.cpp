/*
 * Teaches a component registry to build two kinds of component from template fields: each
 * registered function adds the component to the scene object and fills it, passing a fallback for
 * every field it reads.
 */
#include "skills/kinds/SkillKindComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "skills/kinds/VfxLength.h"

namespace skills {

void RegisterSkillKindComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("VfxLength", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<VfxLength>(fields.Float("length", 0.0f));
    });
    registry.Register("MaterialConfig", [](SceneObject& object, const ComponentFields& fields) {
        auto& materials = object.AddComponent<MaterialConfig>();
        materials.originalMaterialPath = fields.LastingString("originalMaterialPath", "");
        materials.cursedMaterialPath = fields.LastingString("cursedMaterialPath", "");
        materials.freezeMaterialPath = fields.LastingString("freezeMaterialPath", "");
        // The fallback is the value the new component already holds, so a template without this
        // field keeps it, whereas the three paths fall back to empty.
        materials.baseTextureProperty = fields.LastingString("baseTextureProperty", materials.baseTextureProperty);
    });
}

}  // namespace skills
