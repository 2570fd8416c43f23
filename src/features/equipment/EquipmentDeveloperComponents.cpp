/*
 * Registers the developer scene markers by name, so that scene data can create them and fill in
 * their fields. All of it sits behind GAME_DEVELOPER_TOOLS, so a caller of the registration must
 * be under the same switch.
 */
#include "features/equipment/EquipmentDeveloperComponents.h"

#ifdef GAME_DEVELOPER_TOOLS

#include <fmt/format.h>

#include <string>

#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {
namespace {

// An absent key gives the fallback, but a key that is present must name a value of the enum
// exactly as the name lookup knows it; a misspelt name throws instead of quietly becoming the
// default.
template <class E>
E EnumField(const platform::engine::ComponentFields& fields, const char* key, E fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key, "");
    if (const auto value = helpers::EnumValueOf<E>(name)) return *value;
    throw platform::Error(fmt::format("RuneSlotTest: '{0}' is no {1}: \"{2}\"", key, helpers::EnumTypeName<E>(), name));
}

}  // namespace

void RegisterEquipmentDeveloperComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RuneSlotTest", [](SceneObject& object, const ComponentFields& fields) {
        auto& marker = object.AddComponent<RuneSlotTest>();
        // The marker's own initial values serve as fallbacks, so the defaults are kept in the
        // class alone.
        marker.runeType = EnumField(fields, "runeType", marker.runeType);
        marker.runeRarity = EnumField(fields, "runeRarity", marker.runeRarity);
        marker.equipmentCollectId = fields.Int("equipmentCollectId", marker.equipmentCollectId);
        marker.slotIndex = fields.Int("slotIndex", marker.slotIndex);
    });
    registry.Register("EquipmentTest", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<EquipmentTest>();
    });
}

}  // namespace features

#endif
