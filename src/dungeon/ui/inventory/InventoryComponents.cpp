/*
 * Registers the factories that build the grid's components from template fields. Each one adds its
 * component to the object and copies or links the fields into it; a bad row height is refused with
 * an error.
 */
#include "dungeon/ui/inventory/InventoryComponents.h"

#include <fmt/format.h>

#include <cmath>

#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/inventory/InventoryRowWrapContent.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void RegisterInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("InventoryRowWrapContent", [](SceneObject& object, const ComponentFields& fields) {
        // A throwaway instance supplies the fallbacks, so the class's own initial values stay the
        // single source of defaults.
        const InventoryRowWrapContent defaults;
        // The test below is written as "not above 0" so that NaN is refused along with 0 and
        // negatives; infinity needs its own test.
        const float itemSize = fields.Float("itemSize", defaults.itemSize);
        // The window's row count divides by the row height.
        if (!(itemSize > 0.0f) || !std::isfinite(itemSize))
            throw platform::Error(fmt::format("An inventory grid's rows must be higher than 0, not {0}", itemSize));
        const int32_t minIndex = fields.Int("minIndex", defaults.minIndex);
        const int32_t maxIndex = fields.Int("maxIndex", defaults.maxIndex);
        // Added only after the height has passed, so a refused template gets no component from
        // here.
        auto& rows = object.AddComponent<InventoryRowWrapContent>();
        rows.itemSize = itemSize;
        rows.minIndex = minIndex;
        rows.maxIndex = maxIndex;
    });
    registry.Register("AwakenLevelView", [](SceneObject& object, const ComponentFields& fields) {
        auto& badge = object.AddComponent<AwakenLevelView>();
        // Only records the path and the field to fill; the badge resolves it in Awake.
        LinkAll(badge.links, fields, {{"lb_awaken", &badge.lb_awaken}});
    });
}

}  // namespace dungeon
