/*
 * Teaches the component registry to build a BehitVfxConfigData from a template's fields. The
 * registered function reads the kind and the offset first and then adds the filled component to
 * the object being built.
 */
#include "battle/templates/BehitVfxConfigData.h"

#include <string_view>

#include "helpers/EnumComponentField.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"

namespace battle {

void RegisterBehitVfxComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("BehitVfxConfigData", [](platform::engine::SceneObject& object,
                                               const platform::engine::ComponentFields& fields) {
        const VFXBehitEntity kind = helpers::EnumComponentField(fields, "vfxBehit", VFXBehitEntity::Blood);
        // The offset stays zero when the template gives no "offsetPosition".
        platform::engine::Vector3 offset{};
        if (const auto* value = fields.Value("offsetPosition")) {
            platform::json::ReadContext context;
            platform::json::ReadContext::Step step(context, std::string_view("offsetPosition"));
            platform::json::ValueCodec<platform::engine::Vector3>::Read(*value, offset, context);
        }
        // Added only after both fields are read, so an exception thrown while reading leaves the
        // object without this component.
        auto& data = object.AddComponent<BehitVfxConfigData>();
        data.vfxBehit = kind;
        data.offsetPosition = offset;
    });
}

}  // namespace battle
