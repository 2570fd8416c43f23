/*
 * Copies the rim light scale and colour from a loaded material onto the entity's cached materials.
 */
#include <exception>
#include <fmt/format.h>

#include "battle/templates/MainCharacterTemplate.h"
#include "battle/view/CachingComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/Material.h"

namespace battle {

namespace {

constexpr std::string_view kRimLightScale = "_rimlightscale";
constexpr std::string_view kRimLightColor = "_rimlightcolor";

}  // namespace

void MainCharacterTemplate::SetupMaterial(core::Entity& entity, std::string_view materialPath) const {
    // A failure is logged and not passed on, so a missing material does not stop the hero from
    // being built.
    try {
        // An unset loader is treated like a material that was not found.
        const auto loaded = Services().materials ? Services().materials(materialPath) : nullptr;
        if (!loaded) throw core::NullReferenceError(fmt::format("Material '{0}' is missing", materialPath));
        // The values are read before the loop, so a missing source leaves the entity's materials
        // untouched.
        const platform::engine::Material rimLight = *loaded;
        const float scale = rimLight.GetFloat(kRimLightScale);
        const platform::engine::Color color = rimLight.GetColor(kRimLightColor);
        auto* caching = entity.GetComponent<CachingComponent>();
        if (!caching) throw core::NullReferenceError("CachingComponent is null");
        for (const auto& material : caching->GetMaterials(false)) {
            // Empty entries are skipped; the others still get the values.
            if (!material) continue;
            material->SetFloat(kRimLightScale, scale);
            material->SetColor(kRimLightColor, color);
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace battle
